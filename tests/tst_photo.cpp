// The photo sources end to end against the stand-in service: a photo from the camera or the
// library is cut to size, turned upright by its Exif, uploaded as the staff member's picture;
// permissions, cancels, bad pictures and failed uploads give the messages they should.

#include "data/User_db.h"
#include "platform/Camera.h"
#include "platform/Event.h"
#include "platform/FilePhotoLibrary.h"
#include "platform/PhotoLibrary.h"
#include "platform/PictureDecoder.h"
#include "platform/Stage.h"
#include "settings/App.h"
#include "support/JpegFixture.h"
#include "support/ServiceFixture.h"
#include "utils/PhotoCapture.h"
#include "utils/ios_PhotoCapture.h"

#include <QBuffer>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using platform::Permission;

namespace {

// Neither colour has an alpha byte, while QImage::pixel() returns 0xFF there for this format, so
// colours are compared by channel in near() and not as whole values.
const QRgb TOP = 0xE02020;
const QRgb REST = 0x2040E0;

// A picture whose top tenth is red, so a test can see where the top edge went.
QImage marked(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(REST);
    // The band is height / 10 rows: 60 of 600, which is still 24 rows once the picture is 240
    // high. That is wide enough for a look 3 pixels in from the edge.
    for (int y = 0; y < height / 10; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, TOP);
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The tolerance of 40 absorbs JPEG loss. TOP and REST differ by 192 in red and in blue but only by
// 32 in green, so red and blue are what tell them apart.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40;
}

// Where the red band of marked() lies in the result.
QString topEdgeOf(const QImage &image)
{
    // Looks a few pixels in from the middle of each edge. For a 240x320 picture whose band went to
    // the right, (120, 3) is blue, so "top" fails, then (236, 160) is red and (3, 160) is blue,
    // which gives "right". The picture must be at least 4 pixels each way.
    const int w = image.width(), h = image.height();
    if (near(image.pixel(w / 2, 3), TOP) && near(image.pixel(w / 2, h - 4), REST))
        return QStringLiteral("top");
    if (near(image.pixel(w - 4, h / 2), TOP) && near(image.pixel(3, h / 2), REST))
        return QStringLiteral("right");
    if (near(image.pixel(w / 2, h - 4), TOP))
        return QStringLiteral("bottom");
    if (near(image.pixel(3, h / 2), TOP))
        return QStringLiteral("left");
    return QStringLiteral("none");
}

// Replies inside the call itself, for the permission as well as for the photo.
// newPhotoDuringUpload() depends on this: it reads the held photo right after captureImage().
class FakeCamera : public platform::Camera {
public:
    bool present = true;
    bool stillCapture = true;
    Permission answer = Permission::Granted;
    std::optional<QByteArray> photo;  // nothing: the user cancels
    // The two counters show how far a request got: permission may be asked without the camera ever
    // being opened.
    int permissionAsks = 0;
    int opened = 0;

    bool hasCamera() const override { return present; }
    void requestPermission(std::function<void(Permission)> reply) override
    {
        ++permissionAsks;
        reply(answer);
    }
    bool hasStillCapture() const override { return stillCapture; }
    void captureStill(Delivery delivered) override
    {
        ++opened;
        delivered(photo);  // ready at once
    }
};

// Unlike FakeCamera, it delivers the photo only on a later turn of the event loop, so tests that
// pick from it have to wait.
class FakeLibrary : public platform::PhotoLibrary {
public:
    bool browsable = true;
    Permission answer = Permission::Granted;
    std::optional<QByteArray> photo;
    int opened = 0;

    void requestPermission(std::function<void(Permission)> reply) override { reply(answer); }
    bool canBrowse() const override { return browsable; }
    void pick(Delivery delivered) override
    {
        // The lambda takes its own copy of the photo, so changing the field afterwards does not
        // alter a delivery under way. With this object as the timer's context, the delivery is
        // dropped if the library is destroyed first.
        ++opened;
        // Ready later, as a library item that still has to be fetched.
        QTimer::singleShot(0, this, [delivered, p = photo] { delivered(p); });
    }
};

} // namespace

