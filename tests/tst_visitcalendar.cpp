// The visit calendar end to end against the stand-in service: the list and grid modes, month
// paging across the year's ends, the chosen day's summary, the landscape side list, the
// members handed to the profile, reloads, and pictures at two sizes and in landscape.

#include "support/AppHarness.h"
#include "support/Pixels.h"
#include "data/Bugun_db.h"
#include "data/Date_db.h"
#include "data/Profile_db.h"
#include "data/Takvim_db.h"
#include "data/Yerler_db.h"
#include "platform/BusyDialog.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "component/ScrollList.h"
#include "screens/Takvim.h"
#include "settings/App.h"

#include <QDateTime>
#include <QtTest>

namespace {

// Tuesday, 18 April 2017.
const qint64 kNow = QDateTime(QDate(2017, 4, 18), QTime(12, 0)).toMSecsSinceEpoch();

// Builds one answer row of twelve fields joined by "~" and closed by "|". The phone, address and
// firm are derived from the member number, so a test can foretell them: member 52001 gets
// 053352001, "Cad. 52001" and "Firma 52001".
QString visit(const QString &id, const QString &member, const QString &name, const QString &when, const QString &durum,
              const QString &lat = QString())
{
    // The longitude is left empty together with the latitude, so a row has both coordinates or
    // neither. The fixed 2017-04-10 is the fifth field, which listModeAndProfile() expects back as
    // LAST_VISIT.
    return QStringList{id, member, name, "0533" + member, "2017-04-10", when, durum, "Cad. " + member, "Firma " + member,
                       "Kadıköy", lat, lat.isEmpty() ? "" : "29.03"}
               .join('~') +
           '|';
}

// April 2017: two visits on the 18th, one of them done, and one on the 20th of another year.
const QString kApril = visit("31", "52001", "Ahmet Kara", "2017-04-18 10:00:00", "3", "40.99") +
                       visit("32", "52002", "Fatma Çelik", "2017-04-18 14:30:00", "1") +
                       visit("33", "52003", "Mustafa Şen", "2016-04-20 09:00:00", "0");

} // namespace

