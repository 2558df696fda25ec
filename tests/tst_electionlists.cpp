// The assignment and key-member screens, the own reference list and the ballot-box lookup
// against the stand-in service: which list each account starts on, the one event list of the
// run, the four-row sheet, saving from another caller's list and sign-out while one is open;
// references listed, added, removed and called; the ballot-box search, its matches, the box's
// colour and the back rule, also for a ballot-box-only account; the readers on their own.

#include "support/ElectionTest.h"
#include "StartProject.h"
#include "component/PageListLoader.h"
#include "data/Dialog_db.h"
#include "data/ElectionAnswers.h"
#include "data/User_db.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "platform/AppLifecycle.h"
#include "screens/AnahtarUye.h"
#include "screens/Referanslar.h"
#include "screens/Sandik.h"
#include "screens/Secim.h"
#include "screens/Zimmet.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerListClip.h"
#include "screens/dialog/PickerOptions.h"
#include "screens/listClip/ReferansSecimDuzenleClip.h"
#include "screens/listClip/ReferanslarListClip.h"
#include "screens/listClip/SandikListClip.h"
#include "screens/listClip/SandikUserListClip.h"
#include "screens/listClip/SecimContactListClip.h"
#include "screens/listClip/SecimUserListClip.h"
#include "settings/App.h"
#include "utils/AppSharedObject.h"

#include <QtTest>

namespace {

// The account decides what opens: the same menu event leads kNoElection to the reference list but
// kZimmet to the election screen, and kZimmet starts on a list of callers where kDemo gets its own
// contacts.
const ServiceFixture::Account kDemo = ServiceFixture::demo();
const ServiceFixture::Account kZimmet = ServiceFixture::zimmetSupervisor();
const ServiceFixture::Account kNoElection = ServiceFixture::noElection();

} // namespace

// Each test boots the app against the test service, raises a menu event and taps by node name. It
// then checks three things: the request that was sent, the static User_db the answer was read
// into, and the rows drawn from it. Because User_db and Alert are static, a test can read them
// without holding any screen.
class TestElectionLists : public ElectionTest {
    Q_OBJECT

    static Referanslar *references(AppHarness &app) { return qobject_cast<Referanslar *>(app.screen("Referanslar")); }
    static QList<ReferanslarListClip *> referenceRows(AppHarness &app)
    {
        return rowsOf<ReferanslarListClip>(references(app)->list());
    }
    // Opens the reference list and waits for its first answer.
    void openReferences(AppHarness &app)
    {
        // This account is needed here: for one with an election, the same menu event opens the
        // event picker first.
        bootHome(app, kNoElection);
        app.raise("MenuReferanslarStart");
        QCOMPARE(app.shownScreens(), QStringList{"Referanslar"});
        QVERIFY(fx->waitForRequests("reference-list"));
        // Either sign shows that the answer was handled: a visible list, or the text for no
        // records. Waiting for the list alone would time out on an empty answer.
        QVERIFY(AppHarness::waitFor([&] {
            return references(app)->list()->isVisible() || references(app)->infoText()->text() == "Kayıt bulunamadı.";
        }));
    }

    // The cast is used without a check, so this may be called only after the ballot-box screen
    // exists.
    static SandikListClip *ballotForm(AppHarness &app) { return qobject_cast<Sandik *>(app.screen("Sandik"))->form(); }
    static QList<SandikUserListClip *> matchRows(AppHarness &app)
    {
        return rowsOf<SandikUserListClip>(ballotForm(app)->list());
    }
    // Types into the search field and presses the search button.
    static void search(AppHarness &app, const QString &text)
    {
        SandikListClip *form = ballotForm(app);
        // Emptied first, as the field keeps the text of the last search and the keys would be
        // added to it. The new text is typed key by key, so the field reacts as it does to a user.
        form->field()->setText(QString());
        QTest::keyClicks(form->field()->widget(), text);
        QVERIFY(app.stage().tapNamed("giris_btn"));
    }

    // Works for "Secim", "Zimmet" and "AnahtarUye" alike, since the latter two derive from Secim;
    // any other screen gives null.
    static Secim *screenOf(AppHarness &app, const QString &name) { return qobject_cast<Secim *>(app.screen(name)); }

private slots:
    // A failure here makes Qt Test pass over the test function, so none runs without its service.
    void init() { QVERIFY(startService()); }
    void cleanup() { stopService(); }

