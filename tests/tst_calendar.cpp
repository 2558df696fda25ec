// The month grid on its own stage, in both modes: where the days fall, leap years, today,
// the tinted and counted days, the tapped day and what the owner is told.

#include "data/Date_db.h"
#include "data/Takvim_db.h"
#include "objects/Calendar.h"
#include "platform/Clock.h"
#include "settings/App.h"
#include "support/TestStage.h"

#include <QtTest>

namespace {

// Makes one visit by running a record through the app's own parser, so the tests hold what a
// service answer would give. The date and time is the sixth "~" field, and the closing "|" ends
// the record. The result is dereferenced unchecked, so the text must parse.
VisitRecord visit(const QString &when)
{
    return Takvim_db::parseVisitList("1~52001~A~T~C~" + when + "~0~Ad~F~İlçe~~|")->first();
}

// The colour at a point without its alpha byte, so that 0xFFRRGGBB from the image compares equal
// to the 0xRRGGBB constants of Calendar.
quint32 rgbAt(const QImage &img, QPointF p)
{
    return img.pixel(p.toPoint()) & 0xFFFFFF;
}

} // namespace

// Each test puts a Calendar on a fresh stage with the clock held at one day, then paints a month
// or taps a cell. The grid answers in two ways, both checked here: it writes the chosen day to
// Date_db::GOREV_DATE and sends its owner a "data" event. Months are counted from 0 in
// updateMonth(), SELECT_MONTH and GOREV_DATE, so "2017-3-18" is 18 April. Date_db, Takvim_db and
// the clock are static, which is why they are reset on both sides of every test.
class TestCalendar : public QObject {
    Q_OBJECT

    std::unique_ptr<TestStage> stage;
    // Counts the "data" events of grids made by grid(); tests set it back to 0 after building one,
    // so that only what follows is counted.
    int reports = 0;

    // A grid of 60-pixel cells on the stage, listened to as its owner does.
    Calendar *grid(Calendar::Mode mode, double cell = 60)
    {
        auto *c = stage->add(new Calendar(cell, cell, 2, 0, 0, mode));
        c->addEventListener("data", [this](platform::Event &) { ++reports; });
        return c;
    }
    // Finds a day by the text its cell shows, without relying on the grid's own arithmetic. In
    // April 2017 the 1st is in cell 5, so day 5 is found in cell 9 and day 18 in cell 22. Gives -1
    // when the shown month has no such day, which is not a valid index for the callers, so they
    // ask only for days that exist.
    static int cellOfDay(const Calendar *c, int day)
    {
        for (int i = 0; i < Calendar::CELLS; ++i) {
            if (c->dayLabel(i)->text() == QString::number(day))
                return i;
        }
        return -1;
    }
    // Today is 18 April 2017, the app's start-up day; April 2017 is selected.
    static void startedOn18April2017()
    {
        // The source must be in place before Date_db::loader() runs, or the selected month would
        // follow the real date. Noon keeps the day well away from midnight.
        platform::Clock::setSource([] { return QDateTime(QDate(2017, 4, 18), QTime(12, 0)).toMSecsSinceEpoch(); });
        Date_db::loader();
    }

private slots:
    void init()
    {
        Date_db::reset();
        Takvim_db::reset();
        reports = 0;
        // Comes after the resets, which would otherwise wipe the day and month it loads.
        startedOn18April2017();
        stage = std::make_unique<TestStage>();
    }
    void cleanup()
    {
        // The stage goes first, so no grid is left alive while the clock and the data it reads are
        // being reset.
        stage.reset();
        platform::Clock::setSource({});
        Date_db::reset();
        Takvim_db::reset();
    }