// A test puts bytes into a fake camera or library and asks a source from makeSource() for a
// picture. The source holds a JPEG and reports IMAGE_SHOW; rerudazeSendServicePhoto() then uploads
// it and ends in UPLOAD_SUCCESS or ERROR. Those reports collect in m_messages, and the tests
// compare them, the logged request and the stored bytes. The service runs for the whole class,
// while the stage and the fakes are made anew for each row.
class TestPhoto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void uploadsUprightJpeg_data();
    void uploadsUprightJpeg();
    void refusedPicture_data();
    void refusedPicture();
    void failedUpload_data();
    void failedUpload();
    void idIsPercentEncoded();
    void nothingHeldSendsNothing();
    void permissionsAndCancels_data();
    void permissionsAndCancels();
    void newPhotoDuringUpload();
    void fileChooserStandsInForTheLibrary();

private:
    template <class Source>
    Source *makeSource();
    [[nodiscard]] QByteArray storedPhoto(const QString &id);
    bool waitFor(const QString &message);

    std::unique_ptr<ServiceFixture> m_fx;
    std::unique_ptr<platform::Stage> m_stage;
    // Borrowed: the instance belongs to platform::Camera once init() has handed it over, so the
    // pointer is good only until cleanup() replaces it.
    FakeCamera *m_camera = nullptr;
    FakeLibrary *m_library = nullptr;
    // Kept in order of arrival with repeats, so comparing the whole list also catches a message
    // sent twice or out of turn.
    QStringList m_messages;
};

void TestPhoto::initTestCase()
{
    m_fx = std::make_unique<ServiceFixture>();
    QVERIFY(m_fx->start());
}

// The service is not rebuilt between rows, so whatever a row may have changed is set again here:
// faults, logged requests, the time-out, the addresses in App and the user id. failedUpload()
// changes nearly all of these.
void TestPhoto::init()
{
    m_fx->clearFaults();
    m_fx->clearRequests();
    m_fx->setTimeoutMs(5000);
    App::configure(m_fx->settings());
    User_db::ID = ServiceFixture::demo().id;
    m_messages.clear();
    m_stage = std::make_unique<platform::Stage>(QSize(360, 640));
    auto camera = std::make_unique<FakeCamera>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr null.
    m_camera = camera.get();
    platform::Camera::setInstance(std::move(camera));
    auto library = std::make_unique<FakeLibrary>();
    m_library = library.get();
    platform::PhotoLibrary::setInstance(std::move(library));
}

void TestPhoto::cleanup()
{
    // The stage goes first because the sources are on it; the camera and library they use are
    // taken away only afterwards.
    m_stage.reset();
    platform::Camera::setInstance(nullptr);
    platform::PhotoLibrary::setInstance(nullptr);
    User_db::reset();
}

// Creates the source, puts it on the stage and records what it reports. The tests only borrow the
// returned pointer and never delete it.
template <class Source>
Source *TestPhoto::makeSource()
{
    auto *source = new Source;
    m_stage->root()->addChild(source);
    // The cast is unchecked, so whatever is sent under PhotoSource::DATA has to be a
    // platform::DataEvent.
    source->addEventListener(PhotoSource::DATA, [this](platform::Event &e) {
        m_messages.append(static_cast<platform::DataEvent &>(e).data);
    });
    return source;
}

// Reads the service's own database, so it shows what really arrived. A user with no row gives an
// empty array.
QByteArray TestPhoto::storedPhoto(const QString &id)
{
    const auto row = m_fx->service().database().row(QStringLiteral("SELECT bytes FROM photos WHERE user_id = ?"), {id});
    return row ? row->at(0).toByteArray() : QByteArray();
}

// Looks through everything received so far, so a message that came before the call ends the wait
// at once. To wait for the same message a second time, clear m_messages first. The limit of 10
// seconds leaves room for the 5 second time-out set in init().
bool TestPhoto::waitFor(const QString &message)
{
    return QTest::qWaitFor([&] { return m_messages.contains(message); }, 10000);
}

