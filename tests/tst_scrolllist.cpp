// The drag-and-throw scroller, driven through the stage with an injected clock and frames
// advanced by hand.

#include "component/ScrollList.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/Stage.h"

#include <QPainterPath>
#include <QtTest>
#include <memory>

using platform::Clock;
using platform::FrameTicker;
using platform::Node;
using platform::Stage;
using platform::TouchEvent;

namespace {

// The owner sits 100 px down the stage; its view is 640 x 800 from the owner's top, so a
// finger at stage y 100 + v is at v in the scroller's frame.
constexpr double OWNER_Y = 100;
constexpr double VIEW_W = 640;
constexpr double VIEW_H = 800;

// The fill has alpha 0, so nothing is seen, yet the rectangle still gives the node an area that
// hit tests find. Without a shape or without taps enabled, the box would be no target for the
// finger.
Node *tappableBox(const QString &name, const QRectF &rect)
{
    auto *node = new Node(name);
    QPainterPath path;
    path.addRect(rect);
    node->addShape(path, QColor(0, 0, 0, 0));
    node->setTapsEnabled(true);
    return node;
}

} // namespace

// Each test builds a scroller, plays press, move and release with explicit times, then steps
// frames by hand. No real time passes, so durations and resting places come out the same on each
// run.
class TestScrollList : public QObject {
    Q_OBJECT

    std::unique_ptr<Stage> stage;
    // Both are set anew by build() and mean something only from there until cleanup() drops the
    // stage.
    Node *owner = nullptr;
    Node *content = nullptr;
    // A QPointer turns null when the object is deleted, which lets takenOutOfTheTree() see the
    // deletion and destroyedMidGesture() delete the scroller without leaving a stale pointer here.
    QPointer<ScrollList> scroller;
    // The time in milliseconds that the injected clock reports. It stands still unless a helper or
    // a test changes it.
    qint64 now = 0;

    // Puts content and scroller side by side under the owner, with the content at startY before
    // the scroller is made. Content taller than the view rests between 0 and VIEW_H -
    // contentHeight: 2000 px gives 0 to -1200.
    void build(double contentHeight, double startY = 0)
    {
        owner = new Node(QStringLiteral("owner"));
        owner->setY(OWNER_Y);
        stage->root()->addChild(owner);
        content = tappableBox(QStringLiteral("content"), QRectF(0, 0, VIEW_W, contentHeight));
        owner->addChild(content);
        content->setY(startY);
        scroller = new ScrollList(content, VIEW_W, VIEW_H, 0, 0, 0, 0x999999, 0x0066FF, 50);
        owner->addChild(scroller);
    }

    // Finger positions in the scroller's frame.
    static QPointF at(double x, double y) { return {x, OWNER_Y + y}; }
    // Here and in move() and release(), t is an absolute time, not a delay, and the clock is set
    // before the event goes out. A caller's now + 16 is worked out from the old time, so repeated
    // calls step on by 16 ms each.
    void press(qint64 t, double y, double x = 300) { now = t; stage->press(at(x, y)); }
    void move(qint64 t, double y, double x = 300) { now = t; stage->move(at(x, y)); }
    void release(qint64 t, double y, double x = 300) { now = t; stage->release(at(x, y)); }
    // A running throw is recognised by its listener on the shared ticker. This holds only while
    // nothing else listens, which cleanup() checks after each test.
    [[nodiscard]] static bool throwing() { return FrameTicker::instance().listenerCount() > 0; }

