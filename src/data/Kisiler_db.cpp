/*
 * Keeps the loaded members in one static table by registration number, filled through either form
 * of add and read through load.
 */
#include "Kisiler_db.h"

void Kisiler_db::add(const QString &id, const QString &sicilNo, const QString &name, const QString &telefon,
                     const QString &adres, const QString &ilce, const QString &firma, const QString &latitude,
                     const QString &longitude, const QString &aramaTarihi, const QString &randevuTarihi,
                     const QString &status)
{
    add(Person(id, sicilNo, name, telefon, adres, ilce, firma, latitude, longitude, aramaTarihi, randevuTarihi, status));
}

void Kisiler_db::add(const Person &person)
{
    // Replaces the pointer and not the object behind it, so whoever loaded the member before keeps
    // the earlier record.
    dict.insert(person.sicilNo(), std::make_shared<Person>(person));
}

std::shared_ptr<Person> Kisiler_db::load(const QString &sicilNo)
{
    return dict.value(sicilNo);
}

void Kisiler_db::reset()
{
    dict.clear();
}
