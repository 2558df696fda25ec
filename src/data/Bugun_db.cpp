#include "Bugun_db.h"

void Bugun_db::reset()
{
    list_ar.clear();
    list_selected = -1;
}
