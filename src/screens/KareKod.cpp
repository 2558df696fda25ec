#include "KareKod.h"

#include "Envanter.h"
#include "component/DrawRoundRect.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "screens/native/WebLoadControl.h"
#include "settings/AnalyticsHelper.h"
#include "settings/App.h"
#include "theme/color/ColorSettings.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QUrl>

using platform::QrScanner;

namespace {

const QString kDeniedAtOpening =
    QStringLiteral("Kameranıza erişemiyoruz.\n\nLütfen gerekli izinleri  Ayarlar > Dorsan Mobil > Kamera bölümünden veriniz.");
const QString kDeniedOnRequest =
    QStringLiteral("Kameranıza erişemiyoruz.\nLütfen gerekli izinleri  Ayarlar > Dorsan Mobil > Kamera bölümünden veriniz.");

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

KareKod::KareKod() : Screen(QStringLiteral("KareKod"))
{
    onTap([this](platform::TouchEvent &e) {
        if (e.targetName() == QLatin1String("back_btn"))
            backClick();
    });
}

void KareKod::onAddedToStage()
{
    auto *bg = new platform::Node(QStringLiteral("bg"));
    addChild(bg);
    DrawRoundRect::Action(bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    auto *band = new platform::Node(QStringLiteral("band"));
    addChild(band);
    DrawRoundRect::Action(band, App::width, 100 * App::scale, 0, 0, 0, 0, 0, 0, ColorSettings::navigation_bar_bg, 1);
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Kare Kod"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);
    m_web = new WebLoadControl(QStringLiteral("web_mc"));
    addChild(m_web);
    bindScanner();
}

void KareKod::bindScanner()
{
    QrScanner *scanner = QrScanner::instance();
    if (scanner == m_scanner)
        return;
    if (m_scanner)
        m_scanner->disconnect(this);
    m_scanner = scanner;
    if (!scanner)
        return;
    // The scanner reports to whichever screen is open; a code that comes after this one has
    // closed belongs to nobody.
    connect(scanner, &QrScanner::codeFound, this, [this](const QString &text) {
        if (isVisible())
            kareKodDataControl(text);
    });
    connect(scanner, &QrScanner::cancelled, this, [this] {
        if (isVisible())
            backClick();
    });
}

void KareKod::initialize(const QString &mode)
{
    screenHandler = mode;
    // A code scanned earlier must not be taken over twice.
    User_db::envanter_send_data.clear();
    AnalyticsHelper::trackScreenView(QStringLiteral("Karekod Okuyucu"));
    Screen::initialize();
    bindScanner();
    cameraControl();
}

void KareKod::disposeTemporarily()
{
    Screen::disposeTemporarily();
    if (m_web)
        m_web->remove();
    disconnect(m_permissionWait);
    if (m_scanner && m_scanner->isScanning())
        m_scanner->stopScan();
}

void KareKod::backClick()
{
    if (m_web)
        m_web->remove();
    NavigationEvent::raise(this, QStringLiteral("KareKodClose"));
}

// --- Permission and scan ----------------------------------------------------------------------

void KareKod::cameraControl()
{
    if (!m_scanner) {
        deniedAlert(kDeniedAtOpening);
        return;
    }
    switch (m_scanner->permissionStatus()) {
    case QrScanner::Authorisation::NotDetermined:
    case QrScanner::Authorisation::ShouldExplain:
        disconnect(m_permissionWait);
        m_permissionWait = connect(m_scanner, &QrScanner::permissionChanged, this,
                                   [this](QrScanner::Authorisation status) { authorisationChangedHandler(status); });
        m_scanner->requestPermission();
        break;
    case QrScanner::Authorisation::Denied:
    case QrScanner::Authorisation::Restricted:
    case QrScanner::Authorisation::Unknown:
        deniedAlert(kDeniedAtOpening);
        break;
    case QrScanner::Authorisation::Authorised:
        startCamera();
        break;
    }
}

void KareKod::authorisationChangedHandler(QrScanner::Authorisation status)
{
    // One answer per request.
    disconnect(m_permissionWait);
    // The scanner was closed while the user was asked: nothing opens over another screen.
    if (!isVisible())
        return;
    switch (status) {
    case QrScanner::Authorisation::Authorised:
        startCamera();
        break;
    case QrScanner::Authorisation::Denied:
    case QrScanner::Authorisation::Restricted:
        deniedAlert(kDeniedOnRequest);
        break;
    default:
        break;
    }
}

void KareKod::deniedAlert(const QString &msg)
{
    Alert::show(QStringLiteral("Uyarı"), msg, QStringLiteral("Kapat"));
    backClick();
}

void KareKod::startCamera()
{
    QrScanner::Options options;
    options.heading = QStringLiteral("Lütfen Karekodu Okutunuz");
    options.cancelLabel = QStringLiteral("Kapat");
    options.barColor = ColorSettings::navigation_bar_bg;
    options.textColor = 0xFFFFFF;
    options.rearCamera = true;
    options.refocusIntervalMs = 0;
    options.autoTorch = true;
    m_scanner->startScan(options);
}

// --- A found code -----------------------------------------------------------------------------

bool KareKod::isAcceptable(const QString &code, const QString &mode)
{
    if (code.isEmpty() || code.contains(QLatin1String("reg-id="), Qt::CaseInsensitive))
        return false;
    const bool address = mode == QLatin1String("envanter");
    for (const QChar c : code) {
        switch (c.unicode()) {
        case '~':
        case '?':
            if (!address)
                return false;
            break;
        case '|':
        case '&':
        case '#':
            return false;
        default:
            break;
        }
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

QString KareKod::readerPageUrl(const QString &op, const QString &code)
{
    // The op value's own "~" segments are the service's; the code and the number only fill them.
    return App::main_domain + QStringLiteral("rerudaze.api/qrreader/?op=") + op + QStringLiteral("~id=") + encoded(code) +
           QStringLiteral("~reg-id=") + encoded(User_db::SICIL_NO);
}

void KareKod::kareKodDataControl(const QString &text)
{
    const bool handled = screenHandler == QLatin1String("envanter") || screenHandler == QLatin1String("pdks") ||
                         screenHandler == QLatin1String("referans");
    if (!handled)
        return;
    // In inventory mode only an item card of the service is a label; any other text would close
    // the scanner with nothing to take over.
    const bool label = screenHandler != QLatin1String("envanter") ||
                       Envanter::takeOverAddress(text + QStringLiteral("~reg-id=") + User_db::SICIL_NO).has_value();
    if (!isAcceptable(text, screenHandler) || !label) {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Bu karekod geçerli değil."), QStringLiteral("Kapat"));
        backClick();
        return;
    }
    if (screenHandler == QLatin1String("envanter")) {
        User_db::envanter_send_data = text + QStringLiteral("~reg-id=") + User_db::SICIL_NO;
        backClick();
    } else if (screenHandler == QLatin1String("pdks")) {
        openReaderPage(QStringLiteral("pdks"), text);
    } else {
        openReaderPage(QStringLiteral("reference"), text);
    }
}

void KareKod::openReaderPage(const QString &op, const QString &code)
{
    send_url_data = readerPageUrl(op, code);
    if (!m_web)
        return;
    const double bar = App::navigation_height;
    m_web->create(QRectF(0, bar, App::width, App::height - bar), send_url_data);
}
