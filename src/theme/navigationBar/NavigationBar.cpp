/*
 * Builds a bar from a background, a title and up to two icon sides, and changes these parts on
 * request. The constructor only stores names and colours; the nodes are made in onAddedToStage, so
 * the methods that recolour or retitle test for them first. Each side keeps its icon name,
 * container and hit area together: addSide fills them from the stored names and removeSide empties
 * them. Swapping an icon therefore means removing the side, storing the new names and adding it
 * again, in that order.
 */
#include "NavigationBar.h"

#include "component/Create.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "platform/SymbolLibrary.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

#include <QRegularExpression>

NavigationBar::NavigationBar(double height, const QString &title, const QString &leftIcon, const QString &leftName,
                             const QString &rightIcon, const QString &rightName, bool titleCenter)
    : platform::Node(QStringLiteral("NavigationBar")), titleBgHeight(height), title(title), leftIconName(leftName),
      rightIconName(rightName), title_center(titleCenter), m_bgColor(Theme::navigationBarColor),
      m_titleColor(Theme::navigationBarTextColor)
{
    m_left.icon = leftIcon;
    m_right.icon = rightIcon;
}

void NavigationBar::showNamedSize(platform::Symbol *icon)
{
    if (!icon || icon->totalFrames() < 2)
        return;
    // For "icon_back_32" this captures 32, and the frame 32 wide is then looked up. Without a
    // number or a matching frame the icon stays on its current frame.
    static const QRegularExpression suffix(QStringLiteral("_(\\d+)$"));
    const auto m = suffix.match(icon->symbolName());
    if (!m.hasMatch())
        return;
    const double size = m.captured(1).toDouble();
    const platform::SymbolDef *def = platform::SymbolLibrary::find(icon->symbolName());
    if (!def)
        return;
    for (int f = 0; f < def->frames.size(); ++f) {
        if (qFuzzyCompare(def->frames[f].size.width(), size)) {
            // The list counts from 0 but frames are numbered from 1, hence the added 1.
            icon->gotoFrame(f + 1);
            return;
        }
    }
}

void NavigationBar::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    drawBackground();

    m_title = new platform::Label(QStringLiteral("title_txt"));
    addChild(m_title);
    m_title->setFormat(Theme::navigationTitleFontName, Theme::navigationTitleFontSize(), m_titleColor,
                       title_center ? platform::Label::Align::Center : platform::Label::Align::Left);
    m_title->setWordWrap(true);
    m_title->setLabelWidth(App::width);
    m_title->setXY(title_center ? 0 : px(90), 0);
    // The text must be set before the next line measures it for centring: a bar 100 high with text
    // 40 high puts the title at 30.
    FormatUtil::textLength(m_title, title, App::width - px(200));
    m_title->setY(titleBgHeight / 2 - m_title->textHeight() / 2);

    addSide(true, px(20));
    addSide(false, px(20));
}

void NavigationBar::drawBackground()
{
    DrawRoundRect::Action(m_bg, App::width, titleBgHeight, 0, 0, 0, 0, 0, 0, m_bgColor, 1);
    m_bg->setTapsEnabled(false);
}

platform::Symbol *NavigationBar::iconOf(const Side &s) const
{
    if (!s.container)
        return nullptr;
    const auto kids = s.container->children();
    // The newest child is taken as the icon, which lets colorChange add a tinted copy while the
    // old one is still there. The cast gives null when that child is not a symbol.
    return kids.isEmpty() ? nullptr : qobject_cast<platform::Symbol *>(kids.last());
}

platform::Symbol *NavigationBar::leftIcon() const
{
    return iconOf(m_left);
}

platform::Symbol *NavigationBar::rightIcon() const
{
    return iconOf(m_right);
}

void NavigationBar::addSide(bool left, double inset)
{
    Side &s = left ? m_left : m_right;
    // An empty icon name leaves the side bare, so calling iconLeftLoad or iconRightLoad without
    // arguments just removes the icon.
    if (s.icon.isEmpty())
        return;
    const QString name = left ? leftIconName : rightIconName;
    s.container = new platform::Node(QStringLiteral("icon_container"));
    addChild(s.container);
    platform::Symbol *icon =
        ImageLoader::movieClipLoader(s.container, s.icon, name, 1, 0, 0, false, true, true, m_titleColor);
    // Choosing the frame comes before placing, because the icon's width and height follow the
    // frame shown and set both its position and the hit area.
    showNamedSize(icon);
    placeIcon(left, inset);

    const double w = icon->width();
    // For an icon 32 wide the left area covers 0 to 96 and the right one starts 64 before the
    // bar's right edge; both are as high as the bar.
    const QRectF area = left ? QRectF(0, 0, 3 * w, titleBgHeight) : QRectF(App::width - 2 * w, 0, 3 * w, titleBgHeight);
    s.hit = Create::movie_clip(this, name, 0x000000, area, 0, true);
}

void NavigationBar::placeIcon(bool left, double inset)
{
    Side &s = left ? m_left : m_right;
    platform::Symbol *icon = iconOf(s);
    if (!icon)
        return;
    const double w = icon->width();
    const double h = icon->height();
    // With a bar 540 wide, an icon 32 wide and an inset of 20, the right icon stands at 540 - 52 =
    // 488.
    s.container->setXY(left ? inset : App::width - (w + inset), titleBgHeight / 2 - h / 2);
}

void NavigationBar::removeSide(bool left)
{
    Side &s = left ? m_left : m_right;
    if (s.container)
        removeChild(s.container);
    if (s.hit)
        removeChild(s.hit);
    s.container = nullptr;
    s.hit = nullptr;
    // Clearing the name as well keeps the side empty, which is why the load methods store the new
    // name only after this call.
    s.icon.clear();
}

void NavigationBar::iconLeftLoad(const QString &icon, const QString &name)
{
    removeSide(true);
    m_left.icon = icon;
    leftIconName = name;
    addSide(true, px(30));
}

void NavigationBar::iconRightLoad(const QString &icon, const QString &name)
{
    removeSide(false);
    m_right.icon = icon;
    rightIconName = name;
    addSide(false, px(30));
}

void NavigationBar::deleteRightIcon()
{
    removeSide(false);
}

void NavigationBar::colorChange(quint32 background, quint32 text)
{
    // Keeps the low 24 bits, so 0xFF01295A is stored as 0x01295A. Before the bar is on the stage
    // only the stored colours change, and onAddedToStage uses them later.
    m_bgColor = background & 0xFFFFFF;
    m_titleColor = text & 0xFFFFFF;
    if (m_bg)
        drawBackground();
    if (m_title)
        m_title->setColor(m_titleColor);
    for (bool left : {true, false}) {
        Side &s = left ? m_left : m_right;
        platform::Symbol *old = iconOf(s);
        if (!old)
            continue;
        // A freshly tinted copy over the old one.
        platform::Symbol *fresh = ImageLoader::movieClipLoader(s.container, s.icon, old->name(), 1, 0, 0, false, true,
                                                               true, m_titleColor);
        showNamedSize(fresh);
        // The old icon goes only after its name has been handed to the copy; placeIcon then finds
        // the copy as the last child. The hit area is left as it was.
        s.container->removeChild(old);
        placeIcon(left, px(30));
    }
}

void NavigationBar::titleUpdate(const QString &text)
{
    // Stored even when no label exists yet, so onAddedToStage shows the latest title.
    title = text;
    if (m_title)
        FormatUtil::textLength(m_title, text, App::width - px(200));
}
