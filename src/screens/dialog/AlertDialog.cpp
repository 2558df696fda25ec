#include "AlertDialog.h"

#include "Alert.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

namespace {

constexpr quint32 kLineColor = 0xDADADE;
constexpr quint32 kButtonText = 0x007AFF;

void fillRect(platform::Node *target, double w, double h, quint32 color, double alpha = 1)
{
    DrawRoundRect::Action(target, w, h, 0, 0, 0, 0, 0, 0, color, alpha);
    target->setTapsEnabled(false);
}

} // namespace

AlertDialog::AlertDialog() : Screen(QStringLiteral("AlertDialog")) {}

AlertDialog::~AlertDialog()
{
    stopToastClock();
}

void AlertDialog::onAddedToStage()
{
    Alert::clip = this;

    m_box = new platform::Node(QStringLiteral("alert_box"));
    addChild(m_box);
    m_boxBg = new platform::Node(QStringLiteral("alert_bg"));
    m_band = new platform::Node(QStringLiteral("alert_band"));
    m_title = new platform::Label(QStringLiteral("title_txt"));
    m_msg = new platform::Label(QStringLiteral("msg_txt"));
    m_yes = new platform::Node(QStringLiteral("yes_btn"));
    m_yesLabel = new platform::Label(QStringLiteral("yes_txt"));
    m_no = new platform::Node(QStringLiteral("no_btn"));
    m_noLabel = new platform::Label(QStringLiteral("no_txt"));
    m_topLine = new platform::Node(QStringLiteral("line_top"));
    m_midLine = new platform::Node(QStringLiteral("line_mid"));
    for (platform::Node *n : {m_boxBg.data(), m_band.data(), static_cast<platform::Node *>(m_title.data()),
                              static_cast<platform::Node *>(m_msg.data()), m_yes.data(),
                              static_cast<platform::Node *>(m_yesLabel.data()), m_no.data(),
                              static_cast<platform::Node *>(m_noLabel.data()), m_topLine.data(), m_midLine.data()})
        m_box->addChild(n);

    const double textWidth = App::width - px(120);
    CreateTextField::action(m_title, QString(), px(35), platform::Label::Align::Center, FontSettings::bold.fontName,
                            textWidth, 0, px(60), 0, 0x000000);
    CreateTextField::action(m_msg, QString(), px(32), platform::Label::Align::Center,
                            FontSettings::regular.fontName, textWidth, 0, px(60), 0, 0x000000);
    for (platform::Label *l : {m_yesLabel.data(), m_noLabel.data()})
        CreateTextField::action(l, QString(), px(32), platform::Label::Align::Center, FontSettings::regular.fontName,
                                App::width - px(80), 0, px(40), 0, kButtonText);

    m_toast = new platform::Node(QStringLiteral("toast"));
    addChild(m_toast);
    m_toastBand = new platform::Node(QStringLiteral("toast_band"));
    m_toastText = new platform::Label(QStringLiteral("toast_txt"));
    m_toast->addChild(m_toastBand);
    m_toast->addChild(m_toastText);
    CreateTextField::action(m_toastText, QString(), px(22), platform::Label::Align::Center,
                            FontSettings::regular.fontName, App::width - px(40), 0, px(20), 0, 0xEEEEEE);
    m_toast->setVisible(false);
    m_box->setVisible(false);

    onTap([this](platform::TouchEvent &e) { onTouch(e); });
}

void AlertDialog::initialize(bool toast)
{
    if (!m_box)
        return;
    if (toast)
        showToast();
    else
        showBox();
}

