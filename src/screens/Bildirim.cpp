/*
 * Hands the shared inbox its screen names, its empty-list text, its own store and its row class,
 * adding no behaviour itself.
 */
#include "Bildirim.h"

#include "data/Bildirim_db.h"
#include "screens/listClip/BildirimListClip.h"
#include "settings/FontSettings.h"

Bildirim::Bildirim()
    : NotificationInbox({QStringLiteral("Bildirim"), QStringLiteral("BildirimClose"),
                         QStringLiteral("Henüz yeni bir bildirim yok.\n\n"), FontSettings::bold.fontName, 5,
                         &Bildirim_db::list_ar, &Bildirim_db::list_refresh, rowClass<BildirimListClip>()})
{
}
