// The settings file reader on any text: it never crashes, every refusal names the file, what
// it accepts keeps every rule it checks (https hosts or loopback http, ending in "/", the
// geocoding host too when set, a positive time-out, three alphabets, a 9-character salt, an
// 8-character page salt, a web address for the maps app, numeric positions), and writing the accepted values out again reads back to the same values.

#include "FuzzCheck.h"
#include "settings/SettingsFile.h"

#include <QString>
#include <cstdint>

namespace {

QString written(const SettingsValues &s)
{
    QString out;
    auto section = [&out](const char *name) { out += QStringLiteral("[%1]\n").arg(QLatin1String(name)); };
    auto key = [&out](const char *name, const QString &value) {
        // No blank before the value: a value may begin with ";" or "#", a comment only after a blank.
        out += QStringLiteral("%1=%2\n").arg(QLatin1String(name), value);
    };
    section("service");
    key("host", s.host);
    key("picture_host", s.pictureHost);
    key("backoffice_host", s.backofficeHost);
    key("timeout_ms", QString::number(s.timeoutMs));
    section("protocol");
    key("base_code", s.baseCode);
    key("enigma_chain_a", s.enigmaChainA);
    key("enigma_chain_b", s.enigmaChainB);
    key("token_salt", s.tokenSalt);
    section("geocoding");
    key("host", s.geocodingHost);
    key("key", s.geocodingKey);
    section("visits");
    key("member_page_salt", s.memberPageSalt);
    key("maps_app", s.mapsApp);
    section("push");
    key("app_id", s.pushAppId);
    section("store");
    key("android", s.androidStore);
    key("apple", s.appleStore);
    section("device");
    key("latitude", s.deviceLatitude);
    key("longitude", s.deviceLongitude);
    return out;
}

bool same(const SettingsValues &a, const SettingsValues &b)
{
    return a.host == b.host && a.pictureHost == b.pictureHost &&
           a.backofficeHost == b.backofficeHost && a.timeoutMs == b.timeoutMs &&
           a.baseCode == b.baseCode && a.enigmaChainA == b.enigmaChainA && a.enigmaChainB == b.enigmaChainB &&
           a.tokenSalt == b.tokenSalt && a.geocodingHost == b.geocodingHost && a.geocodingKey == b.geocodingKey &&
           a.memberPageSalt == b.memberPageSalt && a.mapsApp == b.mapsApp && a.pushAppId == b.pushAppId && a.androidStore == b.androidStore && a.appleStore == b.appleStore &&
           a.deviceLatitude == b.deviceLatitude && a.deviceLongitude == b.deviceLongitude;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const auto values = SettingsFile::fromText(text, QStringLiteral("fuzz.ini"), &error);
    if (!SettingsFile::parse(text, nullptr))
        FUZZ_CHECK(!values);
    if (!values) {
        FUZZ_CHECK(error.startsWith(QStringLiteral("fuzz.ini: ")));
        return 0;
    }
    FUZZ_CHECK(error.isEmpty());
    const SettingsValues &s = *values;
    for (const QString &host : {s.host, s.pictureHost}) {
        FUZZ_CHECK(SettingsFile::isAcceptableHost(host));
        FUZZ_CHECK(host.endsWith(QLatin1Char('/')));
    }
    FUZZ_CHECK(s.backofficeHost.isEmpty() || SettingsFile::isHostName(s.backofficeHost));
    FUZZ_CHECK(s.geocodingHost.isEmpty() ||
               (SettingsFile::isAcceptableHost(s.geocodingHost) && s.geocodingHost.endsWith(QLatin1Char('/'))));
    FUZZ_CHECK(s.timeoutMs > 0);
    FUZZ_CHECK(SettingsFile::isAlphabet(s.baseCode));
    FUZZ_CHECK(SettingsFile::isAlphabet(s.enigmaChainA));
    FUZZ_CHECK(SettingsFile::isAlphabet(s.enigmaChainB));
    FUZZ_CHECK(s.tokenSalt.size() == 9);
    FUZZ_CHECK(s.memberPageSalt.size() == 8);
    FUZZ_CHECK(SettingsFile::isAcceptableHost(s.mapsApp));
    for (const QString &v : {s.deviceLatitude, s.deviceLongitude}) {
        bool number = v.isEmpty();
        if (!number)
            v.toDouble(&number);
        FUZZ_CHECK(number);
    }

    QString again;
    const auto reread = SettingsFile::fromText(written(s), QStringLiteral("fuzz.ini"), &again);
    FUZZ_CHECK(reread);
    FUZZ_CHECK(same(s, *reread));
    return 0;
}
