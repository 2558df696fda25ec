// The appointment reports and the period list end to end against the stand-in service: the
// report rows with their rings, the periods they open with their days, titles and terms, the
// period's visits, the member handed to the profile, the back road, and pictures at two sizes.

#include "support/ServiceTest.h"
#include "data/VisitAnswers.h"
#include "support/Pixels.h"
#include "data/Bugun_db.h"
#include "data/Date_db.h"
#include "data/Profile_db.h"
#include "data/Rapor_db.h"
#include "platform/BusyDialog.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "screens/Bugun.h"
#include "screens/Rapor.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/RaporListClip.h"
#include "settings/App.h"

#include <QDate>
#include <QtTest>

namespace {

const QString kReport = QStringLiteral("3/10~1/8~0/0~2/3~0/0~0/0~5");

} // namespace

class TestReports : public AppTest {
    Q_OBJECT

    Rapor *rapor() const { return qobject_cast<Rapor *>(app->screen("Rapor")); }
    Bugun *bugun() const { return qobject_cast<Bugun *>(app->screen("Bugun")); }
    int frameOf(const QString &name) const
    {
        auto *s = qobject_cast<platform::Symbol *>(app->stage().findVisible(name));
        return s ? s->currentFrame() : 0;
    }

    void openReports(QSize size = QSize(540, 960))
    {
        QVERIFY(bootApp(size));
        const int before = int(fx->requests("get-report").size());
        app->raise("MenuRaporStart");
        QVERIFY(fx->waitForRequests("get-report", before + 1));
        QVERIFY(settled());
    }
    // Taps a report row and waits for its period's list.
    void openRow(int position)
    {
        const int before = int(fx->requests("get-visit-list").size());
        QVERIFY(app->stage().tapNamed(QString::number(position) + "_rapor_mc"));
        QVERIFY(fx->waitForRequests("get-visit-list", before + 1));
        QVERIFY(settled());
    }

private slots:
    void init() { QVERIFY(startService(3000)); }
    void cleanup() { stopService(); }