    // Runs frames every `step` ms until the throw ends; returns when it ended, or -1.
    qint64 runThrow(qint64 step = 4, qint64 limit = 3000, double *lowest = nullptr, double *highest = nullptr)
    {
        // The limit counts clock time from here, so a throw that never ends gives -1 instead of
        // looping forever. With no throw running, the loop is skipped and the current time comes
        // back at once.
        const qint64 start = now;
        while (throwing() && now - start <= limit) {
            now += step;
            FrameTicker::instance().advance();
            // The caller seeds both extremes with the starting position, as they are only ever
            // widened here. y grows downwards, so the lowest value is the content's furthest point
            // up.
            if (lowest)
                *lowest = std::min(*lowest, content->y());
            if (highest)
                *highest = std::max(*highest, content->y());
        }
        return throwing() ? -1 : now;
    }

private slots:
    void initTestCase()
    {
        // The source captures this test object, so cleanupTestCase() takes it out again before the
        // object goes away.
        Clock::setSource([this] { return now; });
        FrameTicker::instance().setManual(true);
    }
    void cleanupTestCase() { Clock::setSource({}); }
    void init()
    {
        // Every data row starts from the same time. Starting well above 0 also keeps real end
        // times apart from the -1 of runThrow().
        now = 10'000;
        stage = std::make_unique<Stage>(QSize(640, 1136));
    }
    void cleanup()
    {
        // The order matters: dropping the stage may leave objects waiting for deferred deletion,
        // and with no event loop running they go only when those events are sent by hand. The
        // ticker outlives each test, so a listener left behind is caught here, not in the next
        // test.
        stage.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(FrameTicker::instance().listenerCount(), 0);
    }

    void dragThreshold_data()
    {
        QTest::addColumn<double>("startY");
        QTest::addColumn<double>("travel");
        QTest::addColumn<bool>("moving");
        // Starting at -400, inside the range of 0 to -1200, leaves room both ways, so only the
        // travel decides: 7 px is still a tap and 8 px a drag.
        QTest::newRow("7 px down is a tap") << -400.0 << 7.0 << false;
        QTest::newRow("8 px down is a drag") << -400.0 << 8.0 << true;
        QTest::newRow("7 px up is a tap") << -400.0 << -7.0 << false;
        QTest::newRow("8 px up is a drag") << -400.0 << -8.0 << true;
        // From y 4 to y -4: the absolute values are equal, the distance is 8.
        QTest::newRow("8 px across 0 is a drag") << 4.0 << -8.0 << true;
        QTest::newRow("6 px across 0 is a tap") << 3.0 << -6.0 << false;
    }
    void dragThreshold()
    {
        QFETCH(double, startY);
        QFETCH(double, travel);
        QFETCH(bool, moving);
        build(2000, startY);
        press(now, 400);
        QVERIFY(!scroller->isMoving);
        move(now + 100, 400 + travel);
        QCOMPARE(scroller->isMoving, moving);
        release(now + 100, 400 + travel);
        // The press lasted 100 ms, so even the tap rows can end in a throw. It has to run out
        // before cleanup() counts the listeners.
        runThrow();
    }

    void stretch_data()
    {
        QTest::addColumn<double>("contentHeight");
        QTest::addColumn<double>("startY");
        QTest::addColumn<double>("travel");
        QTest::addColumn<double>("draggedY");
        QTest::addColumn<double>("restY");
        // 2000 px of content in an 800 px view scrolls from 0 to -1200.
        QTest::newRow("long, pulled down past the top") << 2000.0 << 0.0 << 100.0 << 50.0 << 0.0;
        // Past either end the content follows at half the finger's travel: 100 px beyond -1200
        // shows as 50, giving -1250. Only the part outside is halved, so in the next row -50 + 150
        // is 100 past the top and is drawn at 50.
        QTest::newRow("long, pulled up past the end") << 2000.0 << -1200.0 << -100.0 << -1250.0 << -1200.0;
        QTest::newRow("long, from inside past the top") << 2000.0 << -50.0 << 150.0 << 50.0 << 0.0;
        QTest::newRow("short, pulled down") << 400.0 << 0.0 << 100.0 << 50.0 << 0.0;
        QTest::newRow("short, pulled up") << 400.0 << 0.0 << -100.0 << -50.0 << 0.0;
        // Content as high as the view has a range of just 0, so any pull is a stretch: -60 is
        // drawn at -30.
        QTest::newRow("exactly the view, pulled up") << 800.0 << 0.0 << -60.0 << -30.0 << 0.0;
    }
    void stretch()
    {
        QFETCH(double, contentHeight);
        QFETCH(double, startY);
        QFETCH(double, travel);
        QFETCH(double, draggedY);
        QFETCH(double, restY);
        build(contentHeight, startY);
        press(now, 200);
        // The finger stays between y 100 and 350 in all rows, so the gesture never ends early by
        // leaving the view.
        move(now + 100, 200 + travel / 2);
        move(now + 100, 200 + travel);
        QCOMPARE(content->y(), draggedY);
        release(now + 200, 200 + travel);
        const qint64 releasedAt = now;
        // Frames of 1 ms give the end of the throw to the millisecond for the duration check
        // below.
        const qint64 restedAt = runThrow(1);
        QVERIFY(restedAt > 0);
        QCOMPARE(content->y(), restY);
        QVERIFY2(restedAt - releasedAt >= 300 && restedAt - releasedAt <= 1000,
                 qPrintable(QString::number(restedAt - releasedAt)));
        QVERIFY(!scroller->isMoving);
    }

