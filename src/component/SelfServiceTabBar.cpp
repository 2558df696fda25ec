#include "SelfServiceTabBar.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

SelfServiceTabBar::SelfServiceTabBar(QList<Tab> tabs) : platform::Node(QStringLiteral("menu_content")), m_tabs(std::move(tabs))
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

void SelfServiceTabBar::layout()
{
    draw();
}

void SelfServiceTabBar::draw()
{
    removeChildren();
    if (m_tabs.isEmpty())
        return;
    const double h = px(100);
    const double w = App::width / double(m_tabs.size());
    setXY(0, App::height - h);
    for (int i = 0; i < m_tabs.size(); ++i) {
        const Tab &tab = m_tabs.at(i);
        const bool on = tab.name == m_selected;
        const quint32 ink = on ? 0xFFFFFF : REST_INK;

        auto *cell = new platform::Node(tab.name + QStringLiteral("_cell"));
        addChild(cell);
        DrawRoundRect::Action(cell, w, h, 0, 0, 0, 0, px(2), OUTLINE, on ? SELECTED_FILL : REST_FILL, 1);
        cell->setTapsEnabled(false);
        cell->setXY(i * w, 0);

        auto *label = new platform::Label(tab.name + QStringLiteral("_txt"));
        cell->addChild(label);
        CreateTextField::action(label, tab.label, px(22 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                FontSettings::regular.fontName, w, 0, 0, px(10), ink, false);

        platform::Symbol *icon = ImageLoader::movieClipLoader(cell, on ? tab.fillIcon : tab.icon,
                                                              tab.name + QStringLiteral("_icon"), 1, 0, 0, false, true,
                                                              true, ink);
        if (icon)
            icon->setXY(w / 2 - icon->width() / 2, px(10) + label->textHeight() + px(4));

        auto *hit = new platform::Node(tab.name + QStringLiteral("_btn"));
        addChild(hit);
        DrawRoundRect::Action(hit, w, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        hit->setXY(i * w, 0);
    }
}
