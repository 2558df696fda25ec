#include "ServiceFixture.h"

#include "platform/Paths.h"
#include "settings/App.h"

#include <QDebug>
#include <QDir>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>
#include <algorithm>

namespace {

// Alphabets of the test's own, so nothing depends on the values of the shipped settings.
QString shuffledAlphabet(QRandomGenerator &random)
{
    QString a = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // A Fisher-Yates shuffle from the end: position i swaps with one in 0..i, since bounded()
    // excludes its limit. The result is a permutation of the 62 characters, none lost or doubled.
    for (qsizetype i = a.size() - 1; i > 0; --i)
        std::swap(a[i], a[random.bounded(static_cast<int>(i + 1))]);
    return a;
}

} // namespace

QString ServiceFixture::Account::loginAnswer() const
{
    // For demo() this gives "r=101~Ayşe Yılmaz~10101~3~34". One arg() call fills all five places
    // at once, so a percent sign inside a name is not taken for a placeholder.
    return QStringLiteral("r=%1~%2~%3~%4~%5").arg(id, name, sicilNo, temsilcilik, zone);
}

ServiceFixture::Account ServiceFixture::demo()
{
    // Filled by position: username, password, id, name, sicilNo, temsilcilik, zone. All are
    // strings, so a field added in the middle of Account would shift the values without a compile
    // error.
    return {QStringLiteral("demo"), QStringLiteral("Deneme123"), QStringLiteral("101"), QStringLiteral("Ayşe Yılmaz"),
            QStringLiteral("10101"), QStringLiteral("3"), QStringLiteral("34")};
}

ServiceFixture::Account ServiceFixture::supervisor()
{
    return {QStringLiteral("sef"), QStringLiteral("Sef12345"), QStringLiteral("102"), QStringLiteral("Mehmet Demir"),
            QStringLiteral("10102"), QStringLiteral("3"), QStringLiteral("34")};
}

ServiceFixture::Account ServiceFixture::ballotOnly()
{
    return {QStringLiteral("sandik"), QStringLiteral("Sandik123"), QStringLiteral("103"), QStringLiteral("Zeynep Kaya"),
            QStringLiteral("10103"), QStringLiteral("5"), QStringLiteral("06")};
}

ServiceFixture::Account ServiceFixture::ipZero()
{
    return {QStringLiteral("ipsiz"), QStringLiteral("Ipsiz123"), QStringLiteral("104"), QStringLiteral("Can Öztürk"),
            QStringLiteral("10104"), QStringLiteral("3"), QStringLiteral("34")};
}

ServiceFixture::Account ServiceFixture::personel()
{
    return {QStringLiteral("personel"), QStringLiteral("Personel123"), QStringLiteral("105"), QStringLiteral("Elif Şahin"),
            QStringLiteral("10105"), QStringLiteral("4"), QStringLiteral("35")};
}

ServiceFixture::Account ServiceFixture::zimmetSupervisor()
{
    return {QStringLiteral("zimmet"), QStringLiteral("Zimmet123"), QStringLiteral("109"), QStringLiteral("Burcu Tan"),
            QStringLiteral("10110"), QStringLiteral("5"), QStringLiteral("34")};
}

ServiceFixture::Account ServiceFixture::noElection()
{
    return {QStringLiteral("referans"), QStringLiteral("Referans123"), QStringLiteral("110"), QStringLiteral("Ozan Er"),
            QStringLiteral("10112"), QStringLiteral("5"), QStringLiteral("34")};
}

ServiceFixture::ServiceFixture() : m_previous(SettingsFile::current()) {}

ServiceFixture::~ServiceFixture()
{
    // The service goes before the folder that holds its database; m_dir is removed only after this
    // body, with the members.
    m_service.reset();
    // Only a start() that ran to its end has touched the shared state, so a failed one leaves
    // nothing to put back.
    if (m_started) {
        SettingsFile::setCurrent(m_previous);
        App::configure(m_previous);
        platform::Paths::setDataDir(QString());
    }
}

