#pragma once
// The two steps that give a member coordinates: the address looked up with the public
// geocoding service (host and key from the settings), and the coordinates stored with the
// chamber's service (set-geo-location). The month's queue and the map tabs run both.

#include <QString>
#include <functional>
#include <optional>

class Geocoding {
public:
    struct Coordinates {
        QString lat;
        QString lon;
        friend bool operator==(const Coordinates &, const Coordinates &) = default;
    };
    using Found = std::function<void(std::optional<Coordinates>)>;
    using Stored = std::function<void(bool)>;

    static inline const QString PATH = QStringLiteral("maps/api/geocode/json");

    // The first result's location of an answer whose status is "OK", as texts; nothing for any
    // other status, no result, no JSON, or a location that is no pair of valid degrees.
    [[nodiscard]] static std::optional<Coordinates> parse(const QString &answer);
    // The shortest text that reads back as the same number, with "." and no exponent.
    [[nodiscard]] static QString numberText(double value);
    // The request's address: the host, the path and the percent-encoded address and key.
    [[nodiscard]] static QString requestUrl(const QString &host, const QString &key, const QString &address);

    // The lookup step; done is called once, later, also when no host is set (nothing is sent).
    static void lookup(const QString &address, Found done);
    // The storing step; a refusal ("r=x", or no answer) is not stored.
    static void store(const QString &id, const QString &regId, const Coordinates &at, Stored done);
};
