/*
 * Holds the home tiles and works out from the account's flag string which of them show. The flags
 * are applied one by one first, then the fixed hidden tiles and the election digit override them,
 * so the order of these steps matters. A reset brings back the start tiles.
 */
#include "Menu_db.h"

#include <algorithm>

// The ids equal the positions in the list, which the flag string counts on. The last three tiles
// start hidden.
QList<Menu_db::Item> Menu_db::startTiles()
{
    return {
        {0, QStringLiteral("Profil"), 1, 0, true},
        {1, QStringLiteral("Ajanda"), 2, 0, true},
        {2, QStringLiteral("Randevular"), 3, 0, true},
        {3, QStringLiteral("Raporlar"), 4, 0, true},
        {4, QStringLiteral("Görev Yöneticisi"), 5, 0, true},
        {5, QStringLiteral("Etkileşim"), 6, 0, true},
        {6, QStringLiteral("Envanter"), 8, 0, true},
        {7, QStringLiteral("İzinler"), 9, 0, true},
        {8, QStringLiteral("PDKS"), 10, 0, true},
        {9, QStringLiteral("Harcamalar"), 11, 0, true},
        {10, QStringLiteral("Referanslar"), 12, 0, true},
        {11, QStringLiteral("Bildirimler"), 7, 0, true},
        {12, QStringLiteral("Anahtar Üye"), 14, 0, false},
        {13, QStringLiteral("Sandık Yerleri"), 13, 0, false},
        {14, QStringLiteral("Zimmetler"), 14, 0, false},
    };
}

namespace {
void setActive(int id, bool on)
{
    if (Menu_db::Item *t = Menu_db::tile(id))
        t->activate = on;
}
} // namespace

void Menu_db::updateMenu(const QString &flags)
{
    // Flags past the fifteenth are ignored. A shorter string leaves the tiles beyond its end as
    // they were.
    const qsizetype reach = std::min<qsizetype>(flags.size(), 15);
    for (qsizetype i = 0; i < reach; ++i)
        setActive(int(i), flags.at(i) == QLatin1Char('1'));

    // The home screen reaches these through the own photo and its two fixed tabs.
    setActive(0, false);
    setActive(1, false);
    setActive(11, false);

    // Character 12 was also read as the flag of tile 12 above, so this must come after the loop. A
    // string of twelve characters or fewer gives a null character and ends in the last branch.
    const QChar mode = flags.size() > 12 ? flags.at(12) : QChar();
    if (mode == QLatin1Char('1')) {
        secim_menu = true;
        setActive(12, true);
        setActive(14, true);
    } else if (mode == QLatin1Char('2')) {
        // Tiles 12 and 14 are hidden here even if character 14 is "1"; tile 13 keeps its own flag.
        secim_menu = true;
        setActive(12, false);
        setActive(14, false);
    } else if (mode == QLatin1Char('3')) {
        setActive(12, true);
        setActive(14, true);
    } else {
        setActive(12, false);
        setActive(14, false);
    }
}

Menu_db::Item *Menu_db::tile(int id)
{
    // The pointer leads into list_ar, so it must not be kept once the list is replaced, as a reset
    // does.
    const auto it = std::find_if(list_ar.begin(), list_ar.end(), [id](const Item &t) { return t.id == id; });
    return it == list_ar.end() ? nullptr : &*it;
}

void Menu_db::reset()
{
    list_ar = startTiles();
    secim_menu = false;
}