    void startingList_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("startId");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("action"); // the list the screen starts on
        // True where the screen starts on a list of people to choose from, false where it starts
        // on the contacts of the account itself.
        QTest::addColumn<bool>("callers");
        QTest::newRow("assignment supervisor on Zimmetler") << "zimmet" << "MenuZimmetStart" << "Zimmet"
                                                            << "get-zimmet-persons" << true;
        QTest::newRow("assignment supervisor on Anahtar Üye") << "zimmet" << "MenuAnahtarUyeStart" << "AnahtarUye"
                                                              << "get-anahtar-persons" << true;
        // The same account as in the two rows above, but on this screen it starts on its own
        // contacts: the role counts for the assignment and key-member screens only.
        QTest::newRow("assignment supervisor on the election screen") << "zimmet" << "MenuReferanslarStart" << "Secim"
                                                                      << "get-reflist" << false;
        QTest::newRow("ordinary account on Zimmetler") << "demo" << "MenuZimmetStart" << "Zimmet" << "get-zimmet" << false;
        QTest::newRow("ordinary account on Anahtar Üye") << "demo" << "MenuAnahtarUyeStart" << "AnahtarUye"
                                                         << "get-anahtar" << false;
    }
    void startingList()
    {
        QFETCH(QString, account);
        QFETCH(QString, startId);
        QFETCH(QString, screen);
        QFETCH(QString, action);
        QFETCH(bool, callers);
        const ServiceFixture::Account who = account == "zimmet" ? kZimmet : kDemo;
        AppHarness app;
        bootHome(app, who);
        openOnFirstEvent(app, startId, screen);
        Secim *s = screenOf(app, screen);
        QCOMPARE(app.shownScreens(), QStringList{screen});
        QVERIFY(fx->waitForRequests(action));
        const QString keyId = who.sicilNo;
        // The whole request is compared, so an extra or absent value fails too. The event values
        // are those of the first event, which openOnFirstEvent picked.
        QCOMPARE(sentPairs(fx->lastRequest(action)), (ServiceValues{{"do", action}, {"id", keyId}, {"event-id", "1"},
                                                                  {"term-id", "2027"}, {"event-type", "1"}}));
        // One of the two lists is shown, never both.
        QCOMPARE(s->userList()->isVisible(), callers);
        QCOMPARE(s->contactList()->isVisible(), !callers);
        if (callers) {
            // The own row first, whatever its name.
            const auto rows = drawnRows<SecimUserListClip>(s->userList());
            // More than one row is needed, or "the own row first" would hold whatever the order.
            QVERIFY(rows.size() > 1);
            QCOMPARE(rows.first()->nameLabel()->text(), who.name);
        } else {
            QVERIFY(!drawnRows<SecimContactListClip>(s->contactList()).isEmpty());
            // With no caller to choose, the account counts as its own caller, and later requests
            // take their caller from this value.
            QCOMPARE(User_db::secim_select_caller_id, who.sicilNo);
        }
        if (screen != "Secim")
            QCOMPARE(s->bar()->titleLabel()->text(), screen == "Zimmet" ? "Zimmetler" : "Anahtar Üye");
    }

    // The search strip over a callers list: every keystroke draws the list again, and one tap
    // on the strip's exit still closes it.
    void searchOverCallersClosesAtOnce_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("startId");
        QTest::addColumn<QString>("screen");
        QTest::newRow("Referanslar") << "sef" << "MenuReferanslarStart" << "Secim";
        QTest::newRow("Zimmetler") << "zimmet" << "MenuZimmetStart" << "Zimmet";
        QTest::newRow("Anahtar Üye") << "zimmet" << "MenuAnahtarUyeStart" << "AnahtarUye";
    }
    void searchOverCallersClosesAtOnce()
    {
        QFETCH(QString, account);
        QFETCH(QString, startId);
        QFETCH(QString, screen);
        AppHarness app;
        bootHome(app, account == "sef" ? ServiceFixture::supervisor() : kZimmet);
        openOnFirstEvent(app, startId, screen);
        Secim *s = screenOf(app, screen);
        QVERIFY(s->userList()->isVisible());
        // Counted before the search, to be compared with the rows after it: closing the strip has
        // to bring back the full list.
        const qsizetype all = drawnRows<SecimUserListClip>(s->userList()).size();
        QVERIFY(app.stage().tapNamed("search_btn"));
        // Two letters, so the list is drawn again twice while the strip is open; the single tap on
        // the exit must work after that.
        QTest::keyClicks(s->searchField()->widget(), "ka");
        QVERIFY(s->searchField()->isVisible());
        QVERIFY(app.stage().tapNamed("searchExit_btn"));
        QVERIFY(!s->searchField()->isVisible());
        QVERIFY(!app.stage().findVisible("search_bg"));
        // The search text is static, so if it stayed behind it would go on filtering the list
        // after the strip has closed.
        QCOMPARE(User_db::secim_user_search, QString());
        QCOMPARE(drawnRows<SecimUserListClip>(s->userList()).size(), all);
    }

    void callersContactsAndBack()
    {
        AppHarness app;
        bootHome(app, kZimmet);
        app.raise("MenuZimmetStart");
        QVERIFY(AppHarness::waitFor([&] { return pickerOpen(app); }));
        // One request so far. The second half of the test shows that the key-member screen reuses
        // this answer.
        QCOMPARE(fx->requests("eventlistdata").size(), 1);
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Lütfen işlem yapmak istediğiniz etkinliği seçiniz.");
        // The alert lies over the event picker, so it is answered first; "tamam_btn" then accepts
        // the event.
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        Secim *z = screenOf(app, "Zimmet");
        QVERIFY(AppHarness::waitFor([&] { return z->userList()->isVisible(); }));

        // Another caller's assigned members: four sheet rows, no delete icon in the editor.
        const auto callers = drawnRows<SecimUserListClip>(z->userList());
        // Index 1 is the first caller after the account's own row. Rows and records share their
        // order, so the row tapped below belongs to this record.
        const QString other = User_db::secim_user_ar.at(1).sicil_no;
        QVERIFY(app.stage().tapNamed(callers.at(1)->name()));
        QVERIFY(AppHarness::waitFor([&] { return z->contactList()->isVisible(); }));
        QCOMPARE(fx->lastRequest("get-zimmet").value("id"), other);
        QCOMPARE(z->contactList()->name(), "zimmetler_list");
        // Each screen fills an array of its own: the assigned members arrive in this one while
        // that of the election screen stays empty.
        QVERIFY(!User_db::zimmet_secim_ar.isEmpty());
        QVERIFY(User_db::referans_secim_ar.isEmpty());
        QVERIFY(app.stage().tapNamed("filter_btn"));
        QCOMPARE(PickerOptions::ARRAY_DATA.size(), 4);
        QVERIFY(PickerOptions::ARRAY_DATA.first().startsWith("Geliyor - "));
        QVERIFY(app.stage().tapNamed("PickerListClip3"));
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        // The fourth row of the sheet stands for type "5": the filter value is not the row's
        // index, so it cannot be worked out from the position.
        QCOMPARE(User_db::secim_filter_type, "5");
        // Opens the sheet once more to show that the back key closes it; the taps that follow need
        // the list uncovered.
        QVERIFY(app.stage().tapNamed("filter_btn"));
        app.back();

        // A save on another caller's contact reaches the service and is taken.
        const auto rows = drawnRows<SecimContactListClip>(z->contactList());
        QVERIFY(!rows.isEmpty());
        QVERIFY(app.stage().tapNamed(rows.first()->name()));
        // The editor is filled from an answer of the service, so its buttons are looked for only
        // after it reports itself built.
        QVERIFY(AppHarness::waitFor([&] { return z->editor() && z->editor()->built(); }));
        QVERIFY(!app.stage().findVisible("delete_btn"));
        // The request names the caller whose list is open, not the account that is signed in.
        QCOMPARE(fx->lastRequest("get-election-info").value("caller-id"), other);
        // Scrolls to the end first, so that the save button is within reach of the tap.
        z->durumList()->scrollListEndPosition();
        QVERIFY(app.stage().tapNamed("kaydet_btn"));
        QVERIFY(AppHarness::waitFor([&] { return z->contactList()->isVisible(); }));
        QCOMPARE(Alert::toast_message, "İşleminiz başarıyla kaydedildi.");
        QCOMPARE(z->bar()->titleLabel()->text(), "Zimmetler");

        // Back to the callers, then home; the device's back key does not reach this screen.
        QVERIFY(app.stage().tapNamed("back_btn"));
        QVERIFY(z->userList()->isVisible());
        // From the callers, the device's back key leaves the screen as it is; the arrow in the bar
        // is what leads home.
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"Zimmet"});
        QVERIFY(app.stage().tapNamed("back_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});

        // The key members: no second event list, no alert, the first event preselected.
        fx->clearRequests();
        app.raise("MenuAnahtarUyeStart");
        // Checked without waiting: the events are already held, so the picker opens within the
        // raise itself.
        QVERIFY(pickerOpen(app));
        QVERIFY(!alertOpen(app));
        QVERIFY(qobject_cast<PickerList *>(app.screen("PickerList"))->row(0)->selectSecim);
        QVERIFY(app.stage().tapNamed("tamam_btn"));
        QVERIFY(fx->waitForRequests("get-anahtar-persons"));
        QVERIFY(fx->requests("eventlistdata").isEmpty());
        Secim *a = screenOf(app, "AnahtarUye");
        QVERIFY(AppHarness::waitFor([&] { return a->userList()->isVisible(); }));
        QStringList shown;
        for (auto *r : drawnRows<SecimUserListClip>(a->userList()))
            shown.append(r->nameLabel()->text());
        QStringList answered;
        for (const auto &c : std::as_const(User_db::secim_user_ar))
            answered.append(c.name);
        // Compares names in order, so the test fails on a wrong order as well as on a lost row.
        QCOMPARE(shown, answered);
        // The assignment screen was left earlier and must not be showing beneath this one.
        QVERIFY(!z->isVisible());
    }

    void signOutHidesThem_data()
    {
        QTest::addColumn<QString>("startId");
        QTest::newRow("Zimmetler") << "MenuZimmetStart";
        QTest::newRow("Anahtar Üye") << "MenuAnahtarUyeStart";
    }
    void signOutHidesThem()
    {
        QFETCH(QString, startId);
        AppHarness app;
        bootHome(app, kDemo);
        app.raise(startId);
        // Signs out while the event picker is still open, so the sign-out has to take away both
        // the picker and the screen under it.
        QVERIFY(AppHarness::waitFor([&] { return pickerOpen(app); }));
        app.raise("OturumuKapat");
        QCOMPARE(app.shownScreens(), QStringList{"Login"});
        QVERIFY(User_db::zimmet_secim_ar.isEmpty());
    }

    // --- The reference list ------------------------------------------------------------

    void referenceAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("names");
        // Fields are parted by "~" and each row ends with "|". This answer gives two records in
        // the order received, though their first numbers, 9 and 3, would sort the other way.
        QTest::newRow("service order kept") << "9~200009~Zeki Ak|3~200003~Ali Can|" << QStringList{"Zeki Ak", "Ali Can"};
        // The closing bar of the last row is absent, so the answer may have been cut off; even the
        // complete first row is then not used, and one NO_DATA record stands for the whole.
        QTest::newRow("an answer cut short is no data") << "9~200009~Zeki Ak|3~200003~Ali Can"
                                                        << QStringList{NO_DATA};
        QTest::newRow("a row whose number is no number is skipped")
            << "9~200009~Zeki Ak|3~2000X3~Ali Can|" << QStringList{"Zeki Ak"};
        // Both rows are unusable. Skipping them would leave an empty list, which looks like a true
        // "no references", so NO_DATA is given instead.
        QTest::newRow("all garbage is no data") << "WTbdN aeQe~9X9S|Qe0EQ~Tek|" << QStringList{NO_DATA};
        QTest::newRow("a bar alone") << "|" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("refusal") << "r=x" << QStringList{};
        // Ends properly and its number is valid, so the row is kept, with an empty name for the
        // field it lacks.
        QTest::newRow("short row") << "9~200009|" << QStringList{""};
    }
    void referenceAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, names);
        QCOMPARE(fieldOf(ElectionAnswers::references(answer), [](const auto &r) { return r.name; }), names);
    }

    void referencesLoadInServiceOrder()
    {
        AppHarness app;
        openReferences(app);
        QCOMPARE(sentPairs(fx->lastRequest("reference-list")),
                 (ServiceValues{{"do", "reference-list"}, {"reg-id", kNoElection.sicilNo}}));
        Referanslar *r = references(app);
        QVERIFY(r->list()->isVisible());
        QVERIFY(!r->infoText()->isVisible());
        // The rows near the view are built, each over the record at its index.
        QVERIFY(User_db::referans_ar.size() > 50);
        const auto rows = referenceRows(app);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.at(0)->index(), 0);
        for (ReferanslarListClip *row : rows) {
            QCOMPARE(row->record().id, User_db::referans_ar.at(row->index()).id);
            // A row may exist before its labels are built, so the name is compared only where
            // there is a label.
            if (row->nameLabel())
                QCOMPARE(row->nameLabel()->text(), User_db::referans_ar.at(row->index()).name);
        }
        // The delete area carries the record's id in its name, which is how the tests below find
        // the one for a given person.
        QVERIFY(app.stage().findVisible("delete_bg_" + User_db::referans_ar.at(0).id));

        // Closed and opened again: no rows until the new answer, which here is empty.
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
        answerWith("reference-list", "|");
        // The delay of 300 ms opens a gap between the raise and the answer. The next check falls
        // into it: the old rows must be gone already, not just once the answer is in.
        fx->setFault("reference-list", "delay:300");
        app.raise("MenuReferanslarStart");
        QVERIFY(!r->list()->isVisible());
        // Looks at visibility together with the text, since the label could hold the words while
        // hidden.
        QVERIFY(AppHarness::waitFor([&] { return r->infoText()->isVisible() && r->infoText()->text() == "Kayıt bulunamadı."; }));
        QVERIFY(User_db::referans_ar.isEmpty());
        QVERIFY(!r->list()->isVisible());
    }

    void calling_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("dialled"); // "" = the no-number alert
        // The leading 0 gives way to +90, so 0532… is dialled as +90532…; a number that already
        // begins with "+" keeps its own country code.
        QTest::newRow("national number") << "05321234567" << "tel:+905321234567";
        QTest::newRow("with blanks") << "0532 123 45 67" << "tel:+905321234567";
        QTest::newRow("with a plus") << "+441234567" << "tel:+441234567";
        QTest::newRow("no number") << "" << "";
        QTest::newRow("refusal") << "r=x" << "";
        // Holds digits but is a dial code, so it must be treated as no number and never handed to
        // the phone.
        QTest::newRow("a code, not a number") << "*#06#" << "";
    }
    void calling()
    {
        QFETCH(QString, answer);
        QFETCH(QString, dialled);
        answerWith("get-phone", answer);
        AppHarness app;
        openReferences(app);
        const auto rows = referenceRows(app);
        QVERIFY(!rows.isEmpty());
        // The name, the number or the icon: all call.
        QVERIFY(app.stage().tapNamed(rows.first()->name()));
        QVERIFY(fx->waitForRequests("get-phone"));
        // The phone is asked for by sicil_no, whereas removing an entry goes by the record's id.
        QCOMPARE(sentPairs(fx->lastRequest("get-phone")),
                 (ServiceValues{{"do", "get-phone"}, {"reg-id", rows.first()->record().sicil_no}}));
        // Ends on either outcome, the opened address or the alert; the branches below then decide
        // which of them was right.
        QVERIFY(AppHarness::waitFor([&] { return !lastOpened.isEmpty() || alertOpen(app); }));
        if (dialled.isEmpty()) {
            QCOMPARE(Alert::title, "Bilgi!");
            QCOMPARE(Alert::msg, "Bu kişiye ait telefon numarası bulunamadı.");
            QVERIFY(lastOpened.isEmpty());
        } else {
            QCOMPARE(lastOpened.toString(QUrl::FullyEncoded), dialled);
            QVERIFY(!alertOpen(app));
        }
        // The delete area lies within the same row, so a tap meant to call must not start a
        // removal or load the list again.
        QVERIFY(fx->requests("remove-from-reference-list").isEmpty());
        QCOMPARE(fx->requests("reference-list").size(), 1);
    }

    void removing_data()
    {
        QTest::addColumn<QString>("answer"); // "" = the stand-in's own
        QTest::addColumn<bool>("removed");
        QTest::newRow("removed") << "" << true;
        QTest::newRow("refused") << "r=x" << false;
        QTest::newRow("another word") << "tamam" << false;
    }
    void removing()
    {
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        if (!answer.isEmpty())
            answerWith("remove-from-reference-list", answer);
        AppHarness app;
        openReferences(app);
        // A copy, because the answer that follows a removal replaces the array, and a reference
        // into it would no longer hold.
        const User_db::ReferansRecord first = User_db::referans_ar.first();
        const int before = int(User_db::referans_ar.size());
        QVERIFY(app.stage().tapNamed("delete_bg_" + first.id));
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Bu kişiyi referanslarınızdan silmek istiyor musunuz?");
        // "Vazgeç" sends nothing.
        QVERIFY(app.stage().tapNamed("no_btn"));
        // Asks again after "Vazgeç", which also shows that the refused question leaves the row
        // ready for another tap.
        QVERIFY(app.stage().tapNamed("delete_bg_" + first.id));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("remove-from-reference-list"));
        QCOMPARE(sentPairs(fx->lastRequest("remove-from-reference-list")),
                 (ServiceValues{{"do", "remove-from-reference-list"}, {"id", first.id}}));
        // The reverse of the check in calling(): a tap on the delete area must not call the person
        // as well.
        QVERIFY(fx->requests("get-phone").isEmpty());
        if (removed) {
            // The second request is the reload after the removal; the row disappears because the
            // service no longer lists it.
            QVERIFY(fx->waitForRequests("reference-list", 2));
            QVERIFY(AppHarness::waitFor([&] { return User_db::referans_ar.size() == before - 1; }));
            QVERIFY(!app.stage().findVisible("delete_bg_" + first.id));
        } else {
            // Any answer but "ok" and "r=x" may be a lost one: the list is read back, and still holds the entry.
            const bool readBack = answer != "r=x";
            QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
            QCOMPARE(Alert::title, readBack ? "Bağlantı Sağlanamadı!" : "Hata!");
            QCOMPARE(Alert::msg, readBack ? "Kayıt silinmedi. Lütfen tekrar deneyiniz."
                                          : "Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
            // Gives an unwanted extra request time to arrive, since the count below could
            // otherwise be right only for being taken too early.
            QTest::qWait(100);
            QCOMPARE(fx->requests("reference-list").size(), readBack ? 2 : 1);
            QVERIFY(app.stage().findVisible("delete_bg_" + first.id));
        }
    }

    void adding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer"); // "" = the stand-in's own
        QTest::addColumn<QString>("message"); // "" = added
        QTest::newRow("a member") << "200041" << "" << "";
        QTest::newRow("no such member") << "999" << "" << "Kişi bulunamadı. Lütfen tekrar deneyiniz..";
        // A blank answer may be a lost one: the list read back does not hold the member.
        QTest::newRow("one blank") << "200041" << " " << "Kaydınız oluşturulmadı. Lütfen tekrar gönderiniz.";
        QTest::newRow("blanks and a line end") << "200041" << " \n " << "Kaydınız oluşturulmadı. Lütfen tekrar gönderiniz.";
        // An empty field is sent like any other text and the service answers that there is no such
        // member; the dialog does not stop it.
        QTest::newRow("empty field") << "" << "" << "Kişi bulunamadı. Lütfen tekrar deneyiniz..";
    }
    void adding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        if (!answer.isEmpty())
            answerWith("add-to-reg-reference", answer);
        AppHarness app;
        openReferences(app);
        const int before = int(User_db::referans_ar.size());
        QVERIFY(app.stage().tapNamed("karekod_btn"));
        auto *dialog = qobject_cast<DialogInputText *>(app.screen("DialogInputText"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(Dialog_db::title, "Referans Ekle");
        // The extra "a" must not appear in the field, which shows that it takes digits only.
        QTest::keyClicks(dialog->field()->widget(), typed + "a");
        QCOMPARE(dialog->field()->text(), typed);
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(fx->waitForRequests("add-to-reg-reference"));
        QCOMPARE(sentPairs(fx->lastRequest("add-to-reg-reference")),
                 (ServiceValues{{"do", "add-to-reg-reference"}, {"reg-id", kNoElection.sicilNo}, {"id", typed}}));
        if (message.isEmpty()) {
            // The new entry is not added on the app's side: the list is loaded a second time and
            // must then be one longer, with the member at its end.
            QVERIFY(fx->waitForRequests("reference-list", 2));
            QVERIFY(AppHarness::waitFor([&] { return User_db::referans_ar.size() == before + 1; }));
            QVERIFY(Alert::toast_message.endsWith(", referanslarınıza başarıyla eklendi."));
            QCOMPARE(User_db::referans_ar.last().sicil_no, typed);
        } else {
            // The message tells the two failures apart: an unclear answer leads to a second
            // reading of the list, a plain "not found" does not.
            const bool readBack = message.startsWith("Kaydınız");
            QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
            QCOMPARE(Alert::title, readBack ? "Bağlantı Sağlanamadı!" : "Hata!");
            QCOMPARE(Alert::msg, message);
            // The dialog comes back with what was typed.
            QVERIFY(app.stage().tapNamed("yes_btn"));
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->field()->text(), typed);
            QCOMPARE(fx->requests("reference-list").size(), readBack ? 2 : 1);
        }
    }

    // --- The ballot-box lookup -----------------------------------------------------------

    void matchAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("phones");
        // The phone is the fourth field. In the second row it is blank and comes out as "-", the
        // sign that the match row then shows.
        QTest::newRow("two, one without a phone") << "1~11~Ali~0532~a@b.c~Kadıköy|2~22~Can~~~|"
                                                  << QStringList{"0532", "-"};
        QTest::newRow("one row without its bar is no data") << "1~11~Ali~0532~a@b.c~Kadıköy" << QStringList{NO_DATA};
        QTest::newRow("a row whose number is no number is skipped")
            << "1~11~Ali~0532~a@b.c~Kadıköy|X2~22~Can~~~|" << QStringList{"0532"};
        QTest::newRow("all garbage is no data") << "WTbdN~aeQe|9X9S-G9~X3|" << QStringList{NO_DATA};
        QTest::newRow("a bar alone") << "|" << QStringList{};
        QTest::newRow("refusal") << "r=x" << QStringList{};
        // Three fields only: the row is kept, and the phone it lacks is treated like a blank one.
        QTest::newRow("short row") << "1~11~Ali|" << QStringList{"-"};
    }
    void matchAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, phones);
        QCOMPARE(fieldOf(ElectionAnswers::ballotBoxMatches(answer), [](const auto &m) { return m.tel; }), phones);
    }

    void boxColour_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("green");
        // The word "kullanacaksınız" decides the colour. The match is exact, so neither a capital
        // K nor an "i" with a dot in place of "ı" counts, as the next two rows show.
        QTest::newRow("will vote there") << "Sayın Ali Veli, 3 numaralı sandıkta oy kullanacaksınız." << true;
        QTest::newRow("capital first letter") << "Kullanacaksınız: 3 numaralı sandık" << false;
        QTest::newRow("dotted i") << "3 numaralı sandıkta oy kullanacaksiniz." << false;
        QTest::newRow("no box") << "Sandık kaydı bulunamadı." << false;
    }
    void boxColour()
    {
        QFETCH(QString, answer);
        QFETCH(bool, green);
        QCOMPARE(ElectionAnswers::ballotBoxIsGreen(answer), green);
    }

    void searchPickAndBack()
    {
        // Two matches, the second with blank phone, mail and branch, so the labels of an
        // incomplete record can be checked below.
        answerWith("search-box", "200001~11583807919~Ahmet Kaya~0531 001~uye@example.org~Beşiktaş Temsilciliği|"
                                 "200002~12222222222~Ahmet Demir~~~|");
        answerWith("show-box", "Sayın Ahmet Demir, 3 numaralı sandıkta oy kullanacaksınız.");
        AppHarness app;
        bootHome(app, kDemo);
        app.raise("MenuSandikStart");
        QCOMPARE(app.shownScreens(), QStringList{"Sandik"});
        SandikListClip *form = ballotForm(app);
        QVERIFY(form->field()->isVisible());
        QVERIFY(form->hint()->isVisible());

        // One character is too short, a blank counts.
        search(app, "A");
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::title, "Bilgi!");
        QCOMPARE(Alert::msg, "Lütfen Sicil, TC No veya Ad Soyad yazınız.");
        // The text field is hidden while the alert is up and comes back with its text when the
        // alert closes.
        QVERIFY(!form->field()->isVisible());
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(form->field()->isVisible());
        QCOMPARE(form->field()->text(), "A");
        QVERIFY(fx->requests("search-box").isEmpty());
        // Two characters with the blank, so the search goes out, and the blank is sent too: the
        // text is not trimmed.
        search(app, " A");
        QVERIFY(fx->waitForRequests("search-box"));
        QCOMPARE(sentPairs(fx->lastRequest("search-box")), (ServiceValues{{"do", "search-box"}, {"reg-id", " A"}}));
        QVERIFY(AppHarness::waitFor([&] { return form->list()->isVisible(); }));
        const auto rows = matchRows(app);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1)->detailLabel()->text(),
                 "Sicil No : 200002\nTC.No : 12222222222\nTelefonu : -\nTemsilcilik : ");
        QCOMPARE(form->field()->text(), " A");
        QVERIFY(!form->hint()->isVisible());

        // A pick asks for the box; the word "kullanacaksınız" makes it green.
        QVERIFY(app.stage().tapNamed(rows.at(1)->name()));
        // An index into sandik_user_ar; the request that follows takes its "reg-id" from that
        // record and its "id" from the signed-in account.
        QCOMPARE(User_db::sandik_user_select, 1);
        QVERIFY(fx->waitForRequests("show-box"));
        QCOMPARE(sentPairs(fx->lastRequest("show-box")),
                 (ServiceValues{{"do", "show-box"}, {"reg-id", "200002"}, {"id", kDemo.sicilNo}}));
        QVERIFY(AppHarness::waitFor([&] { return form->resultBox()->isVisible(); }));
        QCOMPARE(form->resultText()->text(), "Sayın Ahmet Demir, 3 numaralı sandıkta oy kullanacaksınız.");
        QCOMPARE(form->resultFill(), 0xB9FFB6u);
        QVERIFY(!form->list()->isVisible());
        // A successful pick empties the field and brings back the hint, unlike a search, which
        // keeps what was typed.
        QCOMPARE(form->field()->text(), QString());
        QVERIFY(form->hint()->isVisible());

        // Typing hides the box; back clears a shown list or box, then closes.
        QTest::keyClicks(form->field()->widget(), "x");
        QVERIFY(!form->resultBox()->isVisible());
        search(app, "Ahmet");
        QVERIFY(AppHarness::waitFor([&] { return form->list()->isVisible(); }));
        // The first back finds a list and clears it together with the text, staying on the screen.
        // With nothing left to clear, the arrow tapped next leaves for the home screen.
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"Sandik"});
        QVERIFY(!form->list()->isVisible());
        QCOMPARE(form->field()->text(), QString());
        QVERIFY(app.stage().tapNamed("back_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
        // The field has to be hidden along with its screen, or it would stay visible over the home
        // screen.
        QVERIFY(!form->field()->isVisible());
    }

    void notFound_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("failed"); // the connection alert, the list shown before kept
        QTest::newRow("empty") << "" << false;
        // Without the closing bar the answer may be incomplete, so it is handled like a lost
        // connection and not as "nobody found".
        QTest::newRow("one row without its bar is cut short") << "200001~1~Ahmet Kaya~~~" << true;
        QTest::newRow("refusal") << "r=x" << false;
        QTest::newRow("garbage") << "WTbdN~aeQe~X|9X9S~G9~X3|" << true;
    }
    void notFound()
    {
        QFETCH(QString, answer);
        QFETCH(bool, failed);
        AppHarness app;
        bootHome(app, kDemo);
        app.raise("MenuSandikStart");
        SandikListClip *form = ballotForm(app);
        // A list shown before stays through a failed search, and goes with an empty answer.
        search(app, "Ahmet Kaya");
        QVERIFY(AppHarness::waitFor([&] { return form->list()->isVisible(); }));
        QVERIFY(!User_db::sandik_user_ar.isEmpty());
        // The connection is dropped for one request only, so the searches after it get answers
        // again.
        fx->setFault("search-box", "close", 1);
        search(app, "Ahmet Kaya");
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(form->list()->isVisible());
        QCOMPARE(form->field()->text(), "Ahmet Kaya");
        QVERIFY(form->field()->isVisible());

        // Set just now, because the first search has to fill the list with the service's own
        // answer.
        answerWith("search-box", answer);
        search(app, "Zz");
        if (failed) {
            QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
            QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
            QVERIFY(app.stage().tapNamed("yes_btn"));
            // The old list stays next to the new text "Zz": a failed search must not pass for an
            // empty result.
            QVERIFY(form->list()->isVisible());
            QVERIFY(!form->resultBox()->isVisible());
            QCOMPARE(form->field()->text(), "Zz");
            return;
        }
        QVERIFY(AppHarness::waitFor([&] { return form->resultBox()->isVisible(); }));
        QCOMPARE(form->resultText()->text(), "Kişi bulunamadı.");
        // The red counterpart of the green 0xB9FFB6 that a found box gets; here the list goes and
        // the typed text stays.
        QCOMPARE(form->resultFill(), 0xFFCACAu);
        QVERIFY(!form->list()->isVisible());
        QCOMPARE(form->field()->text(), "Zz");
    }

    void boxRefusedKeepsTheText_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("refusal") << "r=x";
        QTest::newRow("empty") << "";
    }
    void boxRefusedKeepsTheText()
    {
        QFETCH(QString, answer);
        answerWith("show-box", answer);
        AppHarness app;
        bootHome(app, kDemo);
        app.raise("MenuSandikStart");
        SandikListClip *form = ballotForm(app);
        search(app, "Ahmet Kaya");
        QVERIFY(AppHarness::waitFor([&] { return form->list()->isVisible(); }));
        // The pick itself works, but the request for the box is refused or comes back empty, and
        // either is shown as a connection failure.
        QVERIFY(app.stage().tapNamed(matchRows(app).at(0)->name()));
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(!form->resultBox()->isVisible());
        QVERIFY(!form->list()->isVisible());
        // The text is cleared only when a box arrives, so after a failure the same search can be
        // sent again right away.
        QCOMPARE(form->field()->text(), "Ahmet Kaya");
        QVERIFY(form->field()->isVisible());
    }

    void ballotBoxOnly()
    {
        // Stored before the app starts, so that boot() restores the sign-in and goes to the
        // ballot-box screen without a login or a home screen.
        AppHarness::storeSignIn(ServiceFixture::ballotOnly());
        AppHarness app;
        app.boot();
        QVERIFY(AppHarness::waitFor([&] { return app.shownScreens() == QStringList{"Sandik"}; }));
        SandikListClip *form = ballotForm(app);
        // The stand-in's own answers: a member found by name and the word on the box.
        search(app, "zeynep y");
        QVERIFY(AppHarness::waitFor([&] { return form->list()->isVisible(); }));
        const QString name = User_db::sandik_user_ar.first().name;
        QVERIFY(name.startsWith("Zeynep Y"));
        QVERIFY(app.stage().tapNamed(matchRows(app).at(0)->name()));
        QVERIFY(AppHarness::waitFor([&] { return form->resultBox()->isVisible(); }));
        QVERIFY(form->resultText()->text().startsWith("Sayın " + name + ", "));
        // The first back clears the box; the other two find nothing to clear and no screen to go
        // back to, so this account stays where it is.
        for (int i = 0; i < 3; ++i) {
            app.back();
            QCOMPARE(app.shownScreens(), QStringList{"Sandik"});
            QVERIFY(!form->resultBox()->isVisible());
        }
        // The device's back key never leads to the sign-out question; only the arrow in the bar
        // does, as the next steps show.
        QVERIFY(!alertOpen(app));

        // The bar's arrow offers the sign-out; "Hayır" stays, the back key closes the question.
        QVERIFY(app.stage().tapNamed("back_btn"));
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::msg, "Oturumu kapatmak istiyor musunuz?");
        QCOMPARE(Alert::yesBtnName, "Evet");
        QCOMPARE(Alert::noBtnName, "Hayır");
        QVERIFY(app.stage().tapNamed("no_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"Sandik"});
        QVERIFY(app.stage().tapNamed("back_btn"));
        app.back();
        QVERIFY(!alertOpen(app));
        QCOMPARE(app.shownScreens(), QStringList{"Sandik"});

        // "Evet" signs out as the home screen does: the login, and no stored sign-in to restore.
        QVERIFY(app.stage().tapNamed("back_btn"));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QCOMPARE(app.shownScreens(), QStringList{"Login"});
        // An empty stored id means that the next start finds no sign-in to restore.
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), QString());
        // The flag is static and outlives the screen, so the sign-out has to clear it, or the next
        // account would still count as ballot-box-only.
        QVERIFY(!User_db::SADECE_SANDIK);
        QVERIFY(User_db::sandik_user_ar.isEmpty());
    }

    // Takes the two sizes of screenshots_data, so the ballot-box pictures are made at the same
    // sizes as the others.
    void ballotShots_data() { screenshots_data(); }
    void ballotShots()
    {
        QFETCH(QSize, size);
        const QString tag = QString("%1x%2").arg(size.width()).arg(size.height());
        AppHarness app(size);
        bootHome(app, kDemo);
        app.raise("MenuSandikStart");
        SandikListClip *form = ballotForm(app);
        QVERIFY(QFileInfo::exists(app.savePng("sandik-empty-" + tag)));
        search(app, "Ahmet Ka");
        QVERIFY(AppHarness::waitFor([&] { return form->list()->isVisible(); }));
        QVERIFY(QFileInfo::exists(app.savePng("sandik-matches-" + tag)));
        QVERIFY(app.stage().tapNamed(matchRows(app).at(0)->name()));
        QVERIFY(AppHarness::waitFor([&] { return form->resultBox()->isVisible(); }));
        const QImage shot = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("sandik-box-" + tag)));
        // A point just inside the corner of the box, away from its text, mapped to the scene
        // because the picture is of the whole stage.
        const QPointF in = form->resultBox()->mapToScene(QPointF(px(6), px(6)));
        const QRgb fill = shot.pixel(int(in.x()), int(in.y())) & 0xFFFFFF;
        // The box at alpha 0.8 over white.
        const QColor c(fill);
        const QColor want(form->resultFill());
        // Alpha 0.8 over white is (4c + 255) / 5 per channel. For the green fill, red 185 becomes
        // 199, green stays 255 and blue 182 becomes 196; a difference of 3 is allowed for
        // rounding.
        QVERIFY2(qAbs(c.red() - (want.red() * 4 + 255) / 5) <= 3 && qAbs(c.green() - (want.green() * 4 + 255) / 5) <= 3 &&
                     qAbs(c.blue() - (want.blue() * 4 + 255) / 5) <= 3,
                 qPrintable(QString::number(fill, 16)));
        // A point inside the search button, reckoned from the top of the form with the scaled
        // distances, so that it holds at both sizes.
        const QPointF button = form->mapToScene(QPointF(px(30), App::navigation_height + px(20) + px(120) + px(10)));
        QCOMPARE(shot.pixel(int(button.x()), int(button.y())) & 0xFFFFFF, 0x007DB7u);
    }

    // Looked at by eye in build/test-output; a few pixels show the layout.
    void screenshots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void screenshots()
    {
        QFETCH(QSize, size);
        const QString tag = QString("%1x%2").arg(size.width()).arg(size.height());
        AppHarness app(size);
        bootHome(app, kZimmet);
        openOnFirstEvent(app, "MenuZimmetStart", "Zimmet");
        Secim *z = screenOf(app, "Zimmet");
        QVERIFY(z->userList()->isVisible());
        const QImage callers = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("zimmet-callers-" + tag)));
        // The mask drops the alpha byte, so the pixel can be compared with a plain RRGGBB value.
        const auto pixel = [](const QImage &img, double x, double y) { return img.pixel(int(x), int(y)) & 0xFFFFFF; };
        QCOMPARE(pixel(callers, 5, 5), 0x01295Au);
        // The middle of the screen, just below the bar: white there shows that the bar ends where
        // navigation_height says.
        QCOMPARE(pixel(callers, App::width / 2, App::navigation_height + px(4)), 0xFFFFFFu);
        QVERIFY(app.stage().tapNamed(drawnRows<SecimUserListClip>(z->userList()).at(0)->name()));
        QVERIFY(AppHarness::waitFor([&] { return z->contactList()->isVisible(); }));
        QVERIFY(QFileInfo::exists(app.savePng("zimmet-contacts-" + tag)));
    }

    void referenceShots_data() { screenshots_data(); }
    void referenceShots()
    {
        QFETCH(QSize, size);
        const QString tag = QString("%1x%2").arg(size.width()).arg(size.height());
        AppHarness app(size);
        openReferences(app);
        const QImage shot = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("referanslar-" + tag)));
        // Takes a point in the node's own coordinates and reads it from the picture taken above,
        // so the node must not have moved since then.
        const auto pixel = [&](platform::Node *n, QPointF at) {
            const QPointF p = n->mapToScene(at);
            return shot.pixel(int(p.x()), int(p.y())) & 0xFFFFFF;
        };
        QCOMPARE(shot.pixel(5, 5) & 0xFFFFFF, 0x01295Au);
        // The red word in its area, and white around it.
        auto *del = app.stage().findVisible("delete_bg_" + User_db::referans_ar.at(0).id);
        QVERIFY(del);
        QCOMPARE(pixel(del, QPointF(px(4), px(4))), 0xFFFFFFu);
        auto *word = qobject_cast<platform::Label *>(del->getChildByName("delete_txt"));
        QVERIFY(word);
        // The edges of the letters are blended with the white behind them, so one pixel of the
        // pure red anywhere in the word is enough; the loops stop at the first.
        bool red = false;
        const QRectF r = word->mapRectToScene(word->boundingRect());
        for (int x = int(r.left()); x < int(r.right()) && !red; ++x) {
            for (int y = int(r.top()); y < int(r.bottom()) && !red; ++y)
                red = (shot.pixel(x, y) & 0xFFFFFF) == 0xCC0000u;
        }
        QVERIFY(red);
        // Comes last because the dialog covers the list; the pixel checks above use the picture
        // taken before it opened.
        QVERIFY(app.stage().tapNamed("karekod_btn"));
        QVERIFY(QFileInfo::exists(app.savePng("referanslar-add-" + tag)));
    }
};

QTEST_MAIN(TestElectionLists)
#include "tst_electionlists.moc"