class TestVisitCalendar : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceFixture> fx;
    // Declared after fx, so that even without cleanup() the app would be destroyed before the
    // service it talks to.
    std::unique_ptr<AppHarness> app;
    // Answer text by the "term" of the request, which is the month counted from one: "4" is April.
    // A month without an entry gives an empty text, which means no visits.
    QHash<QString, QString> byTerm;

    // Looks the screen up again at each call instead of keeping a pointer. The result is null if
    // there is no such screen.
    Takvim *takvim() const { return qobject_cast<Takvim *>(app->screen("Takvim")); }
    QString text(const QString &name) const
    {
        auto *label = qobject_cast<platform::Label *>(app->stage().findVisible(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    bool busy() const
    {
        // Loading shows in two ways, as the Loader screen or as the busy dialog; waiting for one
        // alone could end too early. The dialog may not exist yet, hence the null check.
        platform::BusyDialog *dialog = platform::BusyDialog::instance();
        return app->screen("Loader")->isVisible() || (dialog && dialog->isShowing());
    }
    // Counts from the start of the test, the request made by boot() included. Tests therefore note
    // the count before an action and compare the difference.
    int sent() const { return int(fx->requests("get-visit-list").size()); }
    // The cell of a day of the shown month.
    QString cellOf(int day) const
    {
        // Follows the month on display, so the same day names another cell after paging. Months
        // count from zero here, and day 20 lies 19 cells after the first column of its month.
        const Calendar *grid = takvim()->grid();
        return QString::number(Calendar::firstColumn(grid->shownYear(), grid->shownMonth()) + day - 1) + "_date_mc";
    }

    // Starts the app signed in and returns when the home screen is up and idle. The request for
    // visits made during the start is awaited here, so that it cannot be counted as a load of the
    // calendar later.
    void boot(QSize size = QSize(540, 960))
    {
        app = std::make_unique<AppHarness>(size);
        // Has to be stored before app->boot(), because the start is expected to lead straight to
        // AnaSayfa.
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        QVERIFY(fx->waitForRequests("get-visit-list"));
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
    }
    // Opens the screen and waits for the given number of loads.
    void open(int loads)
    {
        // Callers pass 1 when the month has visits and 2 when it is empty in list mode, where the
        // calendar asks once more. The count is taken before the event is raised, so a request
        // sent at once is not missed.
        const int before = sent();
        app->raise("MenuTakvimStart");
        QVERIFY(fx->waitForRequests("get-visit-list", before + loads));
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
        QTest::qWait(30);
    }
    // For buttons whose tap leads to a request: paging and the switch between list and grid. It
    // waits for the request and a short moment more, not for the answer to be shown, so tests that
    // need the visits wait for the summary text afterwards.
    void tapAndLoad(const QString &name)
    {
        const int before = sent();
        QVERIFY2(app->stage().tapNamed(name), qPrintable(name));
        QVERIFY(fx->waitForRequests("get-visit-list", before + 1));
        QTest::qWait(30);
    }

private slots:
    // Runs before every test and every data row, so each starts with a new service log and the
    // April answer alone.
    void init()
    {
        // Fixed before the app starts, so that everything reading the clock sees 18 April 2017 as
        // today.
        platform::Clock::setSource([] { return kNow; });
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        byTerm = {{"4", kApril}};
        // The handler keeps a pointer to the member, not a copy. A test can change byTerm while
        // the app runs, and the next request gets the new answer.
        auto *terms = &byTerm;
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, "get-visit-list",
                                     [terms](const ActionRequest &r) { return terms->value(r.value("term")); });
    }
    void cleanup()
    {
        // The app goes first, while its service still exists. The clock source is then removed, so
        // the fixed day does not reach past this test.
        app.reset();
        fx.reset();
        platform::Clock::setSource({});
    }

    // A month without visits: the list load finds none and the calendar follows, after a
    // second, identical request.
    void emptyMonthOpensTheGrid()
    {
        // Emptied before boot(), so the request at the start is answered with no visits too.
        byTerm.clear();
        boot();
        const int before = sent();
        open(2);
        // open() waits for two requests; the exact count shows that no third one followed.
        QCOMPARE(sent(), before + 2);
        const auto loads = fx->requests("get-visit-list");
        // The count taken before opening is also the index of the first request made by it, so
        // before and before + 1 are the two loads.
        QCOMPARE(loads.at(before).value("term"), "4");
        QCOMPARE(loads.at(before + 1).value("term"), "4");
        QCOMPARE(takvim()->mode(), Takvim::Mode::Calendar);
        // The icon shows the mode a tap would lead to: the list while the grid is open, and
        // NaviTakvimIcon while the list is.
        QCOMPARE(takvim()->modeIcon()->symbolName(), "ListIcon");
        QVERIFY(takvim()->grid()->isVisible());
        QVERIFY(!takvim()->panel()->isVisible());
        QCOMPARE(text("month_txt"), "Nisan 2017");
        QCOMPARE(text("prev_month_txt"), "Mart");
        QCOMPARE(text("next_month_txt"), "Mayıs");
        // Today is chosen, without visits: the date alone and no arrow.
        QCOMPARE(Date_db::GOREV_DATE, "2017-3-18");
        // GOREV_DATE counts months from zero and does not pad, so "2017-3-18" and this label are
        // the same day.
        QCOMPARE(takvim()->summaryText()->text(), "18 Nisan 2017 Salı");
        QVERIFY(!takvim()->inceleButton()->isVisible());
    }

    // The month column counts from zero and the term from one. Titles, neighbours and term belong
    // to the month arrived at: from 0 (January 2017) back, the title is December 2016 and the term
    // 12.
    void paging_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prev");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("term");
        QTest::newRow("back from January") << 2017 << 0 << "prev_btn" << "Aralık 2016" << "Kasım" << "Ocak" << "12";
        QTest::newRow("on from December") << 2017 << 11 << "next_btn" << "Ocak 2018" << "Aralık" << "Şubat" << "1";
        QTest::newRow("on within the year") << 2017 << 4 << "next_btn" << "Haziran 2017" << "Mayıs" << "Temmuz" << "6";
    }
    void paging()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, prev);
        QFETCH(QString, next);
        QFETCH(QString, term);
        byTerm.clear();
        boot();
        // Set after the start and before the screen opens, so that opening shows this month and
        // not the one of today. With no visits the grid then opens by itself, which is why two
        // loads are expected.
        Date_db::SELECT_YEAR = year;
        Date_db::SELECT_MONTH = month;
        open(2);
        // A marker in April 2017, a month none of the rows pages to. Finding it unchanged
        // afterwards shows that paging did not choose a day.
        Date_db::GOREV_DATE = "2017-3-9";
        tapAndLoad(button);
        QCOMPARE(text("month_txt"), title);
        QCOMPARE(text("prev_month_txt"), prev);
        QCOMPARE(text("next_month_txt"), next);
        const LoggedRequest last = fx->lastRequest("get-visit-list");
        QCOMPARE(last.value("term"), term);
        // The starting year must not be sent as "year". The month alone selects the visits, which
        // fits April's answer holding one of 2016.
        QVERIFY(!last.values.contains({"year", QString::number(year)}));
        // A month without today: no day chosen anew, no summary, no day marked.
        QCOMPARE(Date_db::GOREV_DATE, "2017-3-9");
        QCOMPARE(takvim()->summaryText()->text(), QString());
        // The optional may be empty, and the left side of the "or" keeps it from being read then.
        // If an earlier selection is still remembered, its cell must not wear the selected fill.
        QVERIFY(!takvim()->grid()->previousSelection() ||
                takvim()->grid()->cellFill(*takvim()->grid()->previousSelection()) != Calendar::SELECTED_FILL);
    }

    // Paging back to the month of today chooses today again once its visits are there.
    void pagingBackToToday()
    {
        boot();
        // April has visits, so one load is enough and the list stays open; the grid has to be
        // reached by its button.
        open(1);
        QCOMPARE(takvim()->mode(), Takvim::Mode::List);
        tapAndLoad("listMenu_btn");
        // May has no entry in byTerm and comes back empty. Returning to April must therefore fetch
        // the visits again before "Bekleyen" can appear.
        tapAndLoad("next_btn");
        tapAndLoad("prev_btn");
        QVERIFY(AppHarness::waitFor([&] { return takvim()->summaryText()->text().contains("Bekleyen"); }));
        QCOMPARE(Date_db::GOREV_DATE, "2017-3-18");
    }

    // The list of the month in answer order; a row's member goes whole into the selected member.
    void listModeAndProfile()
    {
        boot();
        // A visit row has no field for these two. They are filled beforehand so that the last
        // check proves that the pick clears what an earlier member left.
        Profile_db::IL = "Ankara";
        Profile_db::POSTA = "a@b.cd";
        open(1);
        QCOMPARE(takvim()->mode(), Takvim::Mode::List);
        QCOMPARE(takvim()->modeIcon()->symbolName(), "NaviTakvimIcon");
        QVERIFY(takvim()->panel()->isVisible());
        // All three rows of April are listed, the one dated 2016 included.
        QCOMPARE(Bugun_db::list_ar.size(), 3);
        QCOMPARE(fx->lastRequest("get-visit-list").value("term"), "4");
        QVERIFY(app->stage().tapNamed("menu0"));
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim", "Profile"}));
        // ID takes the id of the visit, the first field, while the member number goes to SICIL_NO.
        QCOMPARE(Profile_db::ID, "31");
        QCOMPARE(Profile_db::SICIL_NO, "52001");
        QCOMPARE(Profile_db::NAME, "Ahmet Kara");
        QCOMPARE(Profile_db::TEL, "053352001");
        QCOMPARE(Profile_db::ADRES, "Cad. 52001");
        QCOMPARE(Profile_db::FIRMA, "Firma 52001");
        QCOMPARE(Profile_db::ILCE, "Kadıköy");
        QCOMPARE(Profile_db::LAT, 40.99);
        QCOMPARE(Profile_db::LON, 29.03);
        // LAST_VISIT holds the fifth field of the row and LAST_CALL the sixth, the time of the
        // visit itself.
        QCOMPARE(Profile_db::LAST_VISIT, "2017-04-10");
        QCOMPARE(Profile_db::LAST_CALL, "2017-04-18 10:00:00");
        QVERIFY(Profile_db::IL.isEmpty() && Profile_db::POSTA.isEmpty() && Profile_db::IMG.isEmpty());
        app->raise("ProfileClose");
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim"}));
    }

    // Today with two visits, one of them done: both counted; another day's count; the arrow
    // opens the day's places.
    void daySummary()
    {
        boot();
        open(1);
        tapAndLoad("listMenu_btn");
        QVERIFY(AppHarness::waitFor([&] { return takvim()->summaryText()->text().contains("Bekleyen"); }));
        QCOMPARE(takvim()->summaryText()->text(), "18 Nisan 2017 Salı\nBekleyen 2 Randevu");
        QVERIFY(takvim()->inceleButton()->isVisible());
        Calendar *grid = takvim()->grid();
        // Month 3 is April, and 17 is the 18th less one, the same sum as in cellOf().
        const int cell18 = Calendar::firstColumn(2017, 3) + 17;
        QCOMPARE(grid->countLabel(cell18)->text(), "2");
        // Today is chosen here without a tap, and its cell keeps the tint of a day with visits. A
        // tapped day gets SELECTED_FILL instead, as pictures() checks.
        QCOMPARE(grid->cellFill(cell18), Calendar::ENTRY_FILL);
        // Another year's visit on the 20th counts for the 20th.
        QVERIFY(app->stage().tapNamed(cellOf(20)));
        QCOMPARE(Date_db::GOREV_DATE, "2017-3-20");
        QCOMPARE(takvim()->summaryText()->text(), "20 Nisan 2017 Perşembe\nBekleyen 1 Randevu");
        QVERIFY(app->stage().tapNamed(cellOf(21)));
        QCOMPARE(takvim()->summaryText()->text(), "21 Nisan 2017 Cuma");
        QVERIFY(!takvim()->inceleButton()->isVisible());
        // The arrow is hidden for the 21st, so a day with visits has to be chosen again before it
        // can be tapped.
        QVERIFY(app->stage().tapNamed(cellOf(18)));
        QVERIFY(app->stage().tapNamed("incele_btn"));
        QCOMPARE(app->shownScreens(), (QStringList{"Yerler"}));
        // Back from the places reloads the month with the busy dialog.
        const int before = sent();
        app->raise("YerlerTakvimClose");
        // Checked right after the event and before any waiting, because the dialog is gone once
        // the answer has been handled.
        QVERIFY(busy());
        QVERIFY(fx->waitForRequests("get-visit-list", before + 1));
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim"}));
        QCOMPARE(takvim()->mode(), Takvim::Mode::Calendar);
    }

    // The plus opens the appointment search over the calendar; back closes the screen; it
    // opens again in the mode and month it was left in.
    void plusBackAndReopen()
    {
        // Gives May one visit, so that the reopened grid has a count to show.
        byTerm.insert("5", visit("41", "52004", "Hülya Aydın", "2017-05-02 10:00:00", "0"));
        boot();
        open(1);
        tapAndLoad("listMenu_btn");
        tapAndLoad("next_btn");
        QVERIFY(app->stage().tapNamed("randevu_btn"));
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim", "Randevu"}));
        app->raise("RandevuClose");
        QVERIFY(app->stage().tapNamed("back_btn"));
        QCOMPARE(app->shownScreens(), (QStringList{"AnaSayfa"}));
        // One load is enough this time: the screen reopens in calendar mode, without the list's
        // load before it.
        open(1);
        QCOMPARE(takvim()->mode(), Takvim::Mode::Calendar);
        QCOMPARE(fx->lastRequest("get-visit-list").value("term"), "5");
        QCOMPARE(text("month_txt"), "Mayıs 2017");
        // Month 4 is May, and adding 1 to its first column gives the 2nd, the day of the added
        // visit.
        QCOMPARE(takvim()->grid()->countLabel(Calendar::firstColumn(2017, 4) + 1)->text(), "1");
    }

    // A saved appointment reloads the month; in list mode the rows are built again from it, the
    // list left where it was scrolled to.
    void reloadRebuildsTheListRows()
    {
        boot();
        open(1);
        QCOMPARE(takvim()->mode(), Takvim::Mode::List);
        QCOMPARE(Bugun_db::list_ar.size(), 3);
        // Fetches the list anew at each call, so the position after the reload is read from
        // whatever list the panel holds then.
        auto scroller = [&] {
            return qobject_cast<ScrollList *>(takvim()->panel()->list()->getChildByName("scrollList"));
        };
        QVERIFY(scroller());
        scroller()->listeNewPosition(scroller()->scrollListYPosition() - px(40));
        // Read back from the list instead of computed, so the comparison after the reload is with
        // the position really reached.
        const double at = scroller()->scrollListYPosition();
        // Replaces the April answer with four rows. The change takes effect with the next request.
        byTerm.insert("4", kApril + visit("34", "52005", "İbrahim Öz", "2017-04-18 16:00:00", "0"));
        const int before = sent();
        app->raise("TakvimUpdateList");
        QVERIFY(fx->waitForRequests("get-visit-list", before + 1));
        // A logged request does not mean that its answer has been stored, so the fourth record is
        // awaited before the rows are looked at.
        QVERIFY(AppHarness::waitFor([] { return Takvim_db::list_ar.size() == 4; }));
        QCOMPARE(Bugun_db::list_ar.size(), 4);
        QCOMPARE(sent(), before + 1);
        // This reload runs without the busy dialog, unlike the return from the places in
        // daySummary().
        QVERIFY(!busy());
        // Rows are named from zero, so menu3 is the fourth, the appointment just added.
        auto *row = app->stage().findVisible("menu3");
        QVERIFY(row);
        QCOMPARE(qobject_cast<platform::Label *>(row->getChildByName("name_txt"))->text(), "İbrahim Öz");
        QCOMPARE(scroller()->scrollListYPosition(), at);
        tapAndLoad("listMenu_btn");
        // The 18th now has visits 31, 32 and 34.
        QVERIFY(AppHarness::waitFor([&] { return takvim()->summaryText()->text().contains("Bekleyen 3"); }));
    }

    // Landscape: the side panel lists the chosen day's visits, done and not; a day without
    // visits shows the hint on the plus; a row hands its member's record to the profile.
    void landscapeSidePanel()
    {
        boot(QSize(960, 540));
        open(1);
        tapAndLoad("listMenu_btn");
        // Yerler_db receives the visits of the chosen day alone: two of April's three.
        QVERIFY(AppHarness::waitFor([] { return Yerler_db::list_ar.size() == 2; }));
        // The side list gets the width that the grid leaves over.
        QCOMPARE(Yerler_db::screen_width, App::width - takvim()->grid()->gridWidth());
        QCOMPARE(takvim()->dateText()->text(), "18 Nisan 2017 Salı");
        QVERIFY(takvim()->sideList()->isVisible());
        auto *row0 = app->stage().findVisible("menu0");
        auto *row1 = app->stage().findVisible("menu1");
        QVERIFY(row0 && row1);
        // Visit 31 has status "3" and shows the text of a finished visit. Visit 32 has "1" and
        // shows firm and district.
        QCOMPARE(qobject_cast<platform::Label *>(row0->getChildByName("info_txt"))->text(), "Görüşme yapıldı.");
        QCOMPARE(qobject_cast<platform::Label *>(row1->getChildByName("info_txt"))->text(), "Firma 52002 / Kadıköy");
        QCOMPARE(qobject_cast<platform::Label *>(row1->getChildByName("time_txt"))->text(), "14:30:00");
        QCOMPARE(qobject_cast<platform::Symbol *>(row0->getChildByName("status_icon"))->symbolName(), "CheckedIcon");
        QCOMPARE(qobject_cast<platform::Symbol *>(row1->getChildByName("status_icon"))->symbolName(), "ForwardIcon");
        // The row must start to the right of the grid; one pixel is allowed for rounding.
        QVERIFY(row0->mapToScene(QPointF()).x() >= takvim()->grid()->gridWidth() - 1);
        app->savePng("visit_calendar_landscape_960x540");

        // A foreign id, so that the 32 found below can only come from the tapped row.
        Profile_db::ID = "900";
        QVERIFY(app->stage().tapNamed("menu1"));
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim", "Profile"}));
        QCOMPARE(Profile_db::SICIL_NO, "52002");
        QCOMPARE(Profile_db::ID, "32");
        QCOMPARE(Profile_db::LAST_CALL, "2017-04-18 14:30:00");
        app->raise("ProfileClose");

        QVERIFY(app->stage().tapNamed(cellOf(21)));
        QVERIFY(!takvim()->sideList()->isVisible());
        QVERIFY(takvim()->infoText()->isVisible());
        QCOMPARE(takvim()->infoText()->text(),
                 "Randevu Yok.\n\nRandevu almak için sağ üst köşedeki + butonuna basabilirsin.");
        tapAndLoad("next_btn");
        // Paging leaves the chosen day and its date standing. The hint goes away although May has
        // no visits either.
        QCOMPARE(takvim()->dateText()->text(), "21 Nisan 2017 Cuma");
        QVERIFY(!takvim()->infoText()->isVisible());
    }

    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void pictures()
    {
        QFETCH(QSize, size);
        boot(size);
        open(1);
        // Gives, for example, "540x960", so the pictures of the two sizes do not overwrite each
        // other.
        const QString tag = QString("%1x%2").arg(size.width()).arg(size.height());
        app->savePng("visit_calendar_list_" + tag);
        QCOMPARE(rgbAt(app->stage().grabImage(), App::width / 2, App::navigation_height + px(140) + px(70)), 0xFFFFFFu);
        tapAndLoad("listMenu_btn");
        // The tap and the picture have to wait for the visits, or the 18th would not be tinted
        // yet.
        QVERIFY(AppHarness::waitFor([&] { return takvim()->summaryText()->text().contains("Bekleyen"); }));
        QVERIFY(app->stage().tapNamed(cellOf(20)));
        app->savePng("visit_calendar_grid_" + tag);
        const QImage shot = app->stage().grabImage();
        const Calendar *grid = takvim()->grid();
        // Returns a point a little inside the top left corner of the cell, not its middle, in
        // scene coordinates for rgbAt().
        auto centre = [&](int day) {
            return grid->cell(Calendar::firstColumn(2017, 3) + day - 1)->mapToScene(QPointF(px(8), px(8)));
        };
        // A day with visits tinted, the tapped day marked, a plain day, the header band.
        QCOMPARE(rgbAt(shot, centre(18).x(), centre(18).y()), Calendar::ENTRY_FILL);
        // The 20th has a visit as well, so this also shows that the selected fill takes precedence
        // over the tint.
        QCOMPARE(rgbAt(shot, centre(20).x(), centre(20).y()), Calendar::SELECTED_FILL);
        QCOMPARE(rgbAt(shot, centre(3).x(), centre(3).y()), Calendar::PLAIN_FILL);
        QCOMPARE(rgbAt(shot, px(5), App::navigation_height + px(100)), 0xF7F7F7u);
    }
};

// Supplies main() and runs the private slots, with init() and cleanup() around each. The moc
// output is included below because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestVisitCalendar)
#include "tst_visitcalendar.moc"
