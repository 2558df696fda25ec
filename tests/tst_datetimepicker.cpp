// The date and time picker: the desktop dialog over the stage answered by taps and keys (the
// chosen day or time, a cancel, days before the earliest, the back key through the shell), and
// the recording double the other tests answer.

#include "support/AppHarness.h"
#include "support/TestStage.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/DialogDateTimePicker.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

using Mode = platform::PickerRequest::Mode;

namespace {

// The 27 seconds are there on purpose: a time request without a preset must come back as 9:41:00,
// which shows that the picker drops the seconds. Its date, 10 March 2026, is also the "today" that
// the date rows expect when no preset is given.
const QDateTime kNow(QDate(2026, 3, 10), QTime(9, 41, 27));

// A null preset stands for today and a null earliest for no lower limit. The cancel text is a
// parameter because a null one makes a dialog without a cancel button, which showsTheCallersLabels
// relies on.
platform::PickerRequest dateRequest(QDate preset, QDate earliest = {}, QString cancel = QStringLiteral("Vazgeç"))
{
    platform::PickerRequest r;
    r.mode = Mode::Date;
    r.date = preset;
    r.earliest = earliest;
    r.title = QStringLiteral("Tarih Seçiniz");
    r.acceptLabel = QStringLiteral("Tamam");
    r.cancelLabel = std::move(cancel);
    return r;
}

// Leaves the date and the earliest day at their defaults, as they have no part in time mode. An
// invalid preset asks for the current time of the test clock.
platform::PickerRequest timeRequest(QTime preset)
{
    platform::PickerRequest r;
    r.mode = Mode::Time;
    r.time = preset;
    r.title = QStringLiteral("Saat Seçiniz");
    r.acceptLabel = QStringLiteral("Seç");
    r.cancelLabel = QStringLiteral("İptal");
    return r;
}

// What a picker reported, in order.
struct Answers {
    // Lists rather than single values, so that a choice reported twice fails the comparison with a
    // one-element list.
    QList<QDate> dates;
    QList<QTime> times;
    int closed = 0;
    // One shared log for the three signals; the separate lists could not show that the choice
    // comes before "closed".
    QStringList order;

    // The picker is the context object, so the connections last as long as it does. The lambdas
    // write through this, so an Answers has to stay where it was built; it is made before open()
    // so that no signal is lost.
    explicit Answers(platform::DateTimePicker *picker)
    {
        QObject::connect(picker, &platform::DateTimePicker::dateChosen, picker, [this](const QDate &d) {
            dates.append(d);
            order.append(QStringLiteral("date"));
        });
        QObject::connect(picker, &platform::DateTimePicker::timeChosen, picker, [this](const QTime &t) {
            times.append(t);
            order.append(QStringLiteral("time"));
        });
        QObject::connect(picker, &platform::DateTimePicker::closed, picker, [this] {
            ++closed;
            order.append(QStringLiteral("closed"));
        });
    }
};

// The calendar's cell of a day of the month it shows, in the view's viewport; null when none.
QRect dayCell(QCalendarWidget *calendar, int day)
{
    auto *view = calendar->findChild<QTableView *>();
    if (!view)
        return {};
    QAbstractItemModel *model = view->model();
    // The grid also holds the end of the month before and the start of the next one, so a number
    // alone is ambiguous. The flag turns on at the first "1" and off at the second. March 2026
    // begins on a Sunday: with weeks from Monday, the first row reads 23 to 28 February and then 1
    // March, and those February cells are passed over.
    bool inMonth = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            bool number = false;
            const int shown = index.data().toString().toInt(&number);
            if (!number)
                continue;
            if (shown == 1)
                inMonth = !inMonth;
            if (inMonth && shown == day)
                return view->visualRect(index);
        }
    }
    // Reached for a day the month does not have. The caller checks the rectangle for emptiness
    // before it measures any pixels.
    return {};
}

// The darkest grey of a picture's rectangle.
int darkest(const QImage &img, const QRect &r)
{
    // Starts at white, so an empty rectangle gives 255. The loops run up to and including bottom()
    // and right(), because QRect counts its last row and column as inside.
    int dark = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark = std::min(dark, qGray(img.pixel(x, y)));
    return dark;
}

