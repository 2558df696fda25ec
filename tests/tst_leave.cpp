// The leave screen end to end against the stand-in service: balances and requests with their
// states, the revisable test, the new-request and revision forms with their pickers, checks,
// answers and back key, and pictures of each view at two sizes.

#include "support/ServiceTest.h"
#include "support/Pixels.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "platform/BusyDialog.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "platform/TextInput.h"
#include "screens/Vacation.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/listClip/VacationTalepListClip.h"
#include "settings/App.h"

#include <QDate>
#include <QtTest>

using platform::RecordingDateTimePicker;

namespace {

// Answers, labels and sent fields all carry dates in this zero-padded form, so the tests compare
// them as plain strings.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Counts from the current date, so that "tomorrow" stays ahead whenever the tests run: on
// 2024-02-28, day(1) is "2024-02-29" and day(-1) is "2024-02-27".
QString day(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(kDateFormat);
}

} // namespace

// A test sets the service's answers first, then opens the screen and drives it by node names.
// Results are read in three places: the labels on the stage, the static records of User_db and
// Alert, and the requests the service has logged.
class TestLeave : public AppTest {
    Q_OBJECT

    // The harness puts a fresh recording picker in place with every app it starts.
    static RecordingDateTimePicker *pickerOf() { return &AppHarness::picker(); }

    // These casts give null when the screen is absent or of another type, and the tests use the
    // result unchecked, so call them after the app has booted.
    Vacation *screen() const { return qobject_cast<Vacation *>(app->screen("Vacation")); }
    AlertDialog *alertDialog() const { return qobject_cast<AlertDialog *>(app->screen("AlertDialog")); }
    DialogInputText *inputDialog() const { return qobject_cast<DialogInputText *>(app->screen("DialogInputText")); }

    bool shown(const QString &name) const { return app->stage().findVisible(name) != nullptr; }

    // Home with the demo account, then the leave screen with its balances loaded.
    void open(QSize size = QSize(540, 960))
    {
        QVERIFY(bootApp(size));
        // The count is taken before the menu event, so the wait is for one request more than the
        // boot may already have logged. An answer meant for this first load must be set before
        // open() is called.
        const int before = int(fx->requests("get-leaves").size());
        app->raise("MenuIzinStart");
        QVERIFY(fx->waitForRequests("get-leaves", before + 1));
        QVERIFY(settled());
    }
    void requestTab()
    {
        // Counting afresh makes a second call demand a second request; the first one in the log
        // does not satisfy it.
        const int before = int(fx->requests("get-leaves-reqs").size());
        QVERIFY(app->stage().tapNamed("talep_btn"));
        QVERIFY(fx->waitForRequests("get-leaves-reqs", before + 1));
        QVERIFY(settled());
    }
    void confirmReason(const QString &reason)
    {
        // The text is put straight into the dialog's field, replacing what was there. The alert is
        // answered through a button of the same name, yes_btn, so no alert may be open when this
        // is called.
        QVERIFY(app->stage().tapNamed("neden_btn"));
        QVERIFY(inputDialog()->isVisible());
        inputDialog()->field()->setText(reason);
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(!inputDialog()->isVisible());
    }
    void tapSend(ListLoader *holder)
    {
        // Both forms call their send button kaydet_btn and it stands below their blocks, so the
        // list is scrolled to its end before the tap. Pass the list of the form that is open.
        holder->scrollListEndPosition();
        QVERIFY(app->stage().tapNamed("kaydet_btn"));
    }
    // The revision form of a request returning tomorrow.
    void openRevision()
    {
        // The fields are departure, return, kind, days, status, explanation and id. This one left
        // yesterday, returns tomorrow and has the id 77, which the revision must send back as
        // request-id.
        answerWith("get-leaves-reqs", QStringLiteral("%1~%2~0~2~1~~77|").arg(day(-1), day(1)));
        open();
        requestTab();
        // Nodes of a row are named with its index in front, so "0_btn" is the first request. The
        // tap opens the form because the return date is still ahead.
        QVERIFY(app->stage().tapNamed("0_btn"));
        QVERIFY(screen()->revizyonForm() && screen()->revizyonList()->isVisible());
    }

private slots:
    // Runs before each test function and each data row, so answers set and requests logged by one
    // do not carry over into the next.
    void init() { QVERIFY(startService()); }
    void cleanup() { stopService(); }

