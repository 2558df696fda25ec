// A create, change or delete whose answer is lost on the way back has still been carried out:
// the screen reads back before anything can be sent again, so one tap never stores two
// records, and a send that went through is not shown as failed. A request lost on the way in
// ("drop") stored nothing: the form stays as typed and the retry stores the one record.

#include "support/ServiceTest.h"
#include "support/FakeLocation.h"
#include "data/Randevu_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "platform/BusyDialog.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/Harcamalar.h"
#include "screens/Randevu.h"
#include "screens/RandevuDetay.h"
#include "screens/Secim.h"
#include "screens/Vacation.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/listClip/HarcamalarNewClip.h"
#include "screens/listClip/RandevuListClip.h"
#include "screens/listClip/ReferansSecimDuzenleClip.h"
#include "screens/pdks/UyarilarListClip.h"
#include "screens/randevu/Form.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"
#include "net/service/Preloader.h"

#include <QtTest>

namespace {

// Title of both connection alerts checked here: for a request that never arrived, and for a send
// whose read-back failed too. The tests tell the two apart by the message.
const QString kNoConnection = QStringLiteral("Bağlantı Sağlanamadı!");

// QVERIFY and QCOMPARE return just from the function or lambda they stand in, so after a failed
// helper the caller would carry on. This checks the failure flag after the call and leaves the
// caller as well. The bare return means it fits void functions and lambdas.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

} // namespace

class TestLostAnswers : public DeviceTest {
    Q_OBJECT

    AlertDialog *alertDialog() const { return qobject_cast<AlertDialog *>(app->screen("AlertDialog")); }
    DialogInputText *inputDialog() const { return qobject_cast<DialogInputText *>(app->screen("DialogInputText")); }
    // Names the busy indicators still showing, joined by commas. An empty string means none:
    // settled() waits for that, and lostAnswer prints the names when the wait runs out.
    QString busyLeft() const
    {
        QStringList up;
        if (app->screen("Loader")->isVisible())
            up << "busy overlay";
        if (platform::BusyDialog *dialog = platform::BusyDialog::instance(); dialog && dialog->isShowing())
            up << "busy dialog";
        if (Scn::PRELOADER && Scn::PRELOADER->isVisible())
            up << "touch shield";
        return up.join(", ");
    }
    // Nothing in flight and nothing busy: the send and any read-back have played out.
    bool settled() const
    {
        // Both halves must hold in the same check, since an indicator may outlast the last
        // request. The limit of 8000 is above the 5000 that lostAnswer sets as the request
        // time-out, so a request that runs into that time-out can still end within the wait.
        return AppHarness::waitFor([this] { return Scn::PRELOADER->requestsInFlight() == 0 && busyLeft().isEmpty(); },
                                   8000);
    }
    // Asks the service's database directly, so the answer does not depend on what the app
    // believes. A COUNT(*) gives 0 or more, so -1 marks a query that returned no row; lostAnswer
    // rejects it before going on.
    int count(const QString &sql, const QVariantList &binds = {}) const
    {
        const auto row = fx->service().database().row(sql, binds);
        return row ? row->at(0).toInt() : -1;
    }
    void startHome()
    {
        location->supported = false;
        app = std::make_unique<AppHarness>();
        // The sign-in has to be stored before boot(), so that the app comes up signed in and no
        // login needs to be driven.
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        // The whole list is compared, so another screen still showing beside the home page keeps
        // the wait going.
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
    }
    // setText replaces the field's content, so the result is the given text whatever the dialog
    // held before.
    void typeIn(const QString &button, const QString &text)
    {
        QVERIFY(app->stage().tapNamed(button));
        inputDialog()->field()->setText(text);
        QVERIFY(app->stage().tapNamed("yes_btn"));
    }

    // One action driven on its real screen: what opens the form, what sends it, how many of
    // its records the stand-in holds, whether the form (as typed) is still on view, and
    // whether the screen shows the record once (or no more, for a deletion).
    struct Drive {
        // Runs once and must stop short of sending, because the starting count is taken between
        // open and send.
        std::function<void()> open;
        // Runs a second time for the retry after a drop, so it has to work both from a freshly
        // opened form and from the state that formKept describes.
        std::function<void()> send;
        std::function<int()> stored;
        std::function<bool()> formKept;
        std::function<bool()> shownOnce;
        // Turns the expected count round: 0 afterwards instead of one more than before.
        bool deletion = false;
    };

