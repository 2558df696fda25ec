// The agenda end to end: the month grid tinted by events and notes, paging shared with the
// visit calendar, the day pane with its events by type and the notes under "Notlarım", the
// note dialogs, the back road, notes across a restart, and pictures at two sizes.

#include "support/AppHarness.h"
#include "support/Pixels.h"
#include "data/Date_db.h"
#include "data/Dialog_db.h"
#include "data/Takvim_db.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/Ajanda.h"
#include "screens/Login.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/listClip/AjandaOkuListClip.h"
#include "settings/App.h"
#include "utils/AppSharedObject.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Tuesday, 18 April 2017.
const qint64 kNow = QDateTime(QDate(2017, 4, 18), QTime(12, 0)).toMSecsSinceEpoch();

// Builds one record of the event list: twelve fields joined by ~ and closed by |. Name, day and
// type vary, at places 3, 5 and 12. The record for "Kurul" reads 1~etkinlik~Kurul~Salon~ 22 Nisan
// 2017~10:00~12:00~~~1~~10|, with the space before the day kept.
QString event(const QString &name, const QString &day, const QString &type)
{
    return QStringList{"1", "etkinlik", name, "Salon", day, "10:00", "12:00", "", "", "1", "", type}.join('~') + '|';
}

// The mix is deliberate for the day list: "Kurs A" stands before "Söyleşi A" but is listed after
// it, "Panel B" is from 2016 yet belongs to the same day as "Panel A", and the 22nd and 25th have
// nothing but types that the list leaves out.
const QString kEvents = event("Yeni Yıl", " 18 Nisan 2017", "1") + event("Panel A", " 18 Nisan 2017", "4") +
                        event("Kurs A", " 20 Nisan 2017", "9") + event("Panel B", " 18 Nisan 2016", "4") +
                        event("Söyleşi A", " 20 Nisan 2017", "2") + event("Kurul", " 22 Nisan 2017", "10") +
                        event("Yazılmış", " 25 Nisan 2017", "04");

} // namespace

// Every test boots the app itself, since some store notes before the start and others start it
// twice. The helpers read what is on show through the Ajanda screen and its grid, so open() comes
// before them, and openDay() before anything that concerns the day list. A failed check inside a
// helper marks the test as failed but returns from the helper alone.
class TestAgenda : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceFixture> fx;
    // Declared after fx, so it is destroyed first: the app must not outlive the service it talks
    // to.
    std::unique_ptr<AppHarness> app;

    Ajanda *ajanda() const { return qobject_cast<Ajanda *>(app->screen("Ajanda")); }
    DialogInputText *dialog() const { return qobject_cast<DialogInputText *>(app->screen("DialogInputText")); }
    // Names the cell of a day in the month now shown. Cells count from 0 and the first of the
    // month stands at its weekday's column: with column 5, day 18 is cell 5 + 18 - 1 = 22, named
    // "22_date_mc". After paging, the same day may lie in another cell.
    QString cellOf(int day) const
    {
        const Calendar *grid = ajanda()->grid();
        return QString::number(Calendar::firstColumn(grid->shownYear(), grid->shownMonth()) + day - 1) + "_date_mc";
    }
    quint32 fillOf(int day) const
    {
        const Calendar *grid = ajanda()->grid();
        return grid->cellFill(Calendar::firstColumn(grid->shownYear(), grid->shownMonth()) + day - 1);
    }
    // The texts of the day list, top to bottom.
    QStringList listed() const
    {
        QStringList out;
        // The list's row goes by one of two names, so both are tried. With neither on view the
        // result is empty, which is also what a row without labels gives.
        platform::Node *row = app->stage().findVisible("ajanda_row");
        if (!row)
            row = app->stage().findVisible("menu0");
        if (!row)
            return out;
        // Takes the labels in the order of the children, which the tests compare as the order on
        // screen. Children that are not labels, such as icons, are passed over.
        for (platform::Node *child : row->children()) {
            if (auto *label = qobject_cast<platform::Label *>(child))
                out << label->text();
        }
        return out;
    }
    QString text(const QString &name) const
    {
        auto *label = qobject_cast<platform::Label *>(app->stage().findVisible(name));
        return label ? label->text() : QStringLiteral("<none>");
    }

    void boot(QSize size = QSize(540, 960))
    {
        // make_unique builds the new harness before the assignment destroys the old one. A test
        // that restarts the app therefore calls app.reset() first, so that two never exist
        // together.
        app = std::make_unique<AppHarness>(size);
        // Stored before the app boots, so that it starts signed in and goes to the home screen
        // without the login form.
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        // The home screen can be up before the events have arrived. Waiting for them here lets the
        // tests check tints and day lists without waits of their own.
        QVERIFY(AppHarness::waitFor([] { return !Takvim_db::event_ar.isEmpty(); }));
    }
    void signIn(const ServiceFixture::Account &account)
    {
        auto *login = qobject_cast<Login *>(app->screen("Login"));
        QVERIFY(login && login->isVisible());
        login->userField()->setText(account.username);
        login->passwordField()->setText(account.password);
        QVERIFY(app->stage().tapNamed("login_giris_btn"));
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
    }
    void open()
    {
        app->raise("MenuAjandaStart");
        QCOMPARE(app->shownScreens(), QStringList{"Ajanda"});
    }
    void openDay(int day)
    {
        QVERIFY(app->stage().tapNamed(cellOf(day)));
        QVERIFY(ajanda()->pane()->isVisible());
    }
    void answerDialog(const QString &button, const QString &typed = QString())
    {
        QVERIFY(dialog()->isVisible());
        // Text is set just for the confirming button. The other one needs none: it means "Vazgeç"
        // when a note is added and "Bu Notu Sil" when one is edited.
        if (button == "yes_btn")
            dialog()->field()->setText(typed);
        QVERIFY(app->stage().tapNamed(button));
        QVERIFY(!dialog()->isVisible());
    }

