/*
 * Empties the rows and sets list_refresh; User_db holds this function as a forgetter.
 */
#include "Bildirim_db.h"

void Bildirim_db::reset()
{
    list_ar.clear();
    list_refresh = true;
}