void AlertDialog::showBox()
{
    const double W = App::width;
    const double H = App::height;

    // The veil takes every tap outside the box, so nothing below can be touched.
    drawVeil(0.8);

    m_title->setText(Alert::title);
    m_msg->setText(Alert::msg);

    const double boxW = W - px(80);
    const double boxH = m_title->textHeight() + m_msg->textHeight() + px(220);
    const double top = H / 2 - boxH / 2;
    const double bandH = px(90);
    const double bandY = top + boxH - bandH;

    DrawRoundRect::Action(m_boxBg, boxW, boxH, 16, 16, 16, 16, 0, 0, 0xFFFFFF, 1);
    m_boxBg->setXY(px(40), top);
    DrawRoundRect::Action(m_band, boxW, bandH, 0, 0, 16, 16, 0, 0, 0xFFFFFF, 1);
    m_band->setXY(px(40), bandY);

    m_title->setXY(px(60), top + px(40));
    m_msg->setXY(px(60), m_title->y() + m_title->textHeight() + px(30));

    fillRect(m_topLine, boxW, 1, kLineColor);
    m_topLine->setXY(px(40), bandY);

    const auto placeLabel = [bandY, bandH](platform::Label *label, const QString &text, double x, double width) {
        label->setText(text);
        label->setLabelWidth(width);
        label->setXY(x, bandY + bandH / 2 - label->textHeight() / 2);
    };

    if (Alert::alertType == QLatin1String("1")) {
        const double half = boxW / 2;
        DrawRoundRect::Action(m_no, half, bandH, 0, 0, 16, 0, 0, 0, 0xFFFFFF, 0);
        m_no->setXY(px(40), bandY);
        DrawRoundRect::Action(m_yes, half, bandH, 0, 0, 0, 16, 0, 0, 0xFFFFFF, 0);
        m_yes->setXY(px(40) + half, bandY);
        placeLabel(m_noLabel, Alert::noBtnName, px(40), half);
        placeLabel(m_yesLabel, Alert::yesBtnName, px(40) + half, half);
        fillRect(m_midLine, 1, bandH - 1, kLineColor);
        m_midLine->setXY(px(40) + half, bandY + 1);
        m_no->setVisible(true);
        m_noLabel->setVisible(true);
        m_midLine->setVisible(true);
    } else {
        DrawRoundRect::Action(m_yes, boxW, bandH, 0, 0, 16, 16, 0, 0, 0xFFFFFF, 0);
        m_yes->setXY(px(40), bandY);
        placeLabel(m_yesLabel, Alert::yesBtnName, px(40), boxW);
        m_no->setVisible(false);
        m_noLabel->setVisible(false);
        m_midLine->setVisible(false);
    }

    m_boxOpen = true;
    m_box->setVisible(true);
    setVisible(true);
}

void AlertDialog::showToast()
{
    // Without an alert box the layer draws nothing of its own, so the screen below stays
    // usable outside the band. An open alert keeps its veil: it is still modal.
    if (!m_boxOpen) {
        clearGraphics();
        setTapsEnabled(false);
    }

    m_toastText->setText(Alert::toast_message);
    const double bandH = m_toastText->textHeight() + px(80);
    const double bandY = App::height - bandH;
    // The band swallows its own taps; they do nothing.
    DrawRoundRect::Action(m_toastBand, App::width, bandH, 0, 0, 0, 0, 0, 0, 0x313131, 0.8);
    m_toastBand->setXY(0, bandY);
    m_toastText->setXY(px(20), bandY + bandH / 2 - m_toastText->textHeight() / 2);

    m_toast->setAlpha(1);
    m_toast->setVisible(true);
    setAlpha(1);
    setVisible(true);

    // A toast during an earlier one's fade starts a fresh 1,500 ms; one during the wait does
    // not prolong it.
    if (m_fading)
        stopToastClock();
    if (!m_toastTick) {
        m_toastStart = platform::Clock::nowMs();
        m_fading = false;
        QPointer<AlertDialog> self(this);
        m_toastTick = platform::FrameTicker::instance().add([self] {
            if (self)
                self->onFrame();
        });
    }
}

void AlertDialog::onFrame()
{
    const qint64 now = platform::Clock::nowMs();
    if (!m_fading) {
        if (now - m_toastStart < TOAST_MS)
            return;
        m_fading = true;
        m_fadeStart = now;
    }
    const double t = double(now - m_fadeStart) / TOAST_FADE_MS;
    if (t >= 1) {
        endToast();
        return;
    }
    // Eased out: quick at first, settling gently.
    m_toast->setAlpha((1 - t) * (1 - t));
}

void AlertDialog::endToast()
{
    stopToastClock();
    m_toast->setVisible(false);
    m_toast->setAlpha(1);
    // Only the band goes; an alert opened meanwhile stays up.
    if (!m_boxOpen)
        setVisible(false);
}

void AlertDialog::stopToastClock()
{
    if (m_toastTick)
        platform::FrameTicker::instance().remove(m_toastTick);
    m_toastTick = 0;
    m_fading = false;
}

bool AlertDialog::isToastShowing() const
{
    return m_toast && m_toast->isVisible() && isVisible();
}

void AlertDialog::hideAll()
{
    stopToastClock();
    m_boxOpen = false;
    if (m_box)
        m_box->setVisible(false);
    if (m_toast) {
        m_toast->setVisible(false);
        m_toast->setAlpha(1);
    }
    setVisible(false);
}

void AlertDialog::disposeTemporarily()
{
    hideAll();
}

void AlertDialog::press(bool yes)
{
    const bool wasOpen = isOpen();
    hideAll();
    if (!wasOpen)
        return;
    std::function<void()> fn = (Alert::alertType == QLatin1String("1") && yes) ? Alert::yesFunc : Alert::noFunc;
    // Forget both before running: the callback may open the next alert with its own.
    Alert::yesFunc = nullptr;
    Alert::noFunc = nullptr;
    if (fn)
        fn();
}

void AlertDialog::backClick()
{
    if (isOpen())
        press(false);
    else if (isToastShowing())
        endToast();
}

void AlertDialog::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (!isOpen())
        return;
    if (name == QLatin1String("yes_btn"))
        press(true);
    else if (name == QLatin1String("no_btn"))
        press(false);
}
