#include "DialogInputText.h"

#include "NumberKeyboard.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/Dialog_db.h"
#include "events/NavigationEvent.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"

#include <cmath>

namespace {

constexpr quint32 kSeparator = 0xE6E6E6;

void fillRect(platform::Node *target, double w, double h, quint32 color)
{
    DrawRoundRect::Action(target, w, h, 0, 0, 0, 0, 0, 0, color, 1);
    target->setTapsEnabled(false);
}

} // namespace

DialogInputText::DialogInputText() : Screen(QStringLiteral("DialogInputText")) {}

DialogInputText::~DialogInputText()
{
    if (Dialog_db::input == this)
        Dialog_db::input = nullptr;
}

void DialogInputText::onAddedToStage()
{
    Dialog_db::input = this;

    m_panel = new platform::Node(QStringLiteral("panel"));
    m_title = new platform::Label(QStringLiteral("title_txt"));
    m_msg = new platform::Label(QStringLiteral("msg_txt"));
    m_box = new platform::Node(QStringLiteral("input_box"));
    m_no = new platform::Node(QStringLiteral("no_btn"));
    m_yes = new platform::Node(QStringLiteral("yes_btn"));
    m_noLabel = new platform::Label(QStringLiteral("no_txt"));
    m_yesLabel = new platform::Label(QStringLiteral("yes_txt"));
    m_lineAcross = new platform::Node(QStringLiteral("line_across"));
    m_lineUp = new platform::Node(QStringLiteral("line_up"));
    for (platform::Node *n : std::initializer_list<platform::Node *>{m_panel, m_title, m_msg, m_box, m_no, m_yes,
                                                                     m_noLabel, m_yesLabel, m_lineAcross, m_lineUp})
        addChild(n);
    m_pad = new NumberKeyboard;
    addChild(m_pad);
    m_pad->disposeTemporarily();
    m_pad->addEventListener(NumberKeyboard::DATA, [this](platform::Event &e) {
        if (!m_field || !m_padMode)
            return;
        m_field->setText(numberPadResult(m_field->text(), static_cast<platform::DataEvent &>(e).data));
    });

    m_field = new platform::TextInput(platform::TextInput::Lines::Multi, this);
    m_field->setMaxChars(MAX_CHARS);
    m_field->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    m_field->setAutoCorrect(true);
    m_field->setRestrict(Dialog_db::DEFAULT_RESTRICT);
    m_field->setFontFace(FontSettings::regular.fontName, px(26), 0x2A2A2A);
    connect(m_field, &platform::TextInput::returnReleased, this, [this] {
        // In number-pad mode only the buttons answer.
        if (isVisible() && !m_padMode && m_field)
            answer(true, m_field->text());
    });

    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    layout();
}

