/*
 * Turns touches on a grid of twelve keys into data messages. The constructor fixes the keys and
 * their order, and draw gives each one a fresh node whenever the pad is laid out. onTouch compares
 * the touch target with those nodes, remembers the pressed key by name and sends its message when
 * the release lands on the same key. During a press a second listener sits at the top of the node
 * tree, so the highlight also goes when the finger lifts outside the pad.
 */
#include "NumberKeyboard.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

namespace {

constexpr quint32 kPadColor = 0x8C8C8C;
constexpr quint32 kDigitColor = 0xFFFFFF;
constexpr quint32 kFunctionColor = 0xC9CED4;

double padWidth()
{
    // Laid out once for the start's orientation, across the portrait width.
    return App::isLandscape() ? App::height : App::width;
}

} // namespace

NumberKeyboard::NumberKeyboard() : Screen(QStringLiteral("NumberKeyboard"))
{
    // The order of appending is the layout: draw takes row and column from the index, so the
    // comma, 0 and back at 9, 10 and 11 form the bottom row.
    const char *digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (const char *d : digits)
        m_keys.append({QString::fromLatin1(d) + QStringLiteral("_btn"), QString::fromLatin1(d), true, nullptr});
    m_keys.append({QStringLiteral("nokta_btn"), QStringLiteral(","), false, nullptr});
    m_keys.append({QStringLiteral("0_btn"), QStringLiteral("0"), true, nullptr});
    m_keys.append({QStringLiteral("back_btn"), QStringLiteral("back"), false, nullptr});
}

NumberKeyboard::~NumberKeyboard()
{
    // The listener hangs on another node, which may outlive the pad, so it has to be taken off
    // here.
    if (m_releaseHost && m_releaseListener)
        m_releaseHost->removeEventListener(m_releaseListener);
}

double NumberKeyboard::padHeight() const
{
    // Four key rows of px(110) and the three one-pixel gaps between them; a change of the key
    // height or row count in draw has to be matched here.
    return px(440) + 3;
}

void NumberKeyboard::onAddedToStage()
{
    addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) { onTouch(static_cast<platform::TouchEvent &>(e)); });
    addEventListener(platform::TouchEvent::END, [this](platform::Event &e) { onTouch(static_cast<platform::TouchEvent &>(e)); });
    draw();
}

void NumberKeyboard::draw()
{
    if (m_content)
        removeChild(m_content);
    m_content = new platform::Node(QStringLiteral("pad"));
    addChild(m_content);

    const double W = padWidth();
    const double top = App::height - padHeight();
    auto *bg = new platform::Node(QStringLiteral("pad_bg"));
    m_content->addChild(bg);
    DrawRoundRect::Action(bg, W, padHeight(), 0, 0, 0, 0, 0, 0, kPadColor, 1);
    bg->setXY(0, top);

    // Two one-pixel gaps separate three columns. With W = 720 a key is 718 / 3 = 239.33 wide, and
    // the third one starts at 480.67 and ends at 720.
    m_keyW = (W - 2) / 3;
    m_keyH = px(110);
    for (int i = 0; i < m_keys.size(); ++i) {
        Key &key = m_keys[i];
        const int row = i / 3;
        const int col = i % 3;
        key.area = new platform::Node(key.name);
        m_content->addChild(key.area);
        key.area->setXY(col * (m_keyW + 1), top + row * (m_keyH + 1));
        paintKey(key, false);
        if (key.name == QLatin1String("back_btn")) {
            platform::Symbol *icon = ImageLoader::movieClipLoader(key.area, QStringLiteral("BackSpaceIcon"),
                                                                  QStringLiteral("back_icon"), 1, 0, 0, false, true,
                                                                  true, 0xFFFFFF);
            icon->setXY(m_keyW / 2 - icon->width() / 2, m_keyH / 2 - icon->height() / 2);
        } else {
            auto *label = new platform::Label(QStringLiteral("key_txt"));
            key.area->addChild(label);
            CreateTextField::action(label, key.message, px(42), platform::Label::Align::Center,
                                    FontSettings::regular.fontName, m_keyW, 0, 0, 0, 0x000000);
            label->setY(m_keyH / 2 - label->textHeight() / 2);
        }
    }
}

// A press swaps the two key colours: a digit takes the function colour and a function key the
// digit colour.
void NumberKeyboard::paintKey(const Key &key, bool pressed)
{
    if (!key.area)
        return;
    const quint32 own = key.digit ? kDigitColor : kFunctionColor;
    const quint32 other = key.digit ? kFunctionColor : kDigitColor;
    DrawRoundRect::Action(key.area, m_keyW, m_keyH, 0, 0, 0, 0, 0, 0, pressed ? other : own, 1);
}

// Repaints every key instead of tracking the lit one, and may be called with no press under way.
void NumberKeyboard::releaseAll()
{
    for (const Key &key : m_keys)
        paintKey(key, false);
    if (m_releaseHost && m_releaseListener)
        m_releaseHost->removeEventListener(m_releaseListener);
    m_releaseHost = nullptr;
    m_releaseListener = 0;
}

void NumberKeyboard::onTouch(platform::TouchEvent &e)
{
    const platform::Node *target = e.target();
    const Key *hit = nullptr;
    for (const Key &key : m_keys) {
        if (key.area && key.area == target)
            hit = &key;
    }
    if (e.type() == platform::TouchEvent::BEGIN) {
        // Drops the listener of an earlier press first, so at most one is registered at a time.
        releaseAll();
        m_pressed = hit ? hit->name : QString();
        if (!hit)
            return;
        paintKey(*hit, true);
        // The press may end anywhere on the screen; the top of the tree hears every release.
        platform::Node *top = this;
        while (top->parentNode())
            top = top->parentNode();
        if (top != this) {
            QPointer<NumberKeyboard> self(this);
            m_releaseHost = top;
            m_releaseListener = top->addEventListener(platform::TouchEvent::END, [self](platform::Event &) {
                if (self)
                    self->releaseAll();
            });
        }
        return;
    }
    // Pressing 5 and releasing on 6 sends nothing. The comparison is by name, so it still holds if
    // draw replaced the key nodes during the press.
    const bool tapped = hit && hit->name == m_pressed;
    const QString message = tapped ? hit->message : QString();
    m_pressed.clear();
    releaseAll();
    // The message goes out last, when the press state is already reset, so a listener may hide or
    // redraw the pad.
    if (tapped) {
        platform::DataEvent data(DATA, message);
        dispatchEvent(data);
    }
}
