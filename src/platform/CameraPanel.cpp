/*
 * Runs a camera through the media table and shows its frames until a photo or an empty result ends
 * it. start() opens the panel, shoot() saves a still into a temporary directory, and the file's
 * bytes come back through the camera's callback. The endings all go through finish(), which
 * delivers once and disposes of the panel, so the caller calls start() after construction and does
 * not delete it.
 */
#include "CameraPanel.h"

#include "FilePhotoLibrary.h"
#include "Fonts.h"
#include "MediaModule.h"
#include "SymbolLibrary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {
QPushButton *glyphButton(const QString &glyph, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    // A symbol without a codepoint gives 0, and the button stays without text.
    const char32_t cp = SymbolLibrary::codepoint(glyph);
    button->setText(cp ? QString::fromUcs4(&cp, 1) : QString());
    button->setFont(Fonts::font(Fonts::ICONS, 40));
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("color: white; padding: 12px;"));
    return button;
}
} // namespace

// The frame callback uses m_finder, which is declared before m_camera and so exists when the
// camera is made. media is kept by reference and must outlive the panel.
CameraPanel::CameraPanel(QWidget *stage, const media::Api &media, Camera::Delivery delivered)
    : QWidget(stage), m_delivered(std::move(delivered)), m_media(media), m_finder(new QLabel(this)),
      m_camera(media.makeCamera(this, false, false, true,
                                {[this](const QImage &image) {
                                     if (!image.isNull())
                                         m_finder->setPixmap(QPixmap::fromImage(image.scaled(m_finder->size(), Qt::KeepAspectRatio)));
                                 },
                                 [this] { finish(std::nullopt); },
                                 // The camera's own encoding is kept, Exif included, so the photo
                                 // is read as the camera wrote it.
                                 [this](const QString &fileName) { finish(FilePhotoLibrary::readFile(fileName)); }}))
{
    setGeometry(stage->rect());
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background: black;"));
    m_finder->setAlignment(Qt::AlignCenter);
    // Ignored keeps the layout from following the pixmap's size, since each frame is itself scaled
    // to the label.
    m_finder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    QPushButton *cancel = glyphButton(QStringLiteral("close"), this);
    QPushButton *shutter = glyphButton(QStringLiteral("photo_camera"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(shutter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_finder, 1);
    layout->addLayout(buttons);

    connect(shutter, &QPushButton::clicked, this, &CameraPanel::shoot);
    connect(cancel, &QPushButton::clicked, this, [this] { finish(std::nullopt); });
}

CameraPanel::~CameraPanel() = default;

void CameraPanel::start()
{
    if (!m_dir.isValid()) {
        finish(std::nullopt);
        return;
    }
    show();
    raise();
    m_media.start(m_camera);
}

void CameraPanel::shoot()
{
    if (!m_media.readyForStill(m_camera))
        return;
    m_media.captureStill(m_camera, m_dir.filePath(QStringLiteral("photo.jpg")));
}

void CameraPanel::finish(std::optional<QByteArray> photo)
{
    // A cancel and a late photo may both arrive; the first one counts.
    if (m_done)
        return;
    m_done = true;
    m_media.stop(m_camera);
    hide();
    // Deferred, because this may be running inside a button's signal or the camera's callback.
    deleteLater();
    if (m_delivered)
        m_delivered(std::move(photo));
}

} // namespace platform
