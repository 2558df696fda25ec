#pragma once
// The service's side of the member visits and the agenda: get-visit-list (by month or by
// period), set-geo-location, get-resp-list and eventlist, and the answer of the address lookup
// that the app asks of the geocoding service. Creates and seeds the members, visits and events.

#include <QList>
#include <QString>
#include <utility>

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
};