    // Needs startHome() first, as it looks up screens in the running app. Opening and sending wait
    // until the closures are called, so values known only after loading, such as a record's id,
    // travel between them in shared pointers. An action not named in the earlier branches ends up
    // in the reference list branch at the bottom.
    Drive driveFor(const QString &action)
    {
        const QString me = ServiceFixture::demo().sicilNo;
        Drive d;
        if (action == "add-appointment") {
            auto *randevu = qobject_cast<Randevu *>(app->screen("Randevu"));
            auto *detay = qobject_cast<RandevuDetay *>(app->screen("RandevuDetay"));
            d.open = [this, randevu, detay] {
                // The stand-in files visits by month around its own today: the app's day must be the same
                // for the visit list to hold the new appointment.
                now = QDateTime::currentMSecsSinceEpoch();
                app->raise("MenuTakvimStart");
                app->raise("RandevuStart");
                QVERIFY(AppHarness::waitFor([] { return !Randevu_db::user_ar.isEmpty(); }));
                QVERIFY(settled());
                randevu->field()->setText("Kara");
                QVERIFY(app->stage().tapNamed("search_btn"));
                // The request must be seen before settled() is asked: right after the tap nothing
                // may be in flight yet, and settled() would return too early.
                QVERIFY(fx->waitForRequests("get-persons"));
                QVERIFY(settled());
                RandevuListClip *row = nullptr;
                QVERIFY(AppHarness::waitFor([&] {
                    // Goes through the scene's items for the visible result row with index 0,
                    // which is then tapped by position. The search repeats until the row has been
                    // built.
                    for (QGraphicsItem *item : app->stage().scene()->items()) {
                        if (auto *r = dynamic_cast<RandevuListClip *>(item); r && r->isVisible() && r->index() == 0)
                            row = r;
                    }
                    return row != nullptr;
                }));
                app->stage().tap(row->mapToScene(row->boundingRect().center()));
                QVERIFY(detay->isVisible());
                // The staff member goes to the visit themself: their own visit list shows it.
                qsizetype own = -1;
                // The position in user_ar doubles as the picker's row number: found at 3, the row
                // to tap is PickerListClip3. If the signed-in user is not in the list, own stays
                // -1 and the check below stops the test.
                for (qsizetype i = 0; i < Randevu_db::user_ar.size(); ++i) {
                    if (Randevu_db::user_ar.at(i).id == User_db::ID)
                        own = i;
                }
                QVERIFY(own >= 0);
                QVERIFY(app->stage().tapNamed("sicil_btn"));
                QVERIFY(app->stage().tapNamed("PickerListClip" + QString::number(own)));
                QVERIFY(app->stage().tapNamed("tamam_btn"));
                QVERIFY(app->stage().tapNamed("durum_btn"));
                // Row 1 is the entry that formKept expects to read as "Arandı Ulaşıldı." and that
                // the service stores as durum '1'.
                QVERIFY(app->stage().tapNamed("PickerListClip1"));
                QVERIFY(app->stage().tapNamed("tamam_btn"));
            };
            d.send = [this] { QVERIFY(app->stage().tapNamed("kaydet_btn")); };
            d.stored = [this, me] {
                // 52001 has to be the first hit for "Kara". If the search put another member
                // first, the visit would be stored under that number and this count would not
                // move.
                return count("SELECT COUNT(*) FROM visits WHERE staff_sicil_no = ? AND member_sicil_no = '52001' AND"
                             " durum = '1'",
                             {me});
            };
            d.formKept = [detay] { return detay->isVisible() && detay->form()->fieldText("durum") == "Arandı Ulaşıldı."; };
            // The toast text is static and outlives a test step, so lostAnswer clears it before
            // sending; otherwise an earlier toast could pass for this one.
            d.shownOnce = [detay] { return !detay->isVisible() && Alert::toast_message == "Randevu başarıyla kaydedildi"; };
        } else if (action == "add-to-expense-list" || action == "remove-from-expense-list" ||
                   action == "create-expense-form") {
            auto *screen = qobject_cast<Harcamalar *>(app->screen("Harcamalar"));
            // Scrolls the holder to its end so that a button low in the list can be tapped. It
            // checks the tap itself, so callers with further steps wrap it in STEP.
            const auto tapAtEnd = [this](ListLoader *holder, const QString &name) {
                holder->scrollListEndPosition();
                QVERIFY(app->stage().tapNamed(name));
            };
            // Common start of the three expense actions. Seeing the request is not enough: the
            // units must have arrived and the loading must be over before a form is opened.
            const auto opened = [this] {
                app->raise("MenuHarcamalarStart");
                QVERIFY(fx->waitForRequests("get-expense-list"));
                QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
                QVERIFY(settled());
            };
            if (action == "add-to-expense-list") {
                d.open = [this, screen, opened, tapAtEnd] {
                    STEP(opened());
                    QVERIFY(app->stage().tapNamed("new_btn"));
                    for (const auto &[field, text] : {std::pair{"belge", "B-9"}, std::pair{"firma", "Merkez Otopark"}}) {
                        STEP(tapAtEnd(screen->newHolder(), QString::fromLatin1(field) + "_btn"));
                        inputDialog()->field()->setText(QString::fromUtf8(text));
                        QVERIFY(app->stage().tapNamed("yes_btn"));
                    }
                    STEP(tapAtEnd(screen->newHolder(), "tutar_btn"));
                    // Typed on the amount keypad: 4, 2, nokta, 5 reads "42,5" on the form, while
                    // the service stores it as 42.5. The checks below use one spelling or the
                    // other accordingly.
                    for (const char *k : {"4", "2", "nokta", "5"})
                        QVERIFY(app->stage().tapNamed(QString::fromLatin1(k) + "_btn"));
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                    // The amount was entered at the end of the list, so it is scrolled back before
                    // the two pickers are tapped.
                    screen->newHolder()->scrollListStartPosition();
                    // Each picker is confirmed without tapping a row, which accepts the entry it
                    // opens on.
                    for (const char *picker : {"birim_btn", "hkalem_btn"}) {
                        QVERIFY(app->stage().tapNamed(QString::fromLatin1(picker)));
                        QVERIFY(app->stage().tapNamed("tamam_btn"));
                    }
                };
                d.send = [screen, tapAtEnd] { tapAtEnd(screen->newHolder(), "kaydet_btn"); };
                d.stored = [this, me] {
                    // Matches company, document number and price together, so an item that arrived
                    // with one of them altered is not counted.
                    return count("SELECT COUNT(*) FROM expense_items WHERE sicil_no = ? AND company = 'Merkez Otopark'"
                                 " AND document_no = 'B-9' AND price = '42.5'",
                                 {me});
                };
                // viewOf may give null, so the form is tested before its values are read. Amount
                // and company stand for the typed content.
                d.formKept = [screen] {
                    auto *form = screen->viewOf<HarcamalarNewClip>(screen->newHolder());
                    return screen->newHolder()->isVisible() && form && form->value("tutar")->text() == "42,5" &&
                           form->value("firma")->text() == "Merkez Otopark";
                };
                // Exactly one is required: 0 would mean the read-back did not reach the list, 2
                // that the item was listed twice. It relies on no other item in the list costing
                // 42.5.
                d.shownOnce = [screen] {
                    return !screen->newHolder()->isVisible() &&
                           std::count_if(User_db::harcama_ar.cbegin(), User_db::harcama_ar.cend(),
                                         [](const auto &item) { return item.price == "42.5"; }) == 1;
                };
            } else if (action == "remove-from-expense-list") {
                // Filled by open, because the list is not loaded when the closures are made; the
                // other closures read it later through the shared pointer.
                auto id = std::make_shared<QString>();
                d.open = [opened, id] {
                    STEP(opened());
                    *id = User_db::harcama_ar.value(0).id;
                    // value(0) on an empty list yields a default item, whose empty id is caught
                    // here before anything is deleted.
                    QVERIFY(!id->isEmpty());
                };
                d.send = [this, id] {
                    QVERIFY(app->stage().tapNamed("delete_bg_" + *id));
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                };
                // The app keeps the id as a string, so the column is cast to text for the
                // comparison.
                d.stored = [this, id] { return count("SELECT COUNT(*) FROM expense_items WHERE CAST(id AS TEXT) = ?", {*id}); };
                // For a deletion there is no form to keep: the equivalent is that the item is
                // still listed.
                d.formKept = [id] {
                    return std::any_of(User_db::harcama_ar.cbegin(), User_db::harcama_ar.cend(),
                                       [&](const auto &item) { return item.id == *id; });
                };
                d.shownOnce = [id] {
                    return std::none_of(User_db::harcama_ar.cbegin(), User_db::harcama_ar.cend(),
                                        [&](const auto &item) { return item.id == *id; });
                };
                d.deletion = true;
            } else {
                d.open = [this, screen, opened, tapAtEnd] {
                    STEP(opened());
                    STEP(tapAtEnd(screen->itemsHolder(), "form_btn"));
                    QVERIFY(app->stage().tapNamed("birim_btn"));
                    QVERIFY(app->stage().tapNamed("PickerListClip0"));
                    QVERIFY(app->stage().tapNamed("tamam_btn"));
                };
                d.send = [this, screen, tapAtEnd] {
                    // form_btn is used twice: in the item list it opens the builder, and in the
                    // builder it asks for the confirmation that sends.
                    STEP(tapAtEnd(screen->builderHolder(), "form_btn"));
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                };
                d.stored = [this, me] { return count("SELECT COUNT(*) FROM expense_forms WHERE sicil_no = ?", {me}); };
                d.formKept = [screen] { return screen->builderHolder()->isVisible(); };
                // Success here is itself an alert, titled "Bilgi", which is why lostAnswer lets
                // that title through when it looks for unexpected alerts.
                d.shownOnce = [] { return Alert::title == "Bilgi"; };
            }
        } else if (action == "leaves-request" || action == "revision-request") {
            auto *screen = qobject_cast<Vacation *>(app->screen("Vacation"));
            const bool revision = action == "revision-request";
            const QString reason = revision ? QStringLiteral("Tarih değişikliği") : QStringLiteral("Aile ziyareti");
            d.open = [this, revision, reason] {
                app->raise("MenuIzinStart");
                QVERIFY(fx->waitForRequests("get-leaves"));
                QVERIFY(settled());
                QVERIFY(app->stage().tapNamed("talep_btn"));
                QVERIFY(fx->waitForRequests("get-leaves-reqs"));
                QVERIFY(settled());
                // The demo's first request returns after today.
                QVERIFY(app->stage().tapNamed(revision ? "0_btn" : "izin_btn"));
                STEP(typeIn("neden_btn", reason));
            };
            d.send = [this, screen, revision] {
                (revision ? screen->revizyonList() : screen->newList())->scrollListEndPosition();
                QVERIFY(app->stage().tapNamed("kaydet_btn"));
            };
            d.stored = [this, me, revision, reason] {
                // The two requests live in different tables, and the reason typed by open picks
                // out the record this test makes.
                return revision ? count("SELECT COUNT(*) FROM leave_revisions WHERE sicil_no = ? AND comment = ?", {me, reason})
                                : count("SELECT COUNT(*) FROM leave_requests WHERE sicil_no = ? AND note = ?", {me, reason});
            };
            // The label is looked up afresh on each call and may be missing while the form is
            // hidden, hence the null check.
            d.formKept = [this, screen, revision, reason] {
                auto *label = qobject_cast<platform::Label *>(app->stage().findVisible("neden_txt"));
                return (revision ? screen->revizyonList() : screen->newList())->isVisible() && label &&
                       label->text() == reason;
            };
            d.shownOnce = [screen] { return !screen->newList()->isVisible() && !screen->revizyonList()->isVisible(); };
        } else if (action == "pdks-setexcuse") {
            d.open = [this] {
                app->raise("MenuGirisStart");
                QVERIFY(settled());
                QVERIFY(app->stage().tapNamed("uyari_btn"));
                QVERIFY(AppHarness::waitFor([&] { return app->stage().findVisible("btn_1_mc"); }));
                QVERIFY(settled());
            };
            // The text is entered here and not in open, because confirming the dialog is what
            // sends it. A retry therefore types it again, and formKept checks the draft kept for
            // id 1.
            d.send = [this] {
                QVERIFY(app->stage().tapNamed("btn_1_mc"));
                inputDialog()->field()->setText("Yolda kaldim");
                QVERIFY(app->stage().tapNamed("yes_btn"));
            };
            // Counts excuse 1 once its st is '1', so the result goes from 0 to 1 even if sending
            // updates an existing row instead of adding one.
            d.stored = [this] { return count("SELECT COUNT(*) FROM pdks_excuses WHERE id = 1 AND st = '1'"); };
            d.formKept = [this] { return app->stage().findVisible("btn_1_mc") && UyarilarListClip::draft("1") == "Yolda kaldim"; };
            d.shownOnce = [this] { return !app->stage().findVisible("btn_1_mc"); };
        } else {
            auto *secim = qobject_cast<Secim *>(app->screen("Secim"));
            const auto listShown = [secim] { return AppHarness::waitFor([&] { return secim->contactList()->isVisible(); }); };
            const auto openList = [this, listShown] {
                app->raise("MenuReferanslarStart");
                QVERIFY(AppHarness::waitFor([&] { return app->screen("PickerList")->isVisible(); }));
                // An alert may open along with the picker. It is closed first, so that the tap on
                // tamam_btn reaches the picker.
                if (alertDialog()->isOpen())
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                QVERIFY(app->stage().tapNamed("tamam_btn"));
                QVERIFY(listShown());
                QVERIFY(settled());
            };
            // Tries menu0 to menu4 and accepts a visible row that lies inside the contact list,
            // which rules out a row of the same name elsewhere. With no match the name is empty
            // and the tap that uses it fails the test.
            const auto firstRow = [this, secim]() -> QString {
                for (int i = 0; i < 5; ++i) {
                    if (platform::Node *row = app->stage().findVisible("menu" + QString::number(i));
                        row && secim->contactList()->isAncestorOf(row))
                        return row->name();
                }
                return {};
            };
            // Known from the start when adding a reference; otherwise open fills it in from the
            // row it tapped. stored reads it when called, so it sees the later value.
            auto member = std::make_shared<QString>();
            if (action == "add-to-reg-reference") {
                *member = "200041";
                d.open = [this, openList, me] {
                    // A member the staff member does not call yet.
                    QVERIFY(fx->service().database().exec(
                        "DELETE FROM election_refs WHERE caller = ? AND member = '200041'", {me}));
                    // The list is opened after the row is deleted, so the app does not load the
                    // old reference.
                    STEP(openList());
                };
                d.send = [this] {
                    // On the first send the dialog has to be opened and filled. On the retry it is
                    // already back with the number, so the typing is skipped and the comparison
                    // below proves that the number survived.
                    if (!inputDialog()->isVisible()) {
                        QVERIFY(app->stage().tapNamed("filter_btn"));
                        QVERIFY(app->stage().tapNamed("tamam_btn"));
                        QTest::keyClicks(inputDialog()->field()->widget(), "200041");
                    }
                    QCOMPARE(inputDialog()->field()->text(), "200041");
                    QVERIFY(app->stage().tapNamed("yes_btn"));
                };
                // The dialog comes back with the number after an alert.
                d.formKept = [this] { return inputDialog()->isVisible() && inputDialog()->field()->text() == "200041"; };
                d.shownOnce = [] {
                    return std::count_if(User_db::referans_secim_ar.cbegin(), User_db::referans_secim_ar.cend(),
                                         [](const auto &r) { return r.sicil_no == "200041"; }) == 1;
                };
            } else {
                d.open = [this, openList, firstRow, secim, member] {
                    STEP(openList());
                    QVERIFY(app->stage().tapNamed(firstRow()));
                    // The editor may not exist yet, and once it does it may still be under
                    // construction; both are waited for.
                    QVERIFY(AppHarness::waitFor([&] { return secim->editor() && secim->editor()->built(); }));
                    QVERIFY(settled());
                    *member = User_db::secim_select_reg_id;
                    secim->durumList()->scrollListEndPosition();
                };
                // Enough for the removal, which types nothing. The status action replaces it below
                // with a check that also compares the note.
                d.formKept = [secim] { return secim->durumList()->isVisible(); };
                d.shownOnce = [secim] { return !secim->durumList()->isVisible(); };
                if (action == "remove-user-reference-list") {
                    d.send = [this] {
                        QVERIFY(app->stage().tapNamed("delete_btn"));
                        QVERIFY(app->stage().tapNamed("yes_btn"));
                    };
                    d.deletion = true;
                } else {
                    d.send = [this, secim] {
                        secim->durumList()->scrollListEndPosition();
                        QVERIFY(app->stage().tapNamed("not_btn"));
                        inputDialog()->field()->setText("Telefonla ulaşıldı");
                        QVERIFY(app->stage().tapNamed("yes_btn"));
                        QVERIFY(app->stage().tapNamed("kaydet_btn"));
                    };
                    d.formKept = [secim] {
                        return secim->durumList()->isVisible() && secim->editor()->fields().notes == "Telefonla ulaşıldı";
                    };
                }
            }
            d.stored = [this, me, member, action] {
                // The status is counted by its note, so an earlier status with a different note
                // does not raise the starting count. References are counted by the caller and
                // member pair.
                return action == "set-election-status"
                           ? count("SELECT COUNT(*) FROM election_status WHERE caller = ? AND member = ? AND"
                                   " notes = 'Telefonla ulaşıldı'",
                                   {me, *member})
                           : count("SELECT COUNT(*) FROM election_refs WHERE caller = ? AND member = ?", {me, *member});
            };
        }
        return d;
    }

private slots:
    // QtTest calls init and cleanup around each data row, so every row starts and stops the
    // service for itself.
    void init() { QVERIFY(startService(5000)); }
    void cleanup() { stopService(); }