bool ServiceFixture::start()
{
    if (!m_dir.isValid()) {
        qWarning() << "ServiceFixture: no temporary folder";
        return false;
    }
    // The fixed seed gives the same alphabets in each run. The three draws share one generator, so
    // swapping them changes which alphabet each setting gets.
    QRandomGenerator random(20240514);
    m_settings = SettingsValues{};
    m_settings.timeoutMs = 5000;
    m_settings.baseCode = shuffledAlphabet(random);
    m_settings.enigmaChainA = shuffledAlphabet(random);
    m_settings.enigmaChainB = shuffledAlphabet(random);
    m_settings.tokenSalt = QStringLiteral("tS7x%Q9kZ");
    m_settings.geocodingKey = QStringLiteral("TestGeocodingKey-0123456789abcdefghijkl");
    m_settings.backofficeHost = QStringLiteral("ofis.example.org");
    m_settings.memberPageSalt = QStringLiteral("t3Pq8sLe");
    m_settings.mapsApp = QStringLiteral("https://maps.example.org/");

    m_service = std::make_unique<StandInService>();
    QString error;
    // Port 0 leaves the choice to the system, so the address is known only after this call and the
    // host settings are filled in below it.
    if (!m_service->start(m_settings, databasePath(), 0, &error)) {
        qWarning().noquote() << "ServiceFixture:" << error;
        return false;
    }
    // The service answers the address lookup too.
    m_settings.host = m_settings.pictureHost = m_settings.geocodingHost = host();
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    platform::Paths::setDataDir(dataDir());
    // Published only now, with the hosts in place, so the app is never pointed at a half-filled
    // set.
    SettingsFile::setCurrent(m_settings);
    App::configure(m_settings);
    m_started = true;
    return true;
}

quint16 ServiceFixture::port() const
{
    return m_service ? m_service->port() : 0;
}

QString ServiceFixture::host() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void ServiceFixture::setTimeoutMs(int ms)
{
    // start() resets the value to 5000, so a call before it is lost. App::configure() is not run
    // again here.
    m_settings.timeoutMs = ms;
    SettingsFile::setCurrent(m_settings);
}

void ServiceFixture::setGeocodingHost(const QString &host)
{
    m_settings.geocodingHost = host;
    SettingsFile::setCurrent(m_settings);
}

QString ServiceFixture::unusedHost()
{
    // A port that was free a moment ago and has nobody listening now.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before close(), because serverPort() is 0 once the socket no longer listens.
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

void ServiceFixture::setFault(const QString &action, const QString &mode, int times)
{
    auto fault = Fault::parse(mode);
    // An unknown mode only warns and leaves the faults as they were; the test itself goes on.
    if (!fault) {
        qWarning().noquote() << "ServiceFixture: unknown fault mode" << mode;
        return;
    }
    // Replaces whatever count parse() left in the fault.
    fault->remaining = times;
    m_service->faults().set(action, *fault);
}

void ServiceFixture::clearFaults()
{
    m_service->faults().clearAll();
}

QList<LoggedRequest> ServiceFixture::requests(const QString &action) const
{
    return m_service ? m_service->requests(action) : QList<LoggedRequest>{};
}

LoggedRequest ServiceFixture::lastRequest(const QString &action) const
{
    const auto all = requests(action);
    // Without a matching request this is an empty record, not a failure, so wait for the request
    // first.
    return all.isEmpty() ? LoggedRequest{} : all.last();
}

bool ServiceFixture::waitForRequests(const QString &action, int count, int timeoutMs) const
{
    // The count is the total in the log, not the number still to come: with two already logged, a
    // count of 2 returns at once.
    return QTest::qWaitFor([&] { return requests(action).size() >= count; }, timeoutMs);
}

void ServiceFixture::clearRequests()
{
    m_service->clearRequests();
}

QString ServiceFixture::dataDir() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("data"));
}

QString ServiceFixture::databasePath() const
{
    // Lies beside the data folder, not inside it.
    return QDir(m_dir.path()).filePath(QStringLiteral("service.sqlite"));
}
