/*
 * Finds the coordinates of an address and hands a pair of them to the chamber's service. A lookup
 * builds the request address, sends it through a PhpData object of its own and passes the answer
 * to the parser, whose result goes to the callback. Storing is a separate request that the caller
 * starts with the coordinates it got. Both steps return at once and report later through their
 * callback; nothing is kept here between them.
 */
#include "Geocoding.h"

#include "net/service/PhpData.h"
#include "settings/App.h"
#include "settings/SettingsFile.h"
#include "utils/ServiceAnswer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimer>
#include <QUrl>
#include <cmath>

namespace {

// A number sent as a JSON string or a missing value is no double and gives none. The limit itself
// is allowed: 90 passes as a latitude, 90.1 does not.
std::optional<double> degrees(const QJsonValue &v, double limit)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // The finite check is needed beside the limit, because a comparison with NaN is false and
    // would let it through.
    if (!std::isfinite(d) || std::abs(d) > limit)
        return std::nullopt;
    return d;
}

} // namespace

std::optional<Geocoding::Coordinates> Geocoding::parse(const QString &answer)
{
    const QJsonDocument doc = QJsonDocument::fromJson(answer.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    if (o.value(QLatin1String("status")).toString() != QLatin1String("OK"))
        return std::nullopt;
    const QJsonArray results = o.value(QLatin1String("results")).toArray();
    if (results.isEmpty())
        return std::nullopt;
    // A missing or wrongly typed step gives an empty object in Qt, so the chain needs no check of
    // its own; the values at its end are then undefined and degrees() turns them down.
    const QJsonObject location =
        results.first().toObject().value(QLatin1String("geometry")).toObject().value(QLatin1String("location")).toObject();
    const auto lat = degrees(location.value(QLatin1String("lat")), 90);
    const auto lng = degrees(location.value(QLatin1String("lng")), 180);
    if (!lat || !lng)
        return std::nullopt;
    // The service's "lng" becomes lon here, the name that the storing request uses too.
    return Coordinates{numberText(*lat), numberText(*lng)};
}

QString Geocoding::numberText(double value)
{
    // QString::number is the C locale's: "." whatever the device's language.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // A negative zero would otherwise be written with its sign and differ as text from "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString Geocoding::requestUrl(const QString &host, const QString &key, const QString &address)
{
    // PATH has no leading slash, so the host must end with one. Encoding keeps an "&" in an
    // address from starting a new parameter: "a&b" is sent as "a%26b".
    return host + PATH + QStringLiteral("?address=") + QString::fromLatin1(QUrl::toPercentEncoding(address)) +
           QStringLiteral("&key=") + QString::fromLatin1(QUrl::toPercentEncoding(key));
}

void Geocoding::lookup(const QString &address, Found done)
{
    const SettingsValues &settings = SettingsFile::current();
    if (settings.geocodingHost.isEmpty()) {
        // No service to ask: not found, from the event loop as any answer.
        QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    auto *php = new PhpData;
    QObject::connect(php, &PhpData::dataLoaded, php, [done](const DataReturnEvent &e) { done(parse(e.item)); });
    // A failed request reports the same none as an address not found, so the callback cannot tell
    // the two apart.
    QObject::connect(php, &PhpData::dataError, php, [done](const DataReturnEvent &) { done(std::nullopt); });
    php->getData(requestUrl(settings.geocodingHost, settings.geocodingKey, address));
}

void Geocoding::store(const QString &id, const QString &regId, const Coordinates &at, Stored done)
{
    auto *php = new PhpData;
    QObject::connect(php, &PhpData::dataLoaded, php,
                     [done](const DataReturnEvent &e) { done(!ServiceAnswer::isRefusal(e.item)); });
    // A failed request and a refusal both arrive as false.
    QObject::connect(php, &PhpData::dataError, php, [done](const DataReturnEvent &) { done(false); });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("set-geo-location")},
                                {QStringLiteral("id"), id},
                                {QStringLiteral("reg-id"), regId},
                                {QStringLiteral("lat"), at.lat},
                                {QStringLiteral("lon"), at.lon}});
}
