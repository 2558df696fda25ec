// The formatting helpers: Turkish names and dates, number grouping, percentages, e-mail
// test, "..." fitting and the cover size of pictures.

#include "platform/Fonts.h"
#include "platform/Label.h"
#include "utils/FormatUtil.h"

#include <QLocale>
#include <limits>
#include <QtTest>

// Runs the FormatUtil helpers through Qt Test tables: a test with a _data partner runs once per
// row and fetches its columns by name. Most tests hand the row to one helper and compare the
// result exactly, so blanks and separators in the expected texts count. The text fitting and font
// height tests measure with real fonts, and the random one draws repeatedly and checks bounds. The
// default locale, set before the first test, is the state the tests share.
class TestFormatUtil : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. English (US) groups with a comma and marks
    // decimals with a point, the reverse of the expected "1.234.567,89", so a helper that followed
    // the default locale would fail.
    void initTestCase()
    {
        // Grouping must not follow the machine: run under a locale with other separators.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void numberFormat_data()
    {
        // The variant holds a number or a text, so one table serves both overloads of
        // numberFormat.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("millions, two decimals") << QVariant(1234567.891) << 2 << "1.234.567,89";
        QTest::newRow("trailing zero dropped") << QVariant(1234.5) << 2 << "1.234,5";
        QTest::newRow("half rounds up") << QVariant(0.005) << 2 << "0,01";
        // The double nearest to 1.005 lies slightly below it, so rounding the stored value would
        // give 1.00 and then "1". The expected "1,01" needs rounding on the decimal digits as
        // written.
        QTest::newRow("half as written, not as stored") << QVariant(1.005) << 2 << "1,01";
        QTest::newRow("negative, no decimals") << QVariant(-1000.0) << 0 << "-1.000";
        QTest::newRow("three digits, no group") << QVariant(999.0) << 2 << "999";
        QTest::newRow("empty text is 0") << QVariant(QString()) << 0 << "0";
        // The point in the text is the decimal mark, not a group separator; 1234567.5 without
        // decimals then rounds up to 1234568.
        QTest::newRow("text read with a point") << QVariant(QStringLiteral("1234567.5")) << 0 << "1.234.568";
        // Grouping has to come after rounding: 999999.996 becomes 1000000.00, which has one more
        // group, and its zero decimals are dropped.
        QTest::newRow("rounding carries into a new group") << QVariant(999999.996) << 2 << "1.000.000";
        QTest::newRow("all decimals zero after rounding") << QVariant(12.001) << 2 << "12";
        // The sign has to be settled after rounding, or -0.001 would show as "-0".
        QTest::newRow("negative that rounds to zero has no sign") << QVariant(-0.001) << 2 << "0";
        QTest::newRow("negative with decimals") << QVariant(-1234.56) << 1 << "-1.234,6";
        QTest::newRow("not a number counts as 0") << QVariant(QStringLiteral("abc")) << 2 << "0";
        // With -3 taken as 0 decimals, 2.5 rounds its half up to 3.
        QTest::newRow("negative decimals count as 0") << QVariant(2.5) << -3 << "3";
    }
    void numberFormat()
    {
        QFETCH(QVariant, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // A null QString still has the type QString in the variant, so the "empty text" row takes
        // the text overload and not the number one.
        const QString got = value.typeId() == QMetaType::QString ? FormatUtil::numberFormat(value.toString(), decimals)
                                                                 : FormatUtil::numberFormat(value.toDouble(), decimals);
        QCOMPARE(got, expected);
    }

    // The input is year-month-day with months counted from 1, and the output is day, month name,
    // year. The day is copied as text, so "03" and "3" stay different.
    void tarihTaskString_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two-digit parts kept") << "2019-05-03" << "03 Mayıs 2019";
        QTest::newRow("one-digit parts kept") << "2019-5-3" << "3 Mayıs 2019";
        QTest::newRow("December") << "2020-12-31" << "31 Aralık 2020";
        // An unknown month leaves an empty name between its two blanks, hence the double blank in
        // "00  0000".
        QTest::newRow("no date: month 00 has no name") << "0000-00-00" << "00  0000";
        // The text is cut at the dashes, so everything after the second one, the time included,
        // counts as the day.
        QTest::newRow("time stays with the day") << "2021-01-02 10:30:00" << "02 10:30:00 Ocak 2021";
        QTest::newRow("month 13 has no name") << "2021-13-01" << "01  2021";
        // With no third part the day is empty, and the result begins with the blank that would
        // follow it.
        QTest::newRow("missing day") << "2021-02" << " Şubat 2021";
        QTest::newRow("no dash") << "20190503" << "-";
        QTest::newRow("empty") << "" << "-";
    }
    void tarihTaskString()
    {
        QFETCH(QString, date);
        QFETCH(QString, expected);
        QCOMPARE(FormatUtil::tarihTaskString(date), expected);
    }

    // Months count from 0 here, unlike in tarihTaskString: "2024-0-5" is 5 January. The first flag
    // chooses the month's name over its number, the second adds the weekday.
    void tarihReturnString_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("monthName");
        QTest::addColumn<bool>("weekday");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month name") << "2024-0-5" << true << false << "5 Ocak 2024";
        QTest::newRow("month name and weekday") << "2024-0-5" << true << true << "5 Ocak 2024 Cuma";
        QTest::newRow("Sunday is day 0") << "2024-2-31" << true << true << "31 Mart 2024 Pazar";
        QTest::newRow("leap day") << "2024-1-29" << true << true << "29 Şubat 2024 Perşembe";
        // The month is printed as it came, 11 and not 12, when the name is not asked for.
        QTest::newRow("month as its number from 0") << "2024-11-1" << false << false << "1 11 2024";
        // 30 February does not exist, so the weekday is empty, but the blank before it stays at
        // the end of the text.
        QTest::newRow("impossible date has no weekday") << "2023-1-30" << true << true << "30 Şubat 2023 ";
    }
    void tarihReturnString()
    {
        QFETCH(QString, date);
        QFETCH(bool, monthName);
        QFETCH(bool, weekday);
        QFETCH(QString, expected);
        QCOMPARE(FormatUtil::tarihReturnString(date, monthName, weekday), expected);
    }

    // One table covers three lookups. Month and day numbers go in counted from 0, with Sunday as
    // day 0, while month names come back as two-digit numbers counted from 1.
    void names_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month 0") << "month" << "0" << "Ocak";
        QTest::newRow("month 7") << "month" << "7" << "Ağustos";
        QTest::newRow("month 11") << "month" << "11" << "Aralık";
        QTest::newRow("month 12") << "month" << "12" << "";
        // A leading zero is not accepted, so the "01" that monthTextToNumbers returns cannot be
        // fed back into monthText.
        QTest::newRow("month 01 is not a month number") << "month" << "01" << "";
        QTest::newRow("month -1") << "month" << "-1" << "";
        QTest::newRow("day 0") << "day" << "0" << "Pazar";
        QTest::newRow("day 3") << "day" << "3" << "Çarşamba";
        QTest::newRow("day 6") << "day" << "6" << "Cumartesi";
        QTest::newRow("day 7") << "day" << "7" << "";
        QTest::newRow("Ocak to number") << "toNumber" << "Ocak" << "01";
        QTest::newRow("Eylül to number") << "toNumber" << "Eylül" << "09";
        QTest::newRow("Aralık to number") << "toNumber" << "Aralık" << "12";
        // Names must match letter for letter, case included; anything else gives an empty text.
        QTest::newRow("lower-case first letter") << "toNumber" << "ocak" << "";
        QTest::newRow("upper case") << "toNumber" << "ARALIK" << "";
        QTest::newRow("unknown name") << "toNumber" << "Oca" << "";
    }
    void names()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        if (kind == QLatin1String("month"))
            QCOMPARE(FormatUtil::monthText(input), expected);
        else if (kind == QLatin1String("day"))
            QCOMPARE(FormatUtil::dayText(input), expected);
        else
            QCOMPARE(FormatUtil::monthTextToNumbers(input), expected);
    }

    // The number going in counts from 0 and the one coming out from 1, so 7 gives "Ağustos", then
    // "08", then 8. toInt() reads base 10 by default, so the leading zero does no harm.
    void monthNamesRoundTrip()
    {
        for (int m = 0; m < 12; ++m)
            QCOMPARE(FormatUtil::monthTextToNumbers(FormatUtil::monthText(QString::number(m))).toInt(), m + 1);
    }

    // The results are 100 minus the rounded share that is left. For 8 and 1 the rest is 87.5,
    // rounded to 88, which gives 12; rounding the part's own 12.5 would give 13.
    void yuzdeHesaplama_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("part");
        QTest::addColumn<int>("expected");
        QTest::newRow("8 and 1: 87.5 rounds up") << 8.0 << 1.0 << 12;
        QTest::newRow("3 and 1") << 3.0 << 1.0 << 33;
        // The rest is 99.5 %, which rounds to 100, so one part in 200 still counts as 0.
        QTest::newRow("200 and 1: 99.5 exactly") << 200.0 << 1.0 << 0;
        QTest::newRow("part 0") << 5.0 << 0.0 << 0;
        QTest::newRow("part equal to total") << 7.0 << 7.0 << 100;
        QTest::newRow("part above total") << 2.0 << 3.0 << 150;
        // A total of 0 has to give 0 without a division.
        QTest::newRow("total 0") << 0.0 << 0.0 << 0;
    }
    void yuzdeHesaplama()
    {
        QFETCH(double, total);
        QFETCH(double, part);
        QFETCH(int, expected);
        QCOMPARE(FormatUtil::yuzdeHesaplama(total, part), expected);
    }

    void isValidEmail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ali.veli@oda.org.tr" << true;
        QTest::newRow("two-letter ending") << "a_b-c@x.tr" << true;
        // The pattern may match a piece of the text, so an ending longer than it allows still
        // passes on its first letters.
        QTest::newRow("longer ending passes unanchored") << "ali@oda.museum" << true;
        QTest::newRow("inside other text") << "yaz: ali@oda.com lütfen" << true;
        // The match has to touch the @, so a capital right before it fails although "ali" alone
        // would fit.
        QTest::newRow("capital before @") << "aliV@oda.com" << false;
        QTest::newRow("capital after @") << "ali@Oda.com" << false;
        QTest::newRow("one-letter ending") << "ali@oda.c" << false;
        QTest::newRow("no @") << "ali.oda.com" << false;
        QTest::newRow("Turkish letter is not a-z") << "çağrı@oda" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isValidEmail()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(FormatUtil::isValidEmail(text), valid);
    }

    void replaceString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grouped number to digits") << "1.234.567" << "." << "" << "1234567";
        QTest::newRow("non-overlapping, left to right") << "aaaa" << "aa" << "b" << "bb";
        // The inserted text is not searched again; otherwise "--" would be replaced without end.
        QTest::newRow("replacement holds the find text") << "a-b" << "-" << "--" << "a--b";
        // The dotted capital İ is a different character from i, so the first word is left alone.
        QTest::newRow("case kept") << "İstanbul istanbul" << "i" << "x" << "İstanbul xstanbul";
        QTest::newRow("nothing found") << "abc" << "x" << "y" << "abc";
        // QString::replace would put the replacement around each character for an empty search
        // text, so the helper has to treat this case apart.
        QTest::newRow("empty find changes nothing") << "abc" << "" << "y" << "abc";
    }
    void replaceString()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        QCOMPARE(FormatUtil::replaceString(text, find, replacement), expected);
    }

    // The picture must cover the whole box with its proportions kept: one side equals the box, the
    // other is equal or larger. 300 x 200 in a 100 x 100 box is scaled by 0.5 to 150 x 100.
    void deviceOptions_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("wide picture: box height, wider") << QSizeF(300, 200) << QSizeF(100, 100) << QSizeF(150, 100);
        QTest::newRow("tall picture: box width, taller") << QSizeF(200, 300) << QSizeF(100, 100) << QSizeF(100, 150);
        QTest::newRow("same proportions") << QSizeF(640, 1136) << QSizeF(320, 568) << QSizeF(320, 568);
        // The height 101 fixes the scale, and the width 101 x 1.5 = 151.5 is rounded to 152.
        QTest::newRow("rounded side") << QSizeF(300, 200) << QSizeF(100, 101) << QSizeF(152, 101);
        // A picture of size 0 has no proportions to divide by, so the box itself comes back.
        QTest::newRow("picture without size") << QSizeF(0, 0) << QSizeF(100, 100) << QSizeF(100, 100);
    }
    void deviceOptions()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSizeF, box);
        QFETCH(QSizeF, expected);
        QCOMPARE(FormatUtil::deviceOptions(picture.width(), picture.height(), box.width(), box.height()), expected);
    }

    void textLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("maxWidth");   // negative: just narrower than "..."
        QTest::addColumn<QString>("expected");  // "" = computed from the rule below
        QTest::newRow("fits: unchanged") << "Kısa" << 1000.0 << "Kısa";
        QTest::newRow("narrower than ...: ... alone") << "Görev başlığı" << -1.0 << "...";
        QTest::newRow("cut with ...") << "Çalışma alanı hedefleri ve görevler" << 120.0 << "";
        QTest::newRow("empty text") << "" << 10.0 << "";
    }
    void textLength()
    {
        QFETCH(QString, text);
        QFETCH(double, maxWidth);
        QFETCH(QString, expected);
        platform::Label label;
        label.setFormat(platform::Fonts::REGULAR, 24, 0x000000);
        label.setWordWrap(false);
        // Measuring overwrites the label's text, so the label shows the last measured string after
        // a call.
        auto widthOf = [&label](const QString &t) {
            label.setText(t);
            return label.textWidth();
        };
        // The width of "..." depends on the font, so the negative mark in the table is turned into
        // a real width here.
        if (maxWidth < 0)
            maxWidth = widthOf(QStringLiteral("...")) - 1;
        FormatUtil::textLength(&label, text, maxWidth);
        // Copied before widthOf is used again, since that would replace the fitted text in the
        // label.
        const QString shown = label.text();
        // An empty expected text asks for the rule check below, except when the input is empty
        // too; then the empty text is the real expectation.
        if (!expected.isEmpty() || text.isEmpty()) {
            QCOMPARE(shown, expected);
            return;
        }
        // The first k whose "k characters + ..." reaches the width stops; k − 1 characters show.
        QVERIFY(shown.endsWith(QLatin1String("...")));
        // The ending is three separate points, not the single ellipsis character, so three
        // characters come off.
        const qsizetype kept = shown.size() - 3;
        QVERIFY(text.startsWith(shown.left(kept)));
        // One more character would reach the width, so nothing that fits was cut away; the next
        // check shows that the text left is strictly narrower.
        QVERIFY(widthOf(text.left(kept + 1) + QStringLiteral("...")) >= maxWidth);
        QVERIFY(widthOf(text.left(kept) + QStringLiteral("...")) < maxWidth);
    }

    void getTotalFontHeight_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("measuredFace");
        QTest::newRow("regular") << platform::Fonts::REGULAR << false << platform::Fonts::REGULAR;
        QTest::newRow("bold flag takes the bold face") << platform::Fonts::REGULAR << true << platform::Fonts::SEMIBOLD;
        QTest::newRow("light") << platform::Fonts::LIGHT << false << platform::Fonts::LIGHT;
    }
    void getTotalFontHeight()
    {
        QFETCH(QString, face);
        QFETCH(bool, bold);
        QFETCH(QString, measuredFace);
        const double h = FormatUtil::getTotalFontHeight(face, 26, bold);
        const QFontMetricsF fm(platform::Fonts::font(measuredFace, 26));
        // The height is ascent plus descent, without the leading between lines.
        QCOMPARE(h, fm.ascent() + fm.descent());
        // Open Sans sets its lines well above the font size; a fallback face would not match.
        QVERIFY(h > 26 && h < 26 * 1.6);
        // Twice the size should give about twice the height; 1.9 leaves room for rounding in the
        // metrics.
        QVERIFY(FormatUtil::getTotalFontHeight(face, 52, bold) > 1.9 * h);
    }

    void randomNumber_data()
    {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("defaults 0 and 1") << 0 << 1;
        QTest::newRow("dice") << 1 << 6;
        QTest::newRow("one value") << 4 << 4;
        QTest::newRow("reversed bounds") << 6 << 1;
        // The span of this row does not fit in an int, which is why the range check below
        // subtracts in qint64.
        QTest::newRow("whole int range") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max();
    }
    void randomNumber()
    {
        QFETCH(int, lowest);
        QFETCH(int, highest);
        // The helper takes its bounds in either order, so they are sorted before the results are
        // checked.
        const int lo = std::min(lowest, highest);
        const int hi = std::max(lowest, highest);
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = FormatUtil::randomNumber(lowest, highest);
            QVERIFY(v >= lo && v <= hi);
            seen.insert(v);
        }
        // Both ends are reachable on a small range.
        if (qint64(hi) - lo < 10) {
            // With even draws, missing one face of a die in 2000 tries is practically impossible,
            // so a failure points to an end that is left out.
            QVERIFY(seen.contains(lo));
            QVERIFY(seen.contains(hi));
        }
    }
};

// Supplies main() with the application object that fonts and labels need. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFormatUtil)
#include "tst_formatutil.moc"
