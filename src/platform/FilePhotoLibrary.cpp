/*
 * Lets the user choose one picture in a Qt file dialog and hands its bytes to a callback. pick
 * returns as soon as the dialog is open; the answer comes later, from the finished signal, which
 * reads the file through readFile. m_dialog marks a pick as under way and is cleared before the
 * answer goes out, so the callback may itself start another pick.
 */
#include "FilePhotoLibrary.h"

#include "PictureDecoder.h"
#include "Stage.h"

#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

namespace platform {

FilePhotoLibrary::FilePhotoLibrary() = default;

FilePhotoLibrary::~FilePhotoLibrary()
{
    if (m_dialog)
        m_dialog->deleteLater();
}

void FilePhotoLibrary::requestPermission(std::function<void(Permission)> answer)
{
    if (answer)
        answer(Permission::Granted);
}

QFileDialog *FilePhotoLibrary::chooser() const
{
    return m_dialog;
}

std::optional<QByteArray> FilePhotoLibrary::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(PictureDecoder::maxBytes + 1);
    // read gives an empty array for an empty file and for a failed read alike; only the error
    // state tells them apart.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

void FilePhotoLibrary::pick(Delivery delivered)
{
    // One chooser at a time: a second pick while one is open answers as cancelled.
    if (m_dialog) {
        if (delivered)
            delivered(std::nullopt);
        return;
    }
    auto *dialog = new QFileDialog(Stage::instance(), QString(),
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.bmp)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // The same chooser everywhere, so it works headless too.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog = dialog;

    // finished comes once whichever way the chooser closes; the chosen file is read then.
    auto chosen = std::make_shared<QString>();
    connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString &path) { *chosen = path; });
    // The dialog, not this object, is the context, so self is checked before m_dialog is touched.
    connect(dialog, &QFileDialog::finished, dialog, [self = QPointer<FilePhotoLibrary>(this), chosen, delivered = std::move(delivered)](int result) {
        if (self)
            self->m_dialog = nullptr;
        if (!delivered)
            return;
        // The receiver gets nullopt for a cancelled pick and for an unreadable file alike.
        if (result != QDialog::Accepted || chosen->isEmpty())
            delivered(std::nullopt);
        else
            delivered(readFile(*chosen));
    });
    dialog->open();
}

} // namespace platform
