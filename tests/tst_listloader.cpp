// The list loaders: rows built by index, named and stacked, the row messages, rebuilds, and
// long lists whose rows come into being as they scroll into view.

#include "component/ListLoader.h"
#include "component/PageListLoader.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/Stage.h"
#include "settings/App.h"

#include <QPainterPath>
#include <QtTest>
#include <memory>

using platform::Clock;
using platform::FrameTicker;
using platform::Node;
using platform::Stage;
using platform::TouchEvent;

namespace {

// A row of a height taken from the list's data (a list of heights, cycled), 100 without data.
// It sends "click" when the finger lifts on it, as the app's rows do.
class TestRow : public ListRow {
    Q_OBJECT
public:
    static inline QStringList clicks;
    static inline int made = 0;

    explicit TestRow(int index, const QVariant &data = QVariant()) : ListRow(index)
    {
        ++made;
        const QVariantList heights = data.toList();
        m_height = heights.isEmpty() ? 100 : heights[index % heights.size()].toDouble();
        setVisible(false);
    }
    void onAddedToStage() override
    {
        draw(m_height);
        setTapsEnabled(true);
        addEventListener(TouchEvent::END, [this](platform::Event &) { send(CLICK); });
    }
    void thisClick() override { clicks << name(); }
    void say(const QString &text) { send(text); }
    void draw(double height)
    {
        clearGraphics();
        QPainterPath path;
        path.addRect(0, 0, 640, height);
        addShape(path, QColor(255, 255, 255));
    }

private:
    double m_height;
};

// Any node of the subtree with that name, shown or not.
Node *findNode(Node *from, const QString &name)
{
    for (Node *child : from->children()) {
        if (child->name() == name)
            return child;
        if (Node *n = findNode(child, name))
            return n;
    }
    return nullptr;
}

void collectRows(Node *from, QHash<int, ListRow *> &out)
{
    for (Node *child : from->children()) {
        if (auto *row = qobject_cast<ListRow *>(child))
            out.insert(row->index(), row);
        collectRows(child, out);
    }
}

QHash<int, ListRow *> rowsOf(Node *list)
{
    QHash<int, ListRow *> out;
    collectRows(list, out);
    return out;
}

int countRows(Node *list)
{
    return int(rowsOf(list).size());
}

QVariantList heights(std::initializer_list<double> values)
{
    QVariantList out;
    for (double v : values)
        out << v;
    return out;
}

// 20 rows of 50, then 20 of 150, over and over.
QVariantList skewed()
{
    QVariantList out;
    for (int i = 0; i < 40; ++i)
        out << (i < 20 ? 50.0 : 150.0);
    return out;
}

} // namespace

class TestListLoader : public QObject {
    Q_OBJECT

    std::unique_ptr<Stage> stage;
    Node *screen = nullptr;
    qint64 now = 0;

    // Lists span from y 100 to 36 px above the bottom of a 640 x 1136 screen: a 1000 px view.
    template <class List>
    List *add(List *list)
    {
        screen->addChild(list);
        return list;
    }
    ListLoader *makeList(int count, double top = 100, double bottom = 36)
    {
        return add(new ListLoader(top, bottom, rowClass<TestRow>(), count));
    }
    static ScrollList *scrollerOf(Node *list)
    {
        return qobject_cast<ScrollList *>(list->getChildByName(QStringLiteral("scrollList")));
    }
    static Node *containerOf(Node *list) { return list->getChildByName(QStringLiteral("container_mc")); }
    TestRow *row(Node *list, int i) { return qobject_cast<TestRow *>(findNode(list, QStringLiteral("menu%1").arg(i))); }

