#pragma once
// The member picked last on a visit list, the places of the day or the appointment search,
// which the member profile, the appointment details and the appointment form read.

#include <QString>

class Person;
struct VisitRecord;

class Profile_db {
public:
    static inline QString ID;
    static inline QString SICIL_NO;
    static inline QString NAME;
    static inline QString TEL;
    static inline QString ADRES;
    static inline QString ILCE;
    static inline QString FIRMA;
    // 0 means no coordinates.
    static inline double LAT = 0;
    static inline double LON = 0;
    static inline QString LAST_VISIT;
    static inline QString LAST_CALL;
    static inline QString IL;
    static inline QString IMG;
    static inline QString POSTA;

    // A pick from a visit list: every field from the row (id = the visit's id, the call and
    // visit dates as the last call and visit), none left from an earlier member.
    static void pickVisit(const VisitRecord &record);
    // A pick from the day's places or the calendar's side list, every field from the member's record.
    static void pickPerson(const Person &person);
    // A coordinate text as a number: "" and anything that is no number read 0.
    [[nodiscard]] static double coordinate(const QString &text);
    static void reset();
};
