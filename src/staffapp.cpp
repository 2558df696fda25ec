// The staff app's entry: reads the options and the settings file, fixes the screen metrics
// and opens the stage of the device's size.

#include "Main.h"
#include "platform/FirstFrameProbe.h"
#include "platform/Fonts.h"
#include "platform/Module.h"
#include "platform/Paths.h"
#include "platform/Stage.h"
#include "settings/App.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <cstdio>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

QString defaultConfigPath()
{
    const QString env = qEnvironmentVariable("STAFFAPP_CONFIG");
    if (!env.isEmpty())
        return env;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("staffapp.ini"));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("staffapp.ini"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Every position is a device pixel; the platform must not scale the stage.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
#if defined(Q_OS_UNIX)
    // The web view's engine refuses to start as root with its sandbox on; users are never root.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    // The web view's engine shares the app's GL contexts; it must be said before the app exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // The app may load its modules' libraries ahead of their first use (tests load none).
    platform::Module::setPreloadAllowed(true);
    QCoreApplication::setApplicationName(QStringLiteral("staffapp"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STAFFAPP_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The chamber's staff app."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("config"), QStringLiteral("The settings file."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("data-dir"), QStringLiteral("Where the device store and caches live."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("The device's full-screen size on a desktop."), QStringLiteral("WxH"),
                      QStringLiteral("540x960")});
    parser.process(application);

    const QString configPath = parser.isSet(QStringLiteral("config")) ? parser.value(QStringLiteral("config")) : defaultConfigPath();
    QString error;
    const auto settings = SettingsFile::load(configPath, &error);
    if (!settings) {
        std::fprintf(stderr, "staffapp: %s\n", qPrintable(error));
        return 1;
    }
    SettingsFile::setCurrent(*settings);
    if (parser.isSet(QStringLiteral("data-dir")))
        platform::Paths::setDataDir(parser.value(QStringLiteral("data-dir")));

    QSize size;
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    size = QGuiApplication::primaryScreen()->size();
#else
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
    const auto m = sizeRe.match(parser.value(QStringLiteral("size")));
    if (!m.hasMatch()) {
        std::fprintf(stderr, "staffapp: --size must be WIDTHxHEIGHT, as 540x960\n");
        return 1;
    }
    size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
#endif

    App::configure(*settings);
    platform::Fonts::load();

    platform::Stage stage(size);
    stage.setWindowTitle(QStringLiteral("Personel"));
    const QString manufacturer =
        QSysInfo::productType() == QLatin1String("android") ? QStringLiteral("Android") : QSysInfo::prettyProductName();
    stage.root()->addChild(new Main(size, manufacturer));
    platform::FirstFrameProbe::installFromEnvironment(stage);
    stage.show();
    return application.exec();
}
