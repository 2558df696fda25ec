#pragma once
// One tile of the home grid: a pale disc with the tile's icon (today's day number on the agenda
// tile), its name under the disc's centre and a red badge with the tile's count.

#include "platform/Label.h"

#include <QPointer>

class MenuListClip : public platform::Node {
    Q_OBJECT
public:
    // index: the tile's position in Menu_db::list_ar; the cell's size in device pixels.
    MenuListClip(int index, double width, double height);

    // Shows the badge with the tile's count when it is above 0, else hides it.
    void countUpdate();
    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    [[nodiscard]] int index() const { return m_index; }
    // The tile's id in Menu_db, -1 when the index is out of range.
    [[nodiscard]] int tileId() const { return m_id; }
    [[nodiscard]] bool badgeShown() const;
    [[nodiscard]] QString badgeText() const;
    // The symbol in the disc (menuIcon, or DaysIconBg on the agenda tile).
    [[nodiscard]] platform::Node *icon() const { return m_icon; }

    static constexpr quint32 TILE_COLOR = 0x3468A3;
    static constexpr quint32 BADGE_COLOR = 0xCC0000;

protected:
    void onAddedToStage() override;

private:
    int m_index;
    int m_id = -1;
    double m_width;
    double m_height;
    QPointer<platform::Node> m_icon;
    QPointer<platform::Node> m_badge;
    QPointer<platform::Label> m_count;
};
