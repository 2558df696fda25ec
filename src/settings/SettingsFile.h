#pragma once
// The one INI settings file shared by the app and the stand-in service: hosts, time-out,
// scrambler alphabets and salt, and the few keys of outside services. Read once at start.

#include <QHash>
#include <QString>
#include <optional>

struct SettingsValues {
    QString host;          // main_domain: scheme + host (+ port) + "/"
    QString pictureHost;   // root of the staff and member pictures, ending in "/"
    QString backofficeHost; // host (and port) of the back office, whose inventory labels the app reads; "" = none
    int timeoutMs = 30000; // transport time-out of every request
    QString baseCode;
    QString enigmaChainA;
    QString enigmaChainB;
    QString tokenSalt;
    QString geocodingHost; // root of the address lookup, ending in "/"; "" = none
    QString geocodingKey;  // never logged (SecretKeys "key")
    QString memberPageSalt; // signs the member page's address; 8 characters, never logged
    QString mapsApp;        // the maps app's address that directions links open
    QString pushAppId;
    QString androidStore;
    QString appleStore;
    QString deviceLatitude;  // stand-in for a phone's position on a desktop; "" = none
    QString deviceLongitude;
};

class SettingsFile {
public:
    // Parses INI text: "[section]", "key = value", comments after ";" or "#".
    // Returns the values by "section/key", or an error naming the line.
    [[nodiscard]] static std::optional<QHash<QString, QString>> parse(const QString &text, QString *error);

    // Reads and checks the file; on failure returns nothing and sets error to a message
    // naming the file and the key. Nothing is guessed: a missing key is an error.
    [[nodiscard]] static std::optional<SettingsValues> load(const QString &path, QString *error);
    [[nodiscard]] static std::optional<SettingsValues> fromText(const QString &text, const QString &fileName,
                                                                QString *error);

    // True when the text holds each of the 62 ASCII letters and digits exactly once.
    [[nodiscard]] static bool isAlphabet(const QString &text);
    // Plain http is accepted only for a loopback host.
    [[nodiscard]] static bool isAcceptableHost(const QString &url);
    // A bare host name or address with an optional port ("ofis.example.org", "10.0.0.5:8080").
    [[nodiscard]] static bool isHostName(const QString &text);

    // The settings of this run, set once at start (tests set their own).
    static const SettingsValues &current();
    static void setCurrent(const SettingsValues &values);

private:
    static SettingsValues s_current;
};
