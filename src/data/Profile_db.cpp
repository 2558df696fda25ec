#include "Profile_db.h"

#include "classes/Person.h"
#include "classes/VisitRecord.h"

#include <cmath>

namespace {

void clearUnpicked()
{
    Profile_db::ID.clear();
    Profile_db::IL.clear();
    Profile_db::LAST_VISIT.clear();
    Profile_db::LAST_CALL.clear();
}

} // namespace

void Profile_db::pickVisit(const VisitRecord &r)
{
    clearUnpicked();
    SICIL_NO = r.sicil_no;
    NAME = r.name;
    IMG.clear();
    TEL = r.tel;
    ADRES = r.adress;
    // The visit's own district, so that a looked-up address is the one the queue uses.
    ILCE = r.ilce;
    LAT = coordinate(r.lat);
    LON = coordinate(r.lon);
    FIRMA = r.firma;
}

void Profile_db::pickPerson(const Person &p)
{
    clearUnpicked();
    SICIL_NO = p.sicilNo();
    NAME = p.name();
    IMG.clear();
    TEL = p.telefon();
    POSTA.clear();
    ADRES = p.adres();
    ILCE = p.ilce();
    LAT = coordinate(p.latitude());
    LON = coordinate(p.longitude());
    FIRMA = p.firma();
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
