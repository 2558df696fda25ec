// The remote picture view against the stand-in service: the cover fit at the box's corner with
// each mask, the run's cache (one download per address, shown at once from then on), the
// placeholder alone, and every way a picture can fail, each reported once.

#include "data/Image_db.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/PictureDecoder.h"
#include "platform/Stage.h"
#include "settings/App.h"
#include "support/CannedPeer.h"
#include "support/ServiceFixture.h"
#include "utils/ImageUpload.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

namespace {

// The two colours differ by 51 in red (204 against 255) and by more than 200 in green and blue, so
// near() can't take one for the other despite its tolerance.
const QRgb PICTURE = 0xCC2030;
const QRgb BACKGROUND = 0xFFFFFF;

// The bytes are written to memory in the named format: "PNG" keeps the colour exact, "JPG" may
// shift it slightly.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Format_RGB32 carries no alpha, so the missing alpha byte in the colour constants doesn't matter.
// One flat colour also means that any pixel of the picture can be probed.
QImage solid(int width, int height, QRgb colour = PICTURE)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Counts the view's "error" messages.
struct ErrorCounter {
    // Build the counter before the view goes on the stage, so that an error reported during that
    // very step is counted too. The listener captures this, so the counter must stay where it was
    // built and not be copied elsewhere.
    explicit ErrorCounter(ImageUpload *view)
    {
        view->addEventListener(ImageUpload::DATA, [this](platform::Event &e) {
            if (static_cast<platform::DataEvent &>(e).data == QLatin1String("error"))
                ++count;
        });
    }
    int count = 0;
};

// Each channel may differ by up to 23, which leaves room for lossy encoding and scaling. Alpha is
// ignored.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24;
}

} // namespace

class TestRemotePicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void coverFitAndMask_data();
    void coverFitAndMask();
    void secondViewComesFromTheCache();
    void viewsSharingADownloadGetTheLargestBox();
    void cacheOffFetchesEveryTime();
    void placeholderAlone_data();
    void placeholderAlone();
    void failure_data();
    void failure();
    void decodedAtTheBoxSize_data();
    void decodedAtTheBoxSize();
    void redirects_data();
    void redirects();

private:
    // The address of a picture the service serves with these bytes.
    QString serve(const QString &stem, const QByteArray &bytes);
    // One service runs for the whole class, so rows written by serve() outlive the test that wrote
    // them. Declared before the stage, it is destroyed after it.
    std::unique_ptr<ServiceFixture> m_fx;
    std::unique_ptr<platform::Stage> m_stage;
};

void TestRemotePicture::initTestCase()
{
    m_fx = std::make_unique<ServiceFixture>();
    QVERIFY(m_fx->start());
    App::setMetrics(640, 1136);
}

// Runs before every data row as well as every test. Rows reuse addresses, so a picture cached by
// one row would otherwise hide the download the next row expects, and the request counts below
// assume a log that starts empty.
void TestRemotePicture::init()
{
    Image_db::reset();
    // failure() sets a fault and never removes it; this is where it ends.
    m_fx->clearFaults();
    m_fx->clearRequests();
    m_stage = std::make_unique<platform::Stage>(QSize(200, 200));
    m_stage->show();
}

// Writes the picture straight into the service's table. OR REPLACE lets rows reuse a stem such as
// "ok" with other bytes. The address ends in .jpg whatever the bytes are, so PNG rows also cover a
// name that doesn't match the content.
QString TestRemotePicture::serve(const QString &stem, const QByteArray &bytes)
{
    m_fx->service().database().exec(
        QStringLiteral("INSERT OR REPLACE INTO photos (user_id, bytes, updated_at) VALUES (?, ?, CURRENT_TIMESTAMP)"),
        {stem, bytes});
    return m_fx->host() + QStringLiteral("images/rerudaze/") + stem + QStringLiteral(".jpg");
}

void TestRemotePicture::coverFitAndMask_data()
{
    QTest::addColumn<bool>("mask");
    QTest::addColumn<bool>("circle");
    QTest::addColumn<QRgb>("boxCorner");  // just inside the box's top-left corner
    QTest::addColumn<QRgb>("overflow");   // right of the box, on the wider picture

    // The corner probe lies 3 pixels in from both edges, about 66 from the centre of a box whose
    // circle has a radius of 50, so the circle must hide it while the box mask shows it.
    QTest::newRow("circle") << true << true << BACKGROUND << BACKGROUND;
    QTest::newRow("box") << true << false << PICTURE << BACKGROUND;
    QTest::newRow("no mask") << false << false << PICTURE << PICTURE;
}

