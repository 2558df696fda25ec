// The local stand-in for the chamber's service: reads the app's settings file (alphabets,
// salt), opens or creates its SQLite file and serves on 127.0.0.1 until stopped.

#include "StandInService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>

namespace {

// Used only when --config is absent. A STAFFAPP_CONFIG that is set but empty counts as unset. The
// fallback asks for the executable's directory, which needs the QCoreApplication to exist already.
QString defaultConfigPath()
{
    const QString env = qEnvironmentVariable("STAFFAPP_CONFIG");
    if (!env.isEmpty())
        return env;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("staffapp.ini"));
}

} // namespace

// Exit codes: 2 for a bad --port or --fault value, 1 when the settings cannot be loaded or the
// service cannot start, otherwise the event loop's result.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("staffapp.service.debug=true"));
    // Must precede the writableLocation call below, because AppDataLocation contains the
    // application name; another name would move the default database.
    QCoreApplication::setApplicationName(QStringLiteral("staffapp-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the chamber's service."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: a free one)."), QStringLiteral("PORT"),
                      QStringLiteral("8780")});
    parser.addOption({QStringLiteral("db"), QStringLiteral("The SQLite file (created and seeded when absent)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("config"), QStringLiteral("The settings file shared with the app."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("fault"),
                      QStringLiteral("ACTION=MODE, repeatable; MODE: delay:N, hang, close, truncate, http500, plain, empty, "
                                     "huge[:BYTES], chunked[:BYTES]."),
                      QStringLiteral("ACTION=MODE")});
    // Ends the process itself for --help and for unknown options, so the code below sees only
    // options declared above.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&ok);
    // "abc" and "-1" fail to parse, while "70000" parses but is out of range. The bound also keeps
    // the later cast to quint16 from changing the number.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "staffapp-service: --port must be 0..65535\n");
        return 2;
    }
    const QString configPath = parser.isSet(QStringLiteral("config")) ? parser.value(QStringLiteral("config")) : defaultConfigPath();
    QString error;
    // Loaded before the data directory is made, so a failed load leaves nothing new on disk.
    const auto settings = SettingsFile::load(configPath, &error);
    if (!settings) {
        std::fprintf(stderr, "staffapp-service: %s\n", qPrintable(error));
        return 1;
    }
    QString dbPath = parser.value(QStringLiteral("db"));
    if (dbPath.isEmpty()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // SQLite can create a missing file but not a missing directory.
        QDir().mkpath(dir);
        dbPath = QDir(dir).filePath(QStringLiteral("service.sqlite"));
    }

    StandInService service;
    // Added before start(), so the faults are in place when the first request arrives.
    for (const QString &faultText : parser.values(QStringLiteral("fault"))) {
        if (!service.addFault(faultText, &error)) {
            std::fprintf(stderr, "staffapp-service: --fault %s\n", qPrintable(error));
            return 2;
        }
    }
    if (!service.start(*settings, dbPath, static_cast<quint16>(port), &error)) {
        std::fprintf(stderr, "staffapp-service: %s\n", qPrintable(error));
        return 1;
    }
    // The one line scripts wait for (and read the port from when it was 0).
    std::printf("staffapp-service listening on http://127.0.0.1:%u/ db %s\n", service.port(), qPrintable(dbPath));
    // Output to a pipe is held in a buffer, so without the flush a waiting script might not see
    // the line while the service runs.
    std::fflush(stdout);

    // Stop cleanly on SIGINT/SIGTERM so the database is closed.
    for (int sig : {SIGINT, SIGTERM})
        std::signal(sig, [](int) { QCoreApplication::quit(); });
    // Returns once quit() is called; the service, declared after app, is then destroyed before it.
    return app.exec();
}
