// The web-view control's life on the recording view (what is created, moved, shown, hidden,
// reloaded and removed, and which address it holds), which addresses open inside the app,
// the map placeholder, and one real engine view loading a page of the stand-in service.

#include "platform/AppLifecycle.h"
#include "platform/RecordingWebView.h"
#include "platform/ServicePage.h"
#include "platform/Stage.h"
#include "screens/maps/MapsControl.h"
#include "screens/maps/MapsScreen.h"
#include "screens/native/WebLoadControl.h"
#include "settings/App.h"
#include "support/ServiceFixture.h"

#include <QWebEngineView>
#include <QtTest>

using platform::RecordingWebView;

#if defined(__SANITIZE_ADDRESS__)
// The packaged engine frees some of its own objects with a mismatched size inside Chromium;
// that check alone is off in this test so the rest of AddressSanitizer still watches our code.
extern "C" const char *__asan_default_options()
{
    // The sanitizer runtime calls this hook while it starts up, before main, so the option has to
    // be returned from here; setting it inside a test would come too late.
    return "new_delete_type_mismatch=0";
}
// The engine also leaves objects it made itself (and its font lookups) for the process to end.
// Only allocations made on a call path through those two libraries are passed over: a leak of
// ours is still reported, unless the engine called us back to make it (the page's link check).
extern "C" const char *__lsan_default_suppressions()
{
    // One suppression per line, hence the newline inside the text. LeakSanitizer compares each
    // pattern with the frames of the allocation's stack, and one matching frame is enough to pass
    // the leak over.
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
#endif

namespace {

const QString PAGE_A = QStringLiteral("https://service.example/rerudaze.api/interaction.php?id=7");
const QString PAGE_B = QStringLiteral("https://service.example/rerudaze.api/qrreader/?op=1");

// Runs one step of a script: "create x,y,w,h url", "later x,y,w,h url" (made after the frame),
// "frame" (the frame passes), "show", "hide", "viewRefresh x,y,w,h", "urlRefresh", "remove",
// "follow url" (a link followed inside the page).
void run(WebLoadControl &control, const QString &step)
{
    const QStringList parts = step.split(u' ');
    auto rect = [](const QString &text) {
        const QStringList v = text.split(u',');
        return QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble());
    };
    const QString op = parts[0];
    if (op == QLatin1String("create"))
        control.create(rect(parts[1]), parts[2]);
    else if (op == QLatin1String("later"))
        control.createAfterFrame(rect(parts[1]), parts[2]);
    else if (op == QLatin1String("frame")) {
        // Passes at once when nothing is pending, otherwise runs the event loop until the view is
        // made. The processEvents() after it delivers what is already queued, so a view made after
        // a "remove" would still show up in the log. A failure here returns from run() alone; the
        // caller's loop goes on with the next step.
        QTRY_VERIFY(!control.viewPending());
        QCoreApplication::processEvents();
    } else if (op == QLatin1String("show"))
        control.show();
    else if (op == QLatin1String("hide"))
        control.hide();
    else if (op == QLatin1String("viewRefresh"))
        control.viewRefresh(rect(parts[1]));
    else if (op == QLatin1String("urlRefresh"))
        control.urlRefresh();
    else if (op == QLatin1String("remove"))
        control.remove();
    else if (op == QLatin1String("follow"))
        RecordingWebView::live().constLast()->followLink(QUrl(parts[1]));
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

} // namespace

// Two kinds of test share this class. Those on the recording view compare the operations written
// to m_log and need neither engine nor service; those on the real engine start a ServiceFixture
// and are skipped, not failed, where the service or the engine cannot run.
class TestWebView : public QObject {
    Q_OBJECT

public:
    // As the app's main does: the engine shares GL contexts, said before the app exists.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void cleanup();
    void controlStates_data();
    void controlStates();
    void destroyingTheControlRemovesItsView();
    void opensInApp_data();
    void opensInApp();
    void mapOperationsDrawNothing();
    void engineLoadsServicePage();
    void failedServicePageIsTheAppsOwn_data();
    void failedServicePageIsTheAppsOwn();

private:
    // Handed to RecordingWebView by pointer, so it is a member and outlives the controls, which
    // are locals of the tests and may still write "remove" while they are destroyed.
    QStringList m_log;
};

// Runs after every test function and every data row, failed and skipped ones too. What it resets
// is static and would otherwise carry over into the next row.
void TestWebView::cleanup()
{
    // With the recording factory gone, the engine tests get a real QWebEngineView from the same
    // WebLoadControl.
    platform::WebView::setFactory({});
    // The engine test's handler refers to a list local to that test, so it must not stay installed
    // once the test has returned.
    platform::AppLifecycle::setOpenUrlHandler({});
    m_log.clear();
    MapsControl::reset();
    App::reset();
}

void TestWebView::controlStates_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<QString>("expectedUrl");
    QTest::addColumn<bool>("shownAtEnd");

    const QString create = QStringLiteral("create 0,100,540,860 ") + PAGE_A;
    const QStringList created{"create", "rect 0,100 540x860", "load " + PAGE_A};
    // What disposing of a view leaves in the log, in this order: a reload, a shrink to nothing,
    // then the removal.
    const QStringList removed{"reload", "rect 0,0 0x0", "remove"};

    QTest::newRow("create") << QStringList{create} << created << PAGE_A << true;
    // Nine entries: three for the first view, three for its disposal, three for the second. The
    // disposal in the middle shows that two views never exist side by side.
    QTest::newRow("create twice disposes of the first view first")
        << QStringList{create, "create 0,50,540,910 " + PAGE_B}
        << created + removed + QStringList{"create", "rect 0,50 540x910", "load " + PAGE_B} << PAGE_B << true;
    QTest::newRow("remove with no view held") << QStringList{"remove"} << QStringList{} << QString() << false;
    QTest::newRow("show after remove shows nothing")
        << QStringList{create, "remove", "show"} << created + removed << QString() << false;
    QTest::newRow("no view held: nothing but create acts")
        << QStringList{"show", "hide", "viewRefresh 0,0,10,10", "urlRefresh", "remove"} << QStringList{} << QString()
        << false;
    // No second "load" is expected: moving a hidden view changes its rectangle and leaves the page
    // as it was.
    QTest::newRow("hide keeps the page; show brings it back in the new rectangle")
        << QStringList{create, "hide", "viewRefresh 0,200,540,700", "show"}
        << created + QStringList{"hide", "rect 0,200 540x700", "show"} << PAGE_A << true;
    QTest::newRow("hidden at the end") << QStringList{create, "show", "hide"} << created + QStringList{"show", "hide"}
                                       << PAGE_A << false;
    // Made after the frame: until then the control keeps what is asked of the view.
    const QString later = QStringLiteral("later 0,100,540,860 ") + PAGE_A;
    QTest::newRow("made after the frame") << QStringList{later, "frame"} << created << PAGE_A << true;
    // url() already answers with the address asked for although no view exists yet, so a caller
    // cannot take a non-empty url() as proof of a view.
    QTest::newRow("not made before the frame") << QStringList{later} << QStringList{} << PAGE_A << false;
    // The view is created straight in the last rectangle: 0,100 540x860 never reaches it. The kept
    // "hide" is applied before the load, so the page is not seen first.
    QTest::newRow("hidden and moved before it is made")
        << QStringList{later, "hide", "viewRefresh 0,200,540,700", "frame"}
        << QStringList{"create", "rect 0,200 540x700", "hide", "load " + PAGE_A} << PAGE_A << false;
    // The two requests cancel out while the view is pending, so the log equals that of a plain
    // create, with neither "hide" nor "show" in it.
    QTest::newRow("hidden, then shown again before it is made")
        << QStringList{later, "hide", "show", "frame"} << created << PAGE_A << true;
    QTest::newRow("removed before it is made: never made")
        << QStringList{later, "remove", "frame", "show"} << QStringList{} << QString() << false;
    // The second request replaces the first instead of queueing behind it: one "create", and
    // PAGE_A is never loaded.
    QTest::newRow("asked for anew before it is made: the last address only")
        << QStringList{later, "later 0,50,540,910 " + PAGE_B, "frame"}
        << QStringList{"create", "rect 0,50 540x910", "load " + PAGE_B} << PAGE_B << true;
    // The control holds the address it was created with, not the one the page has moved to.
    // Following PAGE_B writes nothing to the log, so the fourth and last entry is the load of
    // PAGE_A.
    QTest::newRow("urlRefresh after a link loads the created address")
        << QStringList{create, "follow " + PAGE_B, "urlRefresh"} << created + QStringList{"load " + PAGE_A} << PAGE_A
        << true;
}

