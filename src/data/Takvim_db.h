#pragma once
// The visit store of the member-visit screens: the selected month's visits, the queue that
// geocodes the members without coordinates, the chamber's events and the personal agenda
// notes. The notes are kept on the device per registration number and stay over sign-outs
// and restarts; only the signed-in member's are in memory.

#include "Geocoding.h"
#include "classes/VisitRecord.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class Takvim_db {
public:
    // A member without coordinates, waiting for the queue.
    struct GeoEntry {
        QString id;     // the visit record's r_id
        QString reg_id; // the member's registration number
        QString adress; // address, a blank, district
        QString lat;    // set once the lookup has found the address
        QString lon;
        friend bool operator==(const GeoEntry &, const GeoEntry &) = default;
    };
    struct EventRecord {
        int id = 0;     // the piece's place in the answer, empty pieces counted
        QString type;   // "1" to "12"
        QString title;
        QString name;
        QString tarih;  // "YYYY-MM-DD"
        friend bool operator==(const EventRecord &, const EventRecord &) = default;
    };
    struct NoteRecord {
        int id = 0;
        QString name;  // the text as typed
        QString tarih; // year, month from 1 and day without leading zeros
        friend bool operator==(const NoteRecord &, const NoteRecord &) = default;
    };

    // The selected month's visits, in answer order.
    static inline QList<VisitRecord> list_ar = {};

    // Geocoding queue, oldest first; the head stays until it ends.
    static inline QList<GeoEntry> latLng_ar = {};
    static inline bool latService = false;
    static inline GeoEntry latLng_start = {};

    static inline QList<EventRecord> event_ar = {};
    static inline QList<NoteRecord> not_ar = {};
    // Width of the agenda's day pane, for its note rows.
    static inline double not_screen_width = 0;

    // get-visit-list for the selected month at each welcome; its answer rebuilds list_ar,
    // fills Kisiler_db and queues the members without coordinates. A failure changes nothing.
    static void kisiListService();
    // The same load, for the screens that load the month themselves. Only the answer to the
    // latest request, for the month still selected, is applied (then applied runs); failed
    // runs when that request fails or is refused ("r=x", which then changes nothing).
    static void loadVisitList(bool queueGeocoding, std::function<void()> applied = {},
                              std::function<void()> failed = {});
    // The records of a get-visit-list answer whose fields read as their kinds; none when the
    // answer is cut short or no row of it reads.
    [[nodiscard]] static std::optional<QList<VisitRecord>> parseVisitList(const QString &answer);
    // The queue entry of a record whose latitude is present and empty.
    [[nodiscard]] static std::optional<GeoEntry> geoEntry(const VisitRecord &record);

    // Works on the oldest entry unless one is under way; one entry at a time.
    static void latLoader();

    // eventlist; its answer replaces event_ar, a failure changes nothing.
    static void eventsLoader();
    static void eventDataSuccess(const QString &answer);
    [[nodiscard]] static QList<EventRecord> parseEvents(const QString &answer);
    // "Sosyal Etkinlik" for "1" and so on; "" for 0, 10 and codes without a title.
    [[nodiscard]] static QString eventTitle(const QString &type);

    // Notes; each change is on the device when it returns.
    static int notAdd(const QString &text = QString(), const QString &tarih = QString());
    static void notUpdate(int id, const QString &text);
    static void notDelete(int id);
    static void notSave();
    // The notes from the device store's value (a list of id, name and tarih records).
    static void restoreNotes(const QVariant &stored);
    [[nodiscard]] static QVariantList notesValue();
    // Puts the notes of the member with this registration number into not_ar (none for an
    // empty number). The owner-less list stored under "calendar" by earlier versions goes to
    // the first member opened, behind the member's own notes.
    static void openNotes(const QString &sicilNo);
    // The device-store key of a member's notes; the owner-less "calendar" for an empty number.
    [[nodiscard]] static QString notesKey(const QString &sicilNo);

    // Sign-out: the visits, members, selected member, list rows, events, queue and the notes
    // in memory go, and answers still under way are dropped. The notes stay on the device.
    static void forgetSession();
    // Start values, notes included. For tests.
    static void reset();

private:
    // False, changing nothing, for an answer that does not read.
    static bool applyVisitList(const QString &answer, bool queueGeocoding);
    static void latEnd(bool stored);
    // Whose notes not_ar holds; empty before a sign-in.
    static inline QString m_notesOwner;
    static inline int m_visitRequest = 0;
};