void TestPhoto::uploadsUprightJpeg_data()
{
    QTest::addColumn<bool>("secondSource");
    QTest::addColumn<bool>("fromCamera");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<QString>("topEdge");

    // Most rows start from this 800x600 picture. At 320 wide its height is 600 * 320 / 800 = 240,
    // and a quarter turn then swaps the sides to 240x320.
    const QImage photo = marked(800, 600);
    QTest::newRow("orientation 6: 320x240 turned to 240x320")
        << false << true << JpegFixture::withOrientation(photo, 6) << QSize(240, 320) << "right";
    QTest::newRow("orientation 8 turns the other way")
        << false << true << JpegFixture::withOrientation(photo, 8, true) << QSize(240, 320) << "left";
    QTest::newRow("orientation 3 upside down")
        << false << true << JpegFixture::withOrientation(photo, 3) << QSize(320, 240) << "bottom";
    QTest::newRow("orientation 1") << false << true << JpegFixture::withOrientation(photo, 1) << QSize(320, 240)
                                   << "top";
    QTest::newRow("no Exif") << false << false << JpegFixture::jpeg(photo) << QSize(320, 240) << "top";
    QTest::newRow("PNG from the library") << false << false << png(photo) << QSize(320, 240) << "top";
    QTest::newRow("200 wide is enlarged to 320") << false << false << png(marked(200, 100)) << QSize(320, 160)
                                                 << "top";
    // The bytes carry the same orientation 6 as the first row, yet the band is expected to stay on
    // top: this source scales to 640x480 and ignores the tag.
    QTest::newRow("second source: 640 wide, never turned")
        << true << false << JpegFixture::withOrientation(photo, 6) << QSize(640, 480) << "top";
}

void TestPhoto::uploadsUprightJpeg()
{
    QFETCH(bool, secondSource);
    QFETCH(bool, fromCamera);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, expectedSize);
    QFETCH(QString, topEdge);

    // The cast gives both arms of the conditional one type, PhotoSource *. Only the chosen source
    // is created.
    PhotoSource *source = secondSource ? static_cast<PhotoSource *>(makeSource<PhotoCapture>())
                                       : makeSource<ios_PhotoCapture>();
    // Both fakes get the same bytes, so fromCamera alone decides which path is tested.
    m_camera->photo = m_library->photo = bytes;
    if (fromCamera)
        source->captureImage();
    else
        source->chooseImage();
    QVERIFY(waitFor(PhotoSource::IMAGE_SHOW));
    QVERIFY(!source->isVisible());
    // FF D8 are the bytes that open every JPEG, so the PNG rows also show that the picture was
    // encoded anew.
    QVERIFY(source->heldPhoto().startsWith("\xFF\xD8"));

    source->rerudazeSendServicePhoto();
    QVERIFY(waitFor(PhotoSource::UPLOAD_SUCCESS));
    QCOMPARE(m_messages, (QStringList{PhotoSource::IMAGE_SHOW, PhotoSource::UPLOAD_SUCCESS}));
    QVERIFY(source->heldPhoto().isEmpty());

    const LoggedRequest sent = m_fx->lastRequest(QStringLiteral("upload"));
    QCOMPARE(sent.path, QStringLiteral("images/rerudaze/addprofile.php"));
    QCOMPARE(sent.value(QStringLiteral("dosya")), ServiceFixture::demo().id + QStringLiteral(".jpg"));
    QCOMPARE(sent.values.size(), 1);
    const QByteArray stored = storedPhoto(ServiceFixture::demo().id);
    // The body is exactly as long as the stored picture, so the JPEG travels as the bare body,
    // with no form fields around it.
    QCOMPARE(sent.bodySize, stored.size());
    QImage received;
    // QImage does not apply an Exif orientation when it loads, so the two checks below pass only
    // if the pixels themselves were turned.
    QVERIFY(received.loadFromData(stored, "JPG"));
    QCOMPARE(received.size(), expectedSize);
    QCOMPARE(topEdgeOf(received), topEdge);
}