    // A flick of `moves` steps of `step` px every 16 ms, released at the last step.
    void throwBounds_data()
    {
        QTest::addColumn<double>("contentHeight");
        QTest::addColumn<double>("startY");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("moves");
        QTest::addColumn<double>("finger");
        QTest::newRow("slow flick up stays inside") << 4000.0 << -500.0 << -3.0 << 10 << 700.0;
        // The drag itself brings the content to -600 - 400 = -1000, which leaves the throw only
        // 200 px before the end at -1200.
        QTest::newRow("fast flick up runs into the end") << 2000.0 << -600.0 << -40.0 << 10 << 700.0;
        QTest::newRow("fast flick down runs into the top") << 2000.0 << -300.0 << 40.0 << 6 << 100.0;
        // Pulled 180 px past the top, the content is released at about 90, outside the range, so
        // it has to come back against the finger's direction.
        QTest::newRow("flick down from the top springs back") << 2000.0 << 0.0 << 30.0 << 6 << 100.0;
        QTest::newRow("short content flicked up") << 300.0 << 0.0 << -30.0 << 6 << 250.0;
        // The sixth move puts the finger at 700 - 720 = -20, above the view. The gesture ends
        // there, as in leaveTest(), and the remaining moves and the release find it already over.
        QTest::newRow("very fast flick over a long list") << 200000.0 << -50000.0 << -120.0 << 8 << 700.0;
    }
    void throwBounds()
    {
        QFETCH(double, contentHeight);
        QFETCH(double, startY);
        QFETCH(double, step);
        QFETCH(int, moves);
        QFETCH(double, finger);
        build(contentHeight, startY);
        // The furthest position up at which content may rest. Content shorter than the view gives
        // 0, not a positive number: 300 px in 800 px can rest only at 0.
        const double low = -std::max(0.0, contentHeight - VIEW_H);
        const double finger0 = finger;
        press(now, finger0);
        for (int i = 1; i <= moves; ++i)
            move(now + 16, finger0 + step * i);
        // Read before the release, since from then on the throw owns the position.
        const double releasedY = content->y();
        release(now, finger0 + step * moves);
        const qint64 releasedAt = now;
        double lowest = releasedY;
        double highest = releasedY;
        const qint64 restedAt = runThrow(1, 3000, &lowest, &highest);
        QVERIFY(restedAt > 0);
        // The last frame lands within Qt's fuzz of the end (positions compare fuzzily).
        const double rest = content->y();
        QVERIFY2(rest >= low - 1e-6 && rest <= 1e-6, qPrintable(QString::number(rest)));
        QVERIFY2(restedAt - releasedAt >= 300 && restedAt - releasedAt <= 1000,
                 qPrintable(QString::number(restedAt - releasedAt)));
        QVERIFY(!scroller->isMoving);
        // A release outside the range springs back, so neither the direction nor the overshoot
        // check applies to it.
        if (releasedY >= low && releasedY <= 0) {
            // From inside the range the throw carries on the way the finger went.
            QVERIFY(step < 0 ? rest < releasedY : rest > releasedY);
            // An overshoot stays small against the view.
            QVERIFY2(lowest >= low - VIEW_H / 2 && highest <= VIEW_H / 2,
                     qPrintable(QStringLiteral("%1 %2").arg(lowest).arg(highest)));
        }
    }

