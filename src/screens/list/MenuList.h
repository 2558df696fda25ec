#pragma once
// The home screen's grid of menu tiles: one tile for each enabled record of Menu_db in list
// order, three to a row (four on a screen wider than high), scrolling only when the tiles do
// not fit under the grid's top. A tile tap reaches the owner as a message with the tile's id.

#include "platform/Node.h"

#include <QList>
#include <QPointer>

class MenuListClip;
class ScrollList;

class MenuList : public platform::Node {
    Q_OBJECT
public:
    // The type of the grid's messages; the text is the tapped tile's id ("0" to "14").
    static inline const QString DATA = QStringLiteral("data");

    MenuList();

    // Builds the grid anew from the current Menu_db and shows it.
    void initialize();
    void disposeTemporarily();
    // Every placed tile shows its current count.
    void updateCount();

    [[nodiscard]] QList<MenuListClip *> tiles() const;
    // The ids of the placed tiles, in grid order.
    [[nodiscard]] QList<int> tileIds() const;
    // Null while the grid fits its space.
    [[nodiscard]] ScrollList *scroller() const;
    [[nodiscard]] int columns() const { return m_columns; }
    [[nodiscard]] double gridHeight() const { return m_gridHeight; }
    [[nodiscard]] platform::Node *content() const { return m_content; }

    // Where the grid's top lies under the home screen's top, in design pixels.
    static constexpr double TOP = 350;

protected:
    void onAddedToStage() override;

private:
    void listLoader();
    void clear();
    void listen(MenuListClip *tile);

    QPointer<platform::Node> m_content;
    QPointer<ScrollList> m_scroll;
    QList<QPointer<MenuListClip>> m_tiles;
    int m_columns = 3;
    double m_gridHeight = 0;
    // The tile a press began on, and whether the grid was still moving then.
    int m_pressedIndex = -1;
    bool m_pressedWhileMoving = false;
};