    void balances()
    {
        // Year, yearly total, yearly used, excuse total, excuse used: "2024~20~4~5~1" shows as "4
        // / 20" and "1 / 5", the used days first. The bar after the last record makes no third
        // one.
        answerWith("get-leaves", "2024~20~4~5~1|2023~14~14~5~3|");
        open();
        QCOMPARE(screen()->bar()->titleLabel()->text(), "İzinler");
        QVERIFY(screen()->headerRow()->isVisible());
        QVERIFY(!screen()->infoText()->isVisible());
        QCOMPARE(User_db::izin_ar.size(), 2);
        QCOMPARE(text("0_yil_txt"), "2024");
        QCOMPARE(text("0_izin_txt"), "4 / 20");
        QCOMPARE(text("0_mazaret_txt"), "1 / 5");
        QCOMPARE(fx->lastRequest("get-leaves").value("reg-id"), ServiceFixture::demo().sicilNo);
    }

    void emptyAnswers_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("failed"); // no list but words: the connection alert
        QTest::newRow("balances, empty") << "izinler" << "" << false;
        QTest::newRow("balances, refused") << "izinler" << "r=x" << false;
        QTest::newRow("requests, empty") << "talep" << "" << false;
        QTest::newRow("requests, a message") << "talep" << "Kayıt yok" << true;
    }
    void emptyAnswers()
    {
        QFETCH(QString, tab);
        QFETCH(QString, answer);
        QFETCH(bool, failed);
        // Just the tab under test gets the scripted answer; for "talep" the balances load as usual
        // and the requests are then opened over them.
        answerWith(tab == "izinler" ? "get-leaves" : "get-leaves-reqs", answer);
        open();
        if (tab == "talep")
            requestTab();
        // Words without a field separator are neither a list nor an empty answer. They raise the
        // connection alert, and the row ends here without looking at the info line.
        if (failed) {
            QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
            QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
            return;
        }
        QVERIFY(screen()->infoText()->isVisible());
        QCOMPARE(screen()->infoText()->text(), "Kayıt bulunamadı.");
        // The header row belongs to the balances and stays even when there are none; the requests
        // tab has no such row.
        QCOMPARE(screen()->headerRow()->isVisible(), tab == "izinler");
        QVERIFY(!alertDialog()->isOpen());
    }

    void requestRows_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QString>("line");
        // The two colours are the ticks of the two approval steps. Zero is a marker for "no ticks"
        // and not a colour to compare.
        QTest::addColumn<quint32>("first");  // 0: ticks hidden, the leaves icon shown
        QTest::addColumn<quint32>("second");
        const quint32 grey = VacationTalepListClip::GREY, green = VacationTalepListClip::GREEN,
                      red = VacationTalepListClip::RED;
        QTest::newRow("0 waiting") << "0" << "" << "İNCELENİYOR" << grey << grey;
        QTest::newRow("1 first step") << "1" << "" << "İNCELENİYOR" << green << grey;
        QTest::newRow("2 approved") << "2" << "" << "ONAYLANDI" << green << green;
        QTest::newRow("3 refused") << "3" << "" << "RED EDİLDİ" << red << red;
        // The ticks tell where the refusal fell: here the first step is green and the second red,
        // while code 3 has both red. The words are the same for both codes.
        QTest::newRow("4 refused at the second step") << "4" << "" << "RED EDİLDİ" << green << red;
        QTest::newRow("5 taken") << "5" << "" << "ONAYLANDI" << 0u << 0u;
        QTest::newRow("6 under revision") << "6" << "" << "REVİZYONDA" << grey << grey;
        // A code outside the known ones gives an empty line and white ticks, not hidden ones.
        QTest::newRow("unknown code") << "9" << "" << "" << 0xFFFFFFu << 0xFFFFFFu;
        // An explanation replaces the status words but not the ticks, which still follow code 2.
        QTest::newRow("explanation wins") << "2" << "Müdür onayı ile" << "Müdür onayı ile" << green << green;
    }
    void requestRows()
    {
        QFETCH(QString, status);
        QFETCH(QString, aciklama);
        QFETCH(QString, line);
        QFETCH(quint32, first);
        QFETCH(quint32, second);
        // The first record leaves the kind empty and has 0 days, the second has kind 1 and 2 days.
        // The status and explanation under test go into the first, so the second stays the same in
        // all rows.
        answerWith("get-leaves-reqs", QStringLiteral("2024-03-04~2024-03-08~~0~%1~%2~5|2024-01-02~2024-01-04~1~2~0~~4|")
                                      .arg(status, aciklama));
        open();
        requestTab();
        QCOMPARE(screen()->bar()->titleLabel()->text(), "İzin Talebi");
        QVERIFY(!screen()->headerRow()->isVisible());
        QCOMPARE(text("0_dates_txt"), "Çıkış T. 2024-03-04   /   Dönüş T. 2024-03-08");
        // An empty kind reads as annual leave and 0 days as half a day. In the second record kind
        // 1 is excuse leave and the 2 is shown as it came.
        QCOMPARE(text("0_gun_txt"), "Yarım gün   /   Yıllık İzin");
        QCOMPARE(text("1_gun_txt"), "2 gün   /   Mazaret İzni");
        QCOMPARE(text("0_status_txt"), line);
        // The leaves icon and the ticks exclude each other, so both are checked against the same
        // marker.
        QCOMPARE(shown("0_leaves"), first == 0);
        QCOMPARE(shown("0_st_1"), first != 0);
        if (first != 0) {
            // A tick without a tint counts as 0, which no row expects once the ticks are shown, so
            // a missing tint fails here.
            QCOMPARE(app->stage().findVisible("0_st_1")->tint().value_or(0), first);
            QCOMPARE(app->stage().findVisible("0_st_2")->tint().value_or(0), second);
        }
        // Past return dates: no pencil, and a tap opens nothing but is remembered.
        QVERIFY(!shown("0_kalem"));
        QVERIFY(app->stage().tapNamed("1_btn"));
        QCOMPARE(User_db::talep_selected, 1);
        QVERIFY(!screen()->revizyonList()->isVisible());
    }

    void longExplanationGrowsItsRow()
    {
        // Repeated four times so that it cannot fit one line of the row.
        const QString longText = QString("Bu dönemde birimde yeterli personel bulunmadığından talep uygun görülmedi. ").repeated(4);
        answerWith("get-leaves-reqs", "2024-03-04~2024-03-08~0~4~3~" + longText + "~5|2024-01-02~2024-01-04~0~2~2~~4|");
        open();
        requestTab();
        auto *status = qobject_cast<platform::Label *>(app->stage().findVisible("0_status_txt"));
        // Makes sure the text did wrap; with a single line the checks below would pass without the
        // row having grown.
        QVERIFY(status && status->lineCount() > 1);
        const QRectF row0 = app->stage().findVisible("0_btn")->sceneBoundingRect();
        const QRectF row1 = app->stage().findVisible("1_btn")->sceneBoundingRect();
        // Scene coordinates make the two rows comparable. One unit of overlap is tolerated, so
        // that rounding at the shared edge does not fail the test.
        QVERIFY(row0.bottom() <= row1.top() + 1);
        QVERIFY(status->sceneBoundingRect().bottom() <= row0.bottom());
    }

    void revisableTest_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("revisable");
        QTest::newRow("tomorrow") << day(1) << true;
        QTest::newRow("next year") << day(400) << true;
        // The boundary: the return date has to lie after today, so today itself is already too
        // late.
        QTest::newRow("today") << day(0) << false;
        QTest::newRow("yesterday") << day(-1) << false;
        // 1 January of next year is ahead on any day of this year, on 31 December by one day. The
        // row therefore tests the unpadded form and not the distance.
        QTest::newRow("no leading zeros") << QStringLiteral("%1-1-1").arg(QDate::currentDate().year() + 1) << true;
        // Three days ahead, yet refused: the time after the date makes the text unreadable as a
        // date.
        QTest::newRow("with a time") << day(3) + " 00:00:00" << false;
        QTest::newRow("no date") << "0000-00-00" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("words") << "yarın" << false;
    }
    void revisableTest()
    {
        QFETCH(QString, date);
        QFETCH(bool, revisable);
        // A static test on the text alone; no app is started for it.
        QCOMPARE(VacationTalepListClip::revizyonKontrol(date), revisable);
    }

    void revisionOpensOnlyAhead()
    {
        // Request 77 returns tomorrow with status 4, request 78 returns today with status 2. If
        // the status decided, the pencil would be on the wrong row.
        answerWith("get-leaves-reqs", QStringLiteral("%1~%2~0~2~4~~77|%3~%4~0~5~2~~78|").arg(day(-3), day(1), day(-5), day(0)));
        open();
        requestTab();
        // A refused request still revisable: the status plays no part.
        QVERIFY(shown("0_kalem"));
        QVERIFY(!shown("1_kalem"));
        // The closed row is tapped first, so that the selection has to move from 1 to 0 with the
        // next tap.
        QVERIFY(app->stage().tapNamed("1_btn"));
        QCOMPARE(User_db::talep_selected, 1);
        QVERIFY(!screen()->revizyonList()->isVisible());

        QVERIFY(app->stage().tapNamed("0_btn"));
        QCOMPARE(User_db::talep_selected, 0);
        QVERIFY(screen()->revizyonList()->isVisible());
        QCOMPARE(screen()->bar()->titleLabel()->text(), "Revizyon Talebi");
        QVERIFY(!screen()->tabBar()->isVisible() && !screen()->headerRow()->isVisible());
        QVERIFY(!shown("izin_icon"));
        QCOMPARE(text("cikis_txt"), day(-3));
        QCOMPARE(text("donus_txt"), day(1));
        QCOMPARE(text("neden_txt"), "Yazınız");

        // The pickers offer no day before today, whatever day they start on.
        QVERIFY(app->stage().tapNamed("cikis_btn"));
        QCOMPARE(pickerOf()->requests().size(), 1);
        QCOMPARE(pickerOf()->requests().last().earliest, QDate::currentDate());
        // The picker starts on the request's own departure, three days back, although that day
        // lies before the earliest one it lets the user choose.
        QCOMPARE(pickerOf()->requests().last().date, QDate::currentDate().addDays(-3));
        QCOMPARE(pickerOf()->requests().last().acceptLabel, "Tamam");
        QVERIFY(pickerOf()->requests().last().cancelLabel.isEmpty());
        // One picker at a time.
        QVERIFY(app->stage().tapNamed("donus_btn"));
        // Still one request: the tap on the return date was ignored while the departure's picker
        // is open.
        QCOMPARE(pickerOf()->requests().size(), 1);
        // A day before the earliest is turned down and the picker stays open, which is why the
        // next line can choose again without another tap.
        QVERIFY(!pickerOf()->chooseDate(QDate::currentDate().addDays(-1)));
        QVERIFY(pickerOf()->chooseDate(QDate::currentDate().addDays(40)));
        // The departure now lies 39 days after the return date, and the form takes it. The order
        // of the dates is checked at sending, as revisionRefusedBeforeSending() shows.
        QCOMPARE(text("cikis_txt"), day(40));
        QVERIFY(app->stage().tapNamed("donus_btn"));
        QCOMPARE(pickerOf()->requests().last().earliest, QDate::currentDate());
        pickerOf()->cancel();
        // A cancelled picker leaves the date as the request had it.
        QCOMPARE(text("donus_txt"), day(1));
    }

    void revisionSendsOwnDatesUntouched()
    {
        openRevision();
        confirmReason("Tarih değişikliği");
        // Emptied just before the tap, so that what is read below comes from this sending.
        fx->clearRequests();
        tapSend(screen()->revizyonList());
        QVERIFY(fx->waitForRequests("revision-request"));
        const LoggedRequest sent = fx->lastRequest("revision-request");
        QStringList keys;
        for (const auto &[k, v] : sent.values)
            keys << k;
        // The order of the pairs is part of the check, not just their presence. Only the first six
        // are compared, so pairs added after them do not fail the test.
        QCOMPARE(keys.mid(0, 6), (QStringList{"do", "reg-id", "request-id", "s-date", "e-date", "comment"}));
        QCOMPARE(sent.value("reg-id"), ServiceFixture::demo().sicilNo);
        QCOMPARE(sent.value("request-id"), "77");
        // The departure lies before today and is sent as the request had it.
        QCOMPARE(sent.value("s-date"), day(-1));
        QCOMPARE(sent.value("e-date"), day(1));
        QCOMPARE(sent.value("comment"), "Tarih değişikliği");
    }

    void revisionAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ok") << "ok" << true;
        // The match is exact: the same letters in capitals are not an acceptance.
        QTest::newRow("OK") << "OK" << false;
        QTest::newRow("r=x") << "r=x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a sentence") << "Talep bulunamadı" << false;
    }
    void revisionAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        answerWith("revision-request", answer);
        openRevision();
        confirmReason("Yeni tarihler");
        QVERIFY(app->stage().tapNamed("donus_btn"));
        // One date is changed before sending, so that the end of the test can tell a form that
        // kept its entries from one filled again from the request.
        QVERIFY(pickerOf()->chooseDate(QDate::currentDate().addDays(5)));
        // Counted after the form is open, so the load that filled the list is already in it. Both
        // branches below measure from this number.
        const int loads = int(fx->requests("get-leaves-reqs").size());
        tapSend(screen()->revizyonList());
        QVERIFY(fx->waitForRequests("revision-request"));
        QVERIFY(settled());
        if (accepted) {
            QCOMPARE(Alert::toast_message, "Revizyon talebiniz başarıyla oluşturuldu.");
            QVERIFY(!alertDialog()->isOpen());
            QVERIFY(!screen()->revizyonList()->isVisible());
            // After an acceptance the list is loaded again, so the wait is for one request beyond
            // the count.
            QVERIFY(fx->waitForRequests("get-leaves-reqs", loads + 1));
            QVERIFY(settled());
            QCOMPARE(screen()->menuScreen(), "talep");
            QCOMPARE(screen()->bar()->titleLabel()->text(), "İzin Talebi");
            QVERIFY(screen()->tabBar()->isVisible());
            return;
        }
        // Any answer but "ok" and "r=x" may be a lost one: the requests are read back, and the
        // request is not under revision.
        const bool readBack = answer != "r=x";
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, readBack ? "Bağlantı Sağlanamadı!" : "Uyarı!");
        QCOMPARE(Alert::msg, readBack ? "Kaydınız oluşturulmadı. Lütfen tekrar gönderiniz."
                                      : "Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // Closing the alert leads back to the form with the chosen date and the reason still in
        // it, ready to be sent again.
        QVERIFY(screen()->revizyonList()->isVisible());
        QCOMPARE(text("donus_txt"), day(5));
        QCOMPARE(text("neden_txt"), "Yeni tarihler");
        // Compared exactly: "r=x" is a clear refusal and must cause no load, the other answers
        // exactly one.
        QCOMPARE(int(fx->requests("get-leaves-reqs").size()), readBack ? loads + 1 : loads);
    }

    void newFormStartsFresh()
    {
        open();
        QVERIFY(app->stage().tapNamed("izin_btn"));
        QVERIFY(screen()->newList()->isVisible());
        QCOMPARE(screen()->bar()->titleLabel()->text(), "İzin Talebi");
        QVERIFY(!screen()->tabBar()->isVisible() && !screen()->headerRow()->isVisible());
        QCOMPARE(text("cikis_txt"), day(0));
        QCOMPARE(text("donus_txt"), day(0));
        QCOMPARE(text("neden_txt"), "Yazınız");
        // Kind, half day and reason are all moved off their starting values; anything left as it
        // was could not show that the form forgets.
        QVERIFY(app->stage().tapNamed("mazaret_btn"));
        QVERIFY(app->stage().tapNamed("yarim_btn"));
        confirmReason("Aile ziyareti");
        QVERIFY(screen()->newForm()->mazaret() && screen()->newForm()->halfDay());

        // Back closes the form, and the next opening has forgotten all of it.
        app->back();
        QVERIFY(!screen()->newList()->isVisible());
        QVERIFY(screen()->tabBar()->isVisible());
        // The screen may be loading after the form has closed; the next tap waits until that is
        // over.
        QVERIFY(settled());
        QVERIFY(app->stage().tapNamed("izin_btn"));
        QVERIFY(!screen()->newForm()->mazaret() && !screen()->newForm()->halfDay());
        QCOMPARE(text("neden_txt"), "Yazınız");
        // The flags say what would be sent, this says what is drawn: the mark has to be back on
        // annual leave too.
        QCOMPARE(qobject_cast<platform::Symbol *>(app->stage().findVisible("yil_mark"))->symbolName(), "checkedRadioIcon");
        // A tap on the title line of the kind changes nothing.
        QVERIFY(app->stage().tapNamed("yillik_title"));
        QVERIFY(!screen()->newForm()->mazaret());
    }

    void halfDayNeedsEqualDates()
    {
        open();
        QVERIFY(app->stage().tapNamed("izin_btn"));
        QVERIFY(app->stage().tapNamed("yarim_btn"));
        QVERIFY(screen()->newForm()->halfDay());
        QCOMPARE(qobject_cast<platform::Symbol *>(app->stage().findVisible("yarim_mark"))->symbolName(),
                 "checkedRadioIcon");
        // The half-day button is a toggle: on, off, and on once more, so that the date change
        // below has something to switch off.
        QVERIFY(app->stage().tapNamed("yarim_btn"));
        QVERIFY(!screen()->newForm()->halfDay());
        QVERIFY(app->stage().tapNamed("yarim_btn"));

        // A different return date switches it off; equal dates again leave it off.
        QVERIFY(app->stage().tapNamed("donus_btn"));
        // No earliest day here, unlike the revision form: a new request may start or end in the
        // past as far as the picker is concerned.
        QVERIFY(!pickerOf()->requests().last().earliest.isValid());
        QVERIFY(pickerOf()->chooseDate(QDate::currentDate().addDays(2)));
        QVERIFY(!screen()->newForm()->halfDay());
        // With a return two days after the departure the tap is answered by the alert, and the
        // option stays off once that is closed.
        QVERIFY(app->stage().tapNamed("yarim_btn"));
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Yarım gün izin için çıkış ve dönüş tarihleri aynı olmalıdır.");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(!screen()->newForm()->halfDay());
        QVERIFY(app->stage().tapNamed("donus_btn"));
        QVERIFY(pickerOf()->chooseDate(QDate::currentDate()));
        // Making the dates equal again does not bring the option back; it takes another tap.
        QVERIFY(!screen()->newForm()->halfDay());

        // Half a day goes out with equal dates.
        QVERIFY(app->stage().tapNamed("yarim_btn"));
        confirmReason("Doktor randevusu");
        tapSend(screen()->newList());
        QVERIFY(fx->waitForRequests("leaves-request"));
        const LoggedRequest sent = fx->lastRequest("leaves-request");
        QCOMPARE(sent.value("halfday"), "1");
        QCOMPARE(sent.value("start-date"), day(0));
        QCOMPARE(sent.value("end-date"), day(0));
    }

    void newRequestSent()
    {
        open();
        // Counted after opening, so the reload that follows the answer is told apart from the
        // first load.
        const int loads = int(fx->requests("get-leaves").size());
        QVERIFY(app->stage().tapNamed("izin_btn"));
        QVERIFY(app->stage().tapNamed("cikis_btn"));
        QCOMPARE(pickerOf()->requests().last().date, QDate::currentDate());
        QVERIFY(pickerOf()->chooseDate(QDate::currentDate().addDays(7)));
        QVERIFY(app->stage().tapNamed("donus_btn"));
        QVERIFY(pickerOf()->chooseDate(QDate::currentDate().addDays(9)));
        QVERIFY(app->stage().tapNamed("mazaret_btn"));
        // Tapped twice on purpose: the kind is a choice and not a toggle, so the second tap keeps
        // it and leavetype goes out as 1.
        QVERIFY(app->stage().tapNamed("mazaret_btn"));
        confirmReason("Taşınma");
        tapSend(screen()->newList());
        QVERIFY(fx->waitForRequests("leaves-request"));
        const LoggedRequest sent = fx->lastRequest("leaves-request");
        QStringList keys;
        for (const auto &[k, v] : sent.values)
            keys << k;
        // The service's pairs in their order. As with the revision, pairs after the seventh are
        // left unchecked.
        QCOMPARE(keys.mid(0, 7), (QStringList{"do", "reg-id", "start-date", "end-date", "halfday", "leavetype", "note"}));
        QCOMPARE(sent.value("reg-id"), ServiceFixture::demo().sicilNo);
        QCOMPARE(sent.value("start-date"), day(7));
        QCOMPARE(sent.value("end-date"), day(9));
        QCOMPARE(sent.value("halfday"), "0");
        QCOMPARE(sent.value("leavetype"), "1");
        QCOMPARE(sent.value("note"), "Taşınma");

        // The service's words, then the balances again; the request list has it next time.
        QVERIFY(AppHarness::waitFor([&] { return alertDialog()->isOpen(); }));
        QCOMPARE(Alert::title, "Bilgi");
        QCOMPARE(Alert::msg, "İzin talebiniz alınmıştır. Onaylandığında bilgilendirileceksiniz.");
        QVERIFY(!screen()->newList()->isVisible());
        QVERIFY(fx->waitForRequests("get-leaves", loads + 1));
        QVERIFY(settled());
        QCOMPARE(screen()->menuScreen(), "izinler");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        requestTab();
        // The first row is another request, 30 to 31 days ahead, so the new one is looked for by
        // its content below and not by its place.
        QCOMPARE(text("0_dates_txt"), QStringLiteral("Çıkış T. %1   /   Dönüş T. %2").arg(day(30), day(31)));
        bool found = false;
        // From day 7 to day 9 counts as "2 gün": the day of return is not a day of leave.
        for (const User_db::TalepRecord &r : User_db::talep_ar)
            found = found || (r.gdate == day(7) && r.cdate == day(9) && r.izin == "Mazaret İzni" && r.gun == "2 gün");
        QVERIFY(found);
    }

    void newRequestRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("reason");  // "-" leaves the placeholder
        QTest::addColumn<int>("returnFromToday");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shownReason");
        const QString missing = "Lütfen izine çıkış nedeninizi yazınız";
        const QString reversed = "Dönüş tarihi çıkış tarihinden önce olamaz.";
        QTest::newRow("no reason") << "-" << 0 << "Uyarı" << missing << "Yazınız";
        // Typing the placeholder's own word counts as giving no reason, just like spaces alone,
        // after which the placeholder is shown again.
        QTest::newRow("reason typed as the placeholder") << "Yazınız" << 0 << "Uyarı" << missing << "Yazınız";
        QTest::newRow("blank reason") << "   " << 0 << "Uyarı" << missing << "Yazınız";
        // Has a reason, so that nothing but the reversed dates can stop it.
        QTest::newRow("return before departure") << "Tatil" << -1 << "Uyarı" << reversed << "Tatil";
    }
    void newRequestRefusedBeforeSending()
    {
        QFETCH(QString, reason);
        QFETCH(int, returnFromToday);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, shownReason);
        open();
        QVERIFY(app->stage().tapNamed("izin_btn"));
        if (reason != "-")
            confirmReason(reason);
        if (returnFromToday != 0) {
            QVERIFY(app->stage().tapNamed("donus_btn"));
            QVERIFY(pickerOf()->chooseDate(QDate::currentDate().addDays(returnFromToday)));
        }
        tapSend(screen()->newList());
        QVERIFY(alertDialog()->isOpen());
        QCOMPARE(Alert::title, title);
        QCOMPARE(Alert::msg, message);
        QVERIFY(app->stage().tapNamed("yes_btn"));
        // Gives a request sent by mistake time to reach the log before the log is checked to be
        // empty.
        QTest::qWait(100);
        QVERIFY(fx->requests("leaves-request").isEmpty());
        QVERIFY(screen()->newList()->isVisible());
        QCOMPARE(text("neden_txt"), shownReason);
        // Holds for all rows: where no date was chosen the offset is 0 and the label still shows
        // today.
        QCOMPARE(text("donus_txt"), day(returnFromToday));
    }

    void revisionRefusedBeforeSending()
    {
        openRevision();
        // Sent with the reason untouched, so the missing reason is what stops it; the dates are
        // still in order at this point.
        tapSend(screen()->revizyonList());
        QCOMPARE(Alert::msg, "Lütfen revizyon talebi nedeninizi yazın.");
        QCOMPARE(Alert::title, "Uyarı");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        confirmReason("Erken dönüş");
        QVERIFY(app->stage().tapNamed("cikis_btn"));
        // The return is tomorrow, so a departure three days ahead reverses the dates.
        QVERIFY(pickerOf()->chooseDate(QDate::currentDate().addDays(3)));
        tapSend(screen()->revizyonList());
        QCOMPARE(Alert::title, "Uyarı");
        QCOMPARE(Alert::msg, "Dönüş tarihi çıkış tarihinden önce olamaz.");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QTest::qWait(100);
        QVERIFY(fx->requests("revision-request").isEmpty());
    }

    void reasonDialog()
    {
        open();
        QVERIFY(app->stage().tapNamed("izin_btn"));
        QVERIFY(app->stage().tapNamed("neden_btn"));
        QCOMPARE(Dialog_db::title, "İzin Talebi");
        QCOMPARE(Dialog_db::msg, "Lütfen izine çıkma nedeniniz yazınız.");
        // The placeholder is not carried into the field: with no reason given yet, the dialog
        // opens empty.
        QCOMPARE(inputDialog()->field()->text(), QString());
        QVERIFY(app->stage().tapNamed("no_btn"));
        QCOMPARE(text("neden_txt"), "Yazınız");
        confirmReason("Evlilik");
        QVERIFY(app->stage().tapNamed("neden_btn"));
        // Opened again, the field starts from the confirmed reason, and cancelling leaves that
        // reason in the form.
        QCOMPARE(inputDialog()->field()->text(), "Evlilik");
        QVERIFY(app->stage().tapNamed("no_btn"));
        QCOMPARE(text("neden_txt"), "Evlilik");
    }

    void refusedNewRequestKeepsTheForm_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("r=x") << "r=x";
        QTest::newRow("empty") << "";
    }
    void refusedNewRequestKeepsTheForm()
    {
        QFETCH(QString, answer);
        answerWith("leaves-request", answer);
        open();
        QVERIFY(app->stage().tapNamed("izin_btn"));
        // Annual leave is what a fresh form starts with, so excuse leave is chosen to show
        // afterwards that the entries were kept.
        QVERIFY(app->stage().tapNamed("mazaret_btn"));
        confirmReason("Tören");
        tapSend(screen()->newList());
        QVERIFY(fx->waitForRequests("leaves-request"));
        QVERIFY(settled());
        QVERIFY(alertDialog()->isOpen());
        // A refusal is worded as the service's; an empty answer may be a lost one, and the requests
        // read back do not hold the request.
        QCOMPARE(Alert::title, answer.isEmpty() ? "Bağlantı Sağlanamadı!" : "Uyarı");
        QCOMPARE(Alert::msg, answer.isEmpty() ? "Kaydınız oluşturulmadı. Lütfen tekrar gönderiniz."
                                              : "Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
        QCOMPARE(Alert::yesBtnName, "Tamam");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QVERIFY(screen()->newList()->isVisible());
        QVERIFY(screen()->newForm()->mazaret());
        QCOMPARE(text("neden_txt"), "Tören");
    }

    void backKey()
    {
        open();
        QVERIFY(app->stage().tapNamed("izin_btn"));
        confirmReason("Bayram");
        QVERIFY(app->stage().tapNamed("donus_btn"));
        QVERIFY(pickerOf()->isOpen());
        // The back key with a date picker open closes the picker and leaves the form as it was.
        app->back();
        QVERIFY(!pickerOf()->isOpen());
        QVERIFY(screen()->newList()->isVisible());
        // The back key was used up by the picker: the form is still open and the return date is
        // still today's.
        QCOMPARE(text("donus_txt"), day(0));
        QCOMPARE(text("neden_txt"), "Bayram");
        // Then the form, then the screen.
        app->back();
        QVERIFY(!screen()->newList()->isVisible());
        QCOMPARE(screen()->bar()->titleLabel()->text(), "İzinler");
        // The form has closed but the screen may still be loading; the last back key is pressed
        // once it is quiet.
        QVERIFY(settled());
        app->back();
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
    }

    void openingStartsOnBalances()
    {
        open();
        requestTab();
        // The selected tab loads again when chosen again.
        requestTab();
        // Closed while the requests tab is selected, so that the next opening has to change the
        // tab and not merely keep it.
        app->raise("IzinClose");
        QCOMPARE(app->shownScreens(), QStringList{"AnaSayfa"});
        // Counted after the closing: a reopened screen must ask for its balances again and not
        // show the old ones.
        const int before = int(fx->requests("get-leaves").size());
        app->raise("MenuIzinStart");
        QCOMPARE(screen()->menuScreen(), "izinler");
        QCOMPARE(screen()->bar()->titleLabel()->text(), "İzinler");
        QVERIFY(fx->waitForRequests("get-leaves", before + 1));
        QVERIFY(settled());
        QVERIFY(screen()->balanceList()->isVisible());
        QVERIFY(!screen()->requestList()->isVisible());
    }

    void signOutForgets()
    {
        open();
        requestTab();
        // Checked before signing out, since an empty list would make the check after it
        // meaningless.
        QVERIFY(!User_db::talep_ar.isEmpty());
        app->raise("IzinClose");
        app->raise("OturumuKapat");
        QVERIFY(User_db::talep_ar.isEmpty() && User_db::izin_ar.isEmpty());
        // -1 stands for no selection, as 0 is already the first row.
        QCOMPARE(User_db::talep_selected, -1);
        QVERIFY(!screen()->requestList()->isVisible());
        // The text has to be back at the loading message, so that the next user does not open on
        // the last one's result.
        QCOMPARE(screen()->infoText()->text(), "Liste yükleniyor.\n\nLütfen bekleyiniz.");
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
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        open(size);
        QImage img = app->stage().grabImage();
        app->savePng("leave-balances-" + tag);
        // The points are taken near edges and corners, away from text and icons. Most are given
        // through px() and App's sizes, so the same checks serve both picture sizes.
        QCOMPARE(rgbAt(img, 4, 4), 0x01295Au);
        // The selected tab at the left of the bottom bar, the other one grey.
        QCOMPARE(rgbAt(img, px(20), App::height - px(10)), 0x007CFFu);
        QCOMPARE(rgbAt(img, App::width - px(20), App::height - px(10)), 0xF8F8F8u);
        // The header row's white cells under the bar.
        QCOMPARE(rgbAt(img, px(20), App::navigation_height + px(50)), 0xFFFFFFu);

        requestTab();
        img = app->stage().grabImage();
        app->savePng("leave-requests-" + tag);
        // The same two points as before with their colours exchanged, which shows that the
        // selection moved.
        QCOMPARE(rgbAt(img, px(20), App::height - px(10)), 0xF8F8F8u);
        QCOMPARE(rgbAt(img, App::width - px(20), App::height - px(10)), 0x007CFFu);

        QVERIFY(app->stage().tapNamed("0_btn"));
        QVERIFY(screen()->revizyonList()->isVisible());
        img = app->stage().grabImage();
        app->savePng("leave-revision-" + tag);
        // The send button's blue below the three blocks; the tab bar is gone.
        const QRectF button = app->stage().findVisible("kaydet_btn")->sceneBoundingRect();
        QCOMPARE(rgbAt(img, button.left() + px(10), button.top() + px(10)), 0x007DB7u);
        // White shows here because the tab bar is hidden while a form is open; on the tabs this
        // point is blue or grey.
        QCOMPARE(rgbAt(img, px(20), App::height - px(10)), 0xFFFFFFu);
        app->back();
        QVERIFY(settled());

        QVERIFY(app->stage().tapNamed("izin_btn"));
        img = app->stage().grabImage();
        app->savePng("leave-new-" + tag);
        const QRectF title = app->stage().findVisible("cikis_title")->sceneBoundingRect();
        // The first title must be clear of the left edge and of the navigation bar, by 29 units
        // each way.
        QVERIFY(title.left() >= px(29) && title.top() >= App::navigation_height + px(29));
        // The form is pictured twice, from its top and from its end, so that the part below the
        // screen is seen as well.
        screen()->newList()->scrollListEndPosition();
        app->savePng("leave-new-end-" + tag);
    }
};

// Supplies main() and runs the private slots. The moc file is included after it because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestLeave)
#include "tst_leave.moc"
