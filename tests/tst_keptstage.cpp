// The stage's kept picture of a screen (the home screen, what lies under a modal): the frames
// that copy it show exactly what painting the screen shows, live nodes are drawn over it as they
// change, and any change to what the picture holds is painted, not copied.

#include "support/AppHarness.h"
#include "support/ServiceTest.h"
#include "support/TestStage.h"

#include "platform/BusyDialog.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Stage.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtTest>

using platform::Node;
using StagePicture = platform::Node::StagePicture;

namespace {

constexpr QSize SIZE(240, 320);

QImage shot(platform::Stage &stage)
{
    QImage image(stage.deviceSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    static_cast<QWidget &>(stage).render(&image);
    return image;
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

QPainterPath disc(double x, double y, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

// A screen as the app builds one: an opaque ground, translucent and gradient shapes, text, a
// badge of two live nodes; and, when modal, a veiled dialog over it.
struct Scene {
    Node *screen = nullptr;
    Node *ground = nullptr;
    Node *tile = nullptr;
    platform::Label *caption = nullptr;
    Node *badge = nullptr;
    platform::Label *count = nullptr;
    Node *modal = nullptr;
    Node *box = nullptr;

    Scene(TestStage &ts, bool modalUp)
    {
        screen = ts.add(new Node(QStringLiteral("screen")));
        screen->setStagePicture(StagePicture::Kept);
        ground = new Node(QStringLiteral("bg"));
        screen->addChild(ground);
        ground->addShape(rect(0, 0, SIZE.width(), SIZE.height()), QColor(Qt::white));
        tile = new Node(QStringLiteral("tile"));
        screen->addChild(tile);
        tile->addShape(disc(60, 80, 40.5), QColor(0, 90, 160, 170));
        tile->setPos(10.5, 20.25);
        auto *fade = new Node(QStringLiteral("fade"));
        screen->addChild(fade);
        QLinearGradient g(0, 200, 0, 320);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(200, 40, 40, 220));
        fade->addShape(rect(0, 200, SIZE.width(), 120), g);
        caption = new platform::Label(QStringLiteral("caption"));
        screen->addChild(caption);
        caption->setFormat(platform::Fonts::REGULAR, 18, 0x202060);
        caption->setText(QStringLiteral("Görevlerim ve Ajandam"));
        caption->setPos(20, 150);
        // A hit area over it all paints nothing: it does not keep the badge out of being live.
        auto *hit = new Node(QStringLiteral("hit"));
        screen->addChild(hit);
        hit->addShape(rect(0, 0, SIZE.width(), 200), QColor(0, 0, 0, 0));
        badge = new Node(QStringLiteral("badge"));
        screen->addChild(badge);
        badge->addShape(disc(180, 40, 14), QColor(220, 30, 30));
        badge->setStagePicture(StagePicture::Live);
        count = new platform::Label(QStringLiteral("count"));
        screen->addChild(count);
        count->setFormat(platform::Fonts::SEMIBOLD, 14, 0xFFFFFF);
        count->setText(QStringLiteral("3"));
        count->setPos(174, 30);
        count->setStagePicture(StagePicture::Live);
        if (!modalUp)
            return;
        modal = ts.add(new Node(QStringLiteral("modal")));
        modal->addShape(rect(0, 0, SIZE.width(), SIZE.height()), QColor(0, 0, 0, 204));
        modal->setStagePicture(StagePicture::ChildrenLive);
        box = new Node(QStringLiteral("box"));
        modal->addChild(box);
        box->addShape(rect(20, 120, 200, 90), QColor(Qt::white));
        auto *text = new platform::Label(QStringLiteral("msg"));
        box->addChild(text);
        text->setFormat(platform::Fonts::REGULAR, 16, 0x000000);
        text->setText(QStringLiteral("Çıkmak istediğinize emin misiniz?"));
        text->setPos(30, 140);
    }
};

// The frame painted directly (after a first one, so that each drawing's own kept picture is
// made), then the same frame copied from the stage's kept picture.
std::pair<QImage, QImage> directAndCopied(platform::Stage &stage)
{
    stage.dropKeptPictures();
    (void)shot(stage);
    const QImage direct = shot(stage);
    const int copiedBefore = stage.keptPictureFrames();
    if (!stage.keepPictureNow())
        return {direct, QImage()};
    const QImage copied = shot(stage);
    if (stage.keptPictureFrames() != copiedBefore + 1)
        return {direct, QImage()};
    return {direct, copied};
}

} // namespace

class TestKeptStage : public ServiceTest {
    Q_OBJECT

private slots:
    void copiedFrameIsThePaintedOne_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("a kept screen with live badges") << false;
        QTest::newRow("a modal over it") << true;
    }
    void copiedFrameIsThePaintedOne()
    {
        QFETCH(bool, modal);
        TestStage ts(SIZE);
        Scene scene(ts, modal);
        const auto [direct, copied] = directAndCopied(ts.stage());
        QVERIFY(!copied.isNull());
        QCOMPARE(copied, direct);
    }

    // Each change to what the picture holds: the next frame paints it, the one after it may copy
    // a new picture, and both show what painting shows.
    void changesBeneathArePainted_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("new shapes") << 0;
        QTest::newRow("a move by a fraction of a pixel") << 1;
        QTest::newRow("new text") << 2;
        QTest::newRow("hidden") << 3;
        QTest::newRow("faded") << 4;
        QTest::newRow("a new node") << 5;
    }
    void changesBeneathArePainted()
    {
        QFETCH(int, change);
        for (const bool modal : {false, true}) {
            TestStage ts(SIZE);
            Scene scene(ts, modal);
            QVERIFY(!directAndCopied(ts.stage()).second.isNull());
            switch (change) {
            case 0:
                scene.tile->clearGraphics();
                scene.tile->addShape(disc(60, 80, 30), QColor(20, 160, 40, 120));
                break;
            case 1:
                scene.tile->setPos(12.75, 20.25);
                break;
            case 2:
                scene.caption->setText(QStringLiteral("Şikâyetler"));
                break;
            case 3:
                scene.tile->setVisible(false);
                break;
            case 4:
                scene.tile->setAlpha(0.5);
                break;
            case 5: {
                auto *extra = new Node(QStringLiteral("extra"));
                scene.screen->addChildAt(extra, 2);
                extra->addShape(rect(30, 30, 50, 50), QColor(250, 200, 0, 200));
                break;
            }
            }
            const int copied = ts.stage().keptPictureFrames();
            const QImage after = shot(ts.stage());
            QCOMPARE(ts.stage().keptPictureFrames(), copied);
            const auto [direct, again] = directAndCopied(ts.stage());
            QCOMPARE(after, direct);
            QVERIFY(!again.isNull());
            QCOMPARE(again, direct);
        }
    }

