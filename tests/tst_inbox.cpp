// The notifications inbox and its older twin end to end against the stand-in service: rows in
// the order of the answer, the first ones bold by the home tile's count, which the answer clears;
// empty and failed answers; and the links opened from a tap on a row.

#include "support/ServiceTest.h"
#include "component/ListLoader.h"
#include "data/AccountAnswers.h"
#include "data/Bildirim_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "platform/AppLifecycle.h"
#include "platform/BusyDialog.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "screens/Uyari.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/listClip/NotificationListClip.h"
#include "settings/FontSettings.h"

#include <QDir>
#include <QtTest>

namespace {

// Only its sicilNo is used here: it is the id that the inbox request has to carry once the home
// screen has booted.
const ServiceFixture::Account kDemo = ServiceFixture::demo();

// Every node under the node, depth first.
void collect(platform::Node *node, QList<platform::Node *> &out)
{
    // A child comes before its own descendants, and the node passed in is not part of the result.
    for (platform::Node *child : node->children()) {
        out.append(child);
        collect(child, out);
    }
}

// The rows on the screen, top to bottom.
QList<NotificationListClip *> rowsOf(AppHarness &app, const QString &screen)
{
    QList<platform::Node *> all;
    collect(app.screen(screen), all);
    QList<NotificationListClip *> rows;
    for (platform::Node *n : all) {
        // Hidden rows are left out, so the row counts in the tests are counts of visible rows.
        if (auto *row = qobject_cast<NotificationListClip *>(n); row && row->isVisible())
            rows.append(row);
    }
    // The tree order need not be the order on the screen, so the rows are sorted by their index;
    // the tests rely on rows[0] being the top one.
    std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->index() < b->index(); });
    return rows;
}

platform::Label *emptyTextOf(AppHarness &app)
{
    // Works for the inbox alone: the cast expects the screen to be a Uyari, so the test of the
    // older twin cannot use it.
    return qobject_cast<Uyari *>(app.screen("Uyari"))->emptyText();
}

platform::Label *labelIn(NotificationListClip *row, const QString &name)
{
    // Looks at direct children only. The result is null when no child has the name, and also when
    // the first one that has it is not a label.
    for (platform::Node *child : row->children()) {
        if (child->name() == name)
            return qobject_cast<platform::Label *>(child);
    }
    return nullptr;
}

} // namespace

// A test prepares the answer, boots the home screen, sets the tile count if it matters, and opens
// the inbox, in that order. Addresses the app asks to open end up in opened, which starts empty
// for each data row.
class TestInbox : public ServiceTest {
    Q_OBJECT

    QList<QUrl> opened;

    // This one-argument form hides the base class's answerWith, hence the qualified call. A test
    // that skips it gets the rows the service has of its own.
    void answerWith(const QString &answer) { ServiceTest::answerWith("notification", answer); }

    // Opens the inbox and waits for its answer.
    void openInbox(AppHarness &app, const QString &open = "MenuUyariStart")
    {
        // Counted before the signal is raised, so that a second opening waits for its own request:
        // with one request already recorded it waits for two, and the old one cannot satisfy it.
        const int before = int(fx->requests("notification").size());
        app.raise(open);
        QVERIFY(fx->waitForRequests("notification", before + 1));
        // A request seen by the service does not mean its answer has been handled. The busy dialog
        // going away marks that, and the short wait after it lets the event loop run before the
        // rows are read.
        QVERIFY(AppHarness::waitFor([&] { return !platform::BusyDialog::instance()->isShowing(); }));
        QTest::qWait(50);
    }

private slots:
    // Qt Test runs this before each data row, so neither the service nor the recorded addresses
    // carry over from one row to the next.
    void init()
    {
        QVERIFY(startService());
        opened.clear();
        platform::AppLifecycle::setOpenUrlHandler([this](const QUrl &url) { opened.append(url); });
    }
    void cleanup()
    {
        // The handler holds a pointer to this object and writes to opened, so it is taken out
        // again after each run.
        platform::AppLifecycle::setOpenUrlHandler({});
        stopService();
    }

