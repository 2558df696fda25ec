/*
 * Rebuilds a row of equal tab cells along the bottom edge of the screen. Joining the stage,
 * choosing a tab and a change of screen size all end in draw(), which works only from m_tabs,
 * m_selected and the current App size. No node pointer is kept between calls.
 */
#include "SelfServiceTabBar.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

SelfServiceTabBar::SelfServiceTabBar(QList<Tab> tabs, const QString &name) : platform::Node(name), m_tabs(std::move(tabs))
{
}

void SelfServiceTabBar::onAddedToStage()
{
    draw();
}

void SelfServiceTabBar::select(const QString &name)
{
    m_selected = name;
    draw();
}

void SelfServiceTabBar::screenSizeUpdate()
{
    draw();
}

void SelfServiceTabBar::draw()
{
    // Without this, each redraw would add a second set of cells with the same names.
    removeChildren();
    // Also keeps the width below from being divided by zero.
    if (m_tabs.isEmpty())
        return;
    const double h = px(HEIGHT);
    // Four tabs on a 1080 wide screen get 270 each and start at 0, 270, 540 and 810.
    const double w = App::width / double(m_tabs.size());
    setXY(0, App::height - h);
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const Tab &tab = m_tabs.at(i);
        const bool chosen = tab.name == m_selected;
        const double x = w * double(i);

        auto *cell = new platform::Node(tab.name + QStringLiteral("_bg"));
        addChild(cell);
        // The outline is two device pixels whatever the screen.
        DrawRoundRect::Action(cell, w, h, 0, 0, 0, 0, 2, OUTLINE, chosen ? SELECTED_FILL : REST_FILL, 1);
        cell->setTapsEnabled(false);
        cell->setXY(x, 0);

        const quint32 ink = chosen ? 0xFFFFFF : REST_INK;
        auto *label = new platform::Label(tab.name + QStringLiteral("_txt"));
        addChild(label);
        CreateTextField::action(label, tab.label, px(22 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                FontSettings::regular.fontName, w, 0, x, px(10), ink, false);

        platform::Symbol *icon = ImageLoader::movieClipLoader(this, chosen ? tab.fillIcon : tab.icon,
                                                              tab.name + QStringLiteral("_icon"), 1, 0, 0, false, true,
                                                              true, ink);
        if (icon) {
            const double top = label->y() + label->textHeight() + px(2);
            // Centres the icon in the space left under the label: with h 100, top 50 and an icon
            // 30 high, y is 50 + (50 - 30) / 2 = 60.
            icon->setXY(x + w / 2 - icon->width() / 2, top + (h - top - icon->height()) / 2);
        }

        auto *hit = new platform::Node(tab.name + QStringLiteral("_btn"));
        addChild(hit);
        DrawRoundRect::Action(hit, w, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        hit->setXY(x, 0);
    }
}
