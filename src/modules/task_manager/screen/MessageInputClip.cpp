/*
 * Lays a native text field over a drawn box and keeps three things in step with it: the hint, the
 * owner's knowledge of the text, and the visibility of both layers. Typing runs through changed
 * and a tap on the arrow through sendText; both end in post, which dispatches a data message. The
 * field exists only after the bar reaches the stage, so the methods check for it.
 */
#include "MessageInputClip.h"

#include "component/Create.h"
#include "component/ListRow.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

#include <cmath>

namespace {
constexpr quint32 kBarColor = 0xE9EDF0;
constexpr quint32 kHintColor = 0x9CA6AF;
constexpr quint32 kTextColor = 0x222B37;
constexpr quint32 kSendColor = 0x00B70B;
// Every character but "#" ("~" and "|" no field lets in).
const QString kAllowed = QStringLiteral(" -\"$-") + QChar(0xFFFF);
} // namespace

MessageInputClip::MessageInputClip(double top, const QString &placeholder)
    : platform::Node(QStringLiteral("MessageInputClip")), m_top(top), m_placeholder(placeholder)
{
    // One listener on the whole bar tells the parts apart by target name; a tap elsewhere on the
    // band sends nothing.
    addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
        if (static_cast<platform::TouchEvent &>(e).targetName() == QLatin1String("send_btn"))
            sendText();
    });
}

void MessageInputClip::onAddedToStage()
{
    const double h = App::bottom_height;
    const double sendW = px(100);
    const double inset = px(14);
    setY(m_top);
    Create::movie_clip(this, QStringLiteral("message_bg"), kBarColor, QRectF(0, 0, App::width, h), 1, true);
    // The box stops where the send area begins: with a width of 750, sendW 100 and inset 14 it
    // runs from 14 to 650.
    const QRectF box(inset, inset, App::width - sendW - inset, h - 2 * inset);
    Create::movie_clip(this, QStringLiteral("message_box"), 0xFFFFFF, box, 1, false, px(8));

    const double size = Theme::fontSize(-2);
    m_hint = Create::text_field(this, QStringLiteral("message_hint"), m_placeholder, size, platform::Label::Align::Left,
                                Theme::regularFontName, kHintColor, box.adjusted(px(16), 0, -px(16), 0));

    platform::Symbol *arrow = Create::icon(this, QStringLiteral("icon_send_32"), QStringLiteral("send_icon"), 1,
                                           QRectF(), false, true, true, kSendColor, 4);
    if (arrow)
        arrow->setXY(App::width - sendW / 2 - arrow->width() / 2, h / 2 - arrow->height() / 2);
    // A transparent area over the full height of the right end takes the tap, so the target does
    // not depend on the arrow's size or on its symbol being there.
    Create::movie_clip(this, QStringLiteral("send_btn"), 0x000000, QRectF(App::width - sendW, 0, sendW, h), 0, true);

    m_field = new platform::TextInput(platform::TextInput::Lines::Single, this);
    m_field->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    m_field->setReturnKeyLabel(platform::TextInput::RETURN_GO);
    m_field->setAutoCorrect(true);
    m_field->setMaxChars(MAX_CHARS);
    // The two ranges run from the space to the double quote (0x22) and from "$" (0x24) upwards,
    // which leaves out just "#" (0x23) between them.
    m_field->setRestrict(kAllowed);
    m_field->setFontFace(Theme::regularFontName, size, kTextColor);
    const double line = FormatUtil::getTotalFontHeight(Theme::regularFontName, size);
    // The field is placed in scene coordinates, so setY must have run before this mapping. The
    // position is computed once; moving the bar later would leave the field behind.
    const QPointF at = mapToScene(QPointF(box.x() + px(16), box.y() + (box.height() - line) / 2));
    // The height is one line plus the line's excess over the font size: size 20 with a line of 24
    // gives 28.
    m_field->setViewPort(QRectF(at.x(), at.y(), box.width() - px(32), std::round(2 * line - size)));
    // The bar may have been hidden before it reached the stage, and the new field has to start the
    // same way.
    m_field->setVisible(isVisible());
    connect(m_field, &platform::TextInput::textChanged, this, &MessageInputClip::changed);
}

void MessageInputClip::initialize()
{
    if (m_field)
        m_field->setText(QString());
    // Called directly, so the hint is right without relying on setText to report a change.
    updateHint();
    setVisible(true);
    if (m_field)
        m_field->setVisible(true);
}

void MessageInputClip::disposeTemporarily()
{
    if (m_field)
        m_field->setVisible(false);
    setVisible(false);
}

void MessageInputClip::changed()
{
    updateHint();
    // An emptied field is reported too, as "change~" with nothing after it.
    post(QStringLiteral("change~") + (m_field ? m_field->text() : QString()));
}

void MessageInputClip::sendText()
{
    const QString text = m_field ? m_field->text() : QString();
    // Nothing to say: no message, and the field keeps its blanks.
    if (text.trimmed().isEmpty())
        return;
    // The text goes out untrimmed, as " ok " becomes "send~ ok ", and before the field is cleared.
    // The field is checked again afterwards because the owner's listener runs inside this call.
    post(QStringLiteral("send~") + text);
    if (m_field)
        m_field->setText(QString());
    updateHint();
}

void MessageInputClip::post(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void MessageInputClip::updateHint()
{
    // With no field yet the hint counts as needed.
    if (m_hint)
        m_hint->setVisible(!m_field || m_field->text().isEmpty());
}
