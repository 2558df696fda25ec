/*
 * Stacks expense rows and keeps only the groups near the screen visible. add() draws each row at
 * m_bottom and moves that mark down; updateBand() compares each group's span with the screen and
 * runs after each add and whenever the scrolling container moves.
 */
#include "HarcamalarItemRows.h"

#include "component/DrawRoundRect.h"
#include "screens/listClip/HarcamalarListClip.h"
#include "settings/App.h"

HarcamalarItemRows::HarcamalarItemRows() : platform::Node(QStringLiteral("item_rows"))
{
    m_spacer = new platform::Node(QStringLiteral("rows_spacer"));
    addChild(m_spacer);
    m_spacer->setTapsEnabled(false);
}

void HarcamalarItemRows::onAddedToStage()
{
    // The list moves its container while it scrolls: follow it.
    for (platform::Node *n = parentNode(); n; n = n->parentNode()) {
        if (n->name() == QLatin1String("container_mc")) {
            // Being added to the stage again must not leave two connections, or one move would run
            // updateBand() twice.
            disconnect(m_moved);
            m_moved = connect(n, &QGraphicsObject::yChanged, this, &HarcamalarItemRows::updateBand);
            break;
        }
    }
    updateBand();
}

double HarcamalarItemRows::add(const User_db::HarcamaRecord &item, bool deletable, double lineInset)
{
    // Items 0 to 15 share the first group; item 16 opens the second, whose top is the bottom
    // reached so far.
    if (m_count % GROUP == 0) {
        auto *node = new platform::Node(QStringLiteral("rows_group"));
        addChild(node);
        m_groups.push_back({node, m_bottom, m_bottom});
    }
    ++m_count;
    Group &group = m_groups.back();
    // Group nodes stay at 0, so m_bottom is valid in their frame too.
    m_bottom += HarcamalarListClip::drawItem(group.node, item, m_bottom, deletable, lineInset);
    group.bottom = m_bottom;
    DrawRoundRect::Action(m_spacer, 1, m_bottom, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    m_spacer->setTapsEnabled(false);
    updateBand();
    return m_bottom;
}

void HarcamalarItemRows::updateBand()
{
    // The screen's height in this node's frame, with half a screen more at each side.
    const double top = mapFromScene(QPointF(0, 0)).y() - App::height / 2;
    const double bottom = mapFromScene(QPointF(0, App::height)).y() + App::height / 2;
    // Overlap test: with a screen of 1000 and the rows scrolled up by 2000, the band is 1500 to
    // 3500, so a group from 1400 to 1600 is shown.
    for (const Group &g : m_groups)
        g.node->setVisible(g.bottom >= top && g.top <= bottom);
}
