#include "CameraPanel.h"

#include "FilePhotoLibrary.h"
#include "Fonts.h"
#include "SymbolLibrary.h"

#include <QCamera>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

namespace {
QPushButton *glyphButton(const QString &glyph, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    const char32_t cp = SymbolLibrary::codepoint(glyph);
    button->setText(cp ? QString::fromUcs4(&cp, 1) : QString());
    button->setFont(Fonts::font(Fonts::ICONS, 40));
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("color: white; padding: 12px;"));
    return button;
}
} // namespace

CameraPanel::CameraPanel(QWidget *stage, Camera::Delivery delivered)
    : QWidget(stage), m_delivered(std::move(delivered)), m_session(new QMediaCaptureSession(this)),
      m_camera(new QCamera(QMediaDevices::defaultVideoInput(), this)), m_capture(new QImageCapture(this)),
      m_sink(new QVideoSink(this)), m_finder(new QLabel(this))
{
    setGeometry(stage->rect());
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background: black;"));
    m_finder->setAlignment(Qt::AlignCenter);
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

    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_capture);
    m_session->setVideoSink(m_sink);
    m_capture->setFileFormat(QImageCapture::JPEG);
    m_capture->setQuality(QImageCapture::HighQuality);

    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        const QImage image = frame.toImage();
        if (!image.isNull())
            m_finder->setPixmap(QPixmap::fromImage(image.scaled(m_finder->size(), Qt::KeepAspectRatio)));
    });
    connect(shutter, &QPushButton::clicked, this, &CameraPanel::shoot);
    connect(cancel, &QPushButton::clicked, this, [this] { finish(std::nullopt); });
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error) {
        if (error != QCamera::NoError)
            finish(std::nullopt);
    });
    connect(m_capture, &QImageCapture::errorOccurred, this, [this] { finish(std::nullopt); });
    // The camera's own encoding is kept, Exif included, so the photo is read as the camera wrote it.
    connect(m_capture, &QImageCapture::imageSaved, this,
            [this](int, const QString &fileName) { finish(FilePhotoLibrary::readFile(fileName)); });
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
    m_camera->start();
}

void CameraPanel::shoot()
{
    if (!m_capture->isReadyForCapture())
        return;
    m_capture->captureToFile(m_dir.filePath(QStringLiteral("photo.jpg")));
}

void CameraPanel::finish(std::optional<QByteArray> photo)
{
    if (m_done)
        return;
    m_done = true;
    m_camera->stop();
    hide();
    deleteLater();
    if (m_delivered)
        m_delivered(std::move(photo));
}

} // namespace platform
