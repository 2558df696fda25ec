/*
 * Lays out a row of equal tabs at the foot of the screen and keeps track of which one is marked. A
 * touch on a tab's area goes by its name through updateMenuSelect(), which sets m_selected, and
 * paintMarks() then colours each icon and caption from it. draw() rebuilds the nodes and m_tabs
 * together but leaves m_selected alone, so the mark survives a redraw. The index of a tab is the
 * same in m_tabs, m_icons, m_captions and m_names.
 */
#include "NavigationBottomBar.h"

#include "NavigationBar.h"
#include "component/Create.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "theme/Theme.h"

NavigationBottomBar::NavigationBottomBar(double height, const QStringList &captions, const QStringList &icons,
                                         const QStringList &names)
    : platform::Node(QStringLiteral("NavigationBottomBar")), m_height(height), m_captions(captions), m_icons(icons),
      m_names(names)
{
}

void NavigationBottomBar::onAddedToStage()
{
    // The holder hears the tap after the bar, so the mark has moved when it acts.
    addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
        const QString name = static_cast<platform::TouchEvent &>(e).targetName();
        for (int i = 0; i < m_tabs.size(); ++i) {
            // The node is compared, not the name, so a touch on anything but a tab's area leaves
            // the mark as it is.
            if (e.target() == m_tabs[i].area) {
                updateMenuSelect(name);
                return;
            }
        }
    });
    // The first tab starts out marked; without icons there is nothing to mark.
    m_selected = m_icons.isEmpty() ? -1 : 0;
    draw();
}

void NavigationBottomBar::draw()
{
    if (m_content)
        removeChild(m_content);
    m_content = new platform::Node(QStringLiteral("content"));
    addChild(m_content);
    // The entries point to nodes of the content just removed, and the loop below appends from
    // index 0 again.
    m_tabs.clear();

    // Children are placed in screen coordinates, with the bar's top edge at `top`, not at 0.
    const double top = App::height - m_height;
    auto *bg = new platform::Node(QStringLiteral("bg"));
    m_content->addChild(bg);
    DrawRoundRect::Action(bg, App::width, m_height, 0, 0, 0, 0, 0, 0, Theme::navigationBottomBarColor, 1);
    bg->setXY(0, top);

    const int n = int(m_icons.size());
    // Leaves the bare background, and keeps the width from being divided by zero.
    if (n == 0)
        return;
    // With a width of 640 and four tabs each is 160 wide; tab 2 starts at 320, and an icon 40 wide
    // goes to 320 + 80 - 20 = 380.
    const double tabW = App::width / n;
    for (int i = 0; i < n; ++i) {
        Tab tab;
        // value() gives "" past the end of the list, so a caption list that is too short only
        // means tabs without captions.
        const QString caption = m_captions.value(i);
        tab.icon = ImageLoader::movieClipLoader(m_content, m_icons[i], QStringLiteral("tab_icon"), 1, 0, 0, false, true,
                                                true, UNMARKED);
        // Called before the size is read, so that the centring uses the size the icon has
        // afterwards.
        NavigationBar::showNamedSize(tab.icon);
        const double iw = tab.icon->width();
        const double ih = tab.icon->height();
        double iconY = top + m_height / 2 - ih / 2;
        // The icon moves up px(10) from the middle to make room for the caption, which starts
        // px(5) under it.
        if (!caption.isEmpty())
            iconY -= px(10);
        tab.icon->setXY(i * tabW + tabW / 2 - iw / 2, iconY);
        if (!caption.isEmpty()) {
            tab.caption = new platform::Label(QStringLiteral("tab_txt"));
            m_content->addChild(tab.caption);
            CreateTextField::action(tab.caption, caption, Theme::fontSize(-6), platform::Label::Align::Center,
                                    Theme::regularFontName, tabW, 0, i * tabW, iconY + ih + px(5), UNMARKED);
        }
        m_tabs.append(tab);
    }
    // Over icons and captions, so a tap anywhere on a tab is a tap on its area.
    for (int i = 0; i < n; ++i)
        m_tabs[i].area = Create::movie_clip(m_content, m_names.value(i), 0x000000,
                                            QRectF(i * tabW, top, tabW, m_height), 0, true);
    // Icons and captions were made in the unmarked colour; this gives the marked tab its own.
    paintMarks();
}

void NavigationBottomBar::paintMarks()
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        const quint32 color = i == m_selected ? MARKED : UNMARKED;
        if (m_tabs[i].icon)
            ImageLoader::movieClipColorChange(m_tabs[i].icon, color);
        // Null for a tab without a caption.
        if (m_tabs[i].caption)
            m_tabs[i].caption->setColor(color);
    }
}

void NavigationBottomBar::updateMenuSelect(const QString &name)
{
    // Cleared first, so an unknown name ends with no tab marked.
    m_selected = -1;
    for (int i = 0; i < m_icons.size(); ++i) {
        // A tab beyond the end of m_names has the name "", which an empty argument would otherwise
        // match. If two tabs share a name, the first is marked.
        if (!name.isEmpty() && m_names.value(i) == name) {
            m_selected = i;
            break;
        }
    }
    paintMarks();
}

void NavigationBottomBar::menuSelectClear()
{
    m_selected = -1;
    paintMarks();
}

void NavigationBottomBar::screenSizeUpdate()
{
    draw();
}

platform::Symbol *NavigationBottomBar::tabIcon(int i) const
{
    // Null for an index out of range, before the first draw, and once the node itself is gone.
    return i >= 0 && i < m_tabs.size() ? m_tabs[i].icon.data() : nullptr;
}

platform::Label *NavigationBottomBar::tabCaption(int i) const
{
    return i >= 0 && i < m_tabs.size() ? m_tabs[i].caption.data() : nullptr;
}

platform::Node *NavigationBottomBar::tabArea(int i) const
{
    return i >= 0 && i < m_tabs.size() ? m_tabs[i].area.data() : nullptr;
}
