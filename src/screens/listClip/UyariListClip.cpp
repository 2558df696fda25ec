/*
 * Gives the base row Uyari_db::list_ar and passes a clicked record's msg to sendUrl().
 */
#include "UyariListClip.h"

#include "data/Uyari_db.h"

UyariListClip::UyariListClip(int index) : NotificationListClip(index, Uyari_db::list_ar, 0) {}

void UyariListClip::thisClick()
{
    sendUrl(record().msg);
}