// Taps the calendar's cell of a day of the month it shows.
bool tapDay(QCalendarWidget *calendar, int day)
{
    auto *view = calendar->findChild<QTableView *>();
    if (!view)
        return false;
    QAbstractItemModel *model = view->model();
    // The same walk as in dayCell: the flag keeps a day of the neighbouring months from being
    // tapped in place of the one meant.
    bool inMonth = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            bool number = false;
            const int shown = index.data().toString().toInt(&number);
            if (!number)
                continue;
            if (shown == 1)
                inMonth = !inMonth; // the next month's 1st ends the month
            if (inMonth && shown == day) {
                // visualRect() gives viewport coordinates, so the click goes to the viewport and
                // not to the view, whose own origin may differ by its frame or headers.
                const QPoint at = view->visualRect(index).center();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                // True means that the cell was found and clicked, not that the calendar took the
                // day. The row that taps 5 March with 12 March as the earliest depends on this:
                // the tap succeeds and the choice stays on the 15th.
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Qt Test runs init and cleanup round each data row, so every row starts with a fresh stage, a
// fresh picker and the fixed clock. Most tests open a request, drive the real widgets of the panel
// and then compare what Answers logged.
class TestDateTimePicker : public QObject {
    Q_OBJECT

    std::unique_ptr<TestStage> m_stage;
    // Declared after the stage so that it is destroyed first. Wherever a test replaces both, it
    // keeps the same order: picker away, stage away, new stage, new picker.
    std::unique_ptr<platform::DialogDateTimePicker> m_picker;

    // Null once the picker has closed, and another panel after each opening, so the tests ask for
    // it again instead of holding on to the pointer.
    platform::DateTimePickerPanel *panel() const { return m_picker->panel(); }

private slots:
    void init()
    {
        // Set before anything is built, so whatever reads the clock from here on sees the fixed
        // time.
        platform::Clock::setSource([] { return kNow.toMSecsSinceEpoch(); });
        m_stage = std::make_unique<TestStage>();
        m_picker = std::make_unique<platform::DialogDateTimePicker>();
    }
    void cleanup()
    {
        m_picker.reset();
        m_stage.reset();
        // Closed panels are removed through deferred deletion, which does not run by itself
        // between test functions. Sending those events here keeps a panel from living on into the
        // next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::Clock::setSource({});
        // The shared instance is static and outlives this object; without the reset, the picker
        // installed by backKeyInTheDialogCancels would still be there for the next test.
        platform::DateTimePicker::setInstance(nullptr);
    }

    void theDefaultPickerIsTheDialog()
    {
        platform::DateTimePicker::setInstance(nullptr);
        // With no instance set, instance() has to come up with one itself; the cast gives null,
        // and the test fails, for any other kind of picker.
        QVERIFY(qobject_cast<platform::DialogDateTimePicker *>(platform::DateTimePicker::instance()));
    }

    void chooseDate_data()
    {
        QTest::addColumn<QDate>("preset");
        QTest::addColumn<QDate>("earliest");
        QTest::addColumn<int>("tap");      // day of the shown month to tap first, 0 none
        QTest::addColumn<QString>("keys"); // "left" presses the left arrow in the calendar
        QTest::addColumn<QDate>("chosen");
        const QDate d15(2026, 3, 15);
        QTest::newRow("preset accepted") << d15 << QDate() << 0 << "" << d15;
        QTest::newRow("no preset: today") << QDate() << QDate() << 0 << "" << kNow.date();
        QTest::newRow("a tapped day") << d15 << QDate() << 22 << "" << QDate(2026, 3, 22);
        QTest::newRow("a tapped day after the earliest") << d15 << QDate(2026, 3, 12) << 20 << "" << QDate(2026, 3, 20);
        // 5 March lies before the earliest day, the 12th, so the tap must leave the preset, the
        // 15th, selected.
        QTest::newRow("a day before the earliest is not taken") << d15 << QDate(2026, 3, 12) << 5 << "" << d15;
        // Starts on the earliest day itself, where one step to the left would give the 11th. This
        // covers the keyboard, a different way in than the taps.
        QTest::newRow("no stepping before the earliest") << QDate(2026, 3, 12) << QDate(2026, 3, 12) << 0 << "left"
                                                         << QDate(2026, 3, 12);
        QTest::newRow("a preset before the earliest shows the earliest")
            << QDate(2026, 3, 1) << QDate(2026, 3, 12) << 0 << "" << QDate(2026, 3, 12);
        // The boundary case: the earliest day is allowed, while the 9th, just one day before it,
        // is not.
        QTest::newRow("earliest today, preset today") << kNow.date() << kNow.date() << 9 << "" << kNow.date();
    }
    void chooseDate()
    {
        QFETCH(QDate, preset);
        QFETCH(QDate, earliest);
        QFETCH(int, tap);
        QFETCH(QString, keys);
        QFETCH(QDate, chosen);
        Answers answers(m_picker.get());
        m_picker->open(dateRequest(preset, earliest));
        QVERIFY(m_picker->isOpen());
        QCalendarWidget *calendar = panel()->calendar();
        // The panel holds just the editor of its mode, so the other accessor has to give null.
        QVERIFY(calendar && !panel()->timeEdit());
        if (tap)
            QVERIFY(tapDay(calendar, tap));
        // The key goes to the table inside the calendar, since that is the widget which handles
        // the arrows.
        if (keys == "left")
            QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Left);
        QTest::mouseClick(panel()->acceptButton(), Qt::LeftButton);
        QCOMPARE(answers.dates, QList<QDate>{chosen});
        QCOMPARE(answers.order, (QStringList{"date", "closed"}));
        QVERIFY(!m_picker->isOpen());
        // Checked with no event loop run in between: the picker lets go of its panel at once, even
        // though the widget itself is deleted later.
        QVERIFY(!m_picker->panel());
    }

    void chooseTime_data()
    {
        QTest::addColumn<QTime>("preset");
        QTest::addColumn<QTime>("set");  // set in the field before accepting, if valid
        QTest::addColumn<QStringList>("steps");  // step buttons tapped before accepting
        QTest::addColumn<QTime>("chosen");
        QTest::newRow("preset accepted") << QTime(8, 5) << QTime() << QStringList() << QTime(8, 5);
        QTest::newRow("no preset: now, to the minute") << QTime() << QTime() << QStringList() << QTime(9, 41);
        QTest::newRow("a time set") << QTime(8, 5) << QTime(17, 30) << QStringList() << QTime(17, 30);
        // Two steps from 23:05 pass through 0:05 to 1:05, so the hour wraps and the minutes are
        // left alone.
        QTest::newRow("hours stepped up past midnight")
            << QTime(23, 5) << QTime() << QStringList{"hour_up", "hour_up"} << QTime(1, 5);
        QTest::newRow("hours stepped down") << QTime(0, 5) << QTime() << QStringList{"hour_down"} << QTime(23, 5);
        // The minutes go round on their own wheel: the hour stays.
        QTest::newRow("minutes down past the hour") << QTime(8, 0) << QTime() << QStringList{"minute_down"}
                                                    << QTime(8, 59);
        // From 8:59 the first step gives 8:00 and the second 8:01; with a carry into the hour it
        // would end at 9:01.
        QTest::newRow("minutes up past the hour") << QTime(8, 59) << QTime() << QStringList{"minute_up", "minute_up"}
                                                  << QTime(8, 1);
    }
    void chooseTime()
    {
        QFETCH(QTime, preset);
        QFETCH(QTime, set);
        QFETCH(QStringList, steps);
        QFETCH(QTime, chosen);
        Answers answers(m_picker.get());
        m_picker->open(timeRequest(preset));
        QTimeEdit *field = panel()->timeEdit();
        QVERIFY(field && !panel()->calendar());
        // An invalid time in the column means that the field is left as the picker filled it.
        if (set.isValid())
            field->setTime(set);
        for (const QString &step : steps) {
            QAbstractButton *b = panel()->stepButton(step);
            // Names the step in the failure message, as a row may tap several buttons. A hidden
            // button would take the click in the test although no finger could reach it.
            QVERIFY2(b && b->isVisible(), qPrintable(step));
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QTest::mouseClick(panel()->acceptButton(), Qt::LeftButton);
        QCOMPARE(answers.times, QList<QTime>{chosen});
        QCOMPARE(answers.order, (QStringList{"time", "closed"}));
        QVERIFY(answers.dates.isEmpty());
    }

    void cancelButtonClosesWithoutAChoice_data()
    {
        QTest::addColumn<bool>("dateMode");
        QTest::newRow("date") << true;
        QTest::newRow("time") << false;
    }
    void cancelButtonClosesWithoutAChoice()
    {
        QFETCH(bool, dateMode);
        Answers answers(m_picker.get());
        m_picker->open(dateMode ? dateRequest(QDate(2026, 3, 15)) : timeRequest(QTime(8, 5)));
        QTest::mouseClick(panel()->cancelButton(), Qt::LeftButton);
        QCOMPARE(answers.order, QStringList{"closed"});
        QVERIFY(!m_picker->isOpen());
        // The panel is still a child of the viewport until its deferred deletion runs, so the
        // events are sent before looking for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_stage->stage().viewport()->findChild<platform::DateTimePickerPanel *>());
    }

    void showsTheCallersLabels()
    {
        m_picker->open(dateRequest(QDate(2026, 3, 15)));
        QCOMPARE(panel()->titleLabel()->text(), "Tarih Seçiniz");
        QCOMPARE(panel()->acceptButton()->text(), "Tamam");
        QCOMPARE(panel()->cancelButton()->text(), "Vazgeç");
        QVERIFY(panel()->cancelButton()->isVisible());
        // Turkish month names, weeks from Monday.
        QCOMPARE(panel()->calendar()->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(panel()->calendar()->locale().monthName(3), "Mart");

        // Opened over the dialog that is still showing, so the first is replaced. A null cancel
        // text must leave out the button altogether, not show an empty one.
        m_picker->open(dateRequest(QDate(2026, 3, 15), {}, QString()));
        QVERIFY(!panel()->cancelButton());
        QVERIFY(panel()->acceptButton()->isVisible());
    }

    // Screenshots at both sizes: the stage dimmed round a white card that fits on it.
    void looks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dateMode");
        QTest::newRow("date 540x960") << QSize(540, 960) << true;
        QTest::newRow("time 540x960") << QSize(540, 960) << false;
        QTest::newRow("date 1080x1920") << QSize(1080, 1920) << true;
        QTest::newRow("time 1080x1920") << QSize(1080, 1920) << false;
    }
    void looks()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dateMode);
        // The picker goes before the stage it is shown on, and the new one is made after the stage
        // of the size under test.
        m_picker.reset();
        m_stage = std::make_unique<TestStage>(size);
        m_picker = std::make_unique<platform::DialogDateTimePicker>();
        m_picker->open(dateMode ? dateRequest(QDate(2026, 3, 15)) : timeRequest(QTime(8, 5)));
        const QString name = QStringLiteral("%1picker-%2x%3").arg(dateMode ? "date" : "time").arg(size.width()).arg(size.height());
        m_stage->savePng(name);
        const QImage shot = m_stage->stage().grabImage();
        const QRect card = panel()->findChild<QWidget *>(QStringLiteral("card"))->geometry();
        QVERIFY(QRect(QPoint(), size).contains(card));
        // A corner pixel beside the card: plain white would give 255, so a value below 200 proves
        // that the dimming reaches the edge of the stage.
        QVERIFY(qGray(shot.pixel(2, 2)) < 200);
        // A twentieth of the width in from the left, at half height: a spot near the edge of the
        // card where its plain background is expected.
        const QPoint inside = card.topLeft() + QPoint(card.width() / 20, card.height() / 2);
        QCOMPARE(QColor(shot.pixel(inside)), QColor(Qt::white));
    }

    // Every button of the picker is a tap target of at least 88 design pixels a side at both
    // sizes, the month's arrows are the app's chevrons in its ink, and the month's name carries
    // no menu arrow.
    void controlsScaleWithTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dateMode");
        QTest::newRow("date 540x960") << QSize(540, 960) << true;
        QTest::newRow("time 540x960") << QSize(540, 960) << false;
        QTest::newRow("date 1080x1920") << QSize(1080, 1920) << true;
        QTest::newRow("time 1080x1920") << QSize(1080, 1920) << false;
    }
    void controlsScaleWithTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dateMode);
        m_picker.reset();
        m_stage = std::make_unique<TestStage>(size);
        m_picker = std::make_unique<platform::DialogDateTimePicker>();
        m_picker->open(dateMode ? dateRequest(QDate(2026, 3, 15)) : timeRequest(QTime(8, 5)));
        // The smaller of the two scales counts. At 540x960 these are 0.84375 and about 0.845, so
        // the side is 74.25 and tapSide() rounds it up to 75; at 1080x1920 it is 148.5 and 149.
        const double side = 88 * std::min(size.width() / 640.0, size.height() / 1136.0);
        QCOMPARE(panel()->tapSide(), int(std::ceil(side)));
        int buttons = 0;
        for (QAbstractButton *b : panel()->findChildren<QAbstractButton *>()) {
            // The calendar may own buttons that are not on show; those are no tap targets and
            // would spoil the count of six.
            if (!b->isVisible())
                continue;
            ++buttons;
            QVERIFY2(b->width() >= side && b->height() >= side,
                     qPrintable(QStringLiteral("%1 %2x%3").arg(b->objectName()).arg(b->width()).arg(b->height())));
        }
        // Accept, cancel and the four steps or the two arrows with the month and the year.
        QCOMPARE(buttons, 6);
        if (!dateMode)
            return;
        // The picture is taken of the panel, so each button's place is mapped to panel coordinates
        // before its pixels are read.
        const QImage shot = panel()->grab().toImage();
        for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
            auto *b = panel()->calendar()->findChild<QToolButton *>(QLatin1String(name));
            QVERIFY(b);
            const QRect r(b->mapTo(panel(), QPoint()), b->size());
            // The ink count proves that an arrow is drawn at all, and the green count that it has
            // no tint: a single pixel whose green exceeds its red by more than 40 fails the test.
            int ink = 0, green = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    ink += qGray(c.rgb()) < 0x60 ? 1 : 0;
                    green += c.green() > c.red() + 40 ? 1 : 0;
                }
            }
            QVERIFY2(ink > 10 && green == 0, name);
        }
        // The month's name alone: its ink no wider nor taller than the text.
        auto *month = panel()->calendar()->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        const QRect r(month->mapTo(panel(), QPoint()), month->size());
        // Uniting one-pixel rectangles grows this into the bounding box of all dark pixels. A menu
        // arrow beside the name would make the box wider than the text's advance, for which two
        // pixels of slack are allowed.
        QRect ink;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 0x90)
                    ink |= QRect(x, y, 1, 1);
        const QFontMetrics fm(month->font());
        QVERIFY2(!ink.isEmpty() && ink.width() <= fm.horizontalAdvance(month->text()) + 2 && ink.height() <= fm.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(ink.width()).arg(ink.height())));
    }

    // Weekdays in ink, weekends in the app's grey, days before the earliest lighter still.
    void dayColours_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("low");  // the darkest pixel of the cell lies between these
        QTest::addColumn<int>("high");
        QTest::newRow("a weekday") << 16 << 0 << 0x60;
        // Equal channels give their own value as grey, so 0xA2 is 162 and the darkest pixel has to
        // lie between 154 and 170.
        QTest::newRow("a Saturday") << 14 << qGray(0xA2A2A2) - 8 << qGray(0xA2A2A2) + 8;
        // The upper limit stays below white, so a cell in which no number was drawn fails as well.
        QTest::newRow("a weekday before the earliest") << 10 << qGray(0xC0C0C0) << 0xF0;
        QTest::newRow("a Sunday before the earliest") << 8 << qGray(0xC0C0C0) << 0xF0;
    }
    void dayColours()
    {
        QFETCH(int, day);
        QFETCH(int, low);
        QFETCH(int, high);
        // The 18th is selected because it is none of the tested days, so the look of the selection
        // does not mix with the colours measured.
        m_picker->open(dateRequest(QDate(2026, 3, 18), QDate(2026, 3, 12)));
        QCalendarWidget *calendar = panel()->calendar();
        auto *view = calendar->findChild<QTableView *>();
        const QRect cell = dayCell(calendar, day);
        QVERIFY(!cell.isEmpty());
        const QImage shot = view->viewport()->grab().toImage();
        // Two pixels are cut off each side, so that the border of the cell and its neighbours do
        // not count.
        const int dark = ::darkest(shot, cell.adjusted(2, 2, -2, -2));
        QVERIFY2(dark >= low && dark <= high, qPrintable(QString::number(dark, 16)));
    }

    void tapsBesideTheCardReachNothingBelow()
    {
        int below = 0;
        // Listens at the root of the stage, where a touch that got past the panel would arrive.
        // The tap at (5, 5) must neither reach it nor close the picker.
        m_stage->root()->addEventListener(platform::TouchEvent::BEGIN, [&](platform::Event &) { ++below; });
        Answers answers(m_picker.get());
        m_picker->open(dateRequest(QDate(2026, 3, 15)));
        QTest::mouseClick(panel(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(below, 0);
        QVERIFY(m_picker->isOpen());
        QVERIFY(answers.order.isEmpty());
    }

    void aSecondOpeningCancelsTheFirst()
    {
        Answers answers(m_picker.get());
        m_picker->open(dateRequest(QDate(2026, 3, 15)));
        m_picker->open(timeRequest(QTime(8, 5)));
        // Just one "closed", that of the date request: the time request is open by now and has
        // reported nothing.
        QCOMPARE(answers.order, QStringList{"closed"});
        QVERIFY(panel()->timeEdit());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_stage->stage().viewport()->findChildren<platform::DateTimePickerPanel *>().size(), 1);
    }

    void withoutAStageItClosesAtOnce()
    {
        m_stage.reset();
        Answers answers(m_picker.get());
        m_picker->open(dateRequest(QDate(2026, 3, 15)));
        QVERIFY(!m_picker->isOpen());
        // isOpen() is already false here, but the signal may arrive through the event loop, so
        // this comparison waits for it.
        QTRY_COMPARE(answers.order, QStringList{"closed"});
    }

    // The back key reaches the shell from inside the dialog: it cancels the picker and does
    // nothing else to the screen below.
    void backKeyInTheDialogCancels_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("back") << int(Qt::Key_Back);
        QTest::newRow("escape") << int(Qt::Key_Escape);
    }
    void backKeyInTheDialogCancels()
    {
        QFETCH(int, key);
        // The harness brings a stage of its own, so the ones from init are taken away first.
        m_picker.reset();
        m_stage.reset();
        // Declared before the harness, so the service outlives the app that talks to it.
        ServiceFixture fx;
        QVERIFY(fx.start());
        AppHarness app;
        app.boot();
        QCOMPARE(app.shownScreens(), QStringList{"Login"});
        platform::DateTimePicker::setInstance(std::make_unique<platform::DialogDateTimePicker>());
        auto *picker = qobject_cast<platform::DialogDateTimePicker *>(platform::DateTimePicker::instance());
        Answers answers(picker);
        picker->open(dateRequest(QDate(2026, 3, 15)));
        // Sent to the widget deep inside the dialog, so the key has to travel up from there. The
        // login screen must still be showing afterwards, which means that one press was not
        // handled twice.
        QTest::keyClick(picker->panel()->calendar()->findChild<QTableView *>(), Qt::Key(key));
        QCOMPARE(answers.order, QStringList{"closed"});
        QVERIFY(!picker->isOpen());
        QCOMPARE(app.shownScreens(), QStringList{"Login"});

        picker->open(timeRequest(QTime(8, 5)));
        QTest::keyClick(picker->panel()->timeEdit(), Qt::Key(key));
        // The log runs on from the date request, hence two entries; the second one comes from the
        // time request.
        QCOMPARE(answers.order, (QStringList{"closed", "closed"}));
        QVERIFY(answers.times.isEmpty() && answers.dates.isEmpty());
    }

    void recordingDoubleRecordsAndAnswers()
    {
        platform::RecordingDateTimePicker picker;
        Answers answers(&picker);
        picker.open(dateRequest(QDate(2026, 3, 15), QDate(2026, 3, 12)));
        QCOMPARE(picker.requests().size(), 1);
        // A reference into the picker's list, read in full before the second open() adds another
        // request to it.
        const platform::PickerRequest &r = picker.requests().first();
        QCOMPARE(r.mode, Mode::Date);
        QCOMPARE(r.date, QDate(2026, 3, 15));
        QCOMPARE(r.earliest, QDate(2026, 3, 12));
        QCOMPARE(r.title, "Tarih Seçiniz");
        QCOMPARE(r.acceptLabel, "Tamam");
        QCOMPARE(r.cancelLabel, "Vazgeç");
        // The recording picker applies the same limits as the dialog: a day before the earliest
        // and an answer of the wrong mode are refused, and the request stays open.
        QVERIFY(!picker.chooseDate(QDate(2026, 3, 11)));
        QVERIFY(!picker.chooseTime(QTime(8, 0)));
        QVERIFY(picker.isOpen() && answers.order.isEmpty());
        QVERIFY(picker.chooseDate(QDate(2026, 3, 12)));
        QCOMPARE(answers.order, (QStringList{"date", "closed"}));
        // Refused because the request was answered by the call before; a closed picker takes no
        // further choice.
        QVERIFY(!picker.chooseDate(QDate(2026, 3, 13)));

        picker.open(timeRequest(QTime(8, 5)));
        QCOMPARE(picker.requests().last().mode, Mode::Time);
        QCOMPARE(picker.requests().last().time, QTime(8, 5));
        picker.cancel();
        QCOMPARE(answers.order, (QStringList{"date", "closed", "closed"}));
        QVERIFY(!picker.chooseTime(QTime(9, 0)));
    }
};

QTEST_MAIN(TestDateTimePicker)
#include "tst_datetimepicker.moc"