    // With no time between the sample and the release, a speed taken as distance over time would
    // divide by zero. Both rows expect a finite position and no further travel.
    void releaseInTheOlderSamplesMillisecond_data()
    {
        QTest::addColumn<bool>("twoSamplesAtOnce");
        QTest::newRow("moved and released in the press's millisecond") << false;
        QTest::newRow("two samples in one millisecond, released then") << true;
    }
    void releaseInTheOlderSamplesMillisecond()
    {
        QFETCH(bool, twoSamplesAtOnce);
        // At -500 nothing pulls the content back to an end, so any shift after the release would
        // come from a wrong speed.
        build(2000, -500);
        press(now, 400);
        if (twoSamplesAtOnce) {
            move(now + 60, 380);
            move(now, 360);
        } else {
            move(now, 380);
        }
        const double releasedY = content->y();
        release(now, twoSamplesAtOnce ? 360 : 380);
        // A drag ends in a throw even at speed 0 and even within the press's own millisecond,
        // unlike the quick still tap in stillPress().
        QVERIFY(throwing());
        QVERIFY(runThrow() > 0);
        // Speed 0: the content stays where the finger left it.
        QVERIFY(qIsFinite(content->y()));
        QCOMPARE(content->y(), releasedY);
    }

    // The finger sweeps 190 px and then all but stops 10 ms before the lift: the speed is that
    // of the sampling window (from 51 ms on), not of the last small step.
    void releaseSpeedSpansTheSamplingWindow()
    {
        build(10000, -3000);
        // The helpers change now, so the press time is kept and the steps below are offsets from
        // it.
        const qint64 t0 = now;
        press(t0, 400);
        // From 390 at 51 ms to 199 at 100 ms is 191 px in 49 ms, about 3,900 px/s. The last step
        // is 1 px in 10 ms.
        const QList<QPair<int, double>> steps{{51, 390}, {52, 389}, {60, 350}, {70, 300}, {80, 250}, {90, 200}, {100, 199}};
        for (const auto &[t, y] : steps)
            move(t0 + t, y);
        const double releasedY = content->y();
        release(t0 + 100, 199);
        QVERIFY(runThrow() > 0);
        // About 3,900 px/s over the window carries the content some 780 px further; the last
        // step alone (100 px/s) would not carry it 10.
        QVERIFY2(content->y() < releasedY - 500, qPrintable(QString::number(content->y() - releasedY)));
    }

    void isMovingThroughAGesture()
    {
        build(3000, -1000);
        press(now, 400);
        QVERIFY(!scroller->isMoving);
        // 5 px is below the drag threshold, so the flag stays false. The next move makes it 100 px
        // and sets it.
        move(now + 20, 395);
        QVERIFY(!scroller->isMoving);
        move(now + 20, 300);
        QVERIFY(scroller->isMoving);
        move(now + 20, 200);
        release(now, 200);
        QVERIFY(scroller->isMoving);
        // Throws last at least 300 ms in these tests, so one frame at 150 ms falls in the middle.
        now += 150;
        FrameTicker::instance().advance();
        QVERIFY(throwing());
        QVERIFY(scroller->isMoving);
        QVERIFY(runThrow() > 0);
        QVERIFY(!scroller->isMoving);

        // After a drag, the next press clears the flag even before its own release.
        press(now + 10, 400);
        move(now + 20, 300);
        release(now, 300);
        QVERIFY(scroller->isMoving);
        press(now + 5, 400);
        QVERIFY(!scroller->isMoving);
        // A still press of 10 ms starts no new throw, so nothing is left listening at cleanup.
        release(now + 10, 400);
    }

