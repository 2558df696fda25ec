/*
 * Lays out header cells from left to right, again from scratch on each layout() call, with widths
 * taken from the current App width.
 */
#include "TabMenuLoader.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

TabMenuLoader::TabMenuLoader(QList<Column> columns, const QString &name)
    : platform::Node(name), m_columns(std::move(columns))
{
}

void TabMenuLoader::onAddedToStage()
{
    layout();
}

void TabMenuLoader::layout()
{
    removeChildren();
    const double h = px(HEIGHT);
    double x = 0;
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column &c = m_columns.at(i);
        const double w = App::width * c.share;
        auto *cell = new platform::Node(QStringLiteral("column%1").arg(i));
        addChild(cell);
        DrawRoundRect::Action(cell, w, h, 0, 0, 0, 0, px(2), 0xE8E8E8, 0xF8F8F8, 1);
        cell->setTapsEnabled(false);
        cell->setXY(x, 0);
        auto *label = new platform::Label(QStringLiteral("column%1_txt").arg(i));
        cell->addChild(label);
        CreateTextField::action(label, c.label, px(24 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                FontSettings::bold.fontName, w, 0, 0, 0, 0x4B4946, false);
        // The height is read after the text is set, since it depends on the text and font.
        label->setY(h / 2 - label->textHeight() / 2);
        // Shares of 0.5, 0.3 and 0.2 on a width of 1000 start at 0, 500 and 800. Shares are not
        // scaled, so a sum under 1 leaves a gap at the right.
        x += w;
    }
}
