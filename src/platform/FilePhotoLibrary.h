#pragma once
// The photo library on a desktop: a file chooser over the stage for one picture file. There is
// no permission to ask for, so every request is granted.

#include "PhotoLibrary.h"

#include <QPointer>

class QFileDialog;

namespace platform {

class FilePhotoLibrary : public PhotoLibrary {
    Q_OBJECT
public:
    FilePhotoLibrary();
    ~FilePhotoLibrary() override;

    void requestPermission(std::function<void(Permission)> answer) override;
    [[nodiscard]] bool canBrowse() const override { return true; }
    void pick(Delivery delivered) override;

    // The chooser while it is open, for tests that answer it.
    [[nodiscard]] QFileDialog *chooser() const;

    // Reads at most one byte beyond PictureDecoder::maxBytes, so a huge file is refused
    // without being read whole.
    [[nodiscard]] static std::optional<QByteArray> readFile(const QString &path);

private:
    QPointer<QFileDialog> m_dialog;
};

} // namespace platform
