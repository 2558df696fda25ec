#pragma once
// The desktop scanner's panel over the whole stage: a bar with the caller's heading and cancel
// label, and under it the live camera picture, every frame looked at for a QR code. Without a
// camera it offers to pick a picture file of the code instead. It reports one code or a cancel,
// then closes itself.

#include "QrScanner.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {

namespace media {
struct Api;
}

class QrScannerPanel : public QWidget {
    Q_OBJECT
public:
    // withCamera false: the picture-file offer in place of the camera picture.
    QrScannerPanel(QWidget *stage, const QrScanner::Options &options, bool withCamera);
    ~QrScannerPanel() override;

    void start();
    // Closes without reporting anything.
    void finishSilently();

    // One camera frame: shown, and read for a code unless one was read a moment ago.
    void offerFrame(const QImage &frame);
    // Opens the file chooser (the offer's button does this).
    void choosePicture();
    // A chosen picture file's bytes, read as a frame is.
    void offerPicture(const QByteArray &bytes);

    [[nodiscard]] bool usesCamera() const { return m_camera != nullptr; }
    // The chooser while it is open, for tests that answer it.
    [[nodiscard]] QFileDialog *chooser() const { return m_chooser; }
    // The offer's line under the button ("" until a picture held no code).
    [[nodiscard]] QString notice() const;

signals:
    void found(const QString &text);
    void cancelled();

private:
    void finish();

    // The camera module's camera, with the module's calls on it.
    QObject *m_camera = nullptr;
    const media::Api *m_media = nullptr;
    QLabel *m_finder = nullptr;
    QLabel *m_notice = nullptr;
    QPointer<QFileDialog> m_chooser;
    QElapsedTimer m_lastRead;
    bool m_done = false;
};

} // namespace platform
