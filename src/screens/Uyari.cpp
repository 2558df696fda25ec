/*
 * Feeds the shared inbox its names, empty text, font, row type and Uyari_db list, then rebuilds
 * the visible parts when the screen size changes.
 */
#include "Uyari.h"

#include "data/Uyari_db.h"
#include "screens/listClip/UyariListClip.h"
#include "settings/FontSettings.h"
#include "theme/navigationBar/NavigationBarLoader.h"

Uyari::Uyari()
    : NotificationInbox({QStringLiteral("Uyari"), QStringLiteral("UyariClose"), QStringLiteral("Hiç bildirim yok.\n\n"),
                         FontSettings::regular.fontName, 4, &Uyari_db::list_ar, &Uyari_db::list_refresh,
                         rowClass<UyariListClip>()})
{
}

void Uyari::screenSizeUpdate()
{
    drawBackground();
    // Only the font changes; size, colour and alignment are read back.
    if (emptyText())
        emptyText()->setFormat(FontSettings::bold.fontName, emptyText()->fontSize(), emptyText()->color(),
                               emptyText()->align());
    showRows();
    if (bar())
        bar()->screenSizeUpdate();
}
