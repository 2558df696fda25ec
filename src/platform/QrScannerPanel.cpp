/*
 * Builds a panel that covers the stage and sends either camera frames or the bytes of a chosen
 * file to QrDecoder. The constructor picks one of these two paths for the panel's whole life. Both
 * end in finish(), which marks the panel done, stops the camera, closes an open chooser and
 * schedules deletion. Frames and pictures that arrive after that are ignored, and found is emitted
 * only once finish() has run.
 */
#include "QrScannerPanel.h"

#include "FilePhotoLibrary.h"
#include "Fonts.h"
#include "MediaModule.h"
#include "QrDecoder.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace platform {

namespace {

// Reading a frame takes longer than a frame lasts; the frames in between are only shown.
constexpr qint64 readEveryMs = 150;

// fromRgb ignores alpha, so the options' colours can be given without it: 0x01295A becomes
// "#01295a".
QString colorName(QRgb rgb)
{
    return QColor::fromRgb(rgb).name();
}

} // namespace

QrScannerPanel::QrScannerPanel(QWidget *stage, const QrScanner::Options &options, bool withCamera) : QWidget(stage)
{
    setGeometry(stage->rect());
    // A plain QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(QStringLiteral("qrScannerPanel"));
    // Sizes are given for a stage of 640 by 1136. The smaller ratio keeps the content within both
    // sides: a stage of 320 by 1136 gives s = 0.5 and a bar 50 pixels high.
    const double s = std::min(stage->width() / 640.0, stage->height() / 1136.0);
    const int barHeight = int(100 * s);

    auto *bar = new QWidget(this);
    bar->setFixedHeight(barHeight);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(QStringLiteral("background: %1;").arg(colorName(options.barColor)));
    auto *heading = new QLabel(options.heading, bar);
    heading->setFont(Fonts::font(Fonts::SEMIBOLD, 27 * s));
    heading->setStyleSheet(QStringLiteral("color: %1;").arg(colorName(options.textColor)));
    auto *cancel = new QPushButton(options.cancelLabel, bar);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setFlat(true);
    cancel->setFont(Fonts::font(Fonts::REGULAR, 28 * s));
    cancel->setStyleSheet(QStringLiteral("color: %1; border: none; padding: 0 %2px;")
                              .arg(colorName(options.textColor))
                              .arg(int(20 * s)));
    // The heading is centred on the bar, the cancel label at its left over the same cell.
    auto *barLayout = new QGridLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(heading, 0, 0, Qt::AlignCenter);
    barLayout->addWidget(cancel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);

    // m_media stays null when no camera is wanted or the module cannot be loaded, and that alone
    // chooses the file offer below.
    if (withCamera)
        m_media = media::api();
    if (m_media) {
        setStyleSheet(QStringLiteral("#qrScannerPanel { background: black; }"));
        m_finder = new QLabel(this);
        m_finder->setAlignment(Qt::AlignCenter);
        // Without this the label's size hint would follow its pixmap, and the layout would in turn
        // follow the size of the frames.
        m_finder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(m_finder, 1);

        m_camera = m_media->makeCamera(this, options.rearCamera, options.autoTorch, false,
                                       {[this](const QImage &frame) { offerFrame(frame); },
                                        // A camera that fails leaves only the way out.
                                        [this] {
                                            if (m_finder)
                                                m_finder->setText(QStringLiteral("Kamera açılamadı."));
                                        },
                                        {}});
    } else {
        setStyleSheet(QStringLiteral("#qrScannerPanel { background: white; }"));
        auto *body = new QWidget(this);
        auto *bodyLayout = new QVBoxLayout(body);
        bodyLayout->setContentsMargins(int(60 * s), int(80 * s), int(60 * s), 0);
        bodyLayout->setSpacing(int(40 * s));
        auto *message = new QLabel(QStringLiteral("Bu cihazda kamera bulunamadı. Karekodun resmini seçebilirsiniz."), body);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->setFont(Fonts::font(Fonts::REGULAR, 28 * s));
        message->setStyleSheet(QStringLiteral("color: #303131;"));
        auto *choose = new QPushButton(QStringLiteral("Resim Seç"), body);
        choose->setObjectName(QStringLiteral("choose"));
        choose->setFixedHeight(int(90 * s));
        choose->setFont(Fonts::font(Fonts::SEMIBOLD, 28 * s));
        choose->setStyleSheet(QStringLiteral("background: #007DB7; color: white; border: none;"));
        m_notice = new QLabel(body);
        m_notice->setWordWrap(true);
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setFont(Fonts::font(Fonts::REGULAR, 26 * s));
        m_notice->setStyleSheet(QStringLiteral("color: #B7003C;"));
        bodyLayout->addWidget(message);
        bodyLayout->addWidget(choose);
        bodyLayout->addWidget(m_notice);
        bodyLayout->addStretch();
        layout->addWidget(body, 1);
        connect(choose, &QPushButton::clicked, this, &QrScannerPanel::choosePicture);
    }
    // The panel is hidden and the camera told to stop before listeners hear of the cancel.
    // finish() only schedules deletion, so emitting afterwards still works.
    connect(cancel, &QPushButton::clicked, this, [this] {
        finish();
        emit cancelled();
    });
}

