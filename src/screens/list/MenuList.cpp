/*
 * Lays the enabled menu records out as square tiles and turns a press and release on the same tile
 * into a message with its id. Every initialize() tears the old grid down and builds a new one,
 * adding a scroller when the height needs it. Two press fields link the BEGIN and END listeners of
 * all tiles.
 */
#include "MenuList.h"

#include "component/ScrollList.h"
#include "data/Menu_db.h"
#include "screens/listClip/MenuListClip.h"
#include "settings/App.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

MenuList::MenuList() : platform::Node(QStringLiteral("MenuList")) {}

void MenuList::onAddedToStage()
{
    m_content = new platform::Node(QStringLiteral("menu_content"));
    addChild(m_content);
    setY(px(TOP));
    setVisible(false);
}

void MenuList::initialize()
{
    listLoader();
    setVisible(true);
}

void MenuList::disposeTemporarily()
{
    setVisible(false);
}

void MenuList::clear()
{
    // The scroller works on m_content, so it goes before the content is emptied. Resetting the
    // mask and y lets the next grid start unclipped and at the top, even when it gets no scroller.
    if (m_scroll) {
        m_scroll->destroy();
        removeChild(m_scroll);
    }
    m_scroll = nullptr;
    if (m_content) {
        m_content->removeChildren();
        m_content->clearGraphics();
        m_content->setMask(platform::Node::MaskShape::None);
        m_content->setY(0);
    }
    m_tiles.clear();
    m_pressedIndex = -1;
    m_pressedWhileMoving = false;
}

void MenuList::listLoader()
{
    if (!m_content)
        return;
    clear();
    setY(px(TOP));

    m_columns = App::isLandscape() ? 4 : 3;
    const double cellW = App::width / m_columns;
    const double cellH = cellW;
    int placed = 0;
    for (int i = 0; i < Menu_db::list_ar.size(); ++i) {
        if (!Menu_db::list_ar.at(i).activate)
            continue;
        auto *tile = new MenuListClip(i, cellW, cellH);
        // Only enabled records raise placed, so a disabled one leaves no gap. With 3 columns the
        // fifth tile has placed = 4 and lands in column 1 of row 1, counted from 0.
        tile->setXY((placed % m_columns) * cellW, (placed / m_columns) * cellH);
        m_content->addChild(tile);
        listen(tile);
        m_tiles.append(tile);
        ++placed;
    }

    // Rounds up to whole rows: 7 tiles in 3 columns give (7 + 2) / 3 = 3, and no tiles give 0.
    const int rows = (placed + m_columns - 1) / m_columns;
    const double tilesHeight = rows * cellH;
    const double space = App::height - px(TOP);
    // A press between or under the tiles still grabs the grid, so the backdrop runs on.
    const double backdrop = tilesHeight < space ? space - px(20) : tilesHeight + px(20);
    QPainterPath path;
    path.addRect(0, 0, App::width, std::max(0.0, backdrop));
    m_content->addShape(path, QColor(0, 0, 0, 0));
    m_content->setTapsEnabled(true);

    // Tiles that fit never cause scrolling: with a space of 800, tiles of 790 and px(20) as 20,
    // the backdrop is 780 and the grid 790. Tiles of 800 get a backdrop of 820 and so a scroller.
    m_gridHeight = std::max(tilesHeight, backdrop);
    if (m_gridHeight > space) {
        auto *scroll = new ScrollList(m_content, App::width, space, 0, 0, 0, 0x999999, 0x0066FF, 50, m_gridHeight);
        scroll->setName(QStringLiteral("scrollList"));
        addChild(scroll);
        m_scroll = scroll;
    }
}

void MenuList::listen(MenuListClip *tile)
{
    const int index = tile->index();
    // The tile's listeners run before the scroller's press handler on the content, so the
    // press still sees whether a throw was under way.
    tile->addEventListener(platform::TouchEvent::BEGIN, [this, index](platform::Event &) {
        m_pressedIndex = index;
        m_pressedWhileMoving = m_scroll && m_scroll->isMoving;
    });
    tile->addEventListener(platform::TouchEvent::END, [this, index, tile](platform::Event &) {
        const bool sameTile = m_pressedIndex == index;
        const bool wasMoving = m_pressedWhileMoving || (m_scroll && m_scroll->isMoving);
        // The press is forgotten before the test, so a rejected release leaves nothing behind for
        // the next one.
        m_pressedIndex = -1;
        m_pressedWhileMoving = false;
        if (!sameTile || wasMoving)
            return;
        platform::DataEvent message(DATA, QString::number(tile->tileId()));
        dispatchEvent(message);
    });
}

void MenuList::updateCount()
{
    for (const auto &tile : std::as_const(m_tiles)) {
        if (tile)
            tile->countUpdate();
    }
}

ScrollList *MenuList::scroller() const
{
    return m_scroll;
}

QList<MenuListClip *> MenuList::tiles() const
{
    QList<MenuListClip *> out;
    for (const auto &tile : m_tiles) {
        // Tiles are held by QPointer, so one deleted elsewhere reads as null and is skipped.
        if (tile)
            out.append(tile);
    }
    return out;
}

QList<int> MenuList::tileIds() const
{
    QList<int> out;
    for (MenuListClip *tile : tiles())
        out.append(tile->tileId());
    return out;
}