    void firstColumn_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("column");
        // Columns run from Monday as 0 to Sunday as 6.
        QTest::newRow("January 2017 starts on a Sunday") << 2017 << 0 << 6;
        QTest::newRow("May 2017 starts on a Monday") << 2017 << 4 << 0;
        QTest::newRow("April 2017 starts on a Saturday") << 2017 << 3 << 5;
        QTest::newRow("March 2000 starts on a Wednesday") << 2000 << 2 << 2;
    }
    void firstColumn()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, column);
        QCOMPARE(Calendar::firstColumn(year, month), column);
        Calendar *c = grid(Calendar::Mode::Not);
        c->updateMonth(year, month);
        // The first row's cell indexes equal the columns, so the 1st stands at the index
        // firstColumn() gave and the cells before it are blank.
        QCOMPARE(c->dayLabel(column)->text(), "1");
        for (int i = 0; i < column; ++i)
            QCOMPARE(c->dayLabel(i)->text(), QString());
    }

    void february_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        QTest::newRow("2000, divisible by 400") << 2000 << 29;
        QTest::newRow("2004, by 4 and not by 100") << 2004 << 29;
        QTest::newRow("1900, by 100 and not by 400") << 1900 << 28;
        QTest::newRow("2001, not by 4") << 2001 << 28;
    }
    void february()
    {
        QFETCH(int, year);
        QFETCH(int, days);
        QCOMPARE(Calendar::daysInMonth(year, 1), days);
        Calendar *c = grid(Calendar::Mode::Takvim);
        c->updateMonth(year, 1);
        const int first = Calendar::firstColumn(year, 1);
        // The last day is in cell first + days - 1 and the next cell is blank. February 2000
        // starts on a Tuesday, column 1, so 29 is in cell 29 and cell 30 is empty; February 1900
        // starts on a Thursday, column 3, so 28 is in cell 30.
        QCOMPARE(c->dayLabel(first + days - 1)->text(), QString::number(days));
        QCOMPARE(c->dayLabel(first + days)->text(), QString());
    }

    void extremes()
    {
        Calendar *c = grid(Calendar::Mode::Takvim);
        // 31 days from a Sunday: cells 6 to 36, the largest index ever used.
        c->updateMonth(2017, 0);
        QCOMPARE(c->dayLabel(6)->text(), "1");
        QCOMPARE(c->dayLabel(36)->text(), "31");
        QCOMPARE(c->dayLabel(37)->text(), QString());
        // 28 days from a Monday: the fifth and sixth rows stay empty.
        c->updateMonth(2021, 1);
        QCOMPARE(c->dayLabel(0)->text(), "1");
        QCOMPARE(c->dayLabel(27)->text(), "28");
        // January, painted just before, had days 23 to 31 in cells 28 to 36, so this also shows
        // that repainting clears old numbers.
        for (int i = 28; i < Calendar::CELLS; ++i)
            QCOMPARE(c->dayLabel(i)->text(), QString());
        // Cells sit on the grid the sizes give: cell 8 is the second row's second column.
        QCOMPARE(c->cell(8)->pos(), QPointF(60, 60));
        // Seven columns of 60; the 2 passed to the constructor does not widen the grid.
        QCOMPARE(c->gridWidth(), 420.0);
    }

    void todayReported_data()
    {
        QTest::addColumn<Calendar::Mode>("mode");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("told");
        QTest::newRow("visits, the month of today") << Calendar::Mode::Takvim << 3 << "2017-3-18" << 1;
        // In this mode the date is still written, but the owner gets no event.
        QTest::newRow("notes, the month of today") << Calendar::Mode::Not << 3 << "2017-3-18" << 0;
        QTest::newRow("visits, another month") << Calendar::Mode::Takvim << 4 << "kept" << 0;
    }
    void todayReported()
    {
        QFETCH(Calendar::Mode, mode);
        QFETCH(int, month);
        QFETCH(QString, chosen);
        QFETCH(int, told);
        Calendar *c = grid(mode);
        // Set after the grid is built, since building it may already choose today. If "kept"
        // survives, the painting below did not touch the date.
        Date_db::GOREV_DATE = "kept";
        reports = 0;
        c->updateMonth(2017, month);
        QCOMPARE(Date_db::GOREV_DATE, chosen);
        QCOMPARE(reports, told);
        // Painted again: told again, once.
        c->updateMonth(2017, month);
        QCOMPARE(reports, 2 * told);
        if (month == 3) {
            const int today = cellOfDay(c, 18);
            QCOMPARE(c->dayLabel(today)->color(), Calendar::TODAY_COLOR);
            QCOMPARE(c->dayLabel(today)->fontSize(), px(30));
            // Painting chooses today without marking it: the fill stays plain and no previous
            // selection is recorded. Only a tap does that.
            QCOMPARE(c->cellFill(today), Calendar::PLAIN_FILL);
            QVERIFY(!c->previousSelection());
        }
    }

    void tapChoosesTheDay()
    {
        Calendar *c = grid(Calendar::Mode::Takvim);
        reports = 0;
        // Cells are named by index, not by day: 5 April is tapped as "9_date_mc".
        QVERIFY(stage->stage().tapNamed(QString::number(cellOfDay(c, 5)) + "_date_mc"));
        QCOMPARE(Date_db::GOREV_DATE, "2017-3-5");
        QCOMPARE(reports, 1);
        QCOMPARE(c->cellFill(cellOfDay(c, 5)), Calendar::SELECTED_FILL);

        // The same day again: told again, still marked.
        QVERIFY(stage->stage().tapNamed(QString::number(cellOfDay(c, 5)) + "_date_mc"));
        QCOMPARE(reports, 2);
        QCOMPARE(c->cellFill(cellOfDay(c, 5)), Calendar::SELECTED_FILL);

        // Today tapped, then another day: today's number stays bold red, its mark goes.
        const int today = cellOfDay(c, 18);
        QVERIFY(stage->stage().tapNamed(QString::number(today) + "_date_mc"));
        // Marking a new day takes the mark off the one before, so one cell at most is marked.
        QCOMPARE(c->cellFill(cellOfDay(c, 5)), Calendar::PLAIN_FILL);
        QVERIFY(stage->stage().tapNamed(QString::number(cellOfDay(c, 20)) + "_date_mc"));
        QCOMPARE(c->cellFill(today), Calendar::PLAIN_FILL);
        QCOMPARE(c->dayLabel(today)->color(), Calendar::TODAY_COLOR);
        QCOMPARE(Date_db::GOREV_DATE, "2017-3-20");
        QCOMPARE(c->dayLabel(cellOfDay(c, 22))->color(), Calendar::WEEKEND_COLOR); // a Saturday
        QCOMPARE(c->dayLabel(cellOfDay(c, 21))->color(), Calendar::WEEKDAY_COLOR);
    }

    void cellWithoutADay()
    {
        Calendar *c = grid(Calendar::Mode::Not);
        // April 2017 starts on a Saturday: cell 0 holds no day.
        Date_db::GOREV_DATE = "2017-3-18";
        reports = 0;
        QVERIFY(stage->stage().tapNamed("0_date_mc"));
        // Cell 41 lies past the end of the month, as 30 April is in cell 34; cell 0 lies before
        // its start. Neither tap may change the date, tell the owner or leave a mark.
        QVERIFY(stage->stage().tapNamed("41_date_mc"));
        QCOMPARE(Date_db::GOREV_DATE, "2017-3-18");
        QCOMPARE(reports, 0);
        QCOMPARE(c->cellFill(0), Calendar::PLAIN_FILL);
        QVERIFY(!c->previousSelection());
    }

    void pagingClearsTheMark()
    {
        Calendar *c = grid(Calendar::Mode::Takvim);
        QVERIFY(stage->stage().tapNamed(QString::number(cellOfDay(c, 5)) + "_date_mc"));
        const int marked = cellOfDay(c, 5);
        c->updateMonth(2017, 4);
        for (int i = 0; i < Calendar::CELLS; ++i)
            QVERIFY2(c->cellFill(i) != Calendar::SELECTED_FILL, qPrintable(QString::number(i)));
        // The index of the last tapped cell outlives the paging although its mark is gone. It is
        // cell 9, which in May holds the 10th, so the next tap has to cope with an index from
        // another month.
        QCOMPARE(c->previousSelection(), marked);
        // updateMonth() got the month as an argument; the selected month is set to match it here,
        // so that the tap below gives a date in May.
        Date_db::SELECT_MONTH = 4;
        QVERIFY(stage->stage().tapNamed(QString::number(cellOfDay(c, 9)) + "_date_mc"));
        QCOMPARE(Date_db::GOREV_DATE, "2017-4-9");
        int selected = 0;
        // Adds 1 for each marked cell; a total of 1 shows that the old index left no second mark.
        for (int i = 0; i < Calendar::CELLS; ++i)
            selected += c->cellFill(i) == Calendar::SELECTED_FILL;
        QCOMPARE(selected, 1);
    }

    void visitsCounted()
    {
        // Filled before the grid is built, because no updateMonth() follows to paint it again.
        Takvim_db::list_ar = {visit("2017-04-12 09:00:00"), visit("2017-04-12 13:00:00"), visit("2016-04-12 16:00:00"),
                              visit("2017-04-03 10:00:00"), visit("2017-05-09 10:00:00")};
        Calendar *c = grid(Calendar::Mode::Takvim);
        const int twelfth = cellOfDay(c, 12);
        QCOMPARE(c->cellFill(twelfth), Calendar::ENTRY_FILL);
        QVERIFY(c->countLabel(twelfth)->isVisible());
        // Visits match on day and month alone: two from 2017 and one from 2016 make 3. The "04" in
        // the records is the month counted from 1, unlike GOREV_DATE.
        QCOMPARE(c->countLabel(twelfth)->text(), "3"); // another year's visit counts too
        QCOMPARE(c->countLabel(cellOfDay(c, 3))->text(), "1");
        QVERIFY(!c->countLabel(cellOfDay(c, 9))->isVisible()); // May's visit
        QCOMPARE(c->cellFill(cellOfDay(c, 9)), Calendar::PLAIN_FILL);

        // The tapped day's mark covers its tint, its count stays; the tint comes back after.
        QVERIFY(stage->stage().tapNamed(QString::number(twelfth) + "_date_mc"));
        QCOMPARE(c->cellFill(twelfth), Calendar::SELECTED_FILL);
        QVERIFY(c->countLabel(twelfth)->isVisible());
        QVERIFY(stage->stage().tapNamed(QString::number(cellOfDay(c, 13)) + "_date_mc"));
        QCOMPARE(c->cellFill(twelfth), Calendar::ENTRY_FILL);
    }

    void notesAndEvents()
    {
        // A note's month is counted from 1, so "2016-4-7" tints 7 April, while the same text in
        // GOREV_DATE would mean May. The year is not compared here either.
        Takvim_db::not_ar = {{0, "not", "2016-4-7"}};
        // The event's date is the fifth field, in words with a Turkish month name, and is read
        // despite the leading space and the zero in "09".
        Takvim_db::event_ar = Takvim_db::parseEvents("1~x~Panel~y~ 09 Nisan 2017|2~x~Kurs~y~ 9 Mart 2017|");
        Calendar *c = grid(Calendar::Mode::Not);
        QCOMPARE(c->cellFill(cellOfDay(c, 7)), Calendar::ENTRY_FILL);
        QCOMPARE(c->cellFill(cellOfDay(c, 9)), Calendar::ENTRY_FILL);
        QCOMPARE(c->cellFill(cellOfDay(c, 8)), Calendar::PLAIN_FILL);
        // A notes grid has no count labels at all, so this is null and not merely hidden.
        QVERIFY(!c->countLabel(0));
    }

    void shots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void shots()
    {
        QFETCH(QSize, size);
        // Dropped before the new one is made; with the assignment alone, the new stage would be
        // built while the old one was still alive.
        stage.reset();
        stage = std::make_unique<TestStage>(size);
        Takvim_db::list_ar = {visit("2017-04-12 09:00:00"), visit("2017-04-12 13:00:00")};
        Takvim_db::not_ar = {{0, "not", "2017-4-25"}};
        const double cell = size.width() / 7.0;
        auto *visits = stage->add(new Calendar(cell, cell, 2, 0, px(60), Calendar::Mode::Takvim));
        Calendar::drawWeekdays(visits, 0, px(10), cell, px(24));
        // Tapped before the second grid is added: both grids name their cells alike, so
        // "9_date_mc" would then no longer be unique.
        QVERIFY(stage->stage().tapNamed(QString::number(cellOfDay(visits, 5)) + "_date_mc"));
        auto *notes = stage->add(new Calendar(cell / 2, cell / 2, 2, 0, 0, Calendar::Mode::Not));
        // Below the first grid: its top offset, its six rows of cells and a gap.
        notes->setY(px(60) + 6 * cell + px(20));
        stage->savePng(QString("calendar-%1x%2").arg(size.width()).arg(size.height()));

        const QImage img = stage->stage().grabImage();
        auto centre = [](Calendar *c, int i) {
            // The point is centred across the cell but only 4 below its top edge, to land on the
            // fill and not on the number. The cell's position is relative to its grid, so it is
            // mapped to the scene before the pixel is read.
            return c->mapToScene(c->cell(i)->pos() + QPointF(c->cell(i)->boundingRect().width() / 2, 4));
        };
        QCOMPARE(rgbAt(img, centre(visits, cellOfDay(visits, 12))), Calendar::ENTRY_FILL);
        QCOMPARE(rgbAt(img, centre(visits, cellOfDay(visits, 5))), Calendar::SELECTED_FILL);
        QCOMPARE(rgbAt(img, centre(visits, cellOfDay(visits, 6))), Calendar::PLAIN_FILL);
        QCOMPARE(rgbAt(img, centre(notes, cellOfDay(notes, 25))), Calendar::ENTRY_FILL);
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