private slots:
    void init()
    {
        // Set before the service and the app exist, so that whatever asks for the date during the
        // start already gets 18 April 2017.
        platform::Clock::setSource([] { return kNow; });
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, "eventlist", [](const ActionRequest &) { return kEvents; });
    }
    void cleanup()
    {
        // The app goes before the service it uses, and the clock is put back last, when nothing
        // that was started under the fixed date is left.
        app.reset();
        fx.reset();
        platform::Clock::setSource({});
    }

    // Days with an event (of any type, any year) or a note are tinted; today is chosen but the
    // pane stays closed.
    void monthTinted()
    {
        // The year of the note is 2015, yet the 27th is tinted in April 2017: a note counts by day
        // and month. Its date has months from 1 and no leading zeros.
        Takvim_db::not_ar = {{0, "Not", "2015-4-27"}};
        Takvim_db::notSave();
        boot();
        open();
        QCOMPARE(text("month_txt"), "Nisan 2017");
        QCOMPARE(text("prev_month_txt"), "Mart");
        QCOMPARE(text("next_month_txt"), "Mayıs");
        // Types the day list leaves out (10, "04") still tint their days.
        for (int day : {18, 20, 22, 25, 27})
            QCOMPARE(fillOf(day), Calendar::ENTRY_FILL);
        for (int day : {19, 26})
            QCOMPARE(fillOf(day), Calendar::PLAIN_FILL);
        // This date counts months from 0, so 18 April is "2017-3-18" here while a note of the same
        // day carries "2017-4-18".
        QCOMPARE(Date_db::GOREV_DATE, "2017-3-18");
        QVERIFY(!ajanda()->pane()->isVisible());
        QCOMPARE(fx->requests("get-visit-list").size(), 1);
    }

    void paging_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prev");
        QTest::addColumn<QString>("next");
        // Months count from 0, so 11 is December 2017. One step on has to turn the year as well
        // and gives month 0 of 2018, "Ocak 2018", with "Aralık" and "Şubat" beside it.
        QTest::newRow("on from December") << 2017 << 11 << "next_btn" << "Ocak 2018" << "Aralık" << "Şubat";
        QTest::newRow("back from January") << 2017 << 0 << "prev_btn" << "Aralık 2016" << "Kasım" << "Ocak";
    }
    void paging()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, prev);
        QFETCH(QString, next);
        boot();
        // Set between the start and the opening, because the agenda takes up the selected month
        // when it opens.
        Date_db::SELECT_YEAR = year;
        Date_db::SELECT_MONTH = month;
        open();
        // Taken after the opening, so that requests sent by the start or by the screen itself are
        // not charged to the paging.
        const int sent = int(fx->requests().size());
        QVERIFY(app->stage().tapNamed(button));
        QCOMPARE(text("month_txt"), title);
        QCOMPARE(text("prev_month_txt"), prev);
        QCOMPARE(text("next_month_txt"), next);
        QTest::qWait(30);
        QCOMPARE(int(fx->requests().size()), sent);
    }

    // The agenda's month is the visit calendar's.
    void monthSharedWithTheVisitCalendar()
    {
        boot();
        open();
        QVERIFY(app->stage().tapNamed("next_btn"));
        app->back();
        // The start has already asked for a visit list, so the test waits for one request beyond
        // those counted here.
        const int before = int(fx->requests("get-visit-list").size());
        app->raise("MenuTakvimStart");
        QVERIFY(fx->waitForRequests("get-visit-list", before + 1));
        // One page on from April is May. The request counts months from 1, so May is "5" here,
        // while SELECT_MONTH would hold 4.
        QCOMPARE(fx->lastRequest("get-visit-list").value("term"), "5");
    }

    // Events by the order of the types, then the notes in the order they were added; types
    // 10 and "04" are not listed; back closes the pane, then the screen.
    void dayList_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("social before panel, another year's panel too")
            << 18
            << QStringList{"18 Nisan 2017 Salı", "Sosyal Etkinlik", "Yeni Yıl", "Panel", "Panel A", "Panel B", "Notlarım",
                           "Birinci", "İkinci"};
        // The answer brings "Kurs A" first, but type 2 is listed before type 9. The day has no
        // notes, so the "Notlarım" header is missing too.
        QTest::newRow("technical talk before course") << 20
                                                      << QStringList{"20 Nisan 2017 Perşembe", "Teknik Söyleşi", "Söyleşi A",
                                                                     "Kurs", "Kurs A"};
        QTest::newRow("type 10 only: an empty list") << 22 << QStringList{"22 Nisan 2017 Cumartesi"};
        QTest::newRow("type written 04: not listed") << 25 << QStringList{"25 Nisan 2017 Salı"};
    }
    void dayList()
    {
        QFETCH(int, day);
        QFETCH(QStringList, texts);
        // Notes 0 and 2 fall on 18 April, the latter in 2010, and both are expected on that day.
        // Note 1 is on the 19th and must not turn up in any of the rows.
        Takvim_db::not_ar = {{0, "Birinci", "2017-4-18"}, {1, "Başka", "2017-4-19"}, {2, "İkinci", "2010-4-18"}};
        Takvim_db::notSave();
        boot();
        open();
        openDay(day);
        // The date heading belongs to the pane and not to the list row, so it is put in front
        // before the comparison.
        QStringList got{ajanda()->pane()->dateText()};
        got << listed();
        QCOMPARE(got, texts);
        app->back();
        QCOMPARE(app->shownScreens(), QStringList{"Ajanda"});
        QVERIFY(!ajanda()->pane()->isVisible());
        app->back();
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
    }

    // A note added, changed and deleted through the dialogs, stored at once; the day is tinted
    // when the pane closes; the notes are there after a restart.
    void notesThroughTheDialogs()
    {
        boot();
        open();
        openDay(19);
        // While its pane is open the day has the fill of the chosen cell; the tint for an entry is
        // checked after the pane has closed.
        QCOMPARE(fillOf(19), Calendar::SELECTED_FILL);
        QVERIFY(listed().isEmpty());
        // The left of the date band adds nothing.
        QVERIFY(app->stage().tapNamed("date_icon"));
        QVERIFY(!dialog()->isVisible());
        QVERIFY(app->stage().tapNamed("plus_icon"));
        QCOMPARE(Dialog_db::title, "Not Ekle");
        QCOMPARE(Dialog_db::msg, "19 Nisan 2017 Çarşamba");
        QCOMPARE(Dialog_db::yesBtnName, "Kaydet");
        QCOMPARE(Dialog_db::noBtnName, "Vazgeç");
        QCOMPARE(dialog()->field()->text(), QString());
        answerDialog("yes_btn", "Şube toplantısı");
        // The first note gets id 0, and its date is that of the open day with the month counted
        // from 1.
        QCOMPARE(Takvim_db::not_ar, (QList<Takvim_db::NoteRecord>{{0, "Şube toplantısı", "2017-4-19"}}));
        QCOMPARE(listed(), (QStringList{"Notlarım", "Şube toplantısı"}));
        QVERIFY(app->stage().tapNamed("plus_icon"));
        answerDialog("no_btn");
        QCOMPARE(Takvim_db::not_ar.size(), 1);
        QVERIFY(app->stage().tapNamed("plus_icon"));
        answerDialog("yes_btn", "Sunum");

        QVERIFY(app->stage().tapNamed("notMc_0_icon"));
        QCOMPARE(Dialog_db::title, "Notu Düzenle");
        QCOMPARE(Dialog_db::yesBtnName, "Tamam");
        QCOMPARE(Dialog_db::noBtnName, "Bu Notu Sil");
        QCOMPARE(dialog()->field()->text(), "Şube toplantısı");
        answerDialog("yes_btn", "Şube toplantısı 14.00");
        QCOMPARE(listed(), (QStringList{"Notlarım", "Şube toplantısı 14.00", "Sunum"}));
        // The stored list is the one on show.
        Takvim_db::not_ar.clear();
        // The list in memory was cleared just before, so the two notes found now can come from the
        // store alone. This shows that the edit was written at once and not at the end of the run.
        Takvim_db::restoreNotes(AppSharedObject::load(Takvim_db::notesKey(ServiceFixture::demo().sicilNo)));
        QCOMPARE(Takvim_db::not_ar.size(), 2);

        app->back();
        QCOMPARE(fillOf(19), Calendar::ENTRY_FILL);

        // After a restart the notes are there; the first one deleted, the second moves up and
        // is changed under its own id.
        app.reset();
        boot();
        // The text changed before the restart is back under id 0, and the second note has kept id
        // 1.
        QCOMPARE(Takvim_db::not_ar,
                 (QList<Takvim_db::NoteRecord>{{0, "Şube toplantısı 14.00", "2017-4-19"}, {1, "Sunum", "2017-4-19"}}));
        open();
        openDay(19);
        QVERIFY(app->stage().tapNamed("notMc_0"));
        // In the dialog of an existing note this button deletes the note, unlike the same button
        // when a note is added.
        answerDialog("no_btn");
        QCOMPARE(listed(), (QStringList{"Notlarım", "Sunum"}));
        // The number in the name is the place in the list, not the note's id: after the deletion
        // notMc_0 is "Sunum", whose id is still 1.
        QVERIFY(app->stage().tapNamed("notMc_0"));
        answerDialog("yes_btn", "Sunum 10.00");
        QCOMPARE(Takvim_db::not_ar, (QList<Takvim_db::NoteRecord>{{1, "Sunum 10.00", "2017-4-19"}}));
        QVERIFY(app->stage().tapNamed("notMc_0"));
        answerDialog("no_btn");
        QVERIFY(listed().isEmpty());
        // An empty list on screen is not enough: the stored one has to be empty too, or the
        // deleted note would return at the next start.
        QVERIFY(AppSharedObject::load(Takvim_db::notesKey(ServiceFixture::demo().sicilNo)).toList().isEmpty());
    }

    // Notes are each member's own. A store of the older form (one owner-less list for the
    // device) gives its notes to the first member signed in; the next member on the phone sees
    // none of them, and each finds their own again, also after a restart.
    void notesBelongToTheirMember()
    {
        const ServiceFixture::Account demo = ServiceFixture::demo(), sef = ServiceFixture::supervisor();
        {
            // The ids 0 and 3 leave a gap on purpose: the move to the member's own list must keep
            // them and not number the notes anew.
            const QJsonArray old{QJsonObject{{"id", 0}, {"name", "Eski not"}, {"tarih", "2017-4-19"}},
                                 QJsonObject{{"id", 3}, {"name", "Saat 14:30"}, {"tarih", "2017-4-20"}}};
            const QJsonObject store{{"user_id", demo.id},         {"user_name", demo.name},
                                    {"user_sicil_no", demo.sicilNo}, {"user_temsilci", demo.temsilcilik},
                                    {"user_zone", demo.zone},     {"task_preview", "0"},
                                    {"calendar", old}};
            // Written before the harness exists, so the app finds the file at its start. The file
            // is closed at the end of this block, which brings its contents to disk in time.
            QFile file(QDir(fx->dataDir()).filePath(AppSharedObject::NAME + ".json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(store).toJson());
        }
        const QList<Takvim_db::NoteRecord> demoNotes{{0, "Eski not", "2017-4-19"}, {3, "Saat 14:30", "2017-4-20"}};
        // The boot() helper is not used here because it stores a sign-in of its own; the file
        // written above already names the signed-in member.
        app = std::make_unique<AppHarness>();
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        QCOMPARE(Takvim_db::not_ar, demoNotes);
        // On the device the notes moved under the member; the owner-less list holds none.
        QCOMPARE(AppSharedObject::load(Takvim_db::notesKey(demo.sicilNo)).toList().size(), 2);
        QVERIFY(AppSharedObject::load(AppSharedObject::calendar).toList().isEmpty());

        app->raise("OturumuKapat");
        QVERIFY(Takvim_db::not_ar.isEmpty());
        signIn(sef);
        // Checked again after the sign-in: an empty list at sign-out does not yet show that the
        // next member is not given the first one's notes.
        QVERIFY(Takvim_db::not_ar.isEmpty());
        open();
        openDay(19);
        QVERIFY(listed().isEmpty());
        QVERIFY(app->stage().tapNamed("plus_icon"));
        answerDialog("yes_btn", "Sef ozel notu");
        app->raise("OturumuKapat");

        signIn(demo);
        QCOMPARE(Takvim_db::not_ar, demoNotes);
        open();
        openDay(19);
        // The member has two notes again, but the one of the 20th does not belong to this day.
        QCOMPARE(listed(), (QStringList{"Notlarım", "Eski not"}));

        // A restart on the demo member's sign-in, then the supervisor again.
        app.reset();
        app = std::make_unique<AppHarness>();
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        QCOMPARE(Takvim_db::not_ar, demoNotes);
        app->raise("OturumuKapat");
        signIn(sef);
        // The id is 0 although the other member's list has a note 0 as well: ids are counted
        // within each member's own list.
        QCOMPARE(Takvim_db::not_ar, (QList<Takvim_db::NoteRecord>{{0, "Sef ozel notu", "2017-4-19"}}));
    }

    // A tap on an event row or a header does nothing.
    void eventsTakeNoAction()
    {
        boot();
        open();
        openDay(18);
        for (const char *name : {"header_1", "event_0"}) {
            QVERIFY(app->stage().tapNamed(name));
            QVERIFY(!dialog()->isVisible());
        }
    }

    // Landscape: the pane beside the grid; back closes the screen even while it is shown.
    void landscape()
    {
        boot(QSize(960, 540));
        open();
        openDay(18);
        // The pane begins where the grid ends, so both fit side by side and the grid stays
        // visible, as the next check asks.
        QCOMPARE(ajanda()->pane()->x(), ajanda()->grid()->gridWidth());
        QVERIFY(ajanda()->grid()->isVisible());
        app->savePng("agenda_landscape_960x540");
        // One step back is enough here; in portrait the first would close the pane and the second
        // the screen.
        app->back();
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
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
        Takvim_db::not_ar = {{0, "Şube toplantısı: projeler ve bütçe, sonra yemek", "2017-4-18"}};
        Takvim_db::notSave();
        boot(size);
        open();
        const QString tag = QString("%1x%2").arg(size.width()).arg(size.height());
        app->savePng("agenda_month_" + tag);
        // Taken before the day is opened, because the pane would change what the stage shows at
        // the sampled point.
        const QImage month = app->stage().grabImage();
        // The month counts from 0, so 3 is April, and 19 cells after the first is the 20th, a day
        // with events. The point lies px(8) inside the cell's corner and is mapped to the stage,
        // which lets it fit both sizes.
        const QPointF c = ajanda()->grid()->cell(Calendar::firstColumn(2017, 3) + 19)->mapToScene(QPointF(px(8), px(8)));
        QCOMPARE(rgbAt(month, c.x(), c.y()), Calendar::ENTRY_FILL);
        openDay(18);
        app->savePng("agenda_day_" + tag);
        const QImage day = app->stage().grabImage();
        // Headers are named by event type: header_1 is "Sosyal Etkinlik" and header_4 is "Panel".
        // The 18th has events of both types and the note stored above, so all three headers are in
        // the picture.
        auto *header = app->stage().findVisible("header_1");
        auto *notes = app->stage().findVisible("notes_header");
        QVERIFY(header && notes);
        // Sampled close to the corner, so that the pixel shows the header's ground and not its
        // text.
        const QPointF h = header->mapToScene(QPointF(px(5), px(5)));
        const QPointF n = notes->mapToScene(QPointF(px(5), px(5)));
        QCOMPARE(rgbAt(day, h.x(), h.y()), 0x00C7F1u);
        QCOMPARE(rgbAt(day, n.x(), n.y()), 0x27AD46u);
        auto *red = app->stage().findVisible("header_4");
        QVERIFY(red);
    }
};

QTEST_MAIN(TestAgenda)
#include "tst_agenda.moc"