    void press(qint64 t, double y) { now = t; stage->press({320, y}); }
    void move(qint64 t, double y) { now = t; stage->move({320, y}); }
    void release(qint64 t, double y) { now = t; stage->release({320, y}); }
    void settle()
    {
        for (int i = 0; i < 400 && FrameTicker::instance().listenerCount() > 0; ++i) {
            now += 8;
            FrameTicker::instance().advance();
        }
    }
    // The rows seen in the 1000 px view from the stage's y 100: hit testing finds at each point
    // the row drawn there, the rows follow each other by index, each line on the one above, and
    // at the end the last row is made, ending at the view's foot once the list has scrolled.
    bool checkSeen(ListLoader *list, int count, int columns, bool atEnd)
    {
        Node *container = containerOf(list);
        int previous = -1;
        for (double y = 101; y < 1100; y += 7) {
            Node *hit = stage->hitTest({1, y});
            auto *r = qobject_cast<ListRow *>(hit);
            if (!r)
                continue;
            const QRectF seen = r->mapRectToScene(r->contentRect());
            if (!seen.contains(QPointF(1, y)) || r->index() < previous) {
                qWarning() << "row" << r->index() << "at" << seen << "for y" << y << "after" << previous;
                return false;
            }
            previous = r->index();
            if (TestRow *below = row(list, r->index() + columns)) {
                TestRow *closing = row(list, r->index() - r->index() % columns + columns - 1);
                const double foot = r->mapToItem(container, QPointF()).y() + closing->height();
                if (!qFuzzyCompare(1 + below->mapToItem(container, QPointF()).y(), 1 + foot)) {
                    qWarning() << "row" << below->index() << "not on row" << r->index();
                    return false;
                }
            }
        }
        if (previous < 0)
            return false;
        if (!atEnd)
            return true;
        ListRow *last = row(list, count - 1);
        if (!last) {
            qWarning() << "the last row is not made";
            return false;
        }
        const double foot = last->mapToScene(QPointF()).y() + last->height();
        // Scrolled, the content's end is at the view's foot; not scrolled, it is above it.
        if (container->y() < 100 ? std::abs(foot - 1100) > 1e-6 : foot > 1100 + 1e-6) {
            qWarning() << "the last row ends at" << foot;
            return false;
        }
        return true;
    }
    // A quick upward flick over the middle of the view.
    void flickUp()
    {
        press(now, 900);
        for (int i = 1; i <= 6; ++i)
            move(now + 16, 900 - 60 * i);
        release(now, 540);
    }

private slots:
    void initTestCase()
    {
        Clock::setSource([this] { return now; });
        FrameTicker::instance().setManual(true);
    }
    void cleanupTestCase() { Clock::setSource({}); }
    void init()
    {
        App::setMetrics(640, 1136);
        App::ios = true;
        now = 50'000;
        TestRow::clicks.clear();
        TestRow::made = 0;
        stage = std::make_unique<Stage>(QSize(640, 1136));
        screen = new Node(QStringLiteral("screen"));
        stage->root()->addChild(screen);
    }
    void cleanup()
    {
        settle();
        stage.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App::reset();
    }

