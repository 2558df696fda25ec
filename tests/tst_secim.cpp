// The election contact screen end to end against the stand-in service: the event choice and its
// one load per run, the supervisor's callers and their order, the contact list with its filter
// sheet and search marks over a long list, adding to the own list, the status editor's card,
// pickers and save, and dialling from the card; the readers of the answers on their own.

#include "support/ElectionTest.h"
#include "StartProject.h"
#include "component/PageListLoader.h"
#include "component/ScrollList.h"
#include "data/ElectionAnswers.h"
#include "data/SecimStatus.h"
#include "data/User_db.h"
#include "platform/AppLifecycle.h"
#include "platform/BusyDialog.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/Secim.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerListClip.h"
#include "screens/dialog/PickerOptions.h"
#include "screens/listClip/ReferansSecimDuzenleClip.h"
#include "screens/listClip/SecimContactListClip.h"
#include "screens/listClip/SecimUserListClip.h"
#include "settings/App.h"

#include <QtTest>

using Contact = User_db::SecimContactRecord;

namespace {

// The two accounts differ in what the screen opens on after an event is chosen: the demo account
// goes straight to its own contact list, while the supervisor first gets the list of callers and
// opens a contact list from there.
const ServiceFixture::Account kDemo = ServiceFixture::demo();
const ServiceFixture::Account kSupervisor = ServiceFixture::supervisor();

// Fields are id, name, term, type, date and free text, and a bar closes the row. The second event
// has no date, so its label goes from the name straight to "Salon B". Its id 8, term 2027 and type
// 2 are what eventChoice expects back in the contact request.
const QString kTwoEvents = QStringLiteral("7~Genel Kurul~2027~1~2024-05-01 10:30:00~|8~Danışma Kurulu~2027~2~~Salon B|");

// A contact row of the answer form: registration number, name, phone, mail, code, date.
QString contactRow(const QString &sicil, const QString &name, const QString &code, const QString &date = "2026-12-20")
{
    return QStringList{sicil, name, "0532", "x@example.org", code, date}.join('~') + '|';
}

} // namespace

// The reader tests call the parsing functions directly. The screen tests set the service's answers
// first, then start an AppHarness, sign in and drive the stage by node name. Much of what they
// check sits in static members of User_db, Alert and PickerOptions, which outlive a single screen,
// so the order of steps inside a test matters.
class TestSecim : public ElectionTest {
    Q_OBJECT

    // The harness puts a fresh recording picker in place with every app it starts.
    static platform::RecordingDateTimePicker *datesOf() { return &AppHarness::picker(); }

    // Gives null when the harness has no screen of that name or it is of another class.
    static Secim *secim(AppHarness &app) { return qobject_cast<Secim *>(app.screen("Secim")); }
    // The names come in the order the rows are drawn, so comparing the list checks sorting and
    // filtering together.
    static QStringList names(const QList<SecimContactListClip *> &rows)
    {
        QStringList out;
        for (auto *r : rows)
            out.append(r->record().name);
        return out;
    }

    // Opens the editor of the first drawn contact and waits for its card.
    ReferansSecimDuzenleClip *openEditor(AppHarness &app)
    {
        // Only a drawn row can be tapped. Failures are reported as null because QVERIFY returns
        // without a value and so cannot stand in a function that returns a pointer; callers wrap
        // the result in their own QVERIFY.
        const auto rows = drawnRows<SecimContactListClip>(secim(app)->contactList());
        if (rows.isEmpty())
            return nullptr;
        if (!app.stage().tapNamed(rows.first()->name()))
            return nullptr;
        // The card is filled from the service's answer, so the clip can exist before its parts do.
        // The editor pointer is tested first because it may still be null while waiting.
        if (!AppHarness::waitFor([&] { return secim(app)->editor() && secim(app)->editor()->built(); }))
            return nullptr;
        return secim(app)->editor();
    }

    // The note and save buttons stand at the foot of the editor, so tests come here before tapping
    // them.
    static void toEditorEnd(AppHarness &app) { secim(app)->durumList()->scrollListEndPosition(); }

    // Scrolls the editor so that the named part stands just under the bar.
    static void showInEditor(AppHarness &app, const QString &name)
    {
        ListLoader *list = secim(app)->durumList();
        auto *scroller = firstOf<ScrollList>(list);
        platform::Node *container = list->getChildByName("container_mc");
        platform::Node *node = app.stage().findVisible(name);
        QVERIFY(scroller && container && node);
        // The node's top is measured inside the moving container, which makes the result
        // independent of how far the list is scrolled at the moment.
        const double inContainer = node->mapToItem(container, node->contentRect().topLeft()).y();
        // The container is placed so that the node's top lands 20 scaled pixels below the bar.
        // With the node 500 down in the container, the container goes to bar height + px(20) -
        // 500, which is usually negative.
        scroller->listeNewPosition(App::navigation_height + px(20) - inContainer);
    }

private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so answers and
    // logged requests set up for one row do not reach the next.
    void init() { QVERIFY(startService()); }
    void cleanup() { stopService(); }

    // --- The readers ---------------------------------------------------------------------