void TestPhoto::refusedPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a picture") << QByteArray("this is not a picture at all");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("JPEG cut after its header") << JpegFixture::withOrientation(marked(80, 60), 6).left(200);
    // One pixel over the limit in width but only 2 high, so the side limit is tested with little
    // data.
    QTest::newRow("wider than the limit") << png(marked(platform::PictureDecoder::maxSide + 1, 2));
    // Going from 2 to 320 wide is a factor of 160, which would make the height 200 * 160 = 32000.
    QTest::newRow("too tall once 320 wide") << png(marked(2, 200));
    // A whole PNG stands at the front, so it is the length that gets this refused: the padding
    // alone is maxBytes, and the PNG takes it over.
    QTest::newRow("more than 20 MB") << (png(marked(40, 30)) + QByteArray(platform::PictureDecoder::maxBytes, '\0'));
}

// Nothing is held, nothing is sent, and the screen hears "error".
void TestPhoto::refusedPicture()
{
    QFETCH(QByteArray, bytes);
    auto *source = makeSource<ios_PhotoCapture>();
    m_library->photo = bytes;
    source->chooseImage();
    QVERIFY(waitFor(PhotoSource::ERROR));
    QCOMPARE(m_messages, QStringList{PhotoSource::ERROR});
    QVERIFY(source->heldPhoto().isEmpty());
    QVERIFY(m_fx->requests(QStringLiteral("upload")).isEmpty());
}

void TestPhoto::failedUpload_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<bool>("unreachable");

    QTest::newRow("HTTP 500 page") << "http500" << ServiceFixture::demo().id << false;
    QTest::newRow("unknown staff member (404)") << "" << "999999" << false;
    QTest::newRow("connection closed") << "close" << ServiceFixture::demo().id << false;
    QTest::newRow("no answer within the time-out") << "hang" << ServiceFixture::demo().id << false;
    QTest::newRow("connection refused") << "" << ServiceFixture::demo().id << true;
    QTest::newRow("100 MB answer without a length") << "huge" << ServiceFixture::demo().id << false;
    QTest::newRow("100 MB answer in chunks") << "chunked" << ServiceFixture::demo().id << false;
    QTest::newRow("a web page with status 200") << "html200" << ServiceFixture::demo().id << false;
    // Each byte restarts the transfer time-out; the upload's deadline from its start ends it.
    QTest::newRow("the answer a byte every 400 ms") << "trickle:400" << ServiceFixture::demo().id << false;
}

void TestPhoto::failedUpload()
{
    QFETCH(QString, fault);
    QFETCH(QString, userId);
    QFETCH(bool, unreachable);

    auto *source = makeSource<ios_PhotoCapture>();
    // The photo is taken before any fault is set, so the failure can only come from the upload.
    m_camera->photo = JpegFixture::jpeg(marked(400, 300));
    source->captureImage();
    QVERIFY(waitFor(PhotoSource::IMAGE_SHOW));

    if (!fault.isEmpty())
        m_fx->setFault(QStringLiteral("upload"), fault);
    // Short, so that the row with no answer ends soon, yet longer than the 400 ms between bytes in
    // the trickle row, whose gaps alone therefore do not run into the time-out.
    m_fx->setTimeoutMs(500);
    User_db::ID = userId;
    if (unreachable)
        App::rerudaze_upload_image = ServiceFixture::unusedHost() + QStringLiteral("images/rerudaze/addprofile.php");
    source->rerudazeSendServicePhoto();
    QVERIFY(waitFor(PhotoSource::ERROR));
    QCOMPARE(m_messages, (QStringList{PhotoSource::IMAGE_SHOW, PhotoSource::ERROR}));
    // A failed upload lets go of the photo too, so another try needs a new picture.
    QVERIFY(source->heldPhoto().isEmpty());
}

