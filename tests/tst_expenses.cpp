// The expense screen end to end against the stand-in service: the units loaded once, the items
// list with its total and delete, the forms list with its ticks, the form builder, the new
// expense form with its pickers, pad and checks, the back key, and pictures of each view.

#include "support/ServiceTest.h"
#include "data/SelfServiceAnswers.h"
#include "support/Pixels.h"
#include "component/ListLoader.h"
#include "data/User_db.h"
#include "platform/BusyDialog.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "platform/TextInput.h"
#include "screens/Harcamalar.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerOptions.h"
#include "screens/listClip/HarcamalarCreateFormClip.h"
#include "screens/listClip/HarcamalarFormListClip.h"
#include "screens/listClip/HarcamalarListClip.h"
#include "screens/listClip/HarcamalarNewClip.h"
#include "settings/App.h"

#include <QDate>
#include <QFileInfo>
#include <QtTest>

namespace {

const ServiceFixture::Account kDemo = ServiceFixture::demo();
// keysOf drops these, so the exact key lists in the tests name just what the expense screen itself
// sends. A further session variable added by the client would turn up in those lists until it is
// named here.
const QStringList kSessionKeys{"zone", "tokenMD", "udid", "version"};

// Every node under the node with that name, depth first.
void collect(platform::Node *node, const QString &name, QList<platform::Node *> &out)
{
    // A match is appended before its own children are searched, and the search goes on below it.
    // The result follows the order of children in the tree, and the tests count on that when they
    // compare rows by position.
    for (platform::Node *child : node->children()) {
        if (child->name() == name)
            out.append(child);
        collect(child, name, out);
    }
}

// Gives the texts of the labels with that name, in tree order. A null root gives an empty list,
// and a node of that name that is not a Label is passed over. Visibility is not looked at, so a
// check on what the user sees needs findVisible or isVisible instead.
QStringList textsOf(platform::Node *root, const QString &name)
{
    QList<platform::Node *> nodes;
    if (root)
        collect(root, name, nodes);
    QStringList out;
    for (platform::Node *n : nodes) {
        if (auto *l = qobject_cast<platform::Label *>(n))
            out.append(l->text());
    }
    return out;
}

// The keys of a request without the session variables the client adds.
QStringList keysOf(const LoggedRequest &r)
{
    // Keeps the order in which the request carries its values, so comparing the result with a list
    // checks the order of the keys too, not just their presence.
    QStringList keys;
    for (const auto &[k, v] : r.values) {
        if (!kSessionKeys.contains(k))
            keys.append(k);
    }
    return keys;
}

// Builds an item list as the service would send it: id, date, note, price, status, unit and kind,
// parted by ~ and closed by |. Prices 12.5 and 7.25 give
// "1~2026-12-01~~12.5~0~A~Yemek|2~2026-12-01~~7.25~0~A~Yemek|". Ids count up from 1, the note is
// empty and the status is 0, which makes each row deletable. An empty price leaves its field
// empty, and no prices at all give an empty answer.
QString itemsAnswer(const QStringList &prices, const QString &unit = "A")
{
    QString out;
    int id = 1;
    for (const QString &p : prices)
        out += QStringLiteral("%1~2026-12-01~~%2~0~%3~Yemek|").arg(id++).arg(p, unit);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot it is named after. Helpers therefore stay above the "private slots" line, or they would run
// as tests themselves. Tests that need the screen start their own AppHarness, but User_db, Alert
// and PickerOptions are read through static members, which is how a test sees what the screens
// have stored or shown.
class TestExpenses : public ServiceTest {
    Q_OBJECT

    // The harness puts a fresh recording picker in place with every app it starts.
    static platform::RecordingDateTimePicker *pickerOf() { return &AppHarness::picker(); }

    // The cast gives null when the screen is absent or of another type. The helpers below use the
    // result unchecked, so they need a running app that has this screen.
    Harcamalar *screen(AppHarness &app) const { return qobject_cast<Harcamalar *>(app.screen("Harcamalar")); }
    // Looks the view up again at each call. Tests that poll after a reload call this inside the
    // wait, so they look at the view the holder has at that moment and not at a pointer taken
    // earlier.
    HarcamalarListClip *items(AppHarness &app) const
    {
        return screen(app)->viewOf<HarcamalarListClip>(screen(app)->itemsHolder());
    }
    HarcamalarFormListClip *forms(AppHarness &app) const
    {
        return screen(app)->viewOf<HarcamalarFormListClip>(screen(app)->formsHolder());
    }
    // After a save, ask for the form again: the next tap on new_btn shows a form with its fields
    // reset, and newExpense reads that one through a new call.
    HarcamalarNewClip *newForm(AppHarness &app) const
    {
        return screen(app)->viewOf<HarcamalarNewClip>(screen(app)->newHolder());
    }
    HarcamalarCreateFormClip *builder(AppHarness &app) const
    {
        return screen(app)->viewOf<HarcamalarCreateFormClip>(screen(app)->builderHolder());
    }
    // With no dialog instance yet, the app counts as not busy.
    static bool busy() { return platform::BusyDialog::instance() && platform::BusyDialog::instance()->isShowing(); }

    // Signs in, opens the expense screen and waits for its first list.
    void open(AppHarness &app, const QString &request = "get-expense-list")
    {
        bootHome(app, kDemo);
        reopen(app, request);
    }
    // Opens the screen again in an app that has already signed in. The request to name is the one
    // that the kept tab sends: get-expense-list on the items tab, expense-forms on the forms tab.
    void reopen(AppHarness &app, const QString &request = "get-expense-list")
    {
        // Counted before the screen is raised, so a request from an earlier opening cannot satisfy
        // the wait below.
        const int before = int(fx->requests(request).size());
        app.raise("MenuHarcamalarStart");
        QVERIFY(fx->waitForRequests(request, before + 1));
        // The request reaching the service does not mean that its answer has been handled. The
        // busy dialog going away marks that, and the tests read the rows only after it.
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
    }
    // Waits for the answer of a request that a tap started.
    void settle(const QString &action, int count)
    {
        // The count is the total of such requests since the service started, not the number of new
        // ones. Callers pass 1 for a first request, or a number noted before the tap plus one. By
        // default a failing QVERIFY in a helper returns from the helper alone: the test is marked
        // as failed, but its caller runs on.
        QVERIFY(fx->waitForRequests(action, count));
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
    }

    // Rows count from 0. The tap on a row only marks it; tamam_btn confirms the choice and hands
    // it to the screen that opened the picker.
    void pickRow(AppHarness &app, int row)
    {
        QVERIFY(app.screen("PickerList")->isVisible());
        QVERIFY(app.stage().tapNamed(QStringLiteral("PickerListClip%1").arg(row)));
        QVERIFY(app.stage().tapNamed("tamam_btn"));
    }
    void typeInDialog(AppHarness &app, const QString &text)
    {
        auto *dialog = qobject_cast<DialogInputText *>(app.screen("DialogInputText"));
        // The failure message lists the screens that are showing, which tells whether the tap
        // before this opened nothing or something else.
        QVERIFY2(dialog && dialog->isVisible(), qPrintable(app.shownScreens().join(',')));
        // The text goes straight into the field, without key events, and replaces what was there.
        // An empty text is allowed and stands for confirming without typing.
        dialog->field()->setText(text);
        QVERIFY(app.stage().tapNamed("yes_btn"));
    }
    // Taps a control at the foot of a list, scrolled into view first.
    void tapAtEnd(AppHarness &app, ListLoader *holder, const QString &name)
    {
        holder->scrollListEndPosition();
        QVERIFY(app.stage().tapNamed(name));
    }
    // The keys are button names without their _btn ending, parted by blanks; nokta enters the
    // decimal comma. "1 2 5 0 nokta 7 5" leaves 1.250,75 in the field, because the form groups the
    // thousands itself.
    void tapPad(AppHarness &app, const QString &keys)
    {
        tapAtEnd(app, screen(app)->newHolder(), "tutar_btn");
        for (const QString &k : keys.split(' '))
            QVERIFY2(app.stage().tapNamed(k + "_btn"), qPrintable(k));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        // The amount lies at the end of the form while the unit, kind and date buttons are tapped
        // from its start, so the form is scrolled back for the steps that follow.
        screen(app)->newHolder()->scrollListStartPosition();
    }
    // Fills every field but the note of a new form; the amount through the pad.
    void fillForm(AppHarness &app, const QString &padKeys)
    {
        // The units must be loaded before this runs, since the unit picker takes its rows from
        // them; callers wait for User_db::harcama_birim first. Unit row 1 is "Eğitim Birimi" and
        // kind row 3 is "Yemek". The date is left at its default. The form ends scrolled to its
        // foot, so a caller can tap kaydet_btn straight away.
        tapPad(app, padKeys);
        QVERIFY(app.stage().tapNamed("birim_btn"));
        pickRow(app, 1);
        QVERIFY(app.stage().tapNamed("hkalem_btn"));
        pickRow(app, 3);
        QVERIFY(app.stage().tapNamed("firma_btn"));
        typeInDialog(app, "Lezzet Lokantası");
        screen(app)->newHolder()->scrollListEndPosition();
        QVERIFY(app.stage().tapNamed("belge_btn"));
        typeInDialog(app, "B-77");
    }

private slots:
    // Qt Test calls init and cleanup around every row of a data table as well, so each row has its
    // own start and stop of the service. Tests that wait for a total of exactly 1 depend on this.
    void init() { QVERIFY(startService()); }
    void cleanup() { stopService(); }

    void unitsLoadOnce()
    {
        // The first answer is empty: nothing counts as loaded, so the next opening asks again.
        fx->setFault("get-units", "empty", 1);
        AppHarness app;
        open(app);
        QVERIFY(fx->waitForRequests("get-units"));
        // There is no event to wait for when the expected result is that nothing changes. The
        // short pause gives the empty answer time to be handled before the lists are checked.
        QTest::qWait(50);
        QVERIFY(User_db::harcama_birim_ar.isEmpty());
        QVERIFY(User_db::harcama_birim.isEmpty());

        // Two openings while the answer is slow: one request, one set of units.
        fx->setFault("get-units", "delay:300", 1);
        // Closing and opening twice has to fit within the 300 ms delay, so that the second opening
        // finds the units request still on its way.
        app.raise("HarcamalarClose");
        reopen(app);
        app.raise("HarcamalarClose");
        reopen(app);
        QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
        // One request got the empty answer and one the slow answer. A third would mean that an
        // opening did not notice the request already running.
        QCOMPARE(fx->requests("get-units").size(), 2);
        const QStringList names{"Şube Yönetimi", "Eğitim Birimi", "Üye İlişkileri", "Teknik Hizmetler"};
        QCOMPARE(User_db::harcama_birim_ar, names);
        // The ids run parallel to the names: the same index in both lists is the same unit. The
        // new form depends on this when it turns a picked row into an id.
        QCOMPARE(User_db::harcama_birim_id, (QStringList{"11", "12", "13", "14"}));
        QCOMPARE(fx->lastRequest("get-units").value("do"), "get-units");

        app.raise("HarcamalarClose");
        reopen(app);
        // Gives an unwanted request time to arrive before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(fx->requests("get-units").size(), 2);
        QCOMPARE(User_db::harcama_birim_ar, names);
    }

    void itemsAndTotal_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("total"); // "" = no total line
        // The number of rows with a delete control, which is not always the number of rows shown.
        QTest::addColumn<int>("deletable");
        // The sum is made in whole kuruş: 1250 + 725 = 1975, shown as 19.75.
        QTest::newRow("12.5 and 7.25") << itemsAnswer({"12.5", "7.25"}) << "Toplam Tutar : 19.75 TL" << 2;
        // Summed as floating point this would come to 0.30000000000000004. In kuruş it is 10 + 20
        // = 30, shown as 0.3 without the trailing zero.
        QTest::newRow("0.1 and 0.2") << itemsAnswer({"0.1", "0.2"}) << "Toplam Tutar : 0.3 TL" << 2;
        QTest::newRow("100 and 50") << itemsAnswer({"100", "50"}) << "Toplam Tutar : 150 TL" << 2;
        QTest::newRow("one item of 250") << itemsAnswer({"250"}) << "Toplam Tutar : 250 TL" << 1;
        // A price with a comma is no amount: its row does not read; an empty one counts 0.
        QTest::newRow("a price that is no number skips its row")
            << itemsAnswer({"12,50", "5", ""}) << "Toplam Tutar : 5 TL" << 2;
        // Status 1 and 2 take the delete control away but still count in the total: 40 + 60 = 100.
        QTest::newRow("none deletable")
            << "1~2026-12-01~Not~40~1~A~Yemek|2~2026-12-02~~60~2~A~Ulaşım|" << "Toplam Tutar : 100 TL" << 0;
        QTest::newRow("empty answer") << "" << "" << 0;
        // Cut short: no data, nothing shown as a list.
        QTest::newRow("a cut last row is no list") << "1~2026-12-01~~40~0~A~Yemek|2~2026-12" << "" << 0;
    }
    void itemsAndTotal()
    {
        QFETCH(QString, answer);
        QFETCH(QString, total);
        QFETCH(int, deletable);
        // Set before the app starts, because opening the screen sends the first list request at
        // once.
        answerWith("get-expense-list", answer);
        AppHarness app;
        open(app);
        QCOMPARE(fx->lastRequest("get-expense-list").value("reg-id"), kDemo.sicilNo);
        HarcamalarListClip *view = items(app);
        QVERIFY(view);
        QCOMPARE(textsOf(view, "total_txt"), total.isEmpty() ? QStringList() : QStringList{total});
        QCOMPARE(textsOf(view, "sil_txt").size(), deletable);
        // The button that leads to the form builder appears together with the total line, so an
        // empty or failed list offers no way to build a form.
        QCOMPARE(bool(app.stage().findVisible("form_btn")), !total.isEmpty());
        QCOMPARE(view->infoText()->isVisible(), total.isEmpty());
        // An answer cut short is a failed load: the alert, and the list still to come.
        const bool cut = !answer.isEmpty() && !answer.endsWith('|');
        QCOMPARE(alertOpen(app), cut);
        // The info text tells the two cases without rows apart. An empty answer is a real, empty
        // list and says that no record was found; a cut answer leaves the loading text standing.
        if (total.isEmpty())
            QCOMPARE(view->infoText()->text(), cut ? "Liste yükleniyor.\n\nLütfen bekleyiniz." : "Kayıt bulunamadı.");
    }

    void longListShowsTheRowsScrolledTo()
    {
        // Eighty prices of 1 get the ids 1 to 80 from itemsAnswer, so delete_bg_1 and delete_bg_80
        // are the first and the last row. The total must be 80 although the lower rows are not
        // drawn yet.
        QStringList prices;
        for (int i = 0; i < 80; ++i)
            prices << "1";
        answerWith("get-expense-list", itemsAnswer(prices));
        AppHarness app;
        open(app);
        QCOMPARE(textsOf(items(app), "total_txt"), QStringList{"Toplam Tutar : 80 TL"});
        // Rows far below are not drawn until the list gets there; then they take taps.
        QVERIFY(app.stage().findVisible("delete_bg_1"));
        QVERIFY(!app.stage().findVisible("delete_bg_80"));
        screen(app)->itemsHolder()->scrollListEndPosition();
        QVERIFY(app.stage().tapNamed("delete_bg_80"));
        QVERIFY(alertOpen(app));
        // The alert has to be closed before the list can be scrolled and tapped again; no_btn does
        // so without deleting.
        QVERIFY(app.stage().tapNamed("no_btn"));
        screen(app)->itemsHolder()->scrollListStartPosition();
        QVERIFY(app.stage().tapNamed("delete_bg_1"));
        QVERIFY(alertOpen(app));
    }

    void deleteItem_data()
    {
        QTest::addColumn<QString>("reply");  // "" = the stand-in's own; "cancel" = "Vazgeç"
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<QString>("alert");
        QTest::newRow("confirmed, ok: the list reloads without the item") << "" << true << "";
        QTest::newRow("confirmed, refused") << "r=x" << false << "Hata!";
        QTest::newRow("cancelled: nothing sent") << "cancel" << false << "";
    }
    void deleteItem()
    {
        QFETCH(QString, reply);
        QFETCH(bool, reloaded);
        QFETCH(QString, alert);
        // For the other two cases the service keeps its own behaviour: it really removes the item
        // when asked, and in the cancelled case it must not be asked at all.
        if (!reply.isEmpty() && reply != "cancel")
            answerWith("remove-from-expense-list", reply);
        AppHarness app;
        open(app);
        const QStringList before = textsOf(items(app), "kalem_txt");
        // The four items the demo account starts with. Later counts in this class build on them,
        // such as five after one new expense.
        QCOMPARE(before, (QStringList{"Ulaşım", "Yemek", "Sarf Malzeme", "Baskı Maliyeti"}));
        // The item on its way to approval has no delete control.
        QCOMPARE(textsOf(items(app), "sil_txt").size(), 3);
        // The second item, "Yemek". Its id is read from the loaded list, so the test does not
        // depend on how the service numbers its items.
        const QString id = User_db::harcama_ar.at(1).id;
        const int lists = int(fx->requests("get-expense-list").size());
        QVERIFY(app.stage().tapNamed("delete_bg_" + id));
        QVERIFY(alertOpen(app));
        QCOMPARE(Alert::msg, "Bu harcamayı silmek istiyor musunuz?");
        // Opening the question must not send anything; only the yes button does.
        QVERIFY(fx->requests("remove-from-expense-list").isEmpty());
        QVERIFY(app.stage().tapNamed(reply == "cancel" ? "no_btn" : "yes_btn"));
        if (reply == "cancel") {
            // Time for a wrongly sent request to arrive, since a request that should never come
            // cannot be waited for.
            QTest::qWait(50);
            QVERIFY(fx->requests("remove-from-expense-list").isEmpty());
            return;
        }
        settle("remove-from-expense-list", 1);
        QCOMPARE(fx->lastRequest("remove-from-expense-list").value("id"), id);
        if (reloaded) {
            settle("get-expense-list", lists + 1);
            // Polls the rows and does not read them just once, so the check holds even if they are
            // redrawn a little after the busy dialog has gone.
            QVERIFY(AppHarness::waitFor([&] { return textsOf(items(app), "kalem_txt").size() == 3; }));
            QCOMPARE(textsOf(items(app), "total_txt"), QStringList{"Toplam Tutar : 2396.25 TL"});
        } else {
            QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
            QCOMPARE(Alert::title, alert);
            QCOMPARE(textsOf(items(app), "kalem_txt"), before);
            // A refusal changes nothing at the service, so the list is neither reloaded nor
            // redrawn.
            QCOMPARE(fx->requests("get-expense-list").size(), lists);
        }
    }

    void formTicks()
    {
        // One form for each status, 0 to 2. The third amount is written as 1.250 and must come out
        // as "1.250 TL", which shows that the form list prints the service's text as it is and
        // does not read it as a number.
        answerWith("expense-forms", "7~2026-11-02~120.5~0|8~2026-11-09~80~1|9~2026-11-20~1.250~2|");
        AppHarness app;
        open(app);
        QVERIFY(app.stage().tapNamed("formlist_btn"));
        settle("expense-forms", 1);
        QCOMPARE(screen(app)->bar()->titleLabel()->text(), "Formlar");
        HarcamalarFormListClip *view = forms(app);
        QVERIFY(view);
        QCOMPARE(textsOf(view, "amount_txt"), (QStringList{"120.5 TL", "80 TL", "1.250 TL"}));
        QList<platform::Node *> first, second;
        collect(view, "tick1", first);
        collect(view, "tick2", second);
        QCOMPARE(first.size(), 3);
        const quint32 grey = HarcamalarFormListClip::TICK_GREY;
        const quint32 green = HarcamalarFormListClip::TICK_GREEN;
        // The first tick turns green from status 1 on, the second only at status 2.
        const QList<std::pair<quint32, quint32>> expected{{grey, grey}, {green, grey}, {green, green}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(*first[i]->tint(), expected[i].first);
            QCOMPARE(*second[i]->tint(), expected[i].second);
        }
        QVERIFY(!view->infoText()->isVisible());

        // The tab is kept: closed on the forms tab, the screen opens there again and reloads.
        app.raise("HarcamalarClose");
        // Waits for expense-forms, not for the item list, because the screen comes back on the tab
        // it was closed on.
        reopen(app, "expense-forms");
        QCOMPARE(screen(app)->menuScreen(), "formlist");
        QVERIFY(screen(app)->formsHolder()->isVisible());
        QCOMPARE(fx->requests("expense-forms").size(), 2);
    }

    void builder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("units");   // the picker's rows; one unit: no picker
        QTest::addColumn<int>("pick");           // the row chosen, -1 for none
        QTest::addColumn<QStringList>("rows");    // the kalem of the rows then shown
        QTest::addColumn<QString>("total");       // "" = no total and no button
        // Unit B holds 10 and 5, unit A holds 20.5, so choosing B must give 15 and choosing A
        // 20.5. B is listed first because units come in the order of their first item, not by
        // name. The item in A has status 1 and still counts.
        const QString bab = "1~2026-12-01~~10~0~B~Otopark|2~2026-12-02~~20.5~1~A~Yemek|3~2026-12-03~~5~0~B~Gıda|";
        QTest::newRow("units B, A, B: A chosen") << bab << QStringList{"B", "A"} << 1 << QStringList{"Yemek"}
                                                  << "Toplam Tutar : 20.5 TL";
        QTest::newRow("units B, A, B: the preselected B") << bab << QStringList{"B", "A"} << 0
                                                           << QStringList{"Otopark", "Gıda"} << "Toplam Tutar : 15 TL";
        // Units are compared letter for letter: "a", "A" and "A " with a blank are three units,
        // and choosing the third shows its one row only.
        QTest::newRow("case and blank make other units")
            << "1~2026-12-01~~1~0~a~Otopark|2~2026-12-01~~2~0~A~Yemek|3~2026-12-01~~3~0~A ~Gıda|" << QStringList{"a", "A", "A "} << 2
            << QStringList{"Gıda"} << "Toplam Tutar : 3 TL";
        QTest::newRow("one unit: rows at once") << "1~2026-12-01~~10~0~A~Otopark|2~2026-12-01~~5~1~A~Yemek|" << QStringList{"A"} << -1
                                                << QStringList{"Otopark", "Yemek"} << "Toplam Tutar : 15 TL";
        // The row is still listed, but with nothing to claim there is no total line and no button
        // to send the form.
        QTest::newRow("a unit summing to 0: no button") << "1~2026-12-01~~0~0~A~Otopark|" << QStringList{"A"} << -1
                                                        << QStringList{"Otopark"} << "";
    }
    void builder()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, units);
        QFETCH(int, pick);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        answerWith("get-expense-list", answer);
        AppHarness app;
        open(app);
        QVERIFY(app.stage().tapNamed("form_btn"));
        QCOMPARE(screen(app)->bar()->titleLabel()->text(), "Harcama Formu Gönder");
        HarcamalarCreateFormClip *view = builder(app);
        QVERIFY(view);
        QCOMPARE(view->birimList(), units);
        // The icon stands for a choice, so it shows only when there is more than one unit to
        // choose from.
        QCOMPARE(bool(app.stage().findVisible("kalem_icon")), units.size() > 1);
        if (units.size() > 1) {
            // With several units no row is shown until one is chosen, even though the picker marks
            // the first unit beforehand.
            QVERIFY(textsOf(view, "kalem_txt").isEmpty());
            QVERIFY(app.stage().tapNamed("birim_btn"));
            QCOMPARE(PickerOptions::ARRAY_DATA, units);
            QCOMPARE(PickerOptions::SELECT_DATA.toInt(), 0);
            pickRow(app, pick);
            QCOMPARE(view->unitText()->text(), units.at(pick));
        } else {
            // With a single unit the button can still be tapped, but it opens no picker.
            QVERIFY(app.stage().tapNamed("birim_btn"));
            QVERIFY(!app.screen("PickerList")->isVisible());
        }
        QCOMPARE(textsOf(view, "kalem_txt"), rows);
        // Items cannot be deleted from the builder, not even those that have a delete control on
        // the items tab.
        QCOMPARE(textsOf(view, "sil_txt"), QStringList());
        QCOMPARE(textsOf(view, "total_txt"), total.isEmpty() ? QStringList() : QStringList{total});
        if (total.isEmpty())
            return;

        const QString unit = view->unitText()->text();
        QVERIFY(app.stage().tapNamed("form_btn"));
        // Cuts the bare amount out of the total line: "Toplam Tutar : " has 15 characters and "
        // TL" has 3. From "Toplam Tutar : 20.5 TL", 22 characters long, mid(15, 4) gives "20.5".
        QCOMPARE(Alert::msg, total.mid(15, total.size() - 18) +
                                 " TL tutarindaki harcamaları onaya göndermek istiyor musunuz??");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        settle("create-expense-form", 1);
        const LoggedRequest sent = fx->lastRequest("create-expense-form");
        // The request names the unit and carries no item ids, so it is the service that decides
        // which items belong to the form.
        QCOMPARE(keysOf(sent), (QStringList{"do", "reg-id", "long-name", "expense-unit"}));
        QCOMPARE(sent.value("expense-unit"), unit);
        QCOMPARE(sent.value("long-name"), kDemo.name);
        // The test's items are not the service's: it refuses, and the builder stays as it was.
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app) && Alert::title == "Hata!"; }));
        // The same view object is expected, which shows that the refusal did not rebuild the
        // builder and the chosen unit is still there.
        QCOMPARE(builder(app), view);
        QVERIFY(screen(app)->builderHolder()->isVisible());
    }

    void newExpense()
    {
        AppHarness app;
        open(app);
        // The units come with a request of their own, which the wait in open does not cover.
        // Without this wait the unit picker could open with no rows.
        QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
        QVERIFY(app.stage().tapNamed("new_btn"));
        QCOMPARE(screen(app)->bar()->titleLabel()->text(), "Harcama Ekle");
        QVERIFY(!app.stage().findVisible("new_btn"));
        QVERIFY(!screen(app)->tabs()->isVisible());
        HarcamalarNewClip *form = newForm(app);
        QVERIFY(form);
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QCOMPARE(form->value("date")->text(), today);

        // The checks in their order, whatever else is empty.
        screen(app)->newHolder()->scrollListEndPosition();
        QVERIFY(app.stage().tapNamed("kaydet_btn"));
        screen(app)->newHolder()->scrollListStartPosition();
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Lütfen harcamanın tutarını yazınız.");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        // With the amount filled in, the next check in line speaks up. The test goes on like this,
        // filling one field at a time: amount, unit, company, document number.
        tapPad(app, "1 2 5 0 nokta 7 5");
        QCOMPARE(form->value("tutar")->text(), "1.250,75");
        // Called directly, which saves scrolling down to the button; the button itself is tapped
        // in the first check and again in the final save.
        form->kaydetClick();
        QCOMPARE(Alert::msg, "Lütfen biriminizi seçiniz.");
        QVERIFY(app.stage().tapNamed("yes_btn"));

        // Unit and kind pickers preselect the first row on a new form.
        QVERIFY(app.stage().tapNamed("birim_btn"));
        QCOMPARE(PickerOptions::ARRAY_DATA, User_db::harcama_birim_ar);
        QCOMPARE(PickerOptions::SELECT_DATA.toInt(), 0);
        pickRow(app, 2);
        QCOMPARE(form->value("birim")->text(), "Üye İlişkileri");
        // Row 2 of the units has the id 13. The form keeps the id beside the name because the
        // request sends both.
        QCOMPARE(form->unitID(), "13");
        QVERIFY(app.stage().tapNamed("birim_btn"));
        // Opened again, the picker marks the row chosen before. Cancelling it with vazgec_btn
        // leaves the field and its unit alone.
        QCOMPARE(PickerOptions::SELECT_DATA.toInt(), 2);
        QVERIFY(app.stage().tapNamed("vazgec_btn"));
        QCOMPARE(form->value("birim")->text(), "Üye İlişkileri");
        QVERIFY(app.stage().tapNamed("hkalem_btn"));
        QCOMPARE(PickerOptions::ARRAY_DATA, HarcamalarNewClip::KINDS);
        QCOMPARE(PickerOptions::SELECT_DATA.toInt(), 0);
        pickRow(app, 3);
        form->kaydetClick();
        QCOMPARE(Alert::msg, "Lütfen firma adını yazınız..");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        QVERIFY(app.stage().tapNamed("firma_btn"));
        typeInDialog(app, "Lezzet Lokantası");
        form->kaydetClick();
        QCOMPARE(Alert::msg, "Lütfen belge numarasını yazınız..");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        // An empty confirmation keeps what the field showed.
        screen(app)->newHolder()->scrollListEndPosition();
        QVERIFY(app.stage().tapNamed("belge_btn"));
        typeInDialog(app, "");
        // The field still shows its prompt. The form must not take an empty text as the document
        // number.
        QCOMPARE(form->value("belge")->text(), "Lütfen belge numarasını yazınız.");
        QVERIFY(app.stage().tapNamed("belge_btn"));
        typeInDialog(app, "B-77");

        // The date: one picker at a time, started on the field's day.
        screen(app)->newHolder()->scrollListStartPosition();
        QVERIFY(app.stage().tapNamed("date_btn"));
        QVERIFY(app.stage().tapNamed("date_btn"));
        // The second tap finds a picker already open and asks for no other, so a double tap gives
        // one request.
        QCOMPARE(pickerOf()->requests().size(), 1);
        const platform::PickerRequest asked = pickerOf()->requests().first();
        QCOMPARE(asked.date, QDate::currentDate());
        QCOMPARE(asked.acceptLabel, "Tamam");
        QVERIFY(asked.cancelLabel.isEmpty() && asked.title.isEmpty());
        // A day other than today, so the checks on the field and on the sent date cannot pass on
        // the default value.
        const QDate chosen = QDate::currentDate().addDays(-3);
        QVERIFY(pickerOf()->chooseDate(chosen));
        QCOMPARE(form->value("date")->text(), chosen.toString("yyyy-MM-dd"));
        QVERIFY(!form->datePickerOpen());

        // Noted before the save, because a successful save reloads the items by itself.
        const int lists = int(fx->requests("get-expense-list").size());
        screen(app)->newHolder()->scrollListEndPosition();
        QVERIFY(app.stage().tapNamed("kaydet_btn"));
        settle("add-to-expense-list", 1);
        const LoggedRequest sent = fx->lastRequest("add-to-expense-list");
        // Every key is sent, even when its field was left empty: dsc goes out with an empty text.
        QCOMPARE(keysOf(sent), (QStringList{"do", "reg-id", "long-name", "dsc", "amount", "expense-type", "expense-unit",
                                            "company", "document-no", "expense-unit-id", "date"}));
        // The field shows 1.250,75 and the service gets 1250.75: the grouping dot goes and the
        // decimal comma becomes a dot.
        QCOMPARE(sent.value("amount"), "1250.75");
        QCOMPARE(sent.value("dsc"), "");
        QCOMPARE(sent.value("expense-type"), "Yemek");
        QCOMPARE(sent.value("expense-unit"), "Üye İlişkileri");
        QCOMPARE(sent.value("expense-unit-id"), "13");
        QCOMPARE(sent.value("company"), "Lezzet Lokantası");
        QCOMPARE(sent.value("document-no"), "B-77");
        QCOMPARE(sent.value("date"), chosen.toString("yyyy-MM-dd"));
        QCOMPARE(Alert::toast_message, "Harcama kaydınız başarıyla oluşturuldu.");

        // Back on the items tab, which shows the new item.
        settle("get-expense-list", lists + 1);
        QVERIFY(screen(app)->tabs()->isVisible());
        QVERIFY(app.stage().findVisible("new_btn"));
        QCOMPARE(screen(app)->bar()->titleLabel()->text(), "Harcamalar");
        // The four demo items and the new one, which the service puts at the end of the list; the
        // next two checks read the last row for that reason.
        QVERIFY(AppHarness::waitFor([&] { return textsOf(items(app), "kalem_txt").size() == 5; }));
        QCOMPARE(textsOf(items(app), "price_txt").last(), "1250.75 TL");
        QCOMPARE(textsOf(items(app), "date_txt").last(), chosen.toString("yyyy-MM-dd"));

        // A second form starts afresh.
        QVERIFY(app.stage().tapNamed("new_btn"));
        // The prompts are back in place of the last entries, and the date is today again, not the
        // day chosen before.
        QCOMPARE(newForm(app)->value("tutar")->text(), "Lütfen harcamanın tutarını yazınız.");
        QCOMPARE(newForm(app)->value("date")->text(), today);
        QCOMPARE(newForm(app)->unitID(), QString());
    }

    // What a staff member does from the demo: two expenses, one deleted, a form built and sent.
    void demoDay()
    {
        AppHarness app;
        open(app);
        QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
        // Adds an expense of 30 and one of 12.5, both for "Eğitim Birimi", the unit fillForm
        // picks.
        for (const QString &keys : {QStringLiteral("3 0"), QStringLiteral("1 2 nokta 5")}) {
            // Counted anew in each round, since the totals at the service keep growing over the
            // whole test.
            const int saved = int(fx->requests("add-to-expense-list").size());
            const int lists = int(fx->requests("get-expense-list").size());
            QVERIFY(app.stage().tapNamed("new_btn"));
            fillForm(app, keys);
            QVERIFY(app.stage().tapNamed("kaydet_btn"));
            settle("add-to-expense-list", saved + 1);
            settle("get-expense-list", lists + 1);
            // The toast's band lies over the picker's buttons until it fades.
            QVERIFY(AppHarness::waitFor([&] { return !app.screen("AlertDialog")->isVisible(); }));
        }
        QVERIFY(AppHarness::waitFor([&] { return textsOf(items(app), "kalem_txt").size() == 6; }));
        // Index 4 follows the four demo items, so it is the first of the two new expenses. The
        // price check below makes sure that it is the 30 and not the 12.5.
        const QString removed = User_db::harcama_ar.at(4).id;
        QCOMPARE(User_db::harcama_ar.at(4).price, "30");
        int lists = int(fx->requests("get-expense-list").size());
        screen(app)->itemsHolder()->scrollListEndPosition();
        QVERIFY(app.stage().tapNamed("delete_bg_" + removed));
        QVERIFY(app.stage().tapNamed("yes_btn"));
        settle("get-expense-list", lists + 1);
        QVERIFY(AppHarness::waitFor([&] { return textsOf(items(app), "kalem_txt").size() == 5; }));

        // The second demo unit ("Eğitim Birimi") now holds the new 12.5 and the seeded 1250.75.
        tapAtEnd(app, screen(app)->itemsHolder(), "form_btn");
        screen(app)->builderHolder()->scrollListStartPosition();
        QVERIFY(app.stage().tapNamed("birim_btn"));
        // The row is looked up by name because the picker's order depends on the items. If the
        // unit were missing, indexOf would give -1 and pickRow would find no such row and fail.
        pickRow(app, int(builder(app)->birimList().indexOf("Eğitim Birimi")));
        QCOMPARE(textsOf(builder(app), "total_txt"), QStringList{"Toplam Tutar : 1263.25 TL"});
        lists = int(fx->requests("get-expense-list").size());
        tapAtEnd(app, screen(app)->builderHolder(), "form_btn");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        settle("create-expense-form", 1);
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app) && Alert::title == "Bilgi"; }));
        QCOMPARE(Alert::msg, "Harcama formunuz başarıyla gönderildi.");
        QVERIFY(app.stage().tapNamed("yes_btn"));
        settle("get-expense-list", lists + 1);
        QVERIFY(screen(app)->itemsHolder()->isVisible());
        // Sending the form takes both items of the unit off the list: 5 - 2 = 3.
        QVERIFY(AppHarness::waitFor([&] { return textsOf(items(app), "kalem_txt").size() == 3; }));

        QVERIFY(app.stage().tapNamed("formlist_btn"));
        settle("expense-forms", 1);
        const auto sent = forms(app)->forms();
        // The demo account starts with three forms and the new one comes first. Its status 0 is
        // the one shown with two grey ticks.
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.first().amount, "1263.25");
        QCOMPARE(sent.first().status, "0");
        QCOMPARE(sent.first().date, QDate::currentDate().toString("yyyy-MM-dd"));
    }

    void amountForService_data()
    {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("sent");
        // Dots group the thousands and go; the comma marks the decimals and becomes a dot.
        // "1.250,75" turns into "1250.75".
        QTest::newRow("grouped with decimals") << "1.250,75" << "1250.75";
        QTest::newRow("half") << "0,5" << "0.5";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("a trailing comma goes") << "0," << "0";
        // Both rules at once: the grouping dot goes, and so does a comma with nothing after it,
        // which leaves 12000 and not "12000.".
        QTest::newRow("a trailing comma after thousands") << "12.000," << "12000";
        QTest::newRow("whole") << "12" << "12";
    }
    void amountForService()
    {
        QFETCH(QString, pad);
        QFETCH(QString, sent);
        QCOMPARE(HarcamalarNewClip::amountForService(pad), sent);
    }

    void refusedSaveKeepsTheForm_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("r=x") << "r=x";
        QTest::newRow("empty") << "";
    }
    void refusedSaveKeepsTheForm()
    {
        QFETCH(QString, reply);
        answerWith("add-to-expense-list", reply);
        AppHarness app;
        open(app);
        QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
        QVERIFY(app.stage().tapNamed("new_btn"));
        // A comma typed without decimals stays visible in the field as "4,", while the request
        // carries a plain 4.
        fillForm(app, "4 nokta");
        QCOMPARE(newForm(app)->value("tutar")->text(), "4,");
        QVERIFY(app.stage().tapNamed("kaydet_btn"));
        settle("add-to-expense-list", 1);
        QCOMPARE(fx->lastRequest("add-to-expense-list").value("amount"), "4");
        QVERIFY(AppHarness::waitFor([&] { return alertOpen(app); }));
        // An empty answer may be a lost one: the items read back do not hold the item.
        const bool readBack = reply.isEmpty();
        QCOMPARE(Alert::title, readBack ? "Bağlantı Sağlanamadı!" : "Hata!");
        QCOMPARE(Alert::msg, readBack ? "Kaydınız oluşturulmadı. Lütfen tekrar gönderiniz."
                                      : "Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
        // The toast belongs to a save that worked, so neither a refusal nor a lost answer may show
        // it.
        QVERIFY(Alert::toast_message.isEmpty());
        QVERIFY(screen(app)->newHolder()->isVisible());
        // The entries have to survive, so that the same expense can be sent again without typing
        // it anew.
        QCOMPARE(newForm(app)->value("firma")->text(), "Lezzet Lokantası");
        QCOMPARE(newForm(app)->value("tutar")->text(), "4,");
    }

    void savedFromTheFormsTab()
    {
        AppHarness app;
        open(app);
        QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
        QVERIFY(app.stage().tapNamed("formlist_btn"));
        settle("expense-forms", 1);
        QVERIFY(app.stage().tapNamed("new_btn"));
        fillForm(app, "9");
        QVERIFY(app.stage().tapNamed("kaydet_btn"));
        settle("add-to-expense-list", 1);
        // After a save the screen returns to the tab from which the form was opened, here the
        // forms tab and not the items.
        QVERIFY(AppHarness::waitFor([&] { return screen(app)->formsHolder()->isVisible(); }));
        QCOMPARE(screen(app)->bar()->titleLabel()->text(), "Formlar");
        QTest::qWait(50);
        // A new expense does not change the forms, so their list is shown again without a second
        // request. The pause before this gives a stray one time to arrive.
        QCOMPARE(fx->requests("expense-forms").size(), 1);
        QCOMPARE(textsOf(forms(app), "amount_txt").size(), 3);
    }

    void backKey()
    {
        AppHarness app;
        open(app);
        QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));

        // The builder goes back to the items, which reload; only the next back leaves.
        tapAtEnd(app, screen(app)->itemsHolder(), "form_btn");
        // Leaving the builder reloads the items, so the count is noted before the back key.
        int lists = int(fx->requests("get-expense-list").size());
        app.back();
        settle("get-expense-list", lists + 1);
        QVERIFY(screen(app)->itemsHolder()->isVisible());
        QVERIFY(!screen(app)->builderHolder()->isVisible());

        // The unit picker over the form closes alone; so does the date picker.
        QVERIFY(app.stage().tapNamed("new_btn"));
        QVERIFY(app.stage().tapNamed("birim_btn"));
        app.back();
        QVERIFY(!app.screen("PickerList")->isVisible());
        QVERIFY(screen(app)->newHolder()->isVisible());
        QCOMPARE(newForm(app)->value("birim")->text(), "Lütfen biriminizi seçiniz.");
        QVERIFY(app.stage().tapNamed("date_btn"));
        app.back();
        QVERIFY(!pickerOf()->isOpen());
        // The picker and the form each keep their own state of being open, and the back key has to
        // end both.
        QVERIFY(!newForm(app)->datePickerOpen());
        QVERIFY(screen(app)->newHolder()->isVisible());
        // An alert over the form too.
        newForm(app)->kaydetClick();
        QVERIFY(alertOpen(app));
        app.back();
        QVERIFY(!alertOpen(app));
        QVERIFY(screen(app)->newHolder()->isVisible());

        lists = int(fx->requests("get-expense-list").size());
        // With nothing open above the form, this back closes the form itself and reloads the
        // items. The one after it leaves the screen for AnaSayfa.
        app.back();
        settle("get-expense-list", lists + 1);
        QVERIFY(!screen(app)->newHolder()->isVisible());
        QVERIFY(screen(app)->tabs()->isVisible());
        QCOMPARE(screen(app)->bar()->titleLabel()->text(), "Harcamalar");
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
    }

    void signOutDropsTheLists()
    {
        AppHarness app;
        open(app);
        QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
        QVERIFY(app.stage().tapNamed("formlist_btn"));
        settle("expense-forms", 1);
        // Makes sure that there is something to drop; otherwise the checks for empty lists would
        // pass without proving anything.
        QVERIFY(!User_db::harcama_ar.isEmpty());
        // An answer on its way when the staff member signs out reaches nobody.
        fx->setFault("get-expense-list", "delay:300");
        // Switching back to the items tab starts the delayed request, so the sign-out below
        // happens while its answer is still on the way.
        QVERIFY(app.stage().tapNamed("harcama_btn"));
        app.raise("OturumuKapat");
        // Longer than the 300 ms delay, so the late answer has had its chance to fill the lists
        // again before they are checked.
        QTest::qWait(450);
        QVERIFY(User_db::harcama_ar.isEmpty());
        QVERIFY(User_db::harcama_birim_ar.isEmpty());
        QVERIFY(!busy());
        // Signing out resets the tab to the items, unlike closing the screen, which keeps it.
        QCOMPARE(screen(app)->menuScreen(), "harcama");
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
        // The size goes into the picture names, so the two rows of the table do not overwrite each
        // other's files.
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        AppHarness app(size);
        open(app);
        QVERIFY(AppHarness::waitFor([] { return !User_db::harcama_birim.isEmpty(); }));
        QImage img = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("expenses-items-" + tag)));
        // A height inside the tab bar at the foot of the screen. App::height and px belong to the
        // running app's size, so this is worked out after the harness has started.
        const double tabY = App::height - px(20);
        QCOMPARE(rgbAt(img, 4, 4), 0x01295Au);
        // The left tab is the chosen one and blue, the right one light. On the forms tab further
        // down the two colours change places.
        QCOMPARE(rgbAt(img, px(30), tabY), 0x007CFFu);
        QCOMPARE(rgbAt(img, App::width / 2 + px(30), tabY), 0xF8F8F8u);
        // The first item row is white, the line under it grey.
        QCOMPARE(rgbAt(img, App::width / 2, App::navigation_height + px(20)), 0xFFFFFFu);

        QVERIFY(app.stage().tapNamed("formlist_btn"));
        settle("expense-forms", 1);
        img = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("expenses-forms-" + tag)));
        QCOMPARE(rgbAt(img, px(30), tabY), 0xF8F8F8u);
        QCOMPARE(rgbAt(img, App::width / 2 + px(30), tabY), 0x007CFFu);
        // The newest form waits: both its ticks are grey; the oldest is approved, both green.
        QList<platform::Node *> ticks;
        collect(forms(app), "tick1", ticks);
        QCOMPARE(ticks.size(), 3);
        // Samples the picture 30% of the tick's height above its centre, which hits the coloured
        // ring and not the mark in the middle. It reads img as last grabbed, so img must show the
        // forms tab when this is called.
        const auto ring = [&](platform::Node *tick) {
            const QRectF r = tick->sceneBoundingRect();
            return rgbAt(img, r.center().x(), r.center().y() - r.height() * 0.3);
        };
        QCOMPARE(ring(ticks.first()), 0xCCCCCCu);
        QCOMPARE(ring(ticks.last()), 0x00CC33u);

        QVERIFY(app.stage().tapNamed("harcama_btn"));
        // The first list request came with opening the screen, the second comes from returning to
        // the items tab.
        settle("get-expense-list", 2);
        tapAtEnd(app, screen(app)->itemsHolder(), "form_btn");
        screen(app)->builderHolder()->scrollListStartPosition();
        QVERIFY(app.stage().tapNamed("birim_btn"));
        QVERIFY(QFileInfo::exists(app.savePng("expenses-builder-picker-" + tag)));
        pickRow(app, 0);
        QVERIFY(QFileInfo::exists(app.savePng("expenses-builder-" + tag)));

        QVERIFY(app.stage().tapNamed("new_btn"));
        img = app.stage().grabImage();
        QVERIFY(QFileInfo::exists(app.savePng("expenses-new-" + tag)));
        // No tab bar under the form; the field titles are red.
        QCOMPARE(rgbAt(img, px(30), tabY), 0xFFFFFFu);
        tapPad(app, "1 2 5 0 nokta 7 5");
        // The amount's field lies at the form's end, where the pad was opened from.
        screen(app)->newHolder()->scrollListEndPosition();
        const QImage amount = app.shot("expenses-new-amount-" + tag);
        // The picture before the amount was entered must differ from the one after it; how much
        // they differ does not matter.
        QVERIFY(distance(amount, img) > 0);
    }

    // The pure parts: totals in kuruş and the readers.
    void kurus_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12.5") << "12.5" << qint64(1250) << true << "12.5";
        QTest::newRow("7.25") << "7.25" << qint64(725) << true << "7.25";
        // 0.005 is half a kuruş and is rounded up to 1, shown as 0.01.
        QTest::newRow("half a kuruş up") << "0.005" << qint64(1) << true << "0.01";
        QTest::newRow("negative") << "-3.10" << qint64(-310) << true << "-3.1";
        QTest::newRow("blanks around") << " 40 " << qint64(4000) << true << "40";
        // Empty and unreadable prices both give 0; only the flag tells them apart. That is why an
        // item with an empty price keeps its row while one with a comma loses it.
        QTest::newRow("empty") << "" << qint64(0) << true << "0";
        QTest::newRow("comma") << "12,5" << qint64(0) << false << "0";
        QTest::newRow("words") << "NaN" << qint64(0) << false << "0";
        // Sixteen digits are refused as a whole; the number is not cut down or rounded to fit.
        QTest::newRow("too many digits") << "1234567890123456" << qint64(0) << false << "0";
    }
    void kurus()
    {
        QFETCH(QString, price);
        QFETCH(qint64, kurus);
        QFETCH(bool, ok);
        QFETCH(QString, shown);
        bool parsed = false;
        QCOMPARE(SelfServiceAnswers::kurus(price, &parsed), kurus);
        QCOMPARE(parsed, ok);
        // Shows whole kuruş as an amount without trailing zeros: 1250 becomes 12.5 and 4000
        // becomes 40.
        QCOMPARE(HarcamalarListClip::totalText(kurus), shown);
    }

    void readers()
    {
        // A row may lack its name or carry an extra field. The missing name is kept as an empty
        // text, so that ids and names stay parallel, and the extra field is ignored.
        const auto units = SelfServiceAnswers::units("11~Şube|12|13~Eğitim~x|");
        QVERIFY(units);
        QCOMPARE(units->ids, (QStringList{"11", "12", "13"}));
        QCOMPARE(units->names, (QStringList{"Şube", "", "Eğitim"}));
        // A refusal reads as a present but empty set of units, not as a failed load.
        QVERIFY(SelfServiceAnswers::units("r=x")->ids.isEmpty());
        // The second row ends after its status. It is still read, with an empty kind, so the
        // fields at the end are optional for an item.
        const auto list = SelfServiceAnswers::expenseItems("1~2026-03-01~n~5~0~A~Yemek|2~2026-03-02~~12.50~1|");
        QCOMPARE(list->size(), 2);
        QCOMPARE(list->at(1).id, "2");
        QCOMPARE(list->at(1).kalem, QString());
        QCOMPARE(SelfServiceAnswers::expenseForms("1~2026-03-01~5~1|")->first().status, "1");
        QCOMPARE(HarcamalarCreateFormClip::units({"B", "A", "B", "b"}), (QStringList{"B", "A", "b"}));
    }

    // Every list reader of the self-service screens on a valid answer, one with a mistyped
    // field, one of garbage and one cut short: rows read (-1: no data, a failed load).
    void listReaders_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("rows");
        // Two closed rows that end in |, so the answer does not count as cut short. It has to be
        // refused because none of its rows reads.
        const QStringList garbage{"WVlın Qe0EQ~TekıQle~X1 9X9u~Q~e~r~t|9X9S-G9-X3 X2:3X:XX~aeQe~WTbdN~x~y~z~w|"};
        const struct {
            const char *reader;
            const char *valid;     // two rows
            const char *mistyped;  // the second row with one field of the wrong kind
        } cases[] = {
            {"units", "11~Şube|12~Eğitim|", "11~Şube|1X~Eğitim|"},
            {"items", "1~2026-03-01~n~5~0~A~Yemek|2~2026-03-02~~12.50~1~B~Yol|",
             "1~2026-03-01~n~5~0~A~Yemek|2~2026-03-02~~12,50~1~B~Yol|"},
            {"forms", "1~2026-03-01~5~1|2~2026-03-02~120.00~2|", "1~2026-03-01~5~1|2~2026-03-02~120.00~onay|"},
            {"leaves", "2026~20~4~5~1|2025~20~20~5~5|", "2026~20~4~5~1|2025~20~yirmi~5~5|"},
            {"requests", "2026-03-01~2026-03-03~0~2~1~~7|2026-04-01~2026-04-01~1~0~0~Doktor~8|",
             "2026-03-01~2026-03-03~0~2~1~~7|2026-04-31~2026-04-01~1~0~0~Doktor~8|"},
            {"inventory", "5~1~Dizüstü~2026-01-10|6~2~Telefon~2026-02-11|", "5~1~Dizüstü~2026-01-10|6~2~Telefon~11.02.2026|"},
            {"logs", "2026-01-10~Ali~Veli~not|2026-02-11~Veli~Ali~|", "2026-01-10~Ali~Veli~not|X~Veli~Ali~|"},
            {"entries", "1~2026-03-01 08:30~2026-03-01 17:30~1~1|2~2026-03-02 08:30~2026-03-02 08:30~1~0|",
             "1~2026-03-01 08:30~2026-03-01 17:30~1~1|2~2026-03-02 08:30~2026-03-02 08:30~1~2|"},
            {"warnings", "41~Geç giriş~Uyarı|42~Erken çıkış~Uyarı|", "41~Geç giriş~Uyarı|~Erken çıkış~Uyarı|"},
        };
        for (const auto &c : cases) {
            const QString valid = QString::fromUtf8(c.valid);
            QTest::addRow("%s, valid", c.reader) << c.reader << valid << 2;
            // A row with a field of the wrong kind is dropped by itself and the good row stays. In
            // the table that field is a price with a comma, a word in place of a number, the
            // impossible date 2026-04-31, a date written with dots, a flag of 2 or an empty id.
            QTest::addRow("%s, one mistyped field", c.reader) << c.reader << QString::fromUtf8(c.mistyped) << 1;
            // A warning is an id the service takes back as text and two texts: gibberish reads.
            const bool allText = QByteArray(c.reader) == "warnings";
            QTest::addRow("%s, all garbage", c.reader) << c.reader << garbage.first() << (allText ? 2 : -1);
            // Taking four characters off the end removes the closing | and part of the last row.
            // The whole answer is then refused, although its first row is complete, so a partial
            // list is never shown as the full one.
            QTest::addRow("%s, cut short", c.reader) << c.reader << valid.left(valid.size() - 4) << -1;
            // An empty answer is a valid list without rows, hence 0 and not -1.
            QTest::addRow("%s, empty", c.reader) << c.reader << QString() << 0;
        }
    }
    void listReaders()
    {
        QFETCH(QString, reader);
        QFETCH(QString, answer);
        QFETCH(int, rows);
        using namespace SelfServiceAnswers;
        // Turns a reader's result into a number: the rows read, or -1 when the reader gave no
        // data. This keeps a failed load apart from an empty list. It is generic because each
        // reader returns a list of its own type.
        const auto count = [](const auto &read) { return read ? int(read->size()) : -1; };
        int got = 0;
        if (reader == "units") {
            // Handled without count because the units come as two parallel lists in one value, so
            // the number of ids stands for the rows.
            const auto u = units(answer);
            got = u ? int(u->ids.size()) : -1;
        } else if (reader == "items") {
            got = count(expenseItems(answer));
        } else if (reader == "forms") {
            got = count(expenseForms(answer));
        } else if (reader == "leaves") {
            got = count(leaves(answer));
        } else if (reader == "requests") {
            got = count(leaveRequests(answer));
        } else if (reader == "inventory") {
            got = count(inventoryItems(answer));
        } else if (reader == "logs") {
            got = count(inventoryLogs(answer));
        } else if (reader == "entries") {
            got = count(attendance(answer, 5, AttendanceList::Entries));
        } else if (reader == "warnings") {
            got = count(attendance(answer, 3, AttendanceList::Warnings));
        }
        QCOMPARE(got, rows);
    }

    // The words of a leave request are shown only when they read as the service's.
    void leaveRequestWords_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the service's words") << "İzin talebiniz alınmıştır.\nOnay bekleniyor." << true;
        // An error page from a server in between may arrive in place of the answer, and it must
        // not be shown to the staff member as the service's words.
        QTest::newRow("a page") << "<!DOCTYPE html><html><body>502 Bad Gateway</body></html>" << false;
        QTest::newRow("a tag inside") << "Talebiniz <b>alındı</b>" << false;
        // U+FFFD is the character a decoder puts in place of bytes it cannot read, so finding it
        // means that the text was damaged on its way.
        QTest::newRow("undecodable bytes") << QString("Talebiniz al") + QChar(0xFFFD) + "nd" << false;
        QTest::newRow("refusal") << "r=x" << false;
        // Blanks alone count as no words, although the text is not empty.
        QTest::newRow("blank") << "  " << false;
    }
    void leaveRequestWords()
    {
        QFETCH(QString, answer);
        QFETCH(bool, shown);
        QCOMPARE(SelfServiceAnswers::leaveRequestWords(answer).has_value(), shown);
    }
};

// Supplies main with the application object and runs the test class. The moc file has to be
// included after it because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestExpenses)
#include "tst_expenses.moc"
