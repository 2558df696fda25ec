#pragma once
// The service's side of the member visits and the agenda: get-visit-list (by month or by
// period), set-geo-location, get-resp-list and eventlist, and the answer of the address lookup
// that the app asks of the geocoding service. Creates and seeds the members, visits and events.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

class ServiceDatabase;
class StandInService;
struct ActionRequest;

class VisitActions {
public:
    static bool install(StandInService &service);
    // The get-visit-list answer for the request's term and caller (the reports count from it).
    [[nodiscard]] static QString visitList(const ActionRequest &request);

    // The geocoding JSON for an address and key: "OK" with one result near the address's
    // district, "ZERO_RESULTS" for an address it does not know, "INVALID_REQUEST" for none and
    // "REQUEST_DENIED" for a key that is not the configured one.
    [[nodiscard]] static QByteArray geocodeAnswer(const QString &address, const QString &key, const QString &expectedKey);

    // A row of the members table; groups that seed visits of their own add their members too.
    struct Member {
        const char *sicilNo, *name, *tel, *adress, *firma, *ilce, *lat, *lon;
    };
    // Adds the members the table does not hold yet.
    static void addMembers(ServiceDatabase &db, const QList<Member> &members);
    // The day a visit row stands on (its month_offset, day and day_offset), as get-visit-list
    // computes it.
    [[nodiscard]] static QDate visitDay(const QVariant &monthOffset, const QVariant &day, const QVariant &dayOffset,
                                        const QDate &today);
    // Rows as the visit answers write them: each ended by "|", fields by "~".
    [[nodiscard]] static QString rowsAnswer(const QList<QStringList> &rows);
};