// A user id with URL delimiters stays one value of dosya.
void TestPhoto::idIsPercentEncoded()
{
    auto *source = makeSource<ios_PhotoCapture>();
    m_camera->photo = JpegFixture::jpeg(marked(400, 300));
    source->captureImage();
    QVERIFY(waitFor(PhotoSource::IMAGE_SHOW));
    // Left unencoded, "&" would begin a second parameter named x, "+" could be read as a blank,
    // and "#" would cut off the rest of the address.
    User_db::ID = QStringLiteral("7&x=1+2 #");
    source->rerudazeSendServicePhoto();
    QVERIFY(waitFor(PhotoSource::ERROR));  // the service takes plain file names only
    const LoggedRequest sent = m_fx->lastRequest(QStringLiteral("upload"));
    QCOMPARE(sent.value(QStringLiteral("dosya")), QStringLiteral("7&x=1+2 #.jpg"));
    QVERIFY(!sent.has(QStringLiteral("x")));
}

void TestPhoto::nothingHeldSendsNothing()
{
    auto *source = makeSource<ios_PhotoCapture>();
    source->rerudazeSendServicePhoto();
    // Compared without waiting: with no photo held, the error is reported within the call.
    QCOMPARE(m_messages, QStringList{PhotoSource::ERROR});
    QTest::qWait(50);
    QVERIFY(m_fx->requests(QStringLiteral("upload")).isEmpty());
}

void TestPhoto::permissionsAndCancels_data()
{
    QTest::addColumn<bool>("fromCamera");
    QTest::addColumn<QString>("setup");
    // An empty list means that the screen is told nothing. A refused camera stays silent, while a
    // refused library reports PERMISSION_DENIED.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("pickerOpened");

    QTest::newRow("camera refused") << true << "denied" << QStringList{} << 0;
    QTest::newRow("camera permission already asking") << true << "asking" << QStringList{} << 0;
    QTest::newRow("no camera") << true << "absent" << QStringList{PhotoSource::NO_CAMERA} << 0;
    QTest::newRow("no still capture interface") << true << "nocapture" << QStringList{PhotoSource::NO_CAMERA} << 0;
    QTest::newRow("camera cancelled") << true << "cancel" << QStringList{} << 1;
    QTest::newRow("library refused") << false << "denied" << QStringList{PhotoSource::PERMISSION_DENIED} << 0;
    QTest::newRow("library permission already asking")
        << false << "asking" << QStringList{PhotoSource::PROGRESS_FAILED} << 0;
    QTest::newRow("no photo library") << false << "absent" << QStringList{PhotoSource::NOT_SUPPORTED} << 0;
    QTest::newRow("picker cancelled") << false << "cancel" << QStringList{} << 1;
}

void TestPhoto::permissionsAndCancels()
{
    QFETCH(bool, fromCamera);
    QFETCH(QString, setup);
    QFETCH(QStringList, expected);
    QFETCH(int, pickerOpened);

    // Declared as an optional so that it shares a type with std::nullopt in the conditional below.
    const std::optional<QByteArray> photo = JpegFixture::jpeg(marked(400, 300));
    m_camera->photo = m_library->photo = setup == QLatin1String("cancel") ? std::nullopt : photo;
    // Words other than "denied" and "asking" grant the permission, so the remaining rows fail or
    // cancel at a later step or for another reason.
    const Permission answer = setup == QLatin1String("denied")   ? Permission::Denied
                              : setup == QLatin1String("asking") ? Permission::AlreadyAsking
                                                                 : Permission::Granted;
    m_camera->answer = m_library->answer = answer;
    m_camera->present = setup != QLatin1String("absent");
    m_library->browsable = setup != QLatin1String("absent");
    m_camera->stillCapture = setup != QLatin1String("nocapture");

    auto *source = makeSource<ios_PhotoCapture>();
    if (fromCamera)
        source->captureImage();
    else
        source->chooseImage();
    // A fixed wait, because several rows expect no message that could be waited for. It also gives
    // the fake library's delayed delivery time to arrive.
    QTest::qWait(50);
    QCOMPARE(m_messages, expected);
    QCOMPARE(fromCamera ? m_camera->opened : m_library->opened, pickerOpened);
    QVERIFY(source->heldPhoto().isEmpty());
    // Without a camera the permission is not even asked for. With "nocapture" it is asked once,
    // although the camera never opens.
    if (fromCamera)
        QCOMPARE(m_camera->permissionAsks, setup == QLatin1String("absent") ? 0 : 1);
}