    void readReport_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<QList<int>>("frames");
        QTest::newRow("seven fields") << kReport << QList<int>{0, 1, 2, 3, 4, 5, 6} << QList<int>{30, 12, 1, 67, 1, 1};
        QTest::newRow("nothing due anywhere") << "0/0~0/0~0/0~0/0~0/0~0/0~0" << QList<int>{0, 1, 2, 3, 4, 5, 6}
                                              << QList<int>{1, 1, 1, 1, 1, 1};
        QTest::newRow("an empty field makes no row") << "3/10~1/8~~2/3~0/0~0/0~5" << QList<int>{0, 1, 3, 4, 5, 6}
                                                     << QList<int>{30, 12, 67, 1, 1};
        QTest::newRow("all done, more done than due, none done")
            << "10/10~5/3~0/10~1/3~0/0~0/0~0" << QList<int>{0, 1, 2, 3, 4, 5, 6} << QList<int>{100, 100, 1, 33, 1, 1};
        QTest::newRow("done without due") << "4/0~0/0~0/0~0/0~0/0~0/0~0" << QList<int>{0, 1, 2, 3, 4, 5, 6}
                                          << QList<int>{1, 1, 1, 1, 1, 1};
        // No data (-1): the rows on view stay.
        QTest::newRow("a field without its slash is no data") << "7~0/0~0/0~0/0~0/0~0/0~0" << QList<int>{-1}
                                                               << QList<int>{};
        QTest::newRow("a field that is no number is no data") << "1/2~a/b~0/0~0/0~0/0~0/0~0" << QList<int>{-1}
                                                               << QList<int>{};
        QTest::newRow("an overdue count that is no number is no data") << "1/2~0/0~0/0~0/0~0/0~0/0~O Randevu"
                                                                        << QList<int>{-1} << QList<int>{};
        QTest::newRow("cut short is no data") << "10/10~5/3~0/10~1/3" << QList<int>{-1} << QList<int>{};
        QTest::newRow("garbage is no data") << "r/G2~WTbdN aeQe" << QList<int>{-1} << QList<int>{};
        QTest::newRow("fields past the seventh have no period")
            << "1/2~1/2~1/2~1/2~1/2~1/2~3~9/9~1" << QList<int>{0, 1, 2, 3, 4, 5, 6} << QList<int>{50, 50, 50, 50, 50, 50};
        QTest::newRow("empty") << "" << QList<int>{} << QList<int>{};
        QTest::newRow("only separators") << "~~~~~~" << QList<int>{} << QList<int>{};
    }
    void readReport()
    {
        QFETCH(QString, answer);
        QFETCH(QList<int>, places);
        QFETCH(QList<int>, frames);
        const std::optional<QList<Rapor_db::Record>> read = VisitAnswers::report(answer);
        const QList<Rapor_db::Record> rows = read.value_or(QList<Rapor_db::Record>());
        QList<int> got;
        QList<int> gotFrames;
        if (!read)
            got << -1;
        for (const Rapor_db::Record &r : rows) {
            got << r.id;
            QVERIFY(!Rapor::placeTitle(r.id).isEmpty());
            if (r.id <= 5)
                gotFrames << Rapor::ringFrame(r);
        }
        QCOMPARE(got, places);
        QCOMPARE(gotFrames, frames);
    }

    // The screen against the stand-in: seven rows filling the space under the bar, the rings
    // at their frames, the overdue count without a ring, the arrows where a row opens a list.
    void reportRows()
    {
        answerWith("get-report", kReport);
        openReports();
        QCOMPARE(app->shownScreens(), (QStringList{"Rapor"}));
        QCOMPARE(rapor()->bar()->titleLabel()->text(), "Randevu Raporları");
        QCOMPARE(fx->lastRequest("get-report").value("id"), ServiceFixture::demo().sicilNo);
        QCOMPARE(Rapor_db::list_ar.size(), 7);
        const QList<int> frames{30, 12, 1, 67, 1, 1};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(frameOf(QString::number(i) + "_ring"), frames.at(i));
            QVERIFY(app->stage().findVisible(QString::number(i) + "_ring_bg"));
        }
        QVERIFY(!app->stage().findVisible("6_ring"));
        QCOMPARE(text("6_data_txt"), "5 Randevu");
        QCOMPARE(text("1_data_txt"), "1/8");
        QCOMPARE(text("4_name_txt"), "Bu Hafta");
        QVERIFY(!app->stage().findVisible("0_arrow"));
        QVERIFY(app->stage().findVisible("1_arrow") && app->stage().findVisible("6_arrow"));
        QVERIFY(!rapor()->emptyText()->isVisible());
        const double h = RaporListClip::rowHeight(7);
        QCOMPARE(h, (App::height - App::navigation_height - 14) / 7);
        QCOMPARE(app->stage().findVisible("1_rapor_mc")->y(), h + 2);

        QVERIFY(app->stage().tapNamed("0_rapor_mc"));
        QTest::qWait(50);
        QCOMPARE(app->shownScreens(), (QStringList{"Rapor"}));
    }

    void rowsScrollOnALowScreen()
    {
        App::height = 500;
        Rapor_db::list_ar = *VisitAnswers::report(kReport);
        QCOMPARE(RaporListClip::rowHeight(7), px(120));
    }

    // Each period row opens its list with its title, its term and its day.
    void periods_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("days"); // GOREV_DATE from today; 99 leaves it
        QTest::newRow("history") << 1 << "Geçmiş Randevular" << "history" << -1;
        QTest::newRow("today") << 2 << "Bugün" << "today" << 0;
        QTest::newRow("tomorrow") << 3 << "Yarın" << "tomorrow" << 1;
        QTest::newRow("this week") << 4 << "Bu Hafta" << "thisweek" << 2;
        QTest::newRow("next week") << 5 << "Gelecek Hafta" << "nextweek" << 2;
        QTest::newRow("overdue") << 6 << "Gecikmiş Randevular" << "past" << 99;
    }
    void periods()
    {
        QFETCH(int, position);
        QFETCH(QString, title);
        QFETCH(QString, term);
        QFETCH(int, days);
        answerWith("get-report", kReport);
        openReports();
        Date_db::GOREV_DATE = "2000-0-1";
        openRow(position);
        QCOMPARE(app->shownScreens(), (QStringList{"Rapor", "Bugun"}));
        QCOMPARE(bugun()->bar()->titleLabel()->text(), title);
        const LoggedRequest sent = fx->lastRequest("get-visit-list");
        QCOMPARE(sent.value("term"), term);
        QCOMPARE(sent.value("id"), ServiceFixture::demo().sicilNo);
        const QDate today(Date_db::CURRENT_YEAR, Date_db::CURRENT_MONTH + 1, Date_db::CURRENT_DATE);
        const QDate d = today.addDays(days);
        QCOMPARE(Date_db::GOREV_DATE,
                 days == 99 ? QString("2000-0-1") : QString("%1-%2-%3").arg(d.year()).arg(d.month() - 1).arg(d.day()));
    }

    void tomorrowOnNewYearsEve()
    {
        answerWith("get-report", kReport);
        openReports();
        Date_db::CURRENT_YEAR = 2017;
        Date_db::CURRENT_MONTH = 11;
        Date_db::CURRENT_DATE = 31;
        openRow(3);
        QCOMPARE(Date_db::GOREV_DATE, "2018-0-1");
    }

    // The overdue row of a count of 0 has no arrow and still opens its (empty) list; back
    // shows the reports again, and a second back the home screen.
    void emptyPeriodAndTheWayBack()
    {
        answerWith("get-report", "0/0~0/0~0/0~0/0~0/0~0/0~0");
        answerWith("get-visit-list", "");
        openReports();
        QVERIFY(!app->stage().findVisible("6_arrow"));
        QCOMPARE(text("6_data_txt"), "0 Randevu");
        openRow(6);
        QCOMPARE(fx->lastRequest("get-visit-list").value("term"), "past");
        QVERIFY(bugun()->emptyText()->isVisible());
        QCOMPARE(bugun()->emptyText()->text(), "Randevu Listesi Boş\n\n");
        QVERIFY(!bugun()->panel()->isVisible());
        app->back();
        QCOMPARE(app->shownScreens(), (QStringList{"AnaSayfa", "Rapor"}));
        app->back();
        QCOMPARE(app->shownScreens(), (QStringList{"AnaSayfa"}));
    }

    void emptyReport()
    {
        answerWith("get-report", "");
        openReports();
        QVERIFY(rapor()->emptyText()->isVisible());
        QCOMPARE(rapor()->emptyText()->text(), "Rapor bulunamadı.\n\n");
        QVERIFY(!rapor()->list()->isVisible());
    }

    // A period's visits in answer order, 140 high from under the bar; the second row's member
    // goes whole into the selected member and the profile opens over the list.
    void periodRowsAndProfile()
    {
        answerWith("get-report", kReport);
        answerWith("get-visit-list", "11~52001~Ahmet Kara~05331~2024-05-01~2024-05-03 09:30:00~3~Moda Cad.~Kara~Kadıköy~40.99~29.03|"
                                 "12~52002~Fatma Çelik~05332~2024-05-02~2024-05-05 10:00:00~1~Barbaros~Çelik~Beşiktaş~~|"
                                 "13~52003~Mustafa Şen~05333~2024-05-03~2024-05-06 11:00:00~0~Halaskargazi~Şen~Şişli~~|");
        openReports();
        // What an earlier pick left there.
        Profile_db::ID = "900";
        Profile_db::IL = "Ankara";
        Profile_db::POSTA = "a@b.cd";
        Profile_db::LAT = 39.9;
        openRow(1);
        QCOMPARE(Bugun_db::list_ar.size(), 3);
        auto *row0 = app->stage().findVisible("menu0");
        auto *row1 = app->stage().findVisible("menu1");
        QVERIFY(row0 && row1);
        QCOMPARE(row0->mapToScene(QPointF()).y(), App::navigation_height);
        QCOMPARE(row1->mapToScene(QPointF()).y() - row0->mapToScene(QPointF()).y(), px(140));
        QCOMPARE(qobject_cast<platform::Label *>(row1->getChildByName("name_txt"))->text(), "Fatma Çelik");
        QCOMPARE(qobject_cast<platform::Label *>(row1->getChildByName("date_txt"))->text(), "2024-05-05 10:00:00");
        QVERIFY(app->stage().tapNamed("menu1"));
        QCOMPARE(Bugun_db::list_selected, 1);
        QCOMPARE(app->shownScreens(), (QStringList{"Rapor", "Bugun", "Profile"}));
        QCOMPARE(Profile_db::ID, "12");
        QCOMPARE(Profile_db::SICIL_NO, "52002");
        QCOMPARE(Profile_db::NAME, "Fatma Çelik");
        QCOMPARE(Profile_db::TEL, "05332");
        QCOMPARE(Profile_db::ADRES, "Barbaros");
        QCOMPARE(Profile_db::FIRMA, "Çelik");
        QCOMPARE(Profile_db::ILCE, "Beşiktaş");
        QCOMPARE(Profile_db::LAT, 0.0);
        QCOMPARE(Profile_db::LON, 0.0);
        QCOMPARE(Profile_db::LAST_VISIT, "2024-05-02");
        QCOMPARE(Profile_db::LAST_CALL, "2024-05-05 10:00:00");
        QVERIFY(Profile_db::IL.isEmpty() && Profile_db::POSTA.isEmpty() && Profile_db::IMG.isEmpty());
        app->raise("ProfileClose");
        QCOMPARE(app->shownScreens(), (QStringList{"Rapor", "Bugun"}));
    }

    // A list longer than the screen ends with some free space after its last row.
    void longListEndsWithSpace()
    {
        answerWith("get-report", kReport);
        QString visits;
        for (int i = 0; i < 12; ++i)
            visits += QString("%1~%2~Üye %1~0533~2024-05-01~2024-05-03 09:30:00~3~Cad.~Firma~Kadıköy~~|").arg(20 + i).arg(52100 + i);
        answerWith("get-visit-list", visits);
        openReports();
        openRow(1);
        QCOMPARE(Bugun_db::list_ar.size(), 12);
        bugun()->panel()->list()->scrollListEndPosition();
        auto *last = app->stage().findVisible("menu11");
        QVERIFY(last);
        const QRectF row = last->mapRectToScene(QRectF(0, 0, App::width, px(140)));
        QVERIFY2(row.bottom() <= App::height - px(40),
                 qPrintable(QString("last row ends at %1 of %2").arg(row.bottom()).arg(App::height)));
        // The space is no part of the row: a tap there opens nothing.
        app->stage().tap(QPointF(App::width / 2, (row.bottom() + App::height) / 2));
        QCOMPARE(app->shownScreens(), (QStringList{"Rapor", "Bugun"}));
    }

    // Opening another period hides the earlier one's rows until its own answer is drawn.
    void earlierRowsHiddenWhileLoading()
    {
        answerWith("get-report", kReport);
        openReports();
        openRow(3);
        QVERIFY(bugun()->panel()->isVisible() || bugun()->emptyText()->isVisible());
        app->back();
        fx->setFault("get-visit-list", "hang", 1);
        QVERIFY(app->stage().tapNamed("2_rapor_mc"));
        QVERIFY(!bugun()->panel()->isVisible());
        QVERIFY(!bugun()->emptyText()->isVisible());
    }

    // The demo account's own visits as the stand-in counts them: each period's rows are its
    // list's rows.
    void standInCountsThePeriods()
    {
        openReports();
        QCOMPARE(Rapor_db::list_ar.size(), 7);
        for (int position : {1, 2, 3}) {
            const Rapor_db::Record r = Rapor_db::list_ar.at(position);
            openRow(position);
            QCOMPARE(QString::number(Bugun_db::list_ar.size()), r.toplam);
            app->back();
        }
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
        answerWith("get-report", kReport);
        openReports(size);
        const QString tag = QString("%1x%2").arg(size.width()).arg(size.height());
        app->savePng("reports_" + tag);
        const QImage shot = app->stage().grabImage();
        // The bar, the white of a row, a line between rows.
        const double h = RaporListClip::rowHeight(7);
        QCOMPARE(rgbAt(shot, 5, App::navigation_height / 2) == 0xFFFFFF, false);
        QCOMPARE(rgbAt(shot, px(10), App::navigation_height + h / 2), 0xFFFFFFu);
        QCOMPARE(rgbAt(shot, px(10), App::navigation_height + h + 1), 0xE8E8E8u);
        // The ring of 2/3 is green at its right where it has filled (mirrored: from the top
        // leftwards round), its track grey on the right where it has not.
        auto *ring = app->stage().findVisible("3_ring");
        QVERIFY(ring);
        const QRectF box = ring->mapRectToScene(ring->boundingRect());
        QCOMPARE(rgbAt(shot, box.left() + box.width() * 0.06, box.center().y()), 0x3CB371u);
        QCOMPARE(rgbAt(shot, box.right() - box.width() * 0.06, box.center().y()), 0xE4E8EBu);
        // Each ring as drawn, measured down the column through its middle against its own row:
        // square, as high as the row less the margin, and wholly inside the row.
        const double expected = std::min(h - px(30), px(160));
        for (int i = 0; i < 6; ++i) {
            auto *track = app->stage().findVisible(QString::number(i) + "_ring_bg");
            QVERIFY(track);
            const QRectF drawn = track->mapRectToScene(track->boundingRect());
            const double rowTop = App::navigation_height + i * (h + 2);
            const int x = int(drawn.center().x());
            // From the row's middle out through the ring's white inside to the far edge of its
            // stroke, upwards and downwards.
            const auto isRing = [&](int y) {
                const quint32 c = rgbAt(shot, x, y);
                return c == 0xE4E8EBu || c == 0x3CB371u;
            };
            const auto edge = [&](int from, int dir) {
                int y = from;
                while (y > 0 && y < shot.height() - 1 && !isRing(y))
                    y += dir;
                while (y > 0 && y < shot.height() - 1 && isRing(y + dir))
                    y += dir;
                return y;
            };
            const int middle = int(rowTop + h / 2);
            const int top = edge(middle, -1);
            const int bottom = edge(middle, 1);
            const QString where = QStringLiteral("ring %1: drawn %2..%3, row %4..%5")
                                      .arg(i).arg(top).arg(bottom).arg(rowTop).arg(rowTop + h);
            QVERIFY2(top > rowTop && bottom < rowTop + h, qPrintable(where));
            QVERIFY2(std::abs(bottom - top + 1 - expected) <= 4, qPrintable(where));
            QVERIFY2(std::abs(drawn.width() - drawn.height()) < 1, qPrintable(where));
        }

        answerWith("get-visit-list", "11~52001~Ahmet Kara~05331~2024-05-01~2024-05-03 09:30:00~3~Moda~Kara~Kadıköy~~|");
        openRow(2);
        app->savePng("period_list_" + tag);
        const QImage list = app->stage().grabImage();
        // The line under the row (anti-aliased where a row's height is no whole pixel).
        QVERIFY(rgbAt(list, App::width / 2, App::navigation_height + px(140) - 1) != 0xFFFFFFu);
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