    void pressDuringAThrowStopsIt()
    {
        build(6000, -1000);
        press(now, 700);
        for (int i = 1; i <= 6; ++i)
            move(now + 16, 700 - 40 * i);
        release(now, 460);
        // One frame 100 ms into the throw moves the content part of the way, so there is a
        // position to be caught at.
        now += 100;
        FrameTicker::instance().advance();
        QVERIFY(throwing());
        const double caught = content->y();
        press(now + 10, 400);
        QVERIFY(!throwing());
        QVERIFY(!scroller->isMoving);
        // Only 20 ms after the press and without movement, so this lift counts as a quick tap and
        // starts no second throw.
        release(now + 20, 400);
        QVERIFY(!throwing());
        // A frame half a second later would move the content if any of the old throw were still
        // alive.
        now += 500;
        FrameTicker::instance().advance();
        QCOMPARE(content->y(), caught);
        QVERIFY(!scroller->isMoving);
    }

    void stillPress_data()
    {
        QTest::addColumn<double>("startY");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<double>("restY");
        QTest::newRow("quick tap: no throw") << -300.0 << 30 << false << -300.0;
        // This row and the next hold the limit from both sides: a still press throws from 50 ms
        // on.
        QTest::newRow("tap at 49 ms: no throw") << -300.0 << 49 << false << -300.0;
        QTest::newRow("held 50 ms: throw at speed 0") << -300.0 << 50 << true << -300.0;
        // A throw at speed 0 still brings the content into range, so 120 ends at 0. The quick tap
        // in the next row starts no throw, and the content is left at 120.
        QTest::newRow("held, content out of range: back to the top") << 120.0 << 200 << true << 0.0;
        QTest::newRow("quick tap, content out of range: stays") << 120.0 << 20 << false << 120.0;
    }
    void stillPress()
    {
        QFETCH(double, startY);
        QFETCH(int, heldMs);
        QFETCH(bool, throws);
        QFETCH(double, restY);
        build(2000, startY);
        press(now, 400);
        release(now + heldMs, 400);
        QCOMPARE(throwing(), throws);
        runThrow();
        QCOMPARE(content->y(), restY);
    }

    void leaveTest_data()
    {
        QTest::addColumn<int>("insideMoves");
        QTest::addColumn<QPointF>("outside");
        QTest::addColumn<int>("outsideAfterMs");
        QTest::addColumn<bool>("throws");
        QTest::newRow("dragged, then off the bottom: throws") << 3 << QPointF(300, 820) << 100 << true;
        QTest::newRow("dragged, then off the left: throws") << 3 << QPointF(-5, 300) << 100 << true;
        QTest::newRow("dragged, then above the view: throws") << 3 << QPointF(300, -10) << 100 << true;
        // With no move inside the view, the time since the press decides: 40 ms is under the 50 ms
        // limit and 60 ms is over it.
        QTest::newRow("first move outside after 40 ms: no throw") << 0 << QPointF(300, 850) << 40 << false;
        QTest::newRow("first move outside after 60 ms: throws") << 0 << QPointF(300, 850) << 60 << true;
    }
    void leaveTest()
    {
        QFETCH(int, insideMoves);
        QFETCH(QPointF, outside);
        QFETCH(int, outsideAfterMs);
        QFETCH(bool, throws);
        build(3000, -1000);
        int screenReleases = 0;
        // Counted at the root, so the test sees that the end of the gesture reaches the whole
        // screen and not just the scroller.
        stage->root()->addEventListener(TouchEvent::END, [&](platform::Event &) { ++screenReleases; });
        const qint64 pressedAt = now;
        press(now, 400);
        for (int i = 1; i <= insideMoves; ++i)
            move(now + 16, 400 + 30 * i);
        // The time counts from the press, not from the last inside move, which came at 48 ms. The
        // helper takes y before x.
        move(pressedAt + outsideAfterMs, outside.y(), outside.x());
        // The gesture ended there, as a lift of the finger would, heard by the whole screen.
        QCOMPARE(screenReleases, 1);
        QCOMPARE(throwing(), throws);
        // The outside move is still followed before the gesture ends: in the 40 ms row -1000 +
        // (850 - 400) gives -550.
        const double leftAt = content->y();
        // Without a throw the content stays where that one move put it.
        if (!throws)
            QCOMPARE(leftAt, -1000.0 + (outside.y() - 400));
        runThrow();
        const double rested = content->y();
        // The finger's later movement does nothing; its real lift ends nothing more.
        move(now + 16, 100);
        QCOMPARE(content->y(), rested);
        release(now + 16, 100);
        // The second END is the finger's real lift, which the stage still reports although the
        // scroller's gesture is long over.
        QCOMPARE(screenReleases, 2);
        QVERIFY(!throwing());
    }

