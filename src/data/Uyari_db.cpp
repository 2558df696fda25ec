/*
 * Empties the inbox and raises its refresh flag when the session is forgotten.
 */
#include "Uyari_db.h"

void Uyari_db::reset()
{
    list_ar.clear();
    list_refresh = true;
}