QrScannerPanel::~QrScannerPanel()
{
    // The chooser is a child of the stage, not of this panel, so it would otherwise outlive it. If
    // the stage has already deleted it, the QPointer is null here.
    if (m_chooser)
        m_chooser->deleteLater();
}

void QrScannerPanel::start()
{
    show();
    raise();
    if (m_camera)
        m_media->start(m_camera);
}

void QrScannerPanel::finish()
{
    if (m_done)
        return;
    // Set before the calls below, because reject() runs the chooser's finished handler at once and
    // a second finish() must return early.
    m_done = true;
    if (m_camera)
        m_media->stop(m_camera);
    if (m_chooser)
        m_chooser->reject();
    hide();
    // Deletion waits for the event loop, since this can run inside a signal handler of the panel's
    // own cancel button.
    deleteLater();
}

void QrScannerPanel::finishSilently()
{
    // The block is never lifted, so neither found nor cancelled can leave the panel in the time
    // before it is deleted.
    blockSignals(true);
    finish();
}

QString QrScannerPanel::notice() const
{
    return m_notice ? m_notice->text() : QString();
}

void QrScannerPanel::offerFrame(const QImage &frame)
{
    if (m_done || frame.isNull())
        return;
    // Shown before the time check, so the picture stays fluid even when the frame is not read.
    if (m_finder)
        m_finder->setPixmap(QPixmap::fromImage(frame.scaled(m_finder->size(), Qt::KeepAspectRatio)));
    // The timer is invalid until the first read, so the first frame is read at once. With frames
    // at 0, 33, 66, 100, 133 and 166 ms, the next one read is that at 166.
    if (m_lastRead.isValid() && m_lastRead.elapsed() < readEveryMs)
        return;
    // Started before decoding, so the time the decoding takes counts towards the interval.
    m_lastRead.start();
    const std::optional<QString> code = QrDecoder::decode(frame);
    if (!code)
        return;
    finish();
    emit found(*code);
}

void QrScannerPanel::choosePicture()
{
    // One chooser at a time; a second request while one is open does nothing.
    if (m_done || m_chooser)
        return;
    auto *dialog = new QFileDialog(parentWidget(), QString(),
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.bmp)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // The same chooser everywhere, so it works headless too.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_chooser = dialog;
    // fileSelected carries the path and finished carries the result, so the two handlers share
    // this holder. Each chooser gets its own, and a path from an earlier one cannot leak in.
    auto chosen = std::make_shared<QString>();
    connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString &path) { *chosen = path; });
    connect(dialog, &QFileDialog::finished, this, [this, chosen](int result) {
        // Cleared on every outcome, so that the user can open a chooser again after a cancel or a
        // picture without a code.
        m_chooser = nullptr;
        if (result != QDialog::Accepted || chosen->isEmpty())
            return;
        const std::optional<QByteArray> bytes = FilePhotoLibrary::readFile(*chosen);
        // A file that cannot be read goes on as empty bytes instead of ending here without a word.
        offerPicture(bytes.value_or(QByteArray()));
    });
    // open() returns at once; the choice is dealt with later in the finished handler.
    dialog->open();
}

void QrScannerPanel::offerPicture(const QByteArray &bytes)
{
    if (m_done)
        return;
    const std::optional<QString> code = QrDecoder::decode(QByteArrayView(bytes));
    // A picture without a code leaves the panel open for another try.
    if (!code) {
        if (m_notice)
            m_notice->setText(QStringLiteral("Seçilen resimde karekod bulunamadı."));
        return;
    }
    finish();
    emit found(*code);
}

} // namespace platform