    void eventLabels_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("labels");
        // The date turns from year-first to day-first, 2024-05-01 to 01-05-2024, and the time is
        // kept. The line break in front and the break with a space at the end belong to the label
        // and are part of the comparison.
        QTest::newRow("date and free text") << "7~Genel Kurul~2027~1~2024-05-01 10:30:00~Salon A|"
                                            << QStringList{"\nGenel Kurul\n01-05-2024 10:30:00\nSalon A\n "};
        // Empty date and text add no blank lines: the label is the name between its leading and
        // trailing breaks.
        QTest::newRow("name alone") << "7~Genel Kurul~2027~1~~|" << QStringList{"\nGenel Kurul\n "};
        QTest::newRow("two events, order kept") << kTwoEvents
                                                << QStringList{"\nGenel Kurul\n01-05-2024 10:30:00\n ",
                                                               "\nDanışma Kurulu\nSalon B\n "};
        // The last row lacks its closing bar. Although event 7 is complete, the whole answer is
        // rejected, so a partly received list is not shown as if it were the full one.
        QTest::newRow("an answer cut short is no data") << "7~A~1~1~~|8~B~1~1~~" << QStringList{NO_DATA};
        // Here the answer is complete and one row is unreadable, so that row alone is dropped and
        // event 7 stays.
        QTest::newRow("a row with a garbled date is skipped") << "7~A~1~1~~|8~B~1~1~2X24-05-01 10:30:00~|"
                                                              << QStringList{"\nA\n "};
        // When rows arrive but none can be read, the result is NO_DATA and not an empty list. The
        // refusal in the next row, by contrast, gives an empty list.
        QTest::newRow("all garbage is no data") << "WVlın Qe0EQ~TekıQle|X1 9X9u~Qe~r|" << QStringList{NO_DATA};
        QTest::newRow("refusal") << "r=x" << QStringList{};
        // Fields missing at the end of a closed row count as empty, so this gives the same kind of
        // label as the row with a name alone.
        QTest::newRow("short row") << "7~A|" << QStringList{"\nA\n "};
    }
    void eventLabels()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, labels);
        QCOMPARE(fieldOf(ElectionAnswers::events(answer), [](const auto &e) { return e.name; }), labels);
    }

    void callersOrder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("order"); // registration numbers
        // Row 10102 goes to the front because it matches the account's own number. "ahmet" and
        // "Ahmet" fold to the same name and keep their answer order, 2 then 3. Zafer follows, and
        // Çağrı comes last, so the order is by character value and not by the Turkish alphabet.
        QTest::newRow("own row first, case folded, answer order on ties")
            << "1~Zafer~3~1~0|2~ahmet~1~0~0|10102~Mehmet Demir~9~2~1|3~Ahmet~2~0~0|4~Çağrı~1~1~1|"
            << QStringList{"10102", "2", "3", "1", "4"};
        // With I, ı, İ and i folded to one letter the names compare as ibrahim, ilker, işık, which
        // gives 3, 2, 1.
        QTest::newRow("dotted and dotless i fold alike") << "1~Işık~0~0~0|2~ilker~0~0~0|3~İbrahim~0~0~0|"
                                                         << QStringList{"3", "2", "1"};
        // The own number appears twice but is listed once. The order alone cannot tell which row
        // was kept, so callersOrder also checks the name for this answer.
        QTest::newRow("of two own rows the last wins") << "10102~Eski~1~1~1|5~B~0~0~0|10102~Yeni~2~2~2|"
                                                       << QStringList{"10102", "5"};
        // Skipping the row keeps a wrong count off the screen; reading X as 0 would show a figure
        // the service did not send.
        QTest::newRow("a row whose count is no number is skipped") << "1~Zafer~3~1~0|2~Ahmet~X~0~0|"
                                                                   << QStringList{"1"};
        QTest::newRow("all garbage is no data") << "WVlın~Qe0EQ~Tek~ıQ~le|X1~9X9u~Q~e~r|" << QStringList{NO_DATA};
        QTest::newRow("cut short is no data") << "1~Zafer~3~1~0|2~Ahmet~1" << QStringList{NO_DATA};
    }
    void contactsRead_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("order"); // registration numbers
        // "ali" and "Ali" tie after folding and stay in answer order, 1 then 2, ahead of Zeki. An
        // empty date, a real day and 0000-00-00 are all accepted.
        QTest::newRow("by folded name, no date or a day")
            << "3~Zeki~0532~z@a.b~1~|1~ali~0533~~2~2027-01-15|2~Ali~~~0~0000-00-00|" << QStringList{"1", "2", "3"};
        QTest::newRow("a row whose status is no code is skipped") << "3~Zeki~0532~z@a.b~1~|1~Ali~0533~~X~|"
                                                                  << QStringList{"3"};
        // Month 13 and day 45 make no calendar day. Unlike 0000-00-00, which stands for no date,
        // this drops the row.
        QTest::newRow("a row whose date is no day is skipped") << "3~Zeki~0532~~1~|1~Ali~0533~~2~2027-13-45|"
                                                               << QStringList{"3"};
        QTest::newRow("all garbage is no data") << "WVlın Qe0EQ~TekıQle~X1~9X9u|QeQ~r~~~~|" << QStringList{NO_DATA};
        QTest::newRow("cut short is no data") << "3~Zeki~0532~z@a.b~1~|1~Ali~05" << QStringList{NO_DATA};
        // A lone bar is a complete answer without contacts, so the result is an empty list and not
        // NO_DATA.
        QTest::newRow("a bar alone, empty and refused have none") << "|" << QStringList{};
        QTest::newRow("refusal") << "r=x" << QStringList{};
    }
    void contactsRead()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, order);
        QCOMPARE(fieldOf(ElectionAnswers::contacts(answer), [](const auto &c) { return c.sicil_no; }), order);
    }

    void callersOrder()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, order);
        // The second argument is the account's own registration number, which decides the row that
        // is moved to the front.
        const auto callers = ElectionAnswers::callers(answer, "10102");
        QCOMPARE(fieldOf(callers, [](const auto &c) { return c.sicil_no; }), order);
        if (answer.contains("Yeni"))
            QCOMPARE(callers->first().name, "Yeni");
    }

    void statusTable_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("color");
        QTest::addColumn<bool>("other"); // shown under the filter "5"
        // The last column marks the codes gathered under "Diğer": 0, 4, 5 and whatever lies
        // outside the table. Codes 1, 2 and 3 have a filter entry of their own and must stay out
        // of it, or a contact would be counted twice in the sheet.
        QTest::newRow("0") << "0" << "Aranmadı" << 0xA9A902u << true;
        QTest::newRow("1") << "1" << "Geliyor" << 0x006600u << false;
        QTest::newRow("2") << "2" << "Gelmiyor" << 0xDA251Cu << false;
        QTest::newRow("3") << "3" << "Belki" << 0x313233u << false;
        QTest::newRow("4") << "4" << "Ulaşılamadı" << 0xA9A902u << true;
        QTest::newRow("5") << "5" << "Geldi" << 0x006600u << true;
        QTest::newRow("outside") << "9" << "Bilinmiyor" << 0x313233u << true;
        // Codes are compared as they stand, without trimming, so " 1" is unknown and does not pass
        // the filter "1".
        QTest::newRow("padded") << " 1" << "Bilinmiyor" << 0x313233u << true;
    }
    void statusTable()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(uint, color);
        QFETCH(bool, other);
        QCOMPARE(SecimStatus::getStatus(code), name);
        // The colour is looked up by the status name and not by the code, so renaming a status
        // changes its colour unless both are changed together.
        QCOMPARE(uint(SecimStatus::colorOf(name)), color);
        QCOMPARE(SecimStatus::passes("5", code), other);
        // "-1" is the filter for everyone and lets unknown codes through as well.
        QVERIFY(SecimStatus::passes("-1", code));
        QCOMPARE(SecimStatus::passes("1", code), code == "1");
    }

    void infoFirstValues_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("fields"); // status, date, time, result, type, notes
        QTest::addColumn<QString>("phone");
        // The bar in front separates the recorded interaction from the personal card. The closing
        // tilde leaves an empty tenth field, so the card counts 10 fields, the size
        // infoFirstValues checks.
        const QString card = "|Ali Veli~05321234567~a@b.co~Kadıköy~İTÜ~1999~İnşaat Müh.~A~12345678901~";
        // With nothing before the bar the editor starts from defaults: status "Geliyor", the day
        // and time handed in, a successful result and an outgoing call. The seconds are dropped,
        // 14:05:42 becoming 14:05:00.
        QTest::newRow("nothing recorded") << card << QStringList{"Geliyor", "2026-12-29", "14:05:00", "Başarılı",
                                                                 "Tel Giden Arama", ""}
                                          << "05321234567";
        QTest::newRow("a status alone") << "4" + card << QStringList{"Ulaşılamadı", "2026-12-29", "14:05:00", "Başarılı",
                                                                     "Tel Giden Arama", ""}
                                        << "05321234567";
        // The interaction part holds status, date with time, two fields the editor's first values
        // do not use, type, note and result. Type 3 gives "Gelen E-Posta" and result 1 gives
        // "Başarısız".
        QTest::newRow("a recorded interaction")
            << "2~2026-11-03 09:15:00~x~y~3~Aradı~1" + card
            << QStringList{"Gelmiyor", "2026-11-03", "09:15:00", "Başarısız", "Gelen E-Posta", "Aradı"} << "05321234567";
        // An unknown status gets the name "Bilinmiyor", while an unknown type or result becomes
        // empty. The editor refuses to save any of the three, as editorRefusedOrIncomplete shows.
        QTest::newRow("codes outside the lists")
            << "7~2026-11-03 09:15:00~~~9~~4" + card << QStringList{"Bilinmiyor", "2026-11-03", "09:15:00", "", "", ""}
            << "05321234567";
        // A card that stops short is not shown as if whole.
        QTest::newRow("cut short") << "1~2026-11" << QStringList{} << "";
        QTest::newRow("card cut short") << "|Ali Veli~0532" << QStringList{} << "";
        // A garbled date rejects the whole answer here, where the list readers would drop one row:
        // there is a single card, and saving it with a guessed date would overwrite the recorded
        // one.
        QTest::newRow("a garbled interaction date") << "2~2X26-11-03 09:1X:00~x~y~3~Aradı~1" + card << QStringList{} << "";
    }
    void infoFirstValues()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, fields);
        QFETCH(QString, phone);
        const auto info = ElectionAnswers::electionInfo(answer);
        // An empty expected list stands for "no value", and the return that follows keeps the
        // optional from being dereferenced in those rows.
        QCOMPARE(info.has_value(), !fields.isEmpty());
        if (!info)
            return;
        QCOMPARE(info->card.size(), 10);
        QCOMPARE(info->card.at(1), phone);
        // Day and time are passed in, so the defaults can be compared without depending on the
        // clock.
        const auto f = ReferansSecimDuzenleClip::firstValues(info->interaction, QDate(2026, 12, 29), QTime(14, 5, 42));
        QCOMPARE((QStringList{f.durum, f.date, f.time, f.result, f.type, f.notes}), fields);
    }

    void memberStatus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("shown");
        // The note is joined to the status name with " - ". Without a note the name stands alone,
        // and a code outside the list gives just "-".
        QTest::newRow("active with a note") << "A" << "Şube değişikliği" << "AKTİF - Şube değişikliği";
        QTest::newRow("passive") << "P" << "" << "PASİF";
        QTest::newRow("neutral") << "N" << "" << "NÖTÜR";
        QTest::newRow("unlisted, no note") << "X" << "" << "-";
    }
    void memberStatus()
    {
        QFETCH(QString, code);
        QFETCH(QString, note);
        QFETCH(QString, shown);
        QCOMPARE(ReferansSecimDuzenleClip::memberStatus(code, note), shown);
    }

    // --- The screen ----------------------------------------------------------------------

    void eventChoice()
    {
        answerWith("eventlistdata", kTwoEvents);
        AppHarness app;
        bootHome(app);
        app.raise("MenuReferanslarStart");
        QVERIFY(AppHarness::waitFor([&] { return pickerOpen(app); }));
        QCOMPARE(fx->lastRequest("eventlistdata").value("id"), kDemo.sicilNo);
        QCOMPARE(PickerOptions::ARRAY_DATA,
                 (QStringList{"\nGenel Kurul\n01-05-2024 10:30:00\n ", "\nDanışma Kurulu\nSalon B\n "}));
        // The picker offers no cancel button, because the contact list cannot be requested without
        // an event.
        QVERIFY(!qobject_cast<PickerList *>(app.screen("PickerList"))->cancelShown());
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Lütfen etkileşim yapmak istediğiniz etkinliği seçiniz.");
        // The alert lies over the picker and has to be closed before a row can be tapped.
        QVERIFY(app.stage().tapNamed("yes_btn"));
        // Row names count from 0, so this is the second event, id 8.
        QVERIFY(app.stage().tapNamed("PickerListClip1"));
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        QVERIFY(fx->waitForRequests("get-reflist"));
        const LoggedRequest list = fx->lastRequest("get-reflist");
        // Comparing the pairs as a list checks their order as well as their values, and also that
        // nothing else was sent. Term and type come from the chosen event's row.
        QCOMPARE(sentPairs(list), (ServiceValues{{"do", "get-reflist"}, {"id", kDemo.sicilNo}, {"event-id", "8"},
                                              {"term-id", "2027"}, {"event-type", "2"}}));

        // A second opening asks nothing and preselects the first event again; the back key
        // on the picker keeps the event chosen before.
        app.raise("SecimClose");
        // Emptying the log makes the wait below count the new list request and not the one from
        // the first opening.
        fx->clearRequests();
        app.raise("MenuReferanslarStart");
        // There is no wait here: the events are already held in memory, so the picker must be open
        // as soon as the call returns.
        QVERIFY(pickerOpen(app));
        QVERIFY(!alertOpen(app));
        // The first row is marked although event 8 was chosen last. The mark is therefore no sign
        // of the event in use; User_db::event_secim_id holds that.
        QVERIFY(qobject_cast<PickerList *>(app.screen("PickerList"))->row(0)->selectSecim);
        app.back();
        QVERIFY(fx->waitForRequests("get-reflist"));
        QVERIFY(fx->requests("eventlistdata").isEmpty());
        QCOMPARE(User_db::event_secim_id, "8");
        QCOMPARE(fx->lastRequest("get-reflist").value("event-id"), "8");
    }

    void noEventToChoose_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "";
        QTest::newRow("refused") << "r=x";
    }
    void noEventToChoose()
    {
        QFETCH(QString, answer);
        answerWith("eventlistdata", answer);
        AppHarness app;
        bootHome(app);
        app.raise("MenuReferanslarStart");
        // An empty answer and a refusal end the same way for the user: a notice and no picker.
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, "Kayıt bulunamadı.");
        QVERIFY(!pickerOpen(app));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
        // Nothing was kept: the next opening asks again.
        app.raise("MenuReferanslarStart");
        // The count of 2 includes the request of the first opening, so a cached empty result would
        // make this wait fail.
        QVERIFY(fx->waitForRequests("eventlistdata", 2));
    }

    void supervisorWorksThroughCallers()
    {
        answerWith("get-ref-persons", "1~Zafer Kaya~3~1~0|2~ahmet Can~1~0~0|10102~Mehmet Demir~9~2~1|3~Ahmet Ak~2~0~0|");
        answerWith("get-reflist", contactRow("501", "Ali Veli", "1"));
        AppHarness app;
        bootHome(app, kSupervisor);
        openOnFirstEvent(app);
        Secim *s = secim(app);
        QVERIFY(s->userList()->isVisible());
        // The filter works on contact statuses, which callers do not have, so its button is hidden
        // at this level while search stays.
        QVERIFY(!app.stage().findVisible("filter_btn"));
        QVERIFY(app.stage().findVisible("search_btn"));
        QStringList shown;
        for (auto *r : drawnRows<SecimUserListClip>(s->userList()))
            shown.append(r->nameLabel()->text());
        // "Ahmet Ak" comes before "ahmet Can" although the answer has them the other way round:
        // the folded names are compared in full, and k against c is not reached because a sorts
        // before c.
        QCOMPARE(shown, (QStringList{"Mehmet Demir", "Ahmet Ak", "ahmet Can", "Zafer Kaya"}));
        // The three numbers of the caller's row, 9~2~1, are shown joined by slashes.
        QCOMPARE(qobject_cast<platform::Label *>(drawnRows<SecimUserListClip>(s->userList()).at(0)->getChildByName("count_txt"))->text(),
                 "9 / 2 / 1");

        // Another caller's list: no adding, no removing; back returns to the callers at once.
        QVERIFY(app.stage().tapNamed(drawnRows<SecimUserListClip>(s->userList()).at(3)->name()));
        QCOMPARE(User_db::secim_user_select, 3);
        QVERIFY(fx->waitForRequests("get-reflist"));
        QCOMPARE(fx->lastRequest("get-reflist").value("id"), "1");
        QCOMPARE(User_db::secim_select_caller_id, "1");
        QVERIFY(AppHarness::waitFor([&] { return s->contactList()->isVisible(); }));
        // The right to add and remove depends on whose list is open, not on the account: the
        // supervisor has neither in another caller's list.
        QVERIFY(!s->deleteShow());
        QVERIFY(app.stage().findVisible("filter_btn"));
        QVERIFY(app.stage().tapNamed("filter_btn"));
        // Without the add entry the sheet has four rows, so each status stands one index lower
        // than in the own list's sheet.
        QCOMPARE(PickerOptions::ARRAY_DATA.size(), 4);
        app.back();
        QVERIFY(!pickerOpen(app));
        fx->clearRequests();
        QVERIFY(app.stage().tapNamed("back_btn"));
        QVERIFY(s->userList()->isVisible());
        QVERIFY(!app.stage().findVisible("filter_btn"));
        // The callers are still in memory, so going back to them must not ask the service again.
        QVERIFY(fx->requests().isEmpty());
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
    }

    void filterSheetCounts()
    {
        // The codes 0, 4, 5 and 9 all fall under "Diğer" and code 1 under "Geliyor", so the sheet
        // must count 4 and 1, and 0 for the other two.
        answerWith("get-reflist", contactRow("1", "Ayla", "0") + contactRow("2", "Banu", "4") + contactRow("3", "Can", "5") +
                                      contactRow("4", "Dora", "9") + contactRow("5", "Ece", "1"));
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        Secim *s = secim(app);
        QVERIFY(s->deleteShow());
        QCOMPARE(drawnRows<SecimContactListClip>(s->contactList()).size(), 5);
        QVERIFY(app.stage().tapNamed("filter_btn"));
        QCOMPARE(PickerOptions::ARRAY_DATA, (QStringList{"Yeni Kişi Ekle", "Geliyor - 1 kişi", "Gelmiyor - 0 kişi",
                                                         "Belki - 0 kişi", "Diğer - 4 kişi"}));
        QVERIFY(qobject_cast<PickerList *>(app.screen("PickerList"))->row(0)->selectSecim);
        // Index 4 in the sheet stands for the filter value "5". Row index and filter value are
        // different numbers and must not be used for one another.
        QVERIFY(app.stage().tapNamed("PickerListClip4"));
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        QCOMPARE(User_db::secim_filter_type, "5");
        QCOMPARE(names(drawnRows<SecimContactListClip>(s->contactList())), (QStringList{"Ayla", "Banu", "Can", "Dora"}));
        QVERIFY(app.stage().tapNamed("filter_btn"));
        QVERIFY(app.stage().tapNamed("PickerListClip2"));
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        // A filter without a match leaves the list blank and the "no record" text hidden, since
        // that text is for a list that is itself empty.
        QVERIFY(drawnRows<SecimContactListClip>(s->contactList()).isEmpty());
        QVERIFY(!s->infoText()->isVisible());
    }

    void searchMarksEveryHit()
    {
        answerWith("get-reflist", contactRow("1", "Ali Çelik", "0") + contactRow("2", "Bora Tan", "1") +
                                      contactRow("3", "LİNA Ak", "2") + contactRow("4", "Kılıç", "3"));
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        Secim *s = secim(app);
        QVERIFY(app.stage().tapNamed("search_btn"));
        QVERIFY(s->searchField()->isVisible());
        QVERIFY(app.stage().findVisible("search_hint"));
        // The search text and the rows follow every key, with no confirming step.
        QTest::keyClicks(s->searchField()->widget(), "li");
        QCOMPARE(User_db::secim_user_search, "li");
        QVERIFY(!app.stage().findVisible("search_hint"));
        const auto rows = drawnRows<SecimContactListClip>(s->contactList());
        QCOMPARE(names(rows), (QStringList{"Ali Çelik", "Kılıç", "LİNA Ak"}));
        using Marks = QList<std::pair<qsizetype, qsizetype>>;
        // In "Ali Çelik" the letters l and i stand at 1 and again at 6, so two marks of length 2
        // are expected. In "Kılıç" the pair "lı" at 2 counts as a hit, because search folds the i
        // letters as sorting does. Positions refer to the name as shown.
        QCOMPARE(rows.at(0)->nameLabel()->marks(), (Marks{{1, 2}, {6, 2}}));
        QCOMPARE(rows.at(1)->nameLabel()->marks(), (Marks{{2, 2}}));
        QCOMPARE(rows.at(2)->nameLabel()->marks(), (Marks{{0, 2}}));
        QCOMPARE(rows.at(0)->nameLabel()->markColor(), QRgb(0xFF0000));
        app.savePng("secim-search-540x960");

        // Leaving the search brings every row back.
        QVERIFY(app.stage().tapNamed("searchExit_btn"));
        QVERIFY(!s->searchField()->isVisible());
        QCOMPARE(drawnRows<SecimContactListClip>(s->contactList()).size(), 4);
    }

    void searchLeavesNoBlankRange()
    {
        QString answer;
        // None of the 2000 filler names contains "nil". They make the full list far longer than a
        // screen, so a scroll range left over from it would let the three hits be dragged out of
        // sight.
        for (int i = 0; i < 2000; ++i)
            answer += contactRow(QString::number(300000 + i), QString("Üye %1 Kaya").arg(i, 4, 10, QChar('0')), "0");
        answer += contactRow("1", "Nilüfer Oğuz", "1") + contactRow("2", "Ceyda Nil", "2") + contactRow("3", "Anıl Nil", "3");
        answerWith("get-reflist", answer);
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        Secim *s = secim(app);
        QCOMPARE(User_db::referans_secim_ar.size(), 2003);
        QVERIFY(app.stage().tapNamed("search_btn"));
        QTest::keyClicks(s->searchField()->widget(), "nil");
        const auto rows = drawnRows<SecimContactListClip>(s->contactList());
        QCOMPARE(rows.size(), 3);
        auto *scroller = firstOf<ScrollList>(s->contactList());
        QVERIFY(scroller);
        // Dragged to its end, the list still shows its rows: its range ends at the last drawn one.
        scroller->listeyiSonaGetir();
        const double barBottom = App::navigation_height;
        const QRectF last = rows.last()->mapRectToScene(rows.last()->contentRect());
        // One pixel of tolerance at both edges absorbs rounding from the scaled layout.
        QVERIFY2(last.top() >= barBottom - 1 && last.bottom() <= App::height + 1,
                 qPrintable(QString("last row at %1..%2").arg(last.top()).arg(last.bottom())));
        const QRectF first = rows.first()->mapRectToScene(rows.first()->contentRect());
        // Three rows fit on the screen, so even after scrolling to the end the first one must
        // still touch the bar.
        QCOMPARE(int(first.top()), int(barBottom));
    }

    void addToOwnList()
    {
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        auto *dialog = qobject_cast<DialogInputText *>(app.screen("DialogInputText"));
        QVERIFY(app.stage().tapNamed("filter_btn"));
        // The first entry, "Yeni Kişi Ekle", is marked when the sheet opens, so confirming without
        // choosing leads to the add dialog.
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->field()->softKeyboardType(), platform::TextInput::KEYBOARD_NUMBER);
        // The x is dropped by the field, not by the service: 99x9 becomes 999 before anything is
        // sent.
        QTest::keyClicks(dialog->field()->widget(), "99x9");
        QCOMPARE(dialog->field()->text(), "999");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("add-to-reg-reference"));
        QCOMPARE(sentPairs(fx->lastRequest("add-to-reg-reference")),
                 (ServiceValues{{"do", "add-to-reg-reference"}, {"reg-id", kDemo.sicilNo}, {"id", "999"}}));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        QCOMPARE(Alert::title, "Hata!");
        QCOMPARE(Alert::msg, "Kişi bulunamadı. Lütfen tekrar deneyiniz..");
        // What was typed comes back with the dialog.
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->field()->text(), "999");

        // On success the service answers with the person's name, which the toast then repeats.
        answerWith("add-to-reg-reference", "Deniz Yılmaz");
        fx->clearRequests();
        QVERIFY(app.stage().tapNamed("yes_btn"));
        // Success is followed by a fresh list request, since the name alone is not enough for a
        // contact row. The filter goes back to "-1", so the new contact is visible whatever its
        // status.
        QVERIFY(fx->waitForRequests("get-reflist"));
        QCOMPARE(Alert::toast_message, "Deniz Yılmaz, referanslarınıza başarıyla eklendi.");
        QCOMPARE(User_db::secim_filter_type, "-1");
    }

    void emptyOwnListStillAdds()
    {
        answerWith("get-reflist", "");
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        QCOMPARE(secim(app)->infoText()->text(), "Kayıt bulunamadı.");
        // The filter sheet holds the add entry, so its button has to stay on an empty own list, or
        // a first contact could not be added.
        QVERIFY(app.stage().findVisible("filter_btn"));
        QVERIFY(app.stage().tapNamed("filter_btn"));
        // value() gives an empty string for a missing index, so a sheet that is too short fails
        // the comparison instead of stopping the run.
        QCOMPARE(PickerOptions::ARRAY_DATA.value(0), "Yeni Kişi Ekle");
        QCOMPARE(PickerOptions::ARRAY_DATA.value(4), "Diğer - 0 kişi");
    }

    void editorSavesInOrder()
    {
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        Secim *s = secim(app);
        ReferansSecimDuzenleClip *editor = openEditor(app);
        QVERIFY(editor);
        // The tapped row is kept in User_db while the editor is open. It supplies the registration
        // number for the request and is the row that is updated after saving.
        auto *row = qobject_cast<SecimContactListClip *>(User_db::secim_select_clip.data());
        QVERIFY(row);
        QCOMPARE(s->bar()->titleLabel()->text(), "Katılım Durumunu Düzenle");
        QVERIFY(app.stage().findVisible("delete_btn"));
        QVERIFY(!app.stage().findVisible("filter_btn"));
        const LoggedRequest info = fx->lastRequest("get-election-info");
        QCOMPARE(sentPairs(info), (ServiceValues{{"do", "get-election-info"}, {"event-id", "1"}, {"term-id", "2027"},
                                              {"event-type", "1"}, {"reg-id", row->record().sicil_no},
                                              {"caller-id", kDemo.sicilNo}}));
        QVERIFY(labelShown(app, "header_txt").startsWith(row->record().sicil_no + " - "));
        

        // The status by the shared picker, the day and the time by the native ones.
        showInEditor(app, "durum_btn");
        // Index 2 is "Gelmiyor"; it is sent further down as opt "2".
        QVERIFY(app.stage().tapNamed("durum_btn"));
        QVERIFY(app.stage().tapNamed("PickerListClip2"));
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        QCOMPARE(editor->fields().durum, "Gelmiyor");
        showInEditor(app, "etarih_btn");
        QVERIFY(app.stage().tapNamed("etarih_btn"));
        QCOMPARE(datesOf()->requests().last().mode, platform::PickerRequest::Mode::Date);
        // The native picker must open on the day the editor shows and not on today's date.
        QCOMPARE(datesOf()->requests().last().date, QDate::fromString(editor->fields().date, "yyyy-MM-dd"));
        QCOMPARE(datesOf()->requests().last().acceptLabel, "Tamam");
        // A second tap while it is open opens none.
        showInEditor(app, "etarih_btn");
        QVERIFY(app.stage().tapNamed("etarih_btn"));
        QCOMPARE(datesOf()->requests().size(), 1);
        // The back key closes the picker and nothing else.
        app.back();
        QVERIFY(!datesOf()->isOpen());
        QVERIFY(s->durumList()->isVisible());
        QVERIFY(app.stage().tapNamed("etarih_btn"));
        // The count rises to 2, which shows that cancelling released the guard against a second
        // picker.
        QCOMPARE(datesOf()->requests().size(), 2);
        QVERIFY(datesOf()->chooseDate(QDate(2026, 12, 20)));
        QVERIFY(app.stage().tapNamed("etarih_s_btn"));
        // Seconds are cut, not rounded: 14:05:59 is kept as 14:05:00.
        QVERIFY(datesOf()->chooseTime(QTime(14, 5, 59)));
        QCOMPARE(editor->fields().date, "2026-12-20");
        QCOMPARE(editor->fields().time, "14:05:00");
        toEditorEnd(app);
        QVERIFY(app.stage().tapNamed("not_btn"));
        auto *dialog = qobject_cast<DialogInputText *>(app.screen("DialogInputText"));
        QVERIFY(dialog->isVisible());
        dialog->field()->setText("Tekrar aranacak");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        toEditorEnd(app);
        QVERIFY(app.stage().tapNamed("kaydet_btn"));
        QVERIFY(fx->waitForRequests("set-election-status"));
        const LoggedRequest sent = fx->lastRequest("set-election-status");
        // The keys are compared in their order, and the values set in this test are then checked
        // one by one; the others depend on the card the service holds.
        QStringList keys;
        for (const auto &[k, v] : sentPairs(sent))
            keys.append(k);
        QCOMPARE(keys, (QStringList{"do", "event-id", "event-type", "term-id", "caller-id", "reg-id", "opt", "i-type",
                                    "i-st", "i-notes", "i-date", "i-time"}));
        QCOMPARE(sent.value("opt"), "2");
        QCOMPARE(sent.value("i-notes"), "Tekrar aranacak");
        QCOMPARE(sent.value("i-date"), "2026-12-20");
        QCOMPARE(sent.value("i-time"), "14:05:00");

        // Saved: the editor is closed, the row shows the new status, in its colour.
        QVERIFY(AppHarness::waitFor([&] { return s->contactList()->isVisible(); }));
        QVERIFY(!s->durumList()->isVisible());
        QCOMPARE(Alert::toast_message, "İşleminiz başarıyla kaydedildi.");
        QCOMPARE(s->bar()->titleLabel()->text(), "Referanslar");
        const auto rows = drawnRows<SecimContactListClip>(s->contactList());
        // The contact is still the first row because sorting goes by name, which saving does not
        // change. Its durum holds the status name here, not the code.
        QCOMPARE(rows.first()->record().durum, "Gelmiyor");
        QCOMPARE(rows.first()->statusLabel()->color(), QRgb(0xDA251C));
        // The row keeps the date the list came with.
        QCOMPARE(rows.first()->statusLabel()->text(), "Gelmiyor / " + rows.first()->record().date);
    }

    void editorRefusedOrIncomplete_data()
    {
        QTest::addColumn<QString>("info");    // get-election-info answer
        QTest::addColumn<QString>("answer");  // set-election-status answer
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sent");
        // Name, six empty fields, member status, number and an empty last field make up the ten
        // fields, so the card is accepted. With no interaction recorded the defaults are complete
        // and the save goes out.
        const QString card = "|Ali Veli~~~~~~~A~1~";
        QTest::newRow("save refused") << card << "r=x" << "Hata!"
                                      << "Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz." << true;
        // An empty answer may be a lost one: the card read back does not hold the status sent.
        QTest::newRow("save answered empty") << card << "" << "Bağlantı Sağlanamadı!"
                                             << "Değişiklik kaydedilmedi. Lütfen tekrar deneyiniz." << true;
        // The interaction part is readable but its status 7 is not in the table. The save button
        // must stop with a prompt before any request, as it must for result 8 and type 8 in the
        // next two rows.
        QTest::newRow("unknown status") << "7~2026-11-03 09:15:00~~~1~~0" + card << "r=s" << "Hata"
                                        << "Lütfen katılım durumunu seçiniz." << false;
        QTest::newRow("unknown result") << "1~2026-11-03 09:15:00~~~1~~8" + card << "r=s" << "Hata"
                                        << "Lütfen etkileşim durumunu seçiniz." << false;
        QTest::newRow("unknown type") << "1~2026-11-03 09:15:00~~~8~~0" + card << "r=s" << "Hata"
                                      << "Lütfen etkileşim türünü seçiniz." << false;
    }
    void editorRefusedOrIncomplete()
    {
        QFETCH(QString, info);
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(bool, sent);
        answerWith("get-election-info", info);
        answerWith("set-election-status", answer);
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        ReferansSecimDuzenleClip *editor = openEditor(app);
        QVERIFY(editor);
        // Kept to show that a save which did not succeed leaves the list's row unchanged.
        const QString before = qobject_cast<SecimContactListClip *>(User_db::secim_select_clip.data())->record().durum;
        toEditorEnd(app);
        QVERIFY(app.stage().tapNamed("kaydet_btn"));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        QCOMPARE(Alert::title, title);
        QCOMPARE(Alert::msg, message);
        // Counting the requests tells a refusal by the service from a check that stopped the save
        // beforehand.
        QCOMPARE(fx->requests("set-election-status").size(), sent ? 1 : 0);
        QVERIFY(secim(app)->durumList()->isVisible());
        QCOMPARE(qobject_cast<SecimContactListClip *>(User_db::secim_select_clip.data())->record().durum, before);
        // The busy dialog may not exist at all, as when nothing was sent. If it does, it must be
        // closed again, or it would cover the editor that stays open.
        QVERIFY(!platform::BusyDialog::instance() || !platform::BusyDialog::instance()->isShowing());
    }

    void cardDialsAndMails_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QString>("opened"); // "" = nothing; "alert" = the no-number alert
        // Spaces are removed and the leading 0 gives way to the country code, so 0532 123 45 67
        // becomes +905321234567. In the next row the 90 is already there and just the plus is
        // added.
        QTest::newRow("national number") << "0532 123 45 67" << "" << "telefon_mc" << "tel:+905321234567";
        QTest::newRow("with the country code") << "905321234567" << "" << "telefon_mc" << "tel:+905321234567";
        QTest::newRow("not a number") << "yok" << "" << "telefon_mc" << "alert";
        // The plus in the address must be encoded as %2B, because some mail programs read a bare
        // plus in a link as a space. The @ stays as it is.
        QTest::newRow("mail") << "" << "ali+secim@example.org" << "mail_mc" << "mailto:ali%2Bsecim@example.org";
        // The question mark would turn the rest into mail headers, here a copy to another address,
        // so nothing is opened, and no alert is shown either.
        QTest::newRow("not an address") << "" << "ali?cc=x@y" << "mail_mc" << "";
    }
    void cardDialsAndMails()
    {
        QFETCH(QString, phone);
        QFETCH(QString, mail);
        QFETCH(QString, tapped);
        QFETCH(QString, opened);
        answerWith("get-election-info", QStringList{"|Ali Veli", phone, mail, "", "", "", "", "A", "1", ""}.join('~'));
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        QVERIFY(openEditor(app));
        QVERIFY(app.stage().findVisible(tapped));
        // Each data row fills either phone or mail, and the box of the empty one must not be
        // drawn.
        QVERIFY(!app.stage().findVisible(tapped == "mail_mc" ? "telefon_mc" : "mail_mc"));
        QVERIFY(app.stage().tapNamed(tapped));
        if (opened == "alert") {
            QVERIFY(alertOpen(app));
            QCOMPARE(Alert::title, "Bilgi!");
            QCOMPARE(Alert::msg, "Bu kişiye ait telefon numarası bulunamadı.");
            QVERIFY(lastOpened.isEmpty());
        } else {
            // An empty expectation matches an untouched URL. The fully encoded form is compared so
            // that %2B is not turned back into a plus.
            QCOMPARE(lastOpened.toString(QUrl::FullyEncoded), opened);
        }
    }

    void removeFromOwnList()
    {
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        Secim *s = secim(app);
        const int before = int(User_db::referans_secim_ar.size());
        QVERIFY(openEditor(app));
        // Copied before the removal, since the selection may change once the contact is gone.
        const QString removed = User_db::secim_select_reg_id;
        QVERIFY(app.stage().tapNamed("delete_btn"));
        QCOMPARE(Alert::msg, "Bu kişiyi referanslarından silmek istiyormusun?");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("remove-user-reference-list"));
        QCOMPARE(sentPairs(fx->lastRequest("remove-user-reference-list")),
                 (ServiceValues{{"do", "remove-user-reference-list"}, {"userId", kDemo.sicilNo}, {"removeId", removed}}));
        QVERIFY(AppHarness::waitFor([&] { return s->contactList()->isVisible(); }));
        QCOMPARE(User_db::referans_secim_ar.size(), before - 1);
        QCOMPARE(Alert::toast_message, "Silme işlemi başarıyla gerçekleşti.");
        // The remove button belongs to the editor, so it must disappear with it, and the list's
        // filter button comes back.
        QVERIFY(!app.stage().findVisible("delete_btn"));
        QVERIFY(app.stage().findVisible("filter_btn"));
    }

    void signOutForgetsTheLists()
    {
        AppHarness app;
        bootHome(app);
        openOnFirstEvent(app);
        QVERIFY(!User_db::referans_secim_ar.isEmpty());
        app.raise("SecimClose");
        app.raise("OturumuKapat");
        // These lists are static and would outlive the session, so signing out has to empty them;
        // otherwise the next account could start with the former one's contacts and events.
        QVERIFY(User_db::referans_secim_ar.isEmpty());
        QVERIFY(User_db::event_secim_ar.isEmpty());
        QVERIFY(!secim(app)->contactList()->isVisible());
        QVERIFY(!secim(app)->isVisible());
    }

    // Looked at by eye in build/test-output; a few pixels show the layout.
    void screenshots_data()
    {
        QTest::addColumn<QSize>("size");
        // Both sizes have the same 9:16 shape, the second at twice the scale, so positions given
        // through px() should fall on the same parts of the layout.
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void screenshots()
    {
        QFETCH(QSize, size);
        const QString tag = QString("%1x%2").arg(size.width()).arg(size.height());
        AppHarness app(size);
        bootHome(app, kSupervisor);
        app.raise("MenuReferanslarStart");
        QVERIFY(AppHarness::waitFor([&] { return pickerOpen(app); }));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(QFileInfo::exists(app.savePng("secim-events-" + tag)));
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        QVERIFY(AppHarness::waitFor([&] { return secim(app)->userList()->isVisible(); }));
        QImage callers = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("secim-callers-" + tag)));
        // The mask drops the alpha byte, leaving red, green and blue to compare with a plain
        // colour value.
        const auto pixel = [](const QImage &img, double x, double y) { return img.pixel(int(x), int(y)) & 0xFFFFFF; };
        QCOMPARE(pixel(callers, 5, 5), 0x01295Au);
        QCOMPARE(pixel(callers, App::width / 2, App::navigation_height + px(4)), 0xFFFFFFu);

        // The own row's contacts, then the editor of the first.
        QVERIFY(app.stage().tapNamed(drawnRows<SecimUserListClip>(secim(app)->userList()).at(0)->name()));
        QVERIFY(AppHarness::waitFor([&] { return secim(app)->contactList()->isVisible(); }));
        QVERIFY(app.stage().tapNamed("search_btn"));
        QTest::keyClicks(secim(app)->searchField()->widget(), "ka");
        QVERIFY(QFileInfo::exists(app.savePng("secim-contacts-" + tag)));
        // Search is left first so that the editor opens from the full list and not from the hits
        // for "ka".
        QVERIFY(app.stage().tapNamed("searchExit_btn"));
        QVERIFY(app.stage().tapNamed("filter_btn"));
        QVERIFY(QFileInfo::exists(app.savePng("secim-filter-" + tag)));
        app.back();
        QVERIFY(openEditor(app));
        const QImage editor = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("secim-editor-" + tag)));
        // The card's first box, grey, under its label.
        auto *box = app.stage().findVisible("telefon_mc");
        QVERIFY(box);
        // The sample is taken a little inside the corner, away from the edge and from the text in
        // the box.
        const QPointF inBox = box->mapToScene(box->contentRect().topLeft() + QPointF(px(4), px(4)));
        QCOMPARE(pixel(editor, inBox.x(), inBox.y()), 0xECECECu);
        toEditorEnd(app);
        const QImage end = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("secim-editor-end-" + tag)));
        auto *save = app.stage().findVisible("kaydet_btn");
        const QPointF inSave = save->mapToScene(save->contentRect().center());
        // Moved to the left of the centre, so that the button's own colour is read and not its
        // caption.
        QCOMPARE(pixel(end, inSave.x() - px(200), inSave.y()), 0x007DB7u);
    }

private:
    static QString labelShown(AppHarness &app, const QString &name)
    {
        auto *label = qobject_cast<platform::Label *>(app.stage().findVisible(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
};

// The macro supplies main() with the application object. The class is declared in this source
// file, so its generated moc code has to be included here, after the class, for the slots to be
// found and linked.
QTEST_MAIN(TestSecim)
#include "tst_secim.moc"
