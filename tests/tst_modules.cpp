// The app's modules as the app has them: none of the web engine's or QtMultimedia's libraries
// loaded at start; the engine's module loaded with the first web view, which shows a page of
// the service, and the camera's when a camera is first asked for. This executable links
// nothing of either, as the app does not.

#include "platform/Camera.h"
#include "platform/Stage.h"
#include "screens/native/WebLoadControl.h"
#include "settings/App.h"
#include "support/ServiceFixture.h"

#include <QFile>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
// As in tst_webview: the packaged engine's own size mismatch and leaks, passed over alone.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
#endif

namespace {

bool loaded(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

bool engineLoaded()
{
    return loaded("libQt6WebEngineCore");
}

} // namespace

class TestModules : public QObject {
    Q_OBJECT

public:
    // As the app's main does, before the app exists and long before the engine is loaded.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void engineLoadedWithTheFirstView();
    void cameraLoadedWhenFirstAskedFor();
};

void TestModules::engineLoadedWithTheFirstView()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no list of this process's libraries here");
    ServiceFixture fx;
    if (!fx.start())
        QSKIP("the stand-in service cannot start here");
    platform::Stage stage(QSize(360, 640));
    stage.show();
    QVERIFY(!engineLoaded());

    WebLoadControl control;
    const QString page = App::main_domain + QStringLiteral("rerudaze.api/interaction.php?id=") +
                         ServiceFixture::demo().sicilNo;
    control.create(QRectF(0, 100, 360, 540), page);
    QVERIFY(engineLoaded());
    QWidget *view = nullptr;
    for (QWidget *child : stage.viewport()->findChildren<QWidget *>()) {
        if (child->inherits("QWebEngineView"))
            view = child;
    }
    QVERIFY(view);
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    if (!loaded.wait(60000))
        QSKIP("QtWebEngine loaded no page here within a minute (no usable engine on this machine)");
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(view->property("title").toString(), QStringLiteral("Etkileşim"));
    QCOMPARE(view->geometry(), QRect(0, 100, 360, 540));
    QCOMPARE(fx.requests(QStringLiteral("interaction")).size(), 1);

    QPointer<QWidget> gone(view);
    control.remove();
    QTRY_VERIFY(gone.isNull());
}

void TestModules::cameraLoadedWhenFirstAskedFor()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no list of this process's libraries here");
    QVERIFY(!loaded("libQt6Multimedia"));
    platform::Camera *camera = platform::Camera::instance();
    QVERIFY(camera);
    QVERIFY(!loaded("libQt6Multimedia"));
    // This machine's answer may be either; what matters is that it came from the module.
    const bool first = camera->hasCamera();
    QVERIFY(loaded("libQt6Multimedia"));
    QCOMPARE(camera->hasCamera(), first);
}

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