    // The first count rows are expected bold. A count above the number of rows, 5 for two, makes
    // them all bold and nothing more.
    void unreadByTheTileCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<bool>>("bold");
        QTest::newRow("one new") << 1 << QList<bool>{true, false};
        QTest::newRow("five new, two rows") << 5 << QList<bool>{true, true};
        QTest::newRow("none new") << 0 << QList<bool>{false, false};
    }
    void unreadByTheTileCount()
    {
        QFETCH(int, count);
        QFETCH(QList<bool>, bold);
        // Fields are date, message and number, parted by ~, and a bar ends a row. The last bar
        // starts no third row.
        answerWith("2024-05-20 10:00:00~Birinci bildirim~7|2024-05-19 09:00:00~İkinci bildirim~8|");
        AppHarness app;
        bootHome(app);
        // Has to be set before the opening: the answer uses the count to choose the bold rows and
        // then puts it back to 0.
        Menu_db::tile(4)->count = count;
        openInbox(app);
        QCOMPARE(fx->lastRequest("notification").value("id"), kDemo.sicilNo);
        QCOMPARE(app.shownScreens(), QStringList{"Uyari"});
        const QList<NotificationListClip *> rows = rowsOf(app, "Uyari");
        QCOMPARE(rows.size(), 2);
        const QStringList messages{"Birinci bildirim", "İkinci bildirim"};
        const QStringList dates{"2024-05-20 10:00:00", "2024-05-19 09:00:00"};
        for (int i = 0; i < 2; ++i) {
            platform::Label *msg = labelIn(rows[i], "msg_txt");
            platform::Label *date = labelIn(rows[i], "date_txt");
            QVERIFY(msg && date);
            QCOMPARE(msg->text(), messages[i]);
            QCOMPARE(date->text(), dates[i]);
            // Unread shows in the font, in both colours and in the stored record, which must
            // agree. With a count of 1, row 0 is bold and black with a 0x414141 date, while row 1
            // has the regular font and the paler pair.
            QCOMPARE(msg->fontName(), bold[i] ? FontSettings::bold.fontName : FontSettings::regular.fontName);
            QCOMPARE(msg->color(), bold[i] ? QRgb(0x000000) : QRgb(0x2C2C2C));
            QCOMPARE(date->color(), bold[i] ? QRgb(0x414141) : QRgb(0x888A8B));
            QCOMPARE(Uyari_db::list_ar[i].bold, bold[i]);
        }
        QCOMPARE(Uyari_db::list_ar[0].id, 7);
        QCOMPARE(Menu_db::tile(4)->count, 0);
        QVERIFY(!Uyari_db::list_refresh);
        QVERIFY(!emptyTextOf(app)->isVisible());

        // A second opening shows them all as read.
        openInbox(app);
        // The service repeats the same two rows. What makes them regular now is the count of 0
        // left by the first opening.
        for (NotificationListClip *row : rowsOf(app, "Uyari"))
            QCOMPARE(labelIn(row, "msg_txt")->fontName(), FontSettings::regular.fontName);
    }

    void serviceRowsAndPicture()
    {
        AppHarness app;
        bootHome(app);
        Menu_db::tile(4)->count = 1;
        openInbox(app);
        const QList<NotificationListClip *> rows = rowsOf(app, "Uyari");
        QCOMPARE(rows.size(), 3);
        // Newest first, as the service sends them.
        QCOMPARE(labelIn(rows[0], "date_txt")->text(), "2024-05-14 09:30:00");
        // The directory comes from the build as a macro. It is created first because saving an
        // image does not create missing directories.
        const QString dir = QStringLiteral(TESTS_OUTPUT_DIR);
        QDir().mkpath(dir);
        QVERIFY(app.stage().grabImage().save(QDir(dir).filePath("inbox_540x960.png")));
        // The demo row with a link between words opens the link alone.
        app.stage().tap(rows[1]->mapToScene(rows[1]->contentRect().center()));
        // Exactly one address, without the words around it.
        QCOMPARE(opened, QList<QUrl>{QUrl("https://www.example.com/egitim-takvimi")});
    }

    void emptyAndFailedAnswers_data()
    {
        QTest::addColumn<QString>("first");   // the first answer: "" for empty, or rows
        QTest::addColumn<QString>("how");     // the second: "empty", "r=x", "close"
        QTest::addColumn<int>("rows");        // rows shown after the second
        QTest::addColumn<bool>("emptyText");
        QTest::addColumn<bool>("alert");
        const QString two = "2024-05-20~Bir~1|2024-05-21~İki~2|";
        QTest::newRow("empty at the first opening") << "" << "empty" << 0 << true << false;
        // An empty answer does not wipe a list that is already there: the two rows stay, and the
        // empty text stays hidden.
        QTest::newRow("empty after a list") << two << "empty" << 2 << false << false;
        QTest::newRow("refused after a list") << two << "r=x" << 2 << false << true;
        QTest::newRow("connection closed after a list") << two << "close" << 2 << false << true;
        // A failure with no list yet shows the alert only. The empty text is kept for an answer
        // that really came and was empty.
        QTest::newRow("connection closed at the first opening") << "" << "close" << 0 << false << true;
    }
    void emptyAndFailedAnswers()
    {
        QFETCH(QString, first);
        QFETCH(QString, how);
        QFETCH(int, rows);
        QFETCH(bool, emptyText);
        QFETCH(bool, alert);
        AppHarness app;
        bootHome(app);
        // With an empty first there is no earlier opening, so the one below is the first.
        if (!first.isEmpty()) {
            answerWith(first);
            openInbox(app);
            QCOMPARE(rowsOf(app, "Uyari").size(), 2);
            app.raise("UyariClose");
        }
        if (how == "r=x")
            answerWith("r=x");
        else if (how == "empty")
            answerWith("");
        else
            fx->setFault("notification", how);
        // The closed connection takes this path too, so the service has to record the request
        // before it drops it.
        openInbox(app);
        QVERIFY(!platform::BusyDialog::instance()->isShowing());
        QCOMPARE(rowsOf(app, "Uyari").size(), rows);
        QCOMPARE(Uyari_db::list_ar.size(), rows);
        platform::Label *empty = emptyTextOf(app);
        QCOMPARE(empty->isVisible(), emptyText);
        // Checked in the hidden cases as well, so the text must be set whatever the outcome.
        QCOMPARE(empty->text(), "Hiç bildirim yok.\n\n");
        // A refusal and a dropped connection raise the same alert, with the same title.
        QCOMPARE(alertOpen(app), alert);
        if (alert)
            QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("unread");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<bool>>("bold");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("trailing bar") << "d1~m1~5|d2~m2~6|" << 1 << QList<int>{5, 6} << QStringList{"m1", "m2"}
                                      << QList<bool>{true, false} << QStringList{"d1", "d2"};
        // A missing number and an unreadable one differ: without the third field the id is 1,
        // while "x" further down gives 0.
        QTest::newRow("no number: id 1") << "d1~m1" << 0 << QList<int>{1} << QStringList{"m1"} << QList<bool>{false}
                                         << QStringList{"d1"};
        // One field is enough for a row: the message is empty, the id is 1, and an unread count of
        // 2 makes the single row bold.
        QTest::newRow("date only") << "d1|" << 2 << QList<int>{1} << QStringList{""} << QList<bool>{true}
                                   << QStringList{"d1"};
        QTest::newRow("empty rows skipped") << "||d1~m1~3||" << 0 << QList<int>{3} << QStringList{"m1"}
                                              << QList<bool>{false} << QStringList{"d1"};
        QTest::newRow("number not a number") << "d1~m1~x" << 0 << QList<int>{0} << QStringList{"m1"}
                                             << QList<bool>{false} << QStringList{"d1"};
        // Long enough that an answer handed over whole is given back many times while it is read.
        QString answer;
        QList<int> ids;
        QStringList messages;
        QList<bool> bold;
        QStringList dates;
        for (int i = 0; i < 20000; ++i) {
            // The second arg fills both %2 places, so row 0 reads "2026-12-1~Bildirim 0: salon
            // değişti~0|". The day is not padded and starts over at row 28; dates are compared as
            // plain text.
            answer += QStringLiteral("2026-12-%1~Bildirim %2: salon değişti~%2|").arg(1 + i % 28).arg(i);
            // Puts empty pieces after rows 0, 997, 1994 and so on. Those after row 0 must not use
            // up the unread count: rows 0 to 6 are still the seven bold ones.
            if (i % 997 == 0)
                answer += QStringLiteral("||");
            ids.append(i);
            messages.append(QStringLiteral("Bildirim %1: salon değişti").arg(i));
            bold.append(i < 7);
            dates.append(QStringLiteral("2026-12-%1").arg(1 + i % 28));
        }
        QTest::newRow("20000 rows") << answer << 7 << ids << messages << bold << dates;
    }
    void parsing()
    {
        QFETCH(QString, answer);
        QFETCH(int, unread);
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, messages);
        QFETCH(QList<bool>, bold);
        QFETCH(QStringList, dates);
        // Shared with the caller, and handed over whole (its own copy, given back as it is read).
        for (bool whole : {false, true}) {
            // Building the string from pointer and length copies the characters, so the temporary
            // shares its data with nobody. A plain QString(answer) would still share it, and the
            // second way would go untested.
            const QList<NotificationRecord> got =
                whole ? AccountAnswers::notifications(QString(answer.constData(), answer.size()), unread)
                      : AccountAnswers::notifications(answer, unread);
            // The sizes are compared first because the loop indexes the expected lists by the size
            // of the result; a mismatch ends the test here.
            QCOMPARE(got.size(), ids.size());
            for (int i = 0; i < got.size(); ++i) {
                QCOMPARE(got[i].id, ids[i]);
                QCOMPARE(got[i].msg, messages[i]);
                QCOMPARE(got[i].bold, bold[i]);
                QCOMPARE(got[i].tarih, dates[i]);
            }
        }
    }

    void links_data()
    {
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("url");  // "" when nothing opens
        QTest::newRow("between words") << "bkz https://x.y/z devamı" << "https://x.y/z";
        QTest::newRow("at the end") << "Takvim: http://a.example.org/t?x=1&y=2" << "http://a.example.org/t?x=1&y=2";
        QTest::newRow("up to a line break") << "bkz https://x.y/z\nsonra" << "https://x.y/z";
        QTest::newRow("the first of two") << "https://a.b/1 ve http://c.d/2" << "https://a.b/1";
        QTest::newRow("no link") << "Genel kurul 28 Mayıs'ta." << "";
        // A scheme with nothing behind it is no link, and neither is the bare word http.
        QTest::newRow("http without an address") << "http kelimesi ve http:// boşluk" << "";
        // The scheme is matched in lower case only.
        QTest::newRow("capital scheme") << "HTTPS://X.Y/Z" << "";
        QTest::newRow("another scheme") << "javascript:alert(1) ftp://x.y/z" << "";
        // The bracket is never closed, so the address does not parse and counts as no link.
        QTest::newRow("broken address") << "bkz https://[::1 devamı" << "";
    }
    void links()
    {
        QFETCH(QString, msg);
        QFETCH(QString, url);
        QCOMPARE(NotificationListClip::linkIn(msg), url.isEmpty() ? QUrl() : QUrl(url));
        // Needs no row or screen. Without a link the handler must not be called at all, so opened
        // stays empty instead of holding an empty address.
        NotificationListClip::sendUrl(msg);
        QCOMPARE(opened, url.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(url)});
    }

    void tapOpensTheLink_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::newRow("tap") << false;
        QTest::newRow("drag over the row") << true;
    }
    void tapOpensTheLink()
    {
        QFETCH(bool, drag);
        QString answer;
        for (int i = 0; i < 12; ++i)
            answer += QString("2024-05-%1~Bildirim %1 bkz https://x.y/z devamı~%1|").arg(i + 1);
        answerWith(answer);
        AppHarness app;
        bootHome(app);
        openInbox(app);
        // value(0) gives null for an empty list, which the next check reports as a failure;
        // rows[0] would be out of range.
        NotificationListClip *row = rowsOf(app, "Uyari").value(0);
        QVERIFY(row);
        // Fixed in stage coordinates before the press, so the path of the pointer stays the same
        // even if the row moves under it.
        const QPointF middle = row->mapToScene(row->contentRect().center());
        app.stage().press(middle);
        // Goes up 100 in steps of 10 and comes back, so press and release share one point. The
        // moves between them are all that sets the drag apart from the tap.
        if (drag) {
            for (int dy = 10; dy <= 100; dy += 10)
                app.stage().move(middle + QPointF(0, -dy));
            app.stage().move(middle);
        }
        app.stage().release(middle);
        QCOMPARE(opened, drag ? QList<QUrl>{} : QList<QUrl>{QUrl("https://x.y/z")});
    }

    void olderTwin()
    {
        answerWith("2024-05-20~Eski kutu bkz https://x.y/z~1|2024-05-21~İkinci~2|");
        AppHarness app;
        bootHome(app);
        // The two counts differ on purpose: with 1 from tile 5 only the first row is bold, while 3
        // from tile 4 would make both bold.
        Menu_db::tile(5)->count = 1;
        Menu_db::tile(4)->count = 3;
        // Both screens ask the same "notification" service, so the helper can wait for either;
        // only the signal differs.
        openInbox(app, "MenuBildirimStart");
        QCOMPARE(app.shownScreens(), QStringList{"Bildirim"});
        const QList<NotificationListClip *> rows = rowsOf(app, "Bildirim");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(labelIn(rows[0], "msg_txt")->fontName(), FontSettings::bold.fontName);
        QCOMPARE(labelIn(rows[1], "msg_txt")->fontName(), FontSettings::regular.fontName);
        QCOMPARE(Menu_db::tile(5)->count, 0);
        // The twin clears its own tile and fills its own list. The inbox's count and list stay as
        // they were, which also requires that no rows are left there from an earlier test.
        QCOMPARE(Menu_db::tile(4)->count, 3);
        QCOMPARE(Bildirim_db::list_ar.size(), 2);
        QVERIFY(Uyari_db::list_ar.isEmpty());
        // Its rows open nothing.
        QVERIFY(app.stage().tapNamed("notification_btn"));
        // The first message does contain a link, so opened stays empty because of how this screen
        // treats its rows, not for want of an address.
        QVERIFY(opened.isEmpty());
        // The back key closes it.
        app.back();
        QCOMPARE(app.shownScreens(), QStringList{"AnaSayfa"});
    }
};

// Supplies main and runs the private slots as tests. The class is declared in a .cpp file, so its
// generated moc code has to be included below.
QTEST_MAIN(TestInbox)
#include "tst_inbox.moc"