// The upload that ends releases its own photo, not the one taken while it ran, and each
// upload sends one whole JPEG.
void TestPhoto::newPhotoDuringUpload()
{
    auto *source = makeSource<ios_PhotoCapture>();
    m_camera->photo = JpegFixture::jpeg(marked(400, 300));
    source->captureImage();
    QVERIFY(waitFor(PhotoSource::IMAGE_SHOW));
    // A copy, so it stays the first photo after the source has moved on to the second.
    const QByteArray first = source->heldPhoto();

    // Holds back the answer so that the first upload is still running when the second photo is
    // taken.
    m_fx->setFault(QStringLiteral("upload"), QStringLiteral("delay:300"), 1);
    source->rerudazeSendServicePhoto();
    // The same picture with orientation 6 ends up turned, which makes its bytes differ from the
    // first photo's.
    m_camera->photo = JpegFixture::withOrientation(marked(400, 300), 6);
    source->captureImage();
    const QByteArray second = source->heldPhoto();
    QVERIFY(second != first);

    QVERIFY(waitFor(PhotoSource::UPLOAD_SUCCESS));
    QCOMPARE(storedPhoto(ServiceFixture::demo().id), first);
    QCOMPARE(source->heldPhoto(), second);

    // Without this, waitFor() would find the first upload's success and return before the second
    // had finished.
    m_messages.clear();
    source->rerudazeSendServicePhoto();
    QVERIFY(waitFor(PhotoSource::UPLOAD_SUCCESS));
    QCOMPARE(storedPhoto(ServiceFixture::demo().id), second);
    QVERIFY(source->heldPhoto().isEmpty());
}

// No camera on this machine: the desktop's file chooser is the library.
void TestPhoto::fileChooserStandsInForTheLibrary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(JpegFixture::withOrientation(marked(800, 600), 6));
    // Closing writes out what is still buffered, so the chooser's reader finds the whole file.
    file.close();

    auto library = std::make_unique<platform::FilePhotoLibrary>();
    platform::FilePhotoLibrary *chooserLibrary = library.get();
    // Replaces the fake from init(), so m_library must not be used in the rest of this test.
    platform::PhotoLibrary::setInstance(std::move(library));
    auto *source = makeSource<ios_PhotoCapture>();

    source->chooseImage();
    QFileDialog *chooser = chooserLibrary->chooser();
    // chooseImage() returns while the chooser is still open, so the test can work it from here.
    QVERIFY(chooser && chooser->isVisible());
    chooser->reject();
    QTest::qWait(20);
    QVERIFY(m_messages.isEmpty());

    source->chooseImage();
    // Asked for again, since the second call may have made a new chooser and the old pointer may
    // no longer be good.
    chooser = chooserLibrary->chooser();
    QVERIFY(chooser);
    chooser->selectFile(path);
    // accept() is protected in QFileDialog but public in QDialog. The call goes through the base
    // class and, being virtual, still runs the file dialog's own version.
    static_cast<QDialog *>(chooser)->accept();
    QVERIFY(waitFor(PhotoSource::IMAGE_SHOW));
    QImage held;
    QVERIFY(held.loadFromData(source->heldPhoto(), "JPG"));
    // 800x600 becomes 320x240 and is then turned by orientation 6, as with the camera photo in
    // uploadsUprightJpeg().
    QCOMPARE(held.size(), QSize(240, 320));
}

QTEST_MAIN(TestPhoto)
#include "tst_photo.moc"
