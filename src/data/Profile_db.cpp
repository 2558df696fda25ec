#include "Profile_db.h"

#include "classes/Person.h"
#include "classes/VisitRecord.h"

#include <cmath>

void Profile_db::pickVisit(const VisitRecord &r)
{
    // Every field comes from the tapped row, so nothing of an earlier pick is sent for this
    // member: the visit's id is the one the service stores coordinates under.
    ID = r.r_id;
    SICIL_NO = r.sicil_no;
    NAME = r.name;
    IMG.clear();
    TEL = r.tel;
    ADRES = r.adress;
    // The visit's own district, so that a looked-up address is the one the queue uses.
    ILCE = r.ilce;
    IL.clear();
    LAT = coordinate(r.lat);
    LON = coordinate(r.lon);
    FIRMA = r.firma;
    POSTA.clear();
    LAST_VISIT = r.a_tarih;
    LAST_CALL = r.r_tarih;
}

void Profile_db::pickPerson(const Person &p)
{
    ID = p.ID();
    SICIL_NO = p.sicilNo();
    NAME = p.name();
    IMG.clear();
    TEL = p.telefon();
    POSTA.clear();
    ADRES = p.adres();
    ILCE = p.ilce();
    IL.clear();
    LAT = coordinate(p.latitude());
    LON = coordinate(p.longitude());
    FIRMA = p.firma();
    LAST_VISIT = p.arama_tarihi();
    LAST_CALL = p.randevu_tarihi();
}

double Profile_db::coordinate(const QString &text)
{
    // QString::toDouble reads "." whatever the locale.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

void Profile_db::reset()
{
    ID.clear();
    SICIL_NO.clear();
    NAME.clear();
    TEL.clear();
    ADRES.clear();
    ILCE.clear();
    FIRMA.clear();
    LAT = LON = 0;
    LAST_VISIT.clear();
    LAST_CALL.clear();
    IL.clear();
    IMG.clear();
    POSTA.clear();
}
