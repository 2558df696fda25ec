/*
 * Turns INI text into a checked SettingsValues and holds the one copy the run uses. load reads the
 * file and hands its text to fromText, which calls parse for a flat "section/key" table, copies
 * each key into a field and then tests the fields one group after another. The first failure ends
 * the work: the caller gets no value, and the message goes to error when that pointer is given.
 * Nothing here stores the result by itself, so current() gives default values until setCurrent is
 * called.
 */
#include "SettingsFile.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

SettingsValues SettingsFile::s_current;

std::optional<QHash<QString, QString>> SettingsFile::parse(const QString &text, QString *error)
{
    QHash<QString, QString> values;
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // A comment starts at ";" or "#" at the line's start or after a blank; values
        // (hosts, alphabets) never hold either there.
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // "x #y" is cut to "x ", while "x#y" stays whole because no blank stands before the
            // sign.
            if ((c == QLatin1Char(';') || c == QLatin1Char('#')) && (i == 0 || line[i - 1].isSpace())) {
                line.truncate(i);
                break;
            }
        }
        // Trimming also drops the "\r" that a file with Windows line ends leaves after the split
        // at "\n".
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // The shortest header accepted has three characters, such as "[a]"; "[]" is refused. n
            // counts from 0, so the message adds 1.
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3) {
                if (error)
                    *error = QStringLiteral("line %1: malformed section header").arg(n + 1);
                return std::nullopt;
            }
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // indexOf gives -1 without "=" and 0 when nothing stands before it, so one test refuses
        // both a bare word and an empty key.
        if (eq <= 0 || section.isEmpty()) {
            if (error)
                *error = QStringLiteral("line %1: expected \"key = value\" inside a section").arg(n + 1);
            return std::nullopt;
        }
        // Only the first "=" splits, so "k = a=b" keeps the value "a=b". An empty value is stored
        // as present, and a key repeated in the same section replaces the earlier value.
        values.insert(section + QLatin1Char('/') + line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return values;
}

// Works by counting: 62 characters, all letters or digits and none repeated, must use each of the
// 62 exactly once. There is no need to look for absent ones afterwards.
bool SettingsFile::isAlphabet(const QString &text)
{
    if (text.size() != 62)
        return false;
    bool seen[128] = {};
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool alnum = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        // The letter-or-digit test must come first: it keeps u below 128 before u is used as an
        // index into seen.
        if (!alnum || seen[u])
            return false;
        seen[u] = true;
    }
    return true;
}

bool SettingsFile::isHostName(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*(?::[0-9]{1,5})?$"));
    // The length limit counts the port too. The pattern lets a label hold "-" only between letters
    // or digits, so "a-b.c:80" matches and "-a.c" does not.
    return text.size() <= 253 && re.match(text).hasMatch();
}

bool SettingsFile::isAcceptableHost(const QString &url)
{
    // Strict parsing refuses a malformed address instead of repairing it, so the text that was
    // checked is the text that is used.
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    if (u.scheme() == QLatin1String("https"))
        return true;
    if (u.scheme() != QLatin1String("http"))
        return false;
    if (u.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(u.host());
    return !address.isNull() && address.isLoopback();
}

std::optional<SettingsValues> SettingsFile::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot read the settings file (%2)").arg(path, file.errorString());
        return std::nullopt;
    }
    // The path travels along only to open the error messages; fromText never touches the disk, so
    // it can be called with text from anywhere.
    return fromText(QString::fromUtf8(file.readAll()), path, error);
}

