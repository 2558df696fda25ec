/*
 * Fills a visit row from its split fields by place and hands it on as a Person.
 */
#include "VisitRecord.h"

#include "data/Date_db.h"

VisitRecord VisitRecord::fromFields(const QStringList &f)
{
    VisitRecord r;
    r.fields = int(std::min<qsizetype>(f.size(), FIELDS));
    // The order is the answer's field order; lat must stay at index LAT. A row of ten fields
    // leaves has(LAT) false, one of eleven with an empty last field makes it true with lat "".
    QString *places[FIELDS] = {&r.r_id, &r.sicil_no, &r.name,   &r.tel,   &r.a_tarih, &r.r_tarih,
                              &r.durum, &r.adress,  &r.firma, &r.ilce, &r.lat,     &r.lon};
    for (int i = 0; i < r.fields; ++i)
        *places[i] = f.at(i);
    return r;
}

Person VisitRecord::person() const
{
    return Person(r_id, sicil_no, name, tel, adress, ilce, firma, lat, lon, a_tarih, r_tarih, durum);
}

bool VisitRecord::fallsOn(int month, int day) const
{
    return Date_db::fallsOn(r_tarih, month, day);
}

void VisitRecord::setCoordinates(const QString &latitude, const QString &longitude)
{
    lat = latitude;
    lon = longitude;
    fields = FIELDS;
}