// 300 x 200 into a 100 x 100 box at (10, 20): 150 x 100 at the box's corner, overflowing right.
void TestRemotePicture::coverFitAndMask()
{
    QFETCH(bool, mask);
    QFETCH(bool, circle);
    QFETCH(QRgb, boxCorner);
    QFETCH(QRgb, overflow);

    const QString url = serve(QStringLiteral("wide"), encoded(solid(300, 200), "PNG"));
    auto *view = new ImageUpload(QStringLiteral("UserIcon"), 10, 20, 100, 100, 1, url, mask, circle, false);
    m_stage->root()->addChild(view);
    platform::Node *holder = view->pictureHolder();
    QVERIFY(holder);
    // The holder exists as soon as the view is added but stays at alpha 0 until its picture is in
    // place. Waiting for a positive alpha is how the tests here detect a finished load.
    QTRY_VERIFY(holder->alpha() > 0);

    QCOMPARE(holder->numChildren(), 1);
    // Cover takes the larger of the two ratios: max(100/300, 100/200) = 0.5, which gives 150 x
    // 100. The smaller one would leave part of the box empty.
    QCOMPARE(holder->childAt(0)->width(), 150.0);
    QCOMPARE(holder->childAt(0)->height(), 100.0);
    QCOMPARE(holder->pos(), QPointF(10, 20));
    QVERIFY(!view->getChildByName(QStringLiteral("icon_mc"))->isVisible());

    const QImage shot = m_stage->grabImage();
    QVERIFY(near(shot.pixel(10 + 50, 20 + 50), PICTURE));       // the middle of the box
    QVERIFY(near(shot.pixel(10 + 3, 20 + 3), boxCorner));
    // Stage x 140 is past the box, which ends at 110, but still on the picture, which ends at 160;
    // only a mask can hide it.
    QVERIFY(near(shot.pixel(10 + 130, 20 + 50), overflow));
    QVERIFY(near(shot.pixel(10 + 50, 20 + 110), BACKGROUND));   // the picture is 100 high
}

void TestRemotePicture::secondViewComesFromTheCache()
{
    const QString url = serve(QStringLiteral("cached"), encoded(solid(300, 200), "JPG"));
    auto *first = new ImageUpload(QString(), 0, 0, 100, 100, 1, url, true, true, true);
    m_stage->root()->addChild(first);
    QTRY_VERIFY(first->pictureHolder()->alpha() > 0);
    QCOMPARE(m_fx->requests(QStringLiteral("picture")).size(), 1);
    // Decoded no larger than it takes to cover the box.
    const QImage stored = Image_db::upload(url);
    QCOMPARE(stored.size(), QSize(150, 100));
    // The first view is masked to a circle, the second to a box. The stored image has to stay
    // whole, with the mask applied per view and not cut into the shared pixels.
    QVERIFY(!stored.hasAlphaChannel());

    // Shown within the step that adds it: no transparent phase, no request.
    auto *second = new ImageUpload(QStringLiteral("UserIcon"), 50, 50, 100, 100, 0.5, url, true, false, true);
    m_stage->root()->addChild(second);
    // A plain compare, not a QTRY one: the event loop doesn't run between adding the view and this
    // line, so the picture must have been set synchronously. The 0.5 is the alpha passed to the
    // constructor.
    QCOMPARE(second->pictureHolder()->alpha(), 0.5);
    QCOMPARE(second->pictureHolder()->pos(), QPointF(50, 50));
    QVERIFY(!second->getChildByName(QStringLiteral("icon_mc"))->isVisible());
    // Lets the event loop run, so that a request sent late would show up in the count.
    QTest::qWait(50);
    QCOMPARE(m_fx->requests(QStringLiteral("picture")).size(), 1);
}

// A view that joins a download under way still gets a picture that covers its box.
void TestRemotePicture::viewsSharingADownloadGetTheLargestBox()
{
    const QString url = serve(QStringLiteral("shared"), encoded(solid(300, 200), "JPG"));
    auto *small = new ImageUpload(QString(), 0, 0, 50, 50, 1, url, true, false, true);
    auto *large = new ImageUpload(QString(), 0, 0, 100, 100, 1, url, true, false, true);
    // The order matters: the small view comes first and alone would need only 75 x 50. The second
    // is added before the event loop runs again, so it joins while the download is still pending.
    m_stage->root()->addChild(small);
    m_stage->root()->addChild(large);
    QTRY_VERIFY(small->pictureHolder()->alpha() > 0);
    QTRY_VERIFY(large->pictureHolder()->alpha() > 0);
    QCOMPARE(m_fx->requests(QStringLiteral("picture")).size(), 1);
    QCOMPARE(Image_db::upload(url).size(), QSize(150, 100));
    for (ImageUpload *view : {small, large}) {
        // Both views hold the 150 x 100 image, the small one included, so its bitmap has more
        // pixels than its own box needs.
        auto *picture = qobject_cast<platform::Bitmap *>(view->pictureHolder()->childAt(0));
        QVERIFY(picture);
        QCOMPARE(picture->image().size(), QSize(150, 100));
    }
}