std::optional<SettingsValues> SettingsFile::fromText(const QString &text, const QString &fileName, QString *error)
{
    QString parseError;
    const auto values = parse(text, &parseError);
    // Puts the file name before each message and returns nullopt, so every check below can report
    // and leave in a single return.
    auto fail = [&](const QString &message) {
        if (error)
            *error = fileName + QStringLiteral(": ") + message;
        return std::nullopt;
    };
    if (!values)
        return fail(parseError);

    QString missing;
    // Remembers only the first absent key and returns an empty string for it, which lets all the
    // reads run before one test. The order of the reads therefore decides which key is named. A
    // key present with an empty value does not count as missing.
    auto get = [&](const char *key) -> QString {
        const QString k = QString::fromLatin1(key);
        if (!values->contains(k) && missing.isEmpty())
            missing = k;
        return values->value(k);
    };

    SettingsValues s;
    s.host = get("service/host");
    s.pictureHost = get("service/picture_host");
    s.backofficeHost = get("service/backoffice_host");
    const QString timeout = get("service/timeout_ms");
    s.baseCode = get("protocol/base_code");
    s.enigmaChainA = get("protocol/enigma_chain_a");
    s.enigmaChainB = get("protocol/enigma_chain_b");
    s.tokenSalt = get("protocol/token_salt");
    s.geocodingHost = get("geocoding/host");
    s.geocodingKey = get("geocoding/key");
    s.memberPageSalt = get("visits/member_page_salt");
    s.mapsApp = get("visits/maps_app");
    s.pushAppId = get("push/app_id");
    s.androidStore = get("store/android");
    s.appleStore = get("store/apple");
    s.deviceLatitude = get("device/latitude");
    s.deviceLongitude = get("device/longitude");
    // This must come before the value checks, or an absent key would be reported as a bad value.
    if (!missing.isEmpty())
        return fail(QStringLiteral("missing key \"%1\"").arg(missing));

    for (const auto &[key, url] : {std::pair{"service/host", s.host}, std::pair{"service/picture_host", s.pictureHost}}) {
        if (!isAcceptableHost(url))
            return fail(QStringLiteral("key \"%1\": \"%2\" must be an https:// address (http:// only for a loopback host)")
                            .arg(QLatin1String(key), url));
        // Paths are appended without a separator, as Domain does with "images/...", so a root
        // without the final "/" would run into the path.
        if (!url.endsWith(QLatin1Char('/')))
            return fail(QStringLiteral("key \"%1\": the address must end with \"/\"").arg(QLatin1String(key)));
    }
    // It is looked for inside scanned texts, so it must be a host and nothing more.
    if (!s.backofficeHost.isEmpty() && !isHostName(s.backofficeHost))
        return fail(QStringLiteral("key \"service/backoffice_host\": \"%1\" must be a host name, without scheme or path")
                        .arg(s.backofficeHost));
    // Empty means no address lookup, so both geocoding checks are skipped then.
    if (!s.geocodingHost.isEmpty() && !isAcceptableHost(s.geocodingHost))
        return fail(QStringLiteral("key \"geocoding/host\": must be an https:// address"));
    if (!s.geocodingHost.isEmpty() && !s.geocodingHost.endsWith(QLatin1Char('/')))
        return fail(QStringLiteral("key \"geocoding/host\": the address must end with \"/\""));

    if (s.memberPageSalt.size() != 8)
        return fail(QStringLiteral("key \"visits/member_page_salt\": must be 8 characters"));
    // Only a web address: the link is opened outside the app.
    if (!isAcceptableHost(s.mapsApp))
        return fail(QStringLiteral("key \"visits/maps_app\": must be an https:// address"));

    bool ok = false;
    s.timeoutMs = timeout.toInt(&ok);
    // "30s" or a number too large for an int clears ok; "0" converts but is refused by the second
    // test.
    if (!ok || s.timeoutMs <= 0)
        return fail(QStringLiteral("key \"service/timeout_ms\": \"%1\" is not a positive whole number").arg(timeout));

    for (const auto &[key, alphabet] : {std::pair{"protocol/base_code", s.baseCode},
                                        std::pair{"protocol/enigma_chain_a", s.enigmaChainA},
                                        std::pair{"protocol/enigma_chain_b", s.enigmaChainB}}) {
        if (!isAlphabet(alphabet))
            return fail(QStringLiteral("key \"%1\": must hold each of the 62 ASCII letters and digits exactly once")
                            .arg(QLatin1String(key)));
    }
    if (s.tokenSalt.size() != 9)
        return fail(QStringLiteral("key \"protocol/token_salt\": must be 9 characters"));

    for (const auto &[key, v] : {std::pair{"device/latitude", s.deviceLatitude}, std::pair{"device/longitude", s.deviceLongitude}}) {
        if (!v.isEmpty()) {
            bool num = false;
            // Only the conversion flag matters here; the position stays a string, and an empty one
            // is allowed.
            v.toDouble(&num);
            if (!num)
                return fail(QStringLiteral("key \"%1\": \"%2\" is not a number").arg(QLatin1String(key), v));
        }
    }
    return s;
}

// Returns a reference to the stored object itself, so a later setCurrent changes what a kept
// reference shows.
const SettingsValues &SettingsFile::current()
{
    return s_current;
}

void SettingsFile::setCurrent(const SettingsValues &values)
{
    s_current = values;
}
