#pragma once
// One row of a get-visit-list answer: twelve "~" fields taken by place. A short row's missing
// fields hold nothing, which is not the same as an empty field: only a present, empty
// latitude marks a member to geocode.

#include "Person.h"

#include <QString>
#include <QStringList>

struct VisitRecord {
    static constexpr int FIELDS = 12;
    static constexpr int LAT = 10;

    QString r_id;
    QString sicil_no;
    QString name;
    QString tel;
    QString a_tarih; // the call that set up the visit
    QString r_tarih; // "YYYY-MM-DD HH:MM:SS"
    QString durum;   // "3": the meeting took place
    QString adress;
    QString firma;
    QString ilce;
    QString lat; // "" while the member has no coordinates
    QString lon;
    // How many fields the row had, at most twelve; the fields from this place on are missing.
    int fields = 0;

    // The first twelve fields of a row.
    [[nodiscard]] static VisitRecord fromFields(const QStringList &fields);
    [[nodiscard]] bool has(int place) const { return place < fields; }
    // The member's record: fields 0, 1, 2, 3, 7, 9, 8, 10, 11, 4, 5, 6.
    [[nodiscard]] Person person() const;
    // Whether the visit's date falls on the month (from 1) and day, whatever its year.
    [[nodiscard]] bool fallsOn(int month, int day) const;
    // The stored coordinates; the record then has all its fields.
    void setCoordinates(const QString &latitude, const QString &longitude);

    friend bool operator==(const VisitRecord &, const VisitRecord &) = default;
};
