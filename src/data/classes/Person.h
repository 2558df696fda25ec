/*
 * Holds one member's details as twelve texts, read through accessors and compared as a whole. A
 * Person is either default-built with empty texts or filled by the long constructor; after that
 * the two setters change the coordinates.
 */
#pragma once
// One member of the chamber as the visit lists and the appointment search give it. Every value
// is the service's text; only the coordinates change afterwards, when they are looked up.

#include <QString>

class Person {
public:
    Person() = default;
    // All the parameters are QString, so two swapped arguments still compile; check the order at
    // each call. The address is followed by ilce and then firma, unlike in VisitRecord, where
    // firma comes first.
    Person(QString id, QString sicilNo, QString name, QString telefon, QString adres, QString ilce, QString firma,
           QString latitude, QString longitude, QString aramaTarihi = QString(), QString randevuTarihi = QString(),
           QString status = QString());

    // The accessors return references into this object: they must not outlive it, and one held
    // from latitude() shows a later setLatitude.
    [[nodiscard]] const QString &ID() const { return m_id; }
    [[nodiscard]] const QString &sicilNo() const { return m_sicilNo; }
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] const QString &telefon() const { return m_telefon; }
    [[nodiscard]] const QString &adres() const { return m_adres; }
    [[nodiscard]] const QString &ilce() const { return m_ilce; }
    [[nodiscard]] const QString &firma() const { return m_firma; }
    [[nodiscard]] const QString &latitude() const { return m_latitude; }
    [[nodiscard]] const QString &longitude() const { return m_longitude; }
    [[nodiscard]] const QString &arama_tarihi() const { return m_aramaTarihi; }
    [[nodiscard]] const QString &randevu_tarihi() const { return m_randevuTarihi; }
    [[nodiscard]] const QString &status() const { return m_status; }

    void setLatitude(const QString &latitude) { m_latitude = latitude; }
    void setLongitude(const QString &longitude) { m_longitude = longitude; }

    // Compares the coordinates too, so a member whose coordinates were looked up no longer equals
    // an earlier copy without them.
    friend bool operator==(const Person &, const Person &) = default;

private:
    QString m_id;
    QString m_sicilNo;
    QString m_name;
    QString m_telefon;
    QString m_adres;
    QString m_ilce;
    QString m_firma;
    QString m_latitude;
    QString m_longitude;
    QString m_aramaTarihi;
    QString m_randevuTarihi;
    QString m_status;
};