    void rowsNamedAndStacked_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QVariantList>("pattern");
        QTest::addColumn<int>("columns");
        QTest::newRow("three rows without data") << 3 << QVariantList() << 1;
        QTest::newRow("five rows of mixed heights") << 5 << heights({50, 120, 80}) << 1;
        QTest::newRow("a row that draws nothing leaves no gap") << 4 << heights({70, 0}) << 1;
        QTest::newRow("200 rows") << 200 << heights({90}) << 1;
        QTest::newRow("20,000 rows of mixed heights") << 20000 << heights({60, 140, 95}) << 1;
        // The rows made first are all short: the first estimate of the end is far too near.
        QTest::newRow("short rows first, tall ones later") << 3000 << skewed() << 1;
        QTest::newRow("rows that draw nothing among long ones") << 2000 << heights({70, 0, 0, 130}) << 1;
        QTest::newRow("three columns, a short last line") << 1000 << heights({60, 80, 100, 40, 50, 120}) << 3;
    }
    void rowsNamedAndStacked()
    {
        QFETCH(int, count);
        QFETCH(QVariantList, pattern);
        QFETCH(int, columns);
        ListLoader *list = add(new ListLoader(100, 36, rowClass<TestRow>(), count, 0, 0, columns));
        list->initialize(0, pattern.isEmpty() ? QVariant() : QVariant(pattern));
        QVERIFY(list->isVisible());
        Node *container = containerOf(list);
        QVERIFY(container);
        QCOMPARE(container->y(), 100.0);

        // Rows come into being down to a little below the view: never all of a long list.
        QVERIFY(TestRow::made >= std::min(count, 10));
        QVERIFY2(TestRow::made <= std::min(count, 60 * columns), qPrintable(QString::number(TestRow::made)));

        // The jump to the end makes the rows near the end only; the last one ends at the view's
        // foot and those above it are the rows that come before it, each on the one above.
        list->scrollListEndPosition();
        if (count > 200)
            QVERIFY2(TestRow::made <= 200 * columns, qPrintable(QString::number(TestRow::made)));
        QVERIFY(checkSeen(list, count, columns, true));

        // Scrolling up from the end a little under a view at a time reaches row 0, at the top.
        ScrollList *scroller = scrollerOf(list);
        for (int i = 0; i < 100000 && container->y() < 100; ++i)
            scroller->listeNewPosition(std::min(100.0, container->y() + 900));
        QCOMPARE(container->y(), 100.0);
        QCOMPARE(TestRow::made, count);
        const QHash<int, ListRow *> rows = rowsOf(list);
        QCOMPARE(int(rows.size()), count);
        double y = 0;
        for (int i = 0; i < count; ++i) {
            ListRow *r = rows.value(i);
            QVERIFY2(r, qPrintable(QString::number(i)));
            QCOMPARE(r->name(), QStringLiteral("menu%1").arg(i));
            const QPointF at = r->mapToItem(container, QPointF());
            QCOMPARE(at.x(), double(i % columns) * 640 / columns);
            QVERIFY2(qFuzzyCompare(1 + at.y(), 1 + y),
                     qPrintable(QStringLiteral("row %1 at %2, not %3").arg(i).arg(at.y()).arg(y)));
            // A line is as tall as the row that closes it.
            if (i % columns == columns - 1)
                y += r->height();
        }
        if (count % columns != 0)
            y += rows.value(count - 1)->height();
        // Now that every row is made, the content's end is exact.
        list->scrollListEndPosition();
        const double contentHeight = std::max(y, 1136.0 - 200);
        QVERIFY(qFuzzyCompare(container->y(), 100 - std::max(0.0, contentHeight - 1000)));
        QVERIFY(checkSeen(list, count, columns, true));
    }

    void scrollingUpFromTheEnd()
    {
        ListLoader *list = makeList(400);
        list->initialize(0, QVariant(skewed()));
        list->scrollListEndPosition();
        Node *container = containerOf(list);
        const double end = container->y();

        // Dragged down from the end, the row under the finger stays under it at every step,
        // while the rows above come in and the estimate of the list's top keeps changing.
        press(now, 300);
        ListRow *held = qobject_cast<ListRow *>(stage->hitTest({320, 300}));
        QVERIFY(held);
        const double heldY = held->mapToScene(QPointF()).y();
        for (int i = 1; i <= 40; ++i) {
            move(now + 8, 300 + 20 * i);
            QCOMPARE(held->mapToScene(QPointF()).y(), heldY + 20 * i);
        }
        QVERIFY(container->y() != end + 800);

        // The throw after it moves what is seen smoothly, never back.
        double last = held->mapToScene(QPointF()).y();
        release(now + 8, 1100);
        for (int i = 0; i < 200 && FrameTicker::instance().listenerCount() > 0; ++i) {
            now += 8;
            FrameTicker::instance().advance();
            const double at = held->mapToScene(QPointF()).y();
            QVERIFY2(at >= last - 1e-6 && at - last < 100, qPrintable(QStringLiteral("%1 -> %2").arg(last).arg(at)));
            last = at;
        }
        QVERIFY(checkSeen(list, 400, 1, false));

        // Flicks down reach the top; the list rests there with row 0 at the view's top.
        for (int i = 0; i < 200 && !(container->y() == 100 && row(list, 0)); ++i) {
            press(now, 200);
            for (int step = 1; step <= 6; ++step)
                move(now + 16, 200 + 60 * step);
            release(now, 560);
            settle();
        }
        QCOMPARE(container->y(), 100.0);
        QCOMPARE(TestRow::made, 400);
        QCOMPARE(stage->hitTest({320, 101})->name(), QStringLiteral("menu0"));
        stage->tap({320, 101});
        QCOMPARE(TestRow::clicks, QStringList{QStringLiteral("menu0")});
        for (int i = 1; i < 400; ++i)
            QCOMPARE(row(list, i)->mapToItem(container, QPointF()).y(),
                     row(list, i - 1)->mapToItem(container, QPointF()).y() + row(list, i - 1)->height());
    }

    void rowsComeIntoViewInPlace()
    {
        ListLoader *list = makeList(20000);
        list->initialize(0, QVariant(heights({80})));
        ScrollList *scroller = scrollerOf(list);
        QVERIFY(scroller);
        // With rows of one height the content's height is known before they are all made.
        QCOMPARE(scroller->scrollListHeight(), 20000 * 80.0);

        for (int i = 0; i < 3; ++i) {
            flickUp();
            settle();
        }
        Node *container = containerOf(list);
        QVERIFY(container->y() < -2000);
        // The row under the finger is the one that the stacking puts there.
        const double contentY = 500 - container->y();
        const int expected = int(contentY / 80);
        Node *hit = stage->hitTest({320, 500});
        QVERIFY(hit);
        QCOMPARE(hit->name(), QStringLiteral("menu%1").arg(expected));
        QCOMPARE(hit->mapToItem(container, QPointF()).y(), expected * 80.0);
        QVERIFY2(TestRow::made < 200, qPrintable(QString::number(TestRow::made)));
        stage->tap({320, 500});
        QCOMPARE(TestRow::clicks, QStringList{hit->name()});

        // Far from the view, rows are neither drawn nor tested for taps.
        QVERIFY(stage->findVisible(QStringLiteral("menu0")) == nullptr);
        scroller->listeyiBasaGetir();
        QVERIFY(stage->findVisible(QStringLiteral("menu0")));
    }

    void tapVersusDrag_data()
    {
        QTest::addColumn<double>("travel");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("still tap") << 0.0 << true;
        QTest::newRow("7 px: still a tap") << 7.0 << true;
        QTest::newRow("8 px: a drag") << 8.0 << false;
        QTest::newRow("40 px up: a drag") << -40.0 << false;
    }
    void tapVersusDrag()
    {
        QFETCH(double, travel);
        QFETCH(bool, clicked);
        ListLoader *list = makeList(5);
        list->initialize(0, QVariant(heights({400})));
        // The finger goes down and up on menu1 (y 500 .. 900 of the stage).
        press(now, 700);
        if (travel != 0)
            move(now + 60, 700 + travel);
        release(now + 60, 700 + travel);
        QCOMPARE(TestRow::clicks, clicked ? QStringList{QStringLiteral("menu1")} : QStringList());
        QCOMPARE(list->scrollListMoving(), !clicked);
    }

    void rowMessages()
    {
        ListLoader *list = makeList(3);
        QStringList heard;
        list->addEventListener(ListRow::DATA, [&](platform::Event &e) {
            heard << static_cast<platform::DataEvent &>(e).data;
        });
        QVERIFY(!list->scrollListMoving());
        list->initialize(0, QVariant(heights({400})));
        TestRow *r = row(list, 1);

        // Texts of the row's own go on to the screen; "click" is the row's business.
        r->say(QStringLiteral("call"));
        r->say(ListRow::CLICK);
        QCOMPARE(heard, QStringList{QStringLiteral("call")});
        QCOMPARE(TestRow::clicks, QStringList{QStringLiteral("menu1")});

        // While the list moves, nothing a row says counts, and nothing is kept for later.
        press(now, 700);
        move(now + 60, 600);
        r->say(QStringLiteral("during the drag"));
        r->say(ListRow::CLICK);
        release(now + 16, 590);
        QVERIFY(list->scrollListMoving());
        r->say(QStringLiteral("during the throw"));
        settle();
        QVERIFY(!list->scrollListMoving());
        r->say(QStringLiteral("after"));
        QCOMPARE(heard, (QStringList{QStringLiteral("call"), QStringLiteral("after")}));
        QCOMPARE(TestRow::clicks, QStringList{QStringLiteral("menu1")});
    }

    void refreshRemeasuresInPlace()
    {
        ListLoader *list = makeList(1);
        list->initialize();
        Node *container = containerOf(list);
        TestRow *r = row(list, 0);
        r->draw(3000);

        // A refresh during the throw after a drag is lost.
        press(now, 500);
        move(now + 60, 450);
        release(now + 16, 450);
        r->say(ListRow::REFRESH);
        settle();
        list->scrollListEndPosition();
        QCOMPARE(container->y(), 100.0);

        // Once still, it re-measures without moving the list; the new end can then be reached.
        list->scrollListStartPosition();
        r->say(ListRow::REFRESH);
        QCOMPARE(container->y(), 100.0);
        list->scrollListEndPosition();
        QCOMPARE(container->y(), 100 - (3000.0 - 1000));
    }

    void refreshFromARowOffScreen()
    {
        ListLoader *list = makeList(100);
        list->initialize();
        list->scrollListEndPosition();
        Node *container = containerOf(list);
        QCOMPARE(container->y(), 100 - (10000.0 - 1000));
        // Row 0 is far above the view now; it grows and says so.
        TestRow *first = row(list, 0);
        QVERIFY(!stage->findVisible(first->name()));
        first->draw(20000);
        first->say(ListRow::REFRESH);
        list->scrollListEndPosition();
        QCOMPARE(container->y(), 100 - (20000.0 - 1000));
    }

    void rebuilds()
    {
        ListLoader *list = makeList(4);
        list->initialize(0, QVariant(heights({300})));
        QPointer<TestRow> old = row(list, 2);
        QCOMPARE(old->height(), 300.0);
        flickUp();
        settle();
        QVERIFY(containerOf(list)->y() < 100);

        // No arguments: same count, same data, back at the top, new rows.
        QStringList heard;
        list->addEventListener(ListRow::DATA, [&](platform::Event &e) {
            heard << static_cast<platform::DataEvent &>(e).data;
        });
        list->initialize();
        QCOMPARE(containerOf(list)->y(), 100.0);
        TestRow *fresh = row(list, 2);
        QVERIFY(fresh && fresh != old);
        QCOMPARE(fresh->height(), 300.0);
        QVERIFY(!row(list, 4));

        // A row of the earlier build is never used again, whatever it still sends.
        QVERIFY(old);
        old->say(ListRow::CLICK);
        old->say(QStringLiteral("late answer"));
        old->say(ListRow::REFRESH);
        QVERIFY(TestRow::clicks.isEmpty());
        QVERIFY(heard.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        // Count 1 without data keeps the data.
        list->initialize(1);
        QCOMPARE(row(list, 0)->height(), 300.0);
        QVERIFY(!row(list, 1));

        // Hiding keeps rows and position; showing again is the screen's setVisible.
        TestRow *kept = row(list, 0);
        list->disposeTemporarily();
        QVERIFY(!list->isVisible());
        QCOMPARE(row(list, 0), kept);
    }

    void emptyAndShortLists_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("restY");
        QTest::newRow("no rows") << 0 << 100.0 << 36.0 << 100.0;
        QTest::newRow("short list, space below smaller") << 2 << 100.0 << 36.0 << 100.0;
        // Top 100, bottom 300: the backing is 200 px taller than the view.
        QTest::newRow("short list, space below larger: scrolls by the difference") << 2 << 100.0 << 300.0 << -100.0;
    }
    void emptyAndShortLists()
    {
        QFETCH(int, count);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, restY);
        ListLoader *list = makeList(count, top, bottom);
        list->initialize();
        QCOMPARE(countRows(list), count);
        // The empty space answers presses, so a drag there still scrolls.
        press(now, 700);
        move(now + 60, 200);
        release(now + 16, 150);
        settle();
        QCOMPARE(containerOf(list)->y(), restY);
    }

    void misuseDoesNotCrash()
    {
        // Before it is in the display tree the list has no container and builds nothing.
        ListLoader loose(100, 36, rowClass<TestRow>(), 3);
        loose.initialize();
        QVERIFY(!loose.scrollListMoving());
        loose.scrollListEndPosition();
        QCOMPARE(TestRow::made, 0);

        // A view of no height, a null row class.
        ListLoader *flat = makeList(50, 600, 600);
        flat->initialize();
        ListLoader *nothing = add(new ListLoader(100, 36, RowFactory(), 10));
        nothing->initialize();
        QCOMPARE(countRows(nothing), 0);
        stage->tap({320, 500});
    }

    void pageListLoader_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("ios");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("page 1: every row") << 120 << 1 << true << 0 << 119;
        QTest::newRow("page 2: from row 50 on") << 120 << 2 << true << 50 << 119;
        QTest::newRow("page 2 without ios: that page only") << 120 << 2 << false << 50 << 99;
        QTest::newRow("page past the end: nothing") << 120 << 4 << true << -1 << -1;
    }
    void pageListLoader()
    {
        QFETCH(int, count);
        QFETCH(int, page);
        QFETCH(bool, ios);
        QFETCH(int, first);
        QFETCH(int, last);
        App::ios = ios;
        auto *list = add(new PageListLoader(100, 36, rowClass<TestRow>(), 1));
        list->initialize(count, page);
        ScrollList *scroller = scrollerOf(list);
        QVERIFY(scroller);
        scroller->listeNewPosition(-1e6);
        const int expected = first < 0 ? 0 : last - first + 1;
        QCOMPARE(countRows(list), expected);
        if (first >= 0) {
            TestRow *top = row(list, first);
            QVERIFY(top);
            QCOMPARE(top->y(), 0.0);
            QVERIFY(!row(list, first - 1));
            QVERIFY(row(list, last));
            QVERIFY(!row(list, last + 1));
        }
        scroller->listeyiBasaGetir();
        QCOMPARE(containerOf(list)->y(), 100.0);

        // New bounds take the scroller away at once; the next build makes a new one.
        list->updateHeight(200, 36);
        QVERIFY(!scrollerOf(list));
        list->initialize();
        QCOMPARE(containerOf(list)->y(), 200.0);
        QVERIFY(scrollerOf(list));
    }
};

QTEST_MAIN(TestListLoader)
#include "tst_listloader.moc"
