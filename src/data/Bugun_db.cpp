/*
 * Swaps in a new visit list and registers its people along the way.
 */
#include "Bugun_db.h"

#include "data/Kisiler_db.h"

void Bugun_db::show(QList<Record> records)
{
    // Must come before the move, which takes the rows out of records.
    for (const Record &r : records)
        Kisiler_db::add(r.person());
    list_ar = std::move(records);
}

void Bugun_db::reset()
{
    list_ar.clear();
    list_selected = -1;
}