    void deleteIconIsLeftToTheRow()
    {
        build(6000, -1000);
        press(now, 700);
        for (int i = 1; i <= 6; ++i)
            move(now + 16, 700 - 40 * i);
        release(now, 460);
        now += 50;
        FrameTicker::instance().advance();
        QVERIFY(scroller->isMoving);
        // A row's delete icon, 300 px down the view.
        const double iconY = 300;
        // The rectangle is in the content's own frame, so the scroll offset is added back. The
        // icon then spans 270 to 330 down the view and 560 to 620 across, with the finger at its
        // middle.
        content->addChild(tappableBox(QStringLiteral("delete_icon"), QRectF(560, -content->y() + iconY - 30, 60, 60)));
        const double before = content->y();
        press(now + 5, iconY, 590);
        // Makes sure the press really landed on the icon. On plain content it would have stopped
        // the throw, as in pressDuringAThrowStopsIt().
        QCOMPARE(stage->hitTest(at(590, iconY))->name(), QStringLiteral("delete_icon"));
        QVERIFY(throwing());
        QVERIFY(scroller->isMoving);
        // Following this 200 px downward move would raise y, while the throw lowers it, so the
        // comparison below tells the two apart.
        move(now + 16, iconY + 200, 590);
        now += 16;
        FrameTicker::instance().advance();
        QVERIFY(content->y() < before);  // the throw goes on, the finger is not followed
        release(now, iconY + 200, 590);
        QVERIFY(runThrow() > 0);
        QVERIFY(!scroller->isMoving);
    }

