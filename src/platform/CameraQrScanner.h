#pragma once
// The QR scanner on a desktop: frames of the rear camera (or the only one) through QtMultimedia,
// each read by QrDecoder, in a panel over the stage. Without a camera the panel offers to pick a
// picture file instead, read the same way. The desktop has no camera permission to ask for.

#include "QrScanner.h"
#include "QrScannerPanel.h"

#include <QPointer>

namespace platform {

class CameraQrScanner : public QrScanner {
    Q_OBJECT
public:
    // useCamera false: the picture-file panel even where there is a camera (tests).
    explicit CameraQrScanner(bool useCamera = true);
    ~CameraQrScanner() override;

    [[nodiscard]] Authorisation permissionStatus() const override { return Authorisation::Authorised; }
    void requestPermission() override;
    void startScan(const Options &options) override;
    void stopScan() override;
    [[nodiscard]] bool isScanning() const override { return m_panel != nullptr; }

    [[nodiscard]] static bool hasCamera();
    // The open panel, for tests that feed it.
    [[nodiscard]] QrScannerPanel *panel() const { return m_panel; }

private:
    bool m_useCamera;
    QPointer<QrScannerPanel> m_panel;
};

} // namespace platform