void TestWebView::controlStates()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, expectedLog);
    QFETCH(QString, expectedUrl);
    QFETCH(bool, shownAtEnd);

    // Has to come before the first step, since the control's view is made through the installed
    // factory.
    RecordingWebView::install(&m_log);
    WebLoadControl control;
    for (const QString &step : script)
        run(control, step);

    // The whole list is compared, so an extra or misplaced operation fails the row too. The
    // control is still alive here; the removal done by its destructor comes later and is not part
    // of the expected logs.
    QCOMPARE(m_log, expectedLog);
    QCOMPARE(control.url(), expectedUrl);
    const auto views = RecordingWebView::live();
    QVERIFY(views.size() <= 1);
    // A pending view counts as held by the control but is not live yet. After "later" without a
    // frame, the left side is false and there are zero live views, so both sides agree.
    QCOMPARE(control.holdsView() && !control.viewPending(), views.size() == 1);
    QCOMPARE(!views.isEmpty() && views.first()->isShown(), shownAtEnd);
}

void TestWebView::destroyingTheControlRemovesItsView()
{
    RecordingWebView::install(&m_log);
    {
        WebLoadControl control;
        control.create(QRectF(0, 0, 100, 100), PAGE_A);
        QCOMPARE(RecordingWebView::live().size(), 1);
    }
    // Checked outside the inner block, after the control's destructor has run; remove() is never
    // called by hand.
    QVERIFY(RecordingWebView::live().isEmpty());
    QCOMPARE(m_log.constLast(), QStringLiteral("remove"));
}

