#pragma once
// The fifteen home tiles (name, icon frame, badge count, shown or not) and election mode,
// both set from the account's flag string of the start-up check.

#include "User_db.h"

#include <QList>
#include <QString>

class Menu_db {
public:
    struct Item {
        int id = 0;
        QString name;
        int bg = 0;  // frame of the tile's icon clip
        int count = 0;
        bool activate = true;
    };

    // The tiles every run begins with.
    [[nodiscard]] static QList<Item> startTiles();
    // The tile whose count is the number of open attendance warnings, for the home screen
    // and the attendance screen alike.
    static constexpr int PDKS_TILE = 8;

    // Tile i stands at position i.
    static inline QList<Item> list_ar = startTiles();
    // While on, the reference tile opens the election screen instead of the reference list.
    static inline bool secim_menu = false;

    // Applies the flag string: one character per tile, "1" shows it; character 12 is the
    // election-mode digit.
    static void updateMenu(const QString &flags);
    // The first tile with this id, or nullptr.
    [[nodiscard]] static Item *tile(int id);

    // Back to the start tiles and election mode off.
    static void reset();

private:
    // The tiles and election mode come from the signed-in account's rights.
    static inline const bool m_forgetRegistered =
        (User_db::registerForget(&Menu_db::reset, User_db::Forgetter::Store), true);
};