void TestRemotePicture::cacheOffFetchesEveryTime()
{
    const QString url = serve(QStringLiteral("fresh"), encoded(solid(120, 120), "JPG"));
    // The count must rise with each view: 1 after the first, 2 after the second. The earlier view
    // stays on the stage meanwhile.
    for (int i = 1; i <= 2; ++i) {
        auto *view = new ImageUpload(QString(), 0, 0, 100, 100, 1, url, true, true, false);
        m_stage->root()->addChild(view);
        QTRY_VERIFY(view->pictureHolder()->alpha() > 0);
        QCOMPARE(m_fx->requests(QStringLiteral("picture")).size(), i);
    }
    QVERIFY(Image_db::upload(url).isNull());
}

void TestRemotePicture::placeholderAlone_data()
{
    QTest::addColumn<quint32>("tint");
    QTest::addColumn<QRgb>("expectedTint");
    // A tint of 0 stands for the default, white, and not for black.
    QTest::newRow("white") << quint32(0) << QRgb(0xFFFFFF);
    QTest::newRow("tinted") << quint32(0x888888) << QRgb(0x888888);
}

void TestRemotePicture::placeholderAlone()
{
    QFETCH(quint32, tint);
    QFETCH(QRgb, expectedTint);
    auto *view = new ImageUpload(QStringLiteral("UserIcon"), 10, 20, 120, 100, 1, QString(), true, true, true, tint);
    ErrorCounter errors(view);
    m_stage->root()->addChild(view);

    platform::Node *icon = view->getChildByName(QStringLiteral("icon_mc"));
    QVERIFY(icon && icon->isVisible());
    QVERIFY(icon->width() > 0);
    // The icon is centred in the box: one 40 wide would sit at x = 10 + (60 - 20) = 50. The box
    // isn't square, so mixing up width and height would show.
    QCOMPARE(icon->x(), 10 + (120 / 2 - icon->width() / 2));
    QCOMPARE(icon->y(), 20 + (100 / 2 - icon->height() / 2));
    // An unset tint reads as 0 here, which matches neither row and so fails.
    QCOMPARE(icon->tint().value_or(0), expectedTint);
    // Without an address there is no holder at all, unlike a failed download, which leaves one at
    // alpha 0.
    QVERIFY(!view->pictureHolder());
    QTest::qWait(50);
    QCOMPARE(errors.count, 0);
    QVERIFY(m_fx->requests().isEmpty());
}

void TestRemotePicture::failure_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("unreachable");

    QTest::newRow("bytes that are no picture") << "garbage" << QByteArray("<html>not a picture</html>") << "" << false;
    // One pixel over the side limit but only 2 high, so the pixel count can't be what rejects it.
    QTest::newRow("wider than the limit") << "huge" << encoded(solid(platform::PictureDecoder::maxSide + 1, 2), "PNG") << "" << false;
    // 31.36 million pixels of one colour compress to little, yet would take about 125 MB at 32
    // bits each. The 12 million of decodedAtTheBoxSize() must still pass.
    QTest::newRow("more pixels than the limit, small as a file")
        << "many" << encoded(solid(5600, 5600), "PNG") << "" << false;
    // The fault rows serve a valid picture, so the fault alone can cause the error.
    QTest::newRow("HTTP 500") << "ok" << encoded(solid(50, 50), "JPG") << "http500" << false;
    QTest::newRow("100 MB without a length") << "ok" << encoded(solid(50, 50), "JPG") << "huge" << false;
    QTest::newRow("100 MB in chunks") << "ok" << encoded(solid(50, 50), "JPG") << "chunked" << false;
    // Each byte restarts the transfer time-out: only the deadline from the start ends it.
    QTest::newRow("a byte every 50 ms, past the time-out") << "ok" << encoded(solid(50, 50), "JPG") << "trickle:50" << false;
    QTest::newRow("connection refused") << "ok" << QByteArray() << "" << true;
}