    void destroyedMidGesture_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("deleteToo");
        QTest::newRow("after the press") << "press" << false;
        QTest::newRow("after a move") << "move" << false;
        QTest::newRow("during the throw") << "throw" << false;
        QTest::newRow("deleted without destroy after the press") << "press" << true;
        QTest::newRow("deleted without destroy during the throw") << "throw" << true;
    }
    // However the scroller goes, its ticker listener must go at once, and the rest of the finger's
    // gesture must neither move the content nor reach the dead object.
    void destroyedMidGesture()
    {
        QFETCH(QString, when);
        QFETCH(bool, deleteToo);
        build(6000, -1000);
        press(now, 700);
        if (when != QLatin1String("press")) {
            for (int i = 1; i <= 6; ++i)
                move(now + 16, 700 - 40 * i);
        }
        if (when == QLatin1String("throw")) {
            release(now, 460);
            now += 50;
            FrameTicker::instance().advance();
            QVERIFY(throwing());
        }
        // Plain deletion has to clean up as fully as destroy(), which leaves the object itself in
        // place.
        if (deleteToo)
            delete scroller.data();
        else
            scroller->destroy();
        QVERIFY(!throwing());
        const double left = content->y();
        move(now + 16, 100);
        release(now + 16, 100);
        // A second is as long as a throw may last here, so a leftover one would show as a jump in
        // this single frame.
        now += 1000;
        FrameTicker::instance().advance();
        QCOMPARE(content->y(), left);
        // The content no longer answers presses either.
        press(now, 400);
        move(now + 100, 200);
        release(now + 100, 200);
        QCOMPARE(content->y(), left);
        QVERIFY(!throwing());
        // After destroy() the scroller is still the owner's child and is taken out here. After a
        // delete the pointer is null and there is nothing to remove.
        if (!deleteToo)
            owner->removeChild(scroller);
    }

    void takenOutOfTheTree()
    {
        build(2000, -300);
        // Removal must cut the scroller off from the content straight away. The object itself
        // lives on until its deferred deletion is delivered further down, so the gesture in
        // between tests a scroller that still exists.
        owner->removeChild(scroller);
        press(now, 400);
        move(now + 100, 200);
        release(now + 100, 200);
        QCOMPARE(content->y(), -300.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(scroller.isNull());
        // The content is still on the stage, so this press reaches it after the scroller is gone
        // and must not call into it.
        press(now + 100, 400);
        release(now + 100, 400);
    }

    void positionsAndHeight()
    {
        build(2000, 0);
        // Measured without the clip, which cuts the content to the view.
        QCOMPARE(scroller->scrollListHeight(), 2000.0);
        QCOMPARE(stage->hitTest(at(300, 790))->name(), QStringLiteral("content"));
        // The content runs to 2000, but at 810 it is cut off by the 800 px view, so the finger
        // finds nothing.
        QVERIFY(stage->hitTest(at(300, 810)) == nullptr);

        scroller->listeyiSonaGetir();
        QCOMPARE(scroller->scrollListYPosition(), -1200.0);
        QCOMPARE(stage->hitTest(at(300, 790))->name(), QStringLiteral("content"));
        scroller->listeyiBasaGetir();
        QCOMPARE(content->y(), 0.0);
        // A position set by hand is taken as given, without being held to the range, which ends at
        // -1200 here.
        scroller->listeNewPosition(-5000);
        QCOMPARE(content->y(), -5000.0);

        // A shorter content keeps the position, out of range, until the next throw.
        scroller->listeNewPosition(-700);
        content->clearGraphics();
        QPainterPath shorter;
        shorter.addRect(0, 0, VIEW_W, 1000);
        content->addShape(shorter, QColor(0, 0, 0, 0));
        scroller->listeyiGuncelle(content, false);
        QCOMPARE(scroller->scrollListHeight(), 1000.0);
        QCOMPARE(content->y(), -700.0);
        // Held for 100 ms without moving, the press ends in a throw at speed 0, which pulls the
        // content from -700 to the new end, 800 - 1000 = -200.
        press(now, 200);
        release(now + 100, 200);
        QVERIFY(runThrow() > 0);
        QCOMPARE(content->y(), -200.0);

        // With the end flag, the content jumps to its new end.
        scroller->listeyiGuncelle(content, true, 1500);
        // The height passed in counts here, not the 1000 px drawn: 800 - 1500 = -700.
        QCOMPARE(content->y(), -700.0);
    }

    void removeHandlerUntilUpdate()
    {
        build(2000, -300);
        // From here the content ignores the finger, until listeyiGuncelle() below makes it answer
        // presses again.
        scroller->removeHandler();
        press(now, 400);
        move(now + 100, 200);
        release(now + 100, 200);
        QCOMPARE(content->y(), -300.0);
        scroller->listeyiGuncelle(content, false, 2000);
        press(now, 400);
        move(now + 100, 200);
        // Inside the range the content follows the finger one to one: -300 - 200 = -500.
        QCOMPARE(content->y(), -500.0);
        release(now + 300, 200);
        runThrow();
    }
};

// Makes the main function that runs the private slots as tests. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestScrollList)
#include "tst_scrolllist.moc"
