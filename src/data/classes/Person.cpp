/*
 * Fills a Person from twelve texts, taken by value and moved into the members, so a caller's
 * temporaries are not copied.
 */
#include "Person.h"

Person::Person(QString id, QString sicilNo, QString name, QString telefon, QString adres, QString ilce, QString firma,
               QString latitude, QString longitude, QString aramaTarihi, QString randevuTarihi, QString status)
    : m_id(std::move(id)), m_sicilNo(std::move(sicilNo)), m_name(std::move(name)), m_telefon(std::move(telefon)),
      m_adres(std::move(adres)), m_ilce(std::move(ilce)), m_firma(std::move(firma)), m_latitude(std::move(latitude)),
      m_longitude(std::move(longitude)), m_aramaTarihi(std::move(aramaTarihi)),
      m_randevuTarihi(std::move(randevuTarihi)), m_status(std::move(status))
{
}