// The placeholder stays, "error" comes once, nothing is cached.
void TestRemotePicture::failure()
{
    QFETCH(QString, stem);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    QFETCH(bool, unreachable);

    // serve() isn't called for the unreachable row, so its stem and bytes go unused.
    const QString url = unreachable ? ServiceFixture::unusedHost() + QStringLiteral("images/rerudaze/ok.jpg")
                                    : serve(stem, bytes);
    if (!fault.isEmpty())
        m_fx->setFault(QStringLiteral("picture"), fault);
    // At 50 ms a byte, 800 ms lets about 16 bytes through, far fewer than any JPEG has, while each
    // gap stays well below the time-out.
    m_fx->setTimeoutMs(fault.startsWith(QLatin1String("trickle")) ? 800 : 5000);
    // A failing check returns from the function at once, and init() doesn't reset the time-out, so
    // the guard keeps the short one from reaching later tests.
    auto restore = qScopeGuard([this] { m_fx->setTimeoutMs(5000); });

    auto *view = new ImageUpload(QStringLiteral("UserIcon"), 0, 0, 100, 100, 1, url, true, true, true);
    ErrorCounter errors(view);
    m_stage->root()->addChild(view);
    QTRY_COMPARE(errors.count, 1);
    // The wait above ends at the first error; this one gives a second report time to arrive.
    QTest::qWait(100);
    QCOMPARE(errors.count, 1);
    QVERIFY(view->getChildByName(QStringLiteral("icon_mc"))->isVisible());
    QCOMPARE(view->pictureHolder()->alpha(), 0.0);
    QVERIFY(Image_db::upload(url).isNull());
}

// The moc output is included because the Q_OBJECT class is declared in a .cpp. The test functions
// defined below belong to the same translation unit and run as well.
QTEST_MAIN(TestRemotePicture)
#include "tst_remotepicture.moc"

void TestRemotePicture::decodedAtTheBoxSize_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("PNG") << "PNG";
    QTest::newRow("JPEG") << "JPG";
}

// A large picture (within the pixel limit) is held at the size of its box, not its own.
void TestRemotePicture::decodedAtTheBoxSize()
{
    QFETCH(QString, format);
    const QString url = serve(QStringLiteral("large"), encoded(solid(4000, 3000), format.toLatin1().constData()));
    // The cache is off, so the reduction has to happen on the uncached path too.
    auto *view = new ImageUpload(QString(), 0, 0, 100, 100, 1, url, true, true, false);
    m_stage->root()->addChild(view);
    QTRY_VERIFY(view->pictureHolder()->alpha() > 0);
    auto *picture = qobject_cast<platform::Bitmap *>(view->pictureHolder()->childAt(0));
    QVERIFY(picture);
    // The cover scale is max(100/4000, 100/3000) = 1/30, so the width is 133.33, held as 133.
    QCOMPARE(picture->image().size(), QSize(133, 100));
    QCOMPARE(picture->width(), 133.0); // the cover of the box, as before
    QCOMPARE(picture->height(), 100.0);
}

void TestRemotePicture::redirects_data()
{
    QTest::addColumn<QString>("target"); // "service by name": the stand-in under another host name
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("cache");
    // Pictures may come from another host, as long as it passes the address rule.
    QTest::newRow("to another host on the loopback") << "service by name" << true << false;
    QTest::newRow("to plain http off the loopback") << "http://192.0.2.1:8080/" << false << false;
    // The cache's shared download keeps the same rule.
    QTest::newRow("cached, to another host on the loopback") << "service by name" << true << true;
    QTest::newRow("cached, to plain http off the loopback") << "http://192.0.2.1:8080/" << false << true;
    // A chain that never ends is no picture.
    QTest::newRow("to itself, again and again") << "itself" << false << false;
}

void TestRemotePicture::redirects()
{
    QFETCH(QString, target);
    QFETCH(bool, shown);
    QFETCH(bool, cache);
    // The returned address is dropped on purpose: the view asks the peer for the same path, and
    // the picture is reached only through the redirect.
    serve(QStringLiteral("moved"), encoded(solid(100, 100), "JPG"));
    CannedPeer peer;
    QVERIFY(peer.start());
    peer.redirectTo(target == QLatin1String("service by name") ? QStringLiteral("http://localhost:%1/").arg(m_fx->port())
                    : target == QLatin1String("itself")       ? peer.root()
                                                              : target);
    auto *view = new ImageUpload(QStringLiteral("UserIcon"), 0, 0, 100, 100, 1,
                                 peer.root() + QStringLiteral("images/rerudaze/moved.jpg"), true, true, cache);
    ErrorCounter errors(view);
    m_stage->root()->addChild(view);
    if (shown) {
        QTRY_VERIFY(view->pictureHolder()->alpha() > 0);
        // One picture request at the service proves that the redirect was followed there, and only
        // once.
        QCOMPARE(m_fx->requests(QStringLiteral("picture")).size(), 1);
    } else {
        QTRY_COMPARE(errors.count, 1);
        QVERIFY(view->getChildByName(QStringLiteral("icon_mc"))->isVisible());
    }
    // Only the endless chain may come back to the peer; in the other rows it is asked once at
    // most.
    QCOMPARE(peer.requests() > 1, target == QLatin1String("itself"));
}