void DialogInputText::layout()
{
    if (!m_panel)
        return;
    const double W = App::width;

    // The veil takes every tap, so nothing under the dialog can be touched.
    drawVeil(0.7);

    CreateTextField::action(m_title, Dialog_db::title, px(28), platform::Label::Align::Center,
                            FontSettings::bold.fontName, W - px(80), 0, px(40), px(80), 0x333333);
    const double msgY = m_title->y() + m_title->textHeight() + px(10);
    CreateTextField::action(m_msg, Dialog_db::msg, px(26), platform::Label::Align::Center,
                            FontSettings::regular.fontName, W - px(80), 0, px(40), msgY, 0x707070);

    const double boxY = msgY + m_msg->textHeight() + px(20);
    const double boxH = px(160);
    DrawRoundRect::Action(m_box, W - px(80), boxH, 0, 0, 0, 0, 1, kSeparator, 0xFFFFFF, 0);
    m_box->setXY(px(40), boxY);

    const double fontSize = px(26);
    const double fontHeight = FormatUtil::getTotalFontHeight(FontSettings::regular.fontName, fontSize);
    const double lineHeight = std::round(2 * fontHeight - fontSize);
    const QPointF fieldAt = mapToScene(QPointF(px(40) + px(20), boxY + px(10)));
    m_field->setViewPort(QRectF(fieldAt.x(), fieldAt.y(), W - px(80) - 2 * px(20), 4 * lineHeight));

    const double btnY = boxY + boxH + px(40);
    const double btnW = (W - px(40)) / 2;
    const double btnH = px(100);
    DrawRoundRect::Action(m_no, btnW, btnH, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    m_no->setXY(px(20), btnY);
    DrawRoundRect::Action(m_yes, btnW, btnH, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    m_yes->setXY(W / 2, btnY);
    const auto placeLabel = [&](platform::Label *label, const QString &text, double x, quint32 color) {
        CreateTextField::action(label, text, px(28), platform::Label::Align::Center, FontSettings::bold.fontName,
                                btnW, 0, x, 0, color);
        label->setY(btnY + btnH / 2 - px(5) - label->textHeight() / 2);
    };
    placeLabel(m_noLabel, Dialog_db::noBtnName, px(20), 0xD20000);
    placeLabel(m_yesLabel, Dialog_db::yesBtnName, W / 2, 0x028166);

    DrawRoundRect::Action(m_panel, W - px(40), btnY + btnH - px(60), 4, 4, 4, 4, 0, 0, 0xFFFFFF, 1);
    m_panel->setXY(px(20), px(60));
    fillRect(m_lineAcross, W - px(40), 2, kSeparator);
    m_lineAcross->setXY(px(20), btnY);
    fillRect(m_lineUp, 2, btnH - 2, kSeparator);
    m_lineUp->setXY(W / 2 - 1, btnY + 2);
}

void DialogInputText::initialize()
{
    if (!m_panel)
        return;
    ++m_openings;
    m_openingText = Dialog_db::input_msg;
    layout();

    m_padMode = Dialog_db::input_keyboard == platform::TextInput::KEYBOARD_NUMBER && !Dialog_db::default_keyboard;
    if (m_padMode) {
        m_field->setEditable(false);
        m_field->setText(Dialog_db::input_msg);
        m_pad->initialize();
    } else {
        m_pad->disposeTemporarily();
        m_field->setSoftKeyboardType(Dialog_db::input_keyboard);
        m_field->setRestrict(Dialog_db::input_restrict);
        m_field->setEditable(true);
        m_field->setText(Dialog_db::input_msg);
    }
    setVisible(true);
    m_field->setVisible(true);
    if (!m_padMode)
        m_field->assignFocus();
}

void DialogInputText::disposeTemporarily()
{
    if (m_field)
        m_field->setVisible(false);
    if (m_pad)
        m_pad->disposeTemporarily();
    setVisible(false);
}

void DialogInputText::screenSizeUpdate()
{
    layout();
    if (m_pad)
        m_pad->screenSizeUpdate();
}

void DialogInputText::backClick()
{
    // Only the buttons and Enter answer: the left button may delete what the dialog is about.
}

void DialogInputText::answer(bool confirmed, const QString &text)
{
    if (!isVisible())
        return;
    const quint64 opening = m_openings;
    Dialog_db::ReturnFnc fn = std::move(Dialog_db::returnFnc);
    Dialog_db::returnFnc = nullptr;
    if (fn)
        fn(confirmed, text);
    // A callback that asked for a new dialog keeps it open.
    if (m_openings != opening)
        return;
    NavigationEvent::raise(this, QStringLiteral("DialogInputClose"));
}

void DialogInputText::onTouch(platform::TouchEvent &e)
{
    if (e.target() == nullptr)
        return;
    if (e.target() == m_yes)
        answer(true, m_field ? m_field->text() : QString());
    else if (e.target() == m_no)
        answer(false, m_openingText);
}

QString DialogInputText::numberPadResult(const QString &text, const QString &key)
{
    QString t = text;
    if (key == QLatin1String("back")) {
        t.chop(1);
    } else if (key == QLatin1String(",")) {
        if (!t.isEmpty() && !t.contains(QLatin1Char(',')))
            t += QLatin1Char(',');
    } else if (key.size() == 1 && key[0].isDigit()) {
        t += key;
    }

    t.remove(QLatin1Char('.'));
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    QString whole = comma < 0 ? t : t.left(comma);
    if (key.size() == 1 && key[0].isDigit() && comma < 0) {
        qsizetype lead = 0;
        while (lead < whole.size() - 1 && whole[lead] == QLatin1Char('0'))
            ++lead;
        if (whole.size() - lead > MAX_AMOUNT_DIGITS)
            return text;
    }
    QString out = FormatUtil::numberFormat(whole, 0);
    if (comma >= 0)
        out += t.mid(comma);
    return out;
}