void TestWebView::opensInApp_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("inApp");

    const QString https = QStringLiteral("https://service.example/");
    const QString loop = QStringLiteral("http://127.0.0.1:8780/");
    QTest::newRow("service page") << https << PAGE_A << true;
    // 443 is the default port of https, so writing it out names the same service. Ports have to be
    // compared with the scheme's default filled in.
    QTest::newRow("explicit default port") << https << "https://service.example:443/x" << true;
    QTest::newRow("host in capitals") << https << "https://SERVICE.example/x" << true;
    QTest::newRow("plain http to the https service") << https << "http://service.example/x" << false;
    QTest::newRow("other host") << https << "https://elsewhere.example/x" << false;
    // This row and the next rule out comparing by ending or by beginning: the host has to match as
    // a whole.
    QTest::newRow("host that only ends like the service") << https << "https://evilservice.example/x" << false;
    QTest::newRow("service host as a subdomain") << https << "https://service.example.evil.test/x" << false;
    // Everything before the @ is user info; the host of this address is evil.test.
    QTest::newRow("user info pointing elsewhere") << https << "https://service.example@evil.test/x" << false;
    QTest::newRow("other port") << https << "https://service.example:8443/x" << false;
    QTest::newRow("local file") << https << "file:///etc/passwd" << false;
    QTest::newRow("data address") << https << "data:text/html,<b>x</b>" << false;
    QTest::newRow("script address") << https << "javascript:alert(1)" << false;
    QTest::newRow("loopback stand-in") << loop << "http://127.0.0.1:8780/rerudaze.api/interaction.php?id=1" << true;
    QTest::newRow("loopback, other port") << loop << "http://127.0.0.1:9999/x" << false;
    // Scheme, host and port all match here and the answer is still no: plain http is accepted for
    // the loopback service above, not for another host.
    QTest::newRow("plain http off loopback") << "http://service.example/" << "http://service.example/x" << false;
    QTest::newRow("no service configured") << QString() << PAGE_A << false;
}

void TestWebView::opensInApp()
{
    QFETCH(QString, service);
    QFETCH(QString, url);
    QFETCH(bool, inApp);
    QCOMPARE(platform::ServicePage::opensInApp(QUrl(url), QUrl(service)), inApp);
}

void TestWebView::mapOperationsDrawNothing()
{
    platform::Stage stage(QSize(64, 64));
    // Before the layer is registered, calls go nowhere.
    MapsControl::viewStart(0, 0, 64, 64);
    MapsControl::showMap();
    QVERIFY(MapsControl::maps_mc.isNull());

    auto *layer = new MapsScreen;
    stage.root()->addChild(layer);
    QCOMPARE(MapsControl::maps_mc.data(), layer);
    layer->initialize();
    // Taken after initialize(), so whatever that draws is in both pictures and the comparison
    // covers the map operations alone.
    const QImage before = stage.grabImage();
    MapsControl::viewStart(0, 0, 64, 64, true);
    MapsControl::setLayout(1, 2, 30, 40);
    MapsControl::localCentre();
    MapsControl::showMap();
    MapsControl::markerAdd({{QStringLiteral("lat"), 41.0}});
    MapsControl::hideMap();
    MapsControl::clearMap();
    layer->showUserLocation();
    QCOMPARE(stage.grabImage(), before);
    // Equal pixels would not reveal a child that is transparent or lies outside the picture, so
    // the children are counted as well.
    QCOMPARE(layer->numChildren(), 0);
    QVERIFY(layer->isVisible());
    layer->disposeTemporarily();
    QVERIFY(!layer->isVisible());
}