    void lostAnswer_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        for (const char *action : {"add-appointment", "add-to-expense-list", "remove-from-expense-list", "create-expense-form",
                                   "leaves-request", "revision-request", "pdks-setexcuse", "add-to-reg-reference",
                                   "remove-user-reference-list", "set-election-status"}) {
            // Ten actions by five faults make 50 rows, named like "leaves-request, hang". With the
            // first four faults the action is carried out and the answer is lost; with "drop" the
            // request never arrives.
            for (const char *fault : {"close", "hang", "empty", "truncate", "drop"})
                QTest::addRow("%s, %s", action, fault) << QString::fromLatin1(action) << QString::fromLatin1(fault);
        }
    }
    void lostAnswer()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        STEP(startHome());
        const Drive d = driveFor(action);
        STEP(d.open());
        // Taken after open, as a deletion learns its record's id there.
        const int before = d.stored();
        QVERIFY(before >= 0);
        const int after = d.deletion ? 0 : before + 1;
        // A creation always passes, since before + 1 differs from before. For a deletion it fails
        // when before is 0: with nothing to delete, the later comparison would prove nothing.
        QVERIFY2(before != after, "the record must not be there yet");

        // A hung answer, and a cut-short one whose rest never comes, end at a short time-out.
        fx->setTimeoutMs(fault == "hang" || fault == "truncate" ? 800 : 5000);
        // Armed for one request of this action, so the read-back, which goes out under another
        // name, and the retry both get through.
        fx->setFault(action, fault, 1);
        Alert::toast_message.clear();
        STEP(d.send());
        QVERIFY(fx->waitForRequests(action));
        QVERIFY2(settled(), qPrintable(busyLeft()));
        fx->setTimeoutMs(5000);

        if (fault != "drop") {
            // Carried out: the read-back shows it, and the screen goes on as if the answer had come.
            QCOMPARE(d.stored(), after);
            if (alertDialog()->isOpen() && Alert::title != "Bilgi")
                QFAIL(qPrintable("unexpected alert: " + Alert::title + ": " + Alert::msg));
            QVERIFY(AppHarness::waitFor(d.shownOnce));
            // One request in total: the app must not repeat the send by itself, even when the
            // record ends up stored once.
            QCOMPARE(int(fx->requests(action).size()), 1);
            return;
        }
        // Never reached the service: nothing stored, the form as typed, the alert says so.
        QCOMPARE(d.stored(), before);
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, kNoConnection);
        // The title is the same when the read-back fails, so the message is checked too: it must
        // not claim that the outcome is unknown.
        QVERIFY2(!Alert::msg.contains("doğrulanamadı"), qPrintable(Alert::msg));
        // The alert is closed before the form is checked, because the reference dialog comes back
        // only afterwards.
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(AppHarness::waitFor(d.formKept));
        // The retry stores the one record.
        STEP(d.send());
        // Two counts the dropped request as well as the retry.
        QVERIFY(fx->waitForRequests(action, 2));
        QVERIFY(settled());
        QCOMPARE(d.stored(), after);
        QVERIFY(AppHarness::waitFor(d.shownOnce));
    }

    // Deleting what no longer exists is done, so a delete whose answer was lost may be sent again.
    void deletingWhatIsGone_data()
    {
        QTest::addColumn<bool>("taskEndpoint");
        // The first entry is the value of "do"; after it names and values alternate.
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("answer");
        QTest::newRow("task") << true << QStringList{"delete-task", "task-id", "9999"} << "r=s";
        QTest::newRow("project") << true << QStringList{"delete-project", "id", "9999"} << "r=s";
        QTest::newRow("target") << true << QStringList{"delete-target", "id", "9999", "members", "10101", "zone", "34"}
                                << "r=s";
        QTest::newRow("plan") << true << QStringList{"working-area-delete", "id", "9999", "members", "10101", "zone", "34"}
                              << "r=s";
        QTest::newRow("comment") << true << QStringList{"delete-task-comment", "comment-id", "9999"} << "r=s";
        // The one row that goes to the other address, where a finished delete is answered with
        // "ok" instead of "r=s".
        QTest::newRow("expense item") << false << QStringList{"remove-from-expense-list", "id", "9999"} << "ok";
        // In another's name it stays a refusal.
        QTest::newRow("plan, another's name")
            << true << QStringList{"working-area-delete", "id", "9999", "members", "10106", "zone", "34"} << "r=x";
    }
    void deletingWhatIsGone()
    {
        QFETCH(bool, taskEndpoint);
        QFETCH(QStringList, pairs);
        QFETCH(QString, answer);
        STEP(startHome());
        RequestPairs sent{{"do", pairs.at(0)}};
        // Takes two entries at a time from index 1: seven entries give the pairs at 1, 3 and 5,
        // which follow "do".
        for (qsizetype i = 1; i + 1 < pairs.size(); i += 2)
            sent.append({pairs.at(i), pairs.at(i + 1)});
        // A marker no answer is expected to equal, so the wait below can tell "nothing yet" from
        // an empty answer. An error sets a different text, which ends the wait at once and shows
        // up in the comparison.
        const auto got = std::make_shared<QString>("<none>");
        auto *php = new PhpData;
        connect(php, &PhpData::dataLoaded, php, [got](const DataReturnEvent &e) { *got = e.item; });
        connect(php, &PhpData::dataError, php, [got](const DataReturnEvent &) { *got = "<failed>"; });
        php->sendData(taskEndpoint ? Domain::app : App::domain, sent);
        QVERIFY(AppHarness::waitFor([got] { return *got != "<none>"; }));
        QCOMPARE(got->trimmed(), answer);
    }

    // A read-back that fails too says the record may have been stored, and keeps the form.
    void readBackFails()
    {
        STEP(startHome());
        const Drive d = driveFor("add-to-expense-list");
        STEP(d.open());
        fx->setFault("add-to-expense-list", "close", 1);
        // Armed after open, which loads this same list; set earlier, the fault would be spent on
        // that load instead of on the read-back.
        fx->setFault("get-expense-list", "close", 1);
        STEP(d.send());
        QVERIFY(fx->waitForRequests("add-to-expense-list"));
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, kNoConnection);
        QCOMPARE(Alert::msg, "Kaydın oluşup oluşmadığı doğrulanamadı. Lütfen listeyi kontrol ettikten sonra tekrar deneyiniz.");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(d.formKept());
        QVERIFY(settled());
    }

    // A refusal is no lost answer: today's text, and nothing read back.
    void refusalReadsNothingBack()
    {
        STEP(startHome());
        const Drive d = driveFor("add-to-expense-list");
        STEP(d.open());
        answerWith("add-to-expense-list", "r=x");
        // Opening the screen has already loaded the list, so the count is compared with this
        // number and not with zero.
        const int loads = int(fx->requests("get-expense-list").size());
        STEP(d.send());
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, "Hata!");
        // Waits for quiet before counting again, so that a read-back started late would still be
        // noticed.
        QVERIFY(settled());
        QCOMPARE(int(fx->requests("get-expense-list").size()), loads);
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(d.formKept());
    }
};

QTEST_MAIN(TestLostAnswers)
#include "tst_lostanswers.moc"
