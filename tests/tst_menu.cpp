// The account's flag string turned into home tiles and election mode.

#include "data/Menu_db.h"

#include <QtTest>

// Feeds flag strings to Menu_db::updateMenu and compares the visible tiles and the election mode
// with a table. Menu_db keeps its state in statics, so init resets it before each row, and a row
// can list earlier strings to show what carries over from one update to the next.
class TestMenu : public QObject {
    Q_OBJECT

private:
    // One character per tile, "1" for shown.
    static QString shown()
    {
        QString s;
        // The position in the string is the tile's index: "111111111111000" means tiles 0 to 11
        // are shown and 12 to 14 are not.
        for (const Menu_db::Item &t : Menu_db::list_ar)
            s += t.activate ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

private slots:
    void init() { Menu_db::reset(); }

    void startTiles()
    {
        QCOMPARE(Menu_db::list_ar.size(), 15);
        for (int i = 0; i < Menu_db::list_ar.size(); ++i) {
            QCOMPARE(Menu_db::list_ar[i].id, i);
            QCOMPARE(Menu_db::list_ar[i].count, 0);
            // Compares addresses, so tile() must point into the list itself and not at a copy.
            QCOMPARE(Menu_db::tile(i), &Menu_db::list_ar[i]);
        }
        QCOMPARE(shown(), "111111111111000");
        QVERIFY(!Menu_db::secim_menu);
        QCOMPARE(Menu_db::list_ar[4].name, "Görev Yöneticisi");
        QCOMPARE(Menu_db::list_ar[Menu_db::PDKS_TILE].name, "PDKS");
        QCOMPARE(Menu_db::list_ar[12].bg, Menu_db::list_ar[14].bg);
        // 15 is one past the last tile, and the result must be null.
        QVERIFY(!Menu_db::tile(15));
    }

    void updateMenu_data()
    {
        QTest::addColumn<QStringList>("earlier");  // checks of the same run before this one
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("secim");

        const QString all = "111111111111111";
        // Even with fifteen 1s, tiles 0, 1 and 11 end up off; the character at 12 governs election
        // mode.
        QTest::newRow("fifteen 1") << QStringList() << all << "001111111110111" << true;
        QTest::newRow("2 at 12: election mode, tiles 12 and 14 off")
            << QStringList() << "111111111111211" << "001111111110010" << true;
        // A 3 shows tiles 12 and 14 but leaves the mode as it was: on here after an earlier 1, off
        // in the next row.
        QTest::newRow("3 at 12 after a 1") << QStringList{all} << "111111111111311" << "001111111110111" << true;
        QTest::newRow("3 at 12 leaves election mode off")
            << QStringList() << "111111111111311" << "001111111110111" << false;
        QTest::newRow("other digit at 12") << QStringList() << "111111111111011" << "001111111110010" << false;
        // Thirteen characters end at index 12, yet tile 14 comes on with tile 12, while 13 keeps
        // its starting state.
        QTest::newRow("1 at 12 reaches tile 14 too") << QStringList() << "1111111111111" << "001111111110101"
                                                      << true;
        QTest::newRow("any character but 1 is off")
            << QStringList() << "x1x1x1x1x1x1x1x" << "000101010100010" << false;
        QTest::newRow("ten 0 from the start") << QStringList() << "0000000000" << "000000000010000" << false;
        // The string covers tiles 0 to 9. Tiles 10 and 13 stay on from the earlier update, 12 and
        // 14 go off, and the mode remains on.
        QTest::newRow("ten 0: tiles 10 and 13 keep their state")
            << QStringList{all} << "0000000000" << "000000000010010" << true;
        QTest::newRow("longer than 15") << QStringList() << all + "000000" << "001111111110111" << true;
        // The 1s stand at 15 to 17, beyond the last tile, and change nothing.
        QTest::newRow("longer than 15 after 2 at 12")
            << QStringList{"111111111111211"} << "000000000000000111" << "000000000000000" << true;
        QTest::newRow("empty") << QStringList() << "" << "001111111110000" << false;
        QTest::newRow("empty after fifteen 1") << QStringList{all} << "" << "001111111110010" << true;
        QTest::newRow("election mode is never switched off")
            << QStringList{"111111111111111", "111111111111011"} << "" << "001111111110010" << true;
    }
    void updateMenu()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, flags);
        QFETCH(QString, shown);
        QFETCH(bool, secim);
        for (const QString &f : earlier)
            Menu_db::updateMenu(f);
        // Set just before the update under test, to show that updating the flags leaves a tile's
        // count alone.
        Menu_db::list_ar[Menu_db::PDKS_TILE].count = 2;

        Menu_db::updateMenu(flags);

        // Qualified because the fetched variable of the same name hides the function.
        QCOMPARE(TestMenu::shown(), shown);
        QCOMPARE(Menu_db::secim_menu, secim);
        QCOMPARE(Menu_db::list_ar.size(), 15);
        QCOMPARE(Menu_db::list_ar[Menu_db::PDKS_TILE].count, 2);
    }
};

QTEST_GUILESS_MAIN(TestMenu)
#include "tst_menu.moc"