void TestWebView::engineLoadsServicePage()
{
    ServiceFixture fx;
    if (!fx.start())
        QSKIP("the stand-in service cannot start here");
    QList<QUrl> opened;
    platform::AppLifecycle::setOpenUrlHandler([&opened](const QUrl &url) { opened.append(url); });

    platform::Stage stage(QSize(360, 640));
    stage.show();
    WebLoadControl control;
    const QString page = App::main_domain + QStringLiteral("rerudaze.api/interaction.php?id=") +
                         ServiceFixture::demo().sicilNo;
    control.create(QRectF(0, 100, 360, 540), page);
    auto *view = stage.viewport()->findChild<QWebEngineView *>();
    QVERIFY(view);
    // The spy is attached after create() has started the load; the signal arrives through the
    // event loop, which first runs in wait(), so it is not missed.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    if (!loaded.wait(60000))
        QSKIP("QtWebEngine loaded no page here within a minute (no usable engine on this machine)");
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(fx.requests(QStringLiteral("interaction")).size(), 1);
    QCOMPARE(view->geometry(), QRect(0, 100, 360, 540));
    QCOMPARE(view->title(), QStringLiteral("Etkileşim"));

    // A link off the service goes to the system browser; the page stays.
    loaded.clear();
    view->page()->runJavaScript(QStringLiteral("location.href = 'https://elsewhere.example/x?a=1';"));
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
    QCOMPARE(opened.first(), QUrl(QStringLiteral("https://elsewhere.example/x?a=1")));
    view->page()->runJavaScript(QStringLiteral("location.href = 'file:///etc/passwd';"));
    view->page()->runJavaScript(QStringLiteral("window.open('%1');").arg(page));
    // Nothing is expected to happen, so there is no condition to wait for, just a fixed time.
    // Neither the file address nor the new window may reach the browser handler, move the page or
    // send a request.
    QTest::qWait(300);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(view->url(), QUrl(page));
    QCOMPARE(fx.requests(QStringLiteral("interaction")).size(), 1);

    control.hide();
    QVERIFY(!view->isVisible());
    control.show();
    QVERIFY(view->isVisible());

    // urlRefresh loads the page again from the service.
    control.urlRefresh();
    QVERIFY(loaded.wait(30000));
    // Two in all: the first load and this one. Hiding and showing the view in between therefore
    // loaded nothing.
    QCOMPARE(fx.requests(QStringLiteral("interaction")).size(), 2);

    QPointer<QWebEngineView> gone(view);
    control.remove();
    QVERIFY(control.url().isEmpty());
    // The QPointer becomes null when the view is deleted, which may happen in a later turn of the
    // event loop, hence the polling.
    QTRY_VERIFY(gone.isNull());
}

void TestWebView::failedServicePageIsTheAppsOwn_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("connection closed without an answer") << "close";
    QTest::newRow("HTTP 500 page") << "http500";
}

// A service page that does not load shows the app's Turkish page, which offers no reload; a
// reload of the view sends nothing to the service again.
void TestWebView::failedServicePageIsTheAppsOwn()
{
    QFETCH(QString, fault);
    ServiceFixture fx;
    if (!fx.start())
        QSKIP("the stand-in service cannot start here");
    fx.setFault(QStringLiteral("interaction"), fault);
    platform::Stage stage(QSize(360, 640));
    stage.show();
    WebLoadControl control;
    control.create(QRectF(0, 100, 360, 540), App::main_domain + QStringLiteral("rerudaze.api/interaction.php?id=") +
                                                 ServiceFixture::demo().sicilNo);
    auto *view = stage.viewport()->findChild<QWebEngineView *>();
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    // Waits for the load to end, whatever its result; the signal's success flag is not looked at
    // here.
    if (!loaded.wait(60000))
        QSKIP("QtWebEngine loaded no page here within a minute (no usable engine on this machine)");
    QString shown;
    auto readText = [&] { view->page()->toPlainText([&shown](const QString &text) { shown = text; }); };
    const QString message = QStringLiteral("Sayfa yüklenemedi. Lütfen bağlantınızı kontrol edip tekrar deneyiniz.");
    // toPlainText() answers later through its callback, so each round asks for the text anew and
    // then tests what an earlier round received. The first round sees an empty string and cannot
    // pass.
    QTRY_VERIFY_WITH_TIMEOUT((readText(), shown.trimmed() == message), 30000);
    QCOMPARE(view->title(), QStringLiteral("Sayfa yüklenemedi"));
    QCOMPARE(fx.requests(QStringLiteral("interaction")).size(), 1);

    view->reload();
    QTest::qWait(300);
    QCOMPARE(fx.requests(QStringLiteral("interaction")).size(), 1);
    // Without this the text read before the reload would satisfy the next check at once.
    shown.clear();
    QTRY_VERIFY_WITH_TIMEOUT((readText(), shown.trimmed() == message), 10000);

    // The engine lets go of the view before the stage goes.
    QPointer<QWebEngineView> gone(view);
    control.remove();
    QTRY_VERIFY(gone.isNull());
    // Counted again after the removal, because the control's removal sequence begins with a
    // reload, and that one must not reach the service either.
    QCOMPARE(fx.requests(QStringLiteral("interaction")).size(), 1);
}

// The macro calls the static initMain() before it constructs the application, which is when the GL
// sharing attribute has to be set.
QTEST_MAIN(TestWebView)
#include "tst_webview.moc"