    // The badge changes over the kept picture: the frames still copy it.
    void liveNodesChangeOverThePicture()
    {
        TestStage ts(SIZE);
        Scene scene(ts, false);
        QVERIFY(!directAndCopied(ts.stage()).second.isNull());
        scene.count->setText(QStringLiteral("12"));
        scene.badge->clearGraphics();
        scene.badge->addShape(disc(182, 40, 16), QColor(30, 30, 220));
        const int copied = ts.stage().keptPictureFrames();
        const QImage over = shot(ts.stage());
        QCOMPARE(ts.stage().keptPictureFrames(), copied + 1);
        ts.stage().dropKeptPictures();
        QCOMPARE(over, shot(ts.stage()));
        // Hidden: nothing of it stays in the picture.
        QVERIFY(ts.stage().keepPictureNow());
        scene.badge->setVisible(false);
        scene.count->setVisible(false);
        const QImage gone = shot(ts.stage());
        ts.stage().dropKeptPictures();
        QCOMPARE(gone, shot(ts.stage()));
    }

    // A live node that a kept one painted after it overlaps is kept in the picture; a screen
    // that asks for no picture gets none.
    void overlappedOrUnaskedIsPainted()
    {
        {
            TestStage ts(SIZE);
            Scene scene(ts, false);
            auto *over = new Node(QStringLiteral("over"));
            scene.screen->addChild(over);
            over->addShape(disc(175, 45, 10), QColor(0, 200, 0, 128));
            const auto [direct, copied] = directAndCopied(ts.stage());
            QVERIFY(!copied.isNull());
            QCOMPARE(copied, direct);
            // The badge is in the picture now: its change is painted.
            scene.badge->clearGraphics();
            scene.badge->addShape(disc(180, 40, 14), QColor(30, 30, 220));
            const int before = ts.stage().keptPictureFrames();
            const QImage after = shot(ts.stage());
            QCOMPARE(ts.stage().keptPictureFrames(), before);
            ts.stage().dropKeptPictures();
            QCOMPARE(after, shot(ts.stage()));
        }
        {
            TestStage ts(SIZE);
            Scene scene(ts, false);
            scene.screen->setStagePicture(StagePicture::None);
            QVERIFY(!ts.stage().keepPictureNow());
        }
    }

    // In the app: the home screen, and the exit question over it, copy what painting shows.
    void homeAndItsModalCopyWhatIsPainted()
    {
        QVERIFY(startService());
        {
            AppHarness app;
            bootHome(app);
            QVERIFY(AppHarness::waitFor([] { return !platform::BusyDialog::instance()->isShowing(); }));
            auto [home, copiedHome] = directAndCopied(app.stage());
            QVERIFY(!copiedHome.isNull());
            QCOMPARE(copiedHome, home);
            app.back();
            QVERIFY(alertOpen(app));
            auto [question, copiedQuestion] = directAndCopied(app.stage());
            QVERIFY(!copiedQuestion.isNull());
            QCOMPARE(copiedQuestion, question);
            app.back();
            QVERIFY(!alertOpen(app));
        }
        stopService();
    }
};

QTEST_MAIN(TestKeptStage)
#include "tst_keptstage.moc"
