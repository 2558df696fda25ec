// The pure helpers every list and detail screen shares: the reader of "|" list answers, the
// Turkish search folding with its marks, and the phone number to dialer address.

#include "platform/AppLifecycle.h"
#include "utils/PhoneDial.h"
#include "utils/SearchFold.h"
#include "utils/ServiceAnswer.h"

#include <QtTest>

using Rows = QList<QStringList>;
using Ranges = QList<SearchFold::Range>;

namespace QTest {
// Lets a failed comparison print a range as start+length, such as 12+5. The text must be a heap
// copy, because QtTest frees it with delete[].
template <> char *toString(const SearchFold::Range &r)
{
    return qstrdup(QByteArray::number(r.start) + '+' + QByteArray::number(r.length));
}
} // namespace QTest

class TestSharedUtils : public QObject {
    Q_OBJECT

private slots:
    void refusal_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("r=x") << "r=x" << true;
        QTest::newRow("r=x with a line end") << "r=x\n" << true;
        QTest::newRow("blanks only") << "  " << true;
        QTest::newRow("r=s") << "r=s" << false;
        QTest::newRow("a zero") << "0" << false;
        // The whole trimmed answer has to be r=x. With a bar behind it, it is a row whose first
        // field happens to read r=x, so it counts as data.
        QTest::newRow("r=x inside a row") << "r=x|" << false;
    }
    void refusal()
    {
        QFETCH(QString, answer);
        QFETCH(bool, refused);
        QCOMPARE(ServiceAnswer::isRefusal(answer), refused);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("empty") << "" << 2 << Rows{};
        QTest::newRow("refused") << "r=x" << 2 << Rows{};
        QTest::newRow("one row") << "a~b|" << 2 << Rows{{"a", "b"}};
        // A row counts only once its bar has arrived. The piece after the last bar is dropped even
        // when it looks complete, so an answer cut short cannot yield half a row.
        QTest::newRow("last piece dropped") << "a~b|c~d" << 2 << Rows{{"a", "b"}};
        QTest::newRow("no bar at all") << "a~b" << 2 << Rows{};
        // The field count is a minimum: "a|" with 3 is filled up to three fields, so a caller may
        // index them unchecked, while longer rows are not cut. A count of 0 fills up nothing.
        QTest::newRow("short row reads empty fields") << "a|" << 3 << Rows{{"a", "", ""}};
        QTest::newRow("longer rows keep their fields") << "a~b~c|d|" << 2 << Rows{{"a", "b", "c"}, {"d", ""}};
        QTest::newRow("empty fields stay in place") << "~b~|x~~|" << 3 << Rows{{"", "b", ""}, {"x", "", ""}};
        QTest::newRow("an empty row between") << "a~b||c~d|" << 2 << Rows{{"a", "b"}, {"", ""}, {"c", "d"}};
        QTest::newRow("no field count") << "a|b~c|" << 0 << Rows{{"a"}, {"b", "c"}};
        QTest::newRow("Turkish text") << "Işık~İzmir|" << 2 << Rows{{"Işık", "İzmir"}};
    }
    void rows()
    {
        QFETCH(QString, answer);
        QFETCH(int, fieldCount);
        QFETCH(Rows, rows);
        QCOMPARE(ServiceAnswer::rows(answer, fieldCount), rows);
    }

    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        // All four Turkish i's fold to the plain i, so a search finds the word whichever of them
        // is typed. Letters such as ğ and ş keep their signs and stay distinct from g and s.
        QTest::newRow("dotted capital I") << "İstanbul" << "istanbul";
        QTest::newRow("dotless capital I") << "ISPARTA" << "isparta";
        QTest::newRow("dotless small i") << "ılgaz" << "ilgaz";
        QTest::newRow("other Turkish letters") << "IĞDIR" << "iğdir";
        QTest::newRow("Ç Ö Ş Ü") << "ÇÖŞÜ çöşü" << "çöşü çöşü";
        QTest::newRow("digits and signs") << "No: 12/B" << "no: 12/b";
        // A letter beyond the first plane is lowered whole and keeps its two halves.
        QTest::newRow("letter beyond the first plane") << QString::fromUcs4(U"\U00010400x") << QString::fromUcs4(U"\U00010428x");
        QTest::newRow("empty") << "" << "";
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        const QString got = SearchFold::fold(text);
        QCOMPARE(got, folded);
        // Folding must keep the length, because positions found in the folded text are used as
        // positions in the original when the marks are drawn.
        QCOMPARE(got.size(), text.size());
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<Ranges>("ranges");
        QTest::newRow("marks on the letters") << "İstanbul" << "ist" << Ranges{{0, 3}};
        QTest::newRow("typed with the dotless i") << "IĞDIR" << "ığd" << Ranges{{0, 3}};
        QTest::newRow("typed with the dotted i") << "IĞDIR" << "iğd" << Ranges{{0, 3}};
        QTest::newRow("typed in capitals") << "ılgaz" << "ILG" << Ranges{{0, 3}};
        // Two İ take places 0 and 1, so "zm" starts at 2. Full Unicode lower-casing turns each İ
        // into an i and a combining dot, which would move the mark to 4.
        QTest::newRow("after a dotted capital") << "İİzmir" << "zm" << Ranges{{2, 2}};
        QTest::newRow("two occurrences") << "Iğdır yolu, ığdır" << "ığdır" << Ranges{{0, 5}, {12, 5}};
        // The search goes on one place after the last start, not after the last end, so "ana" is
        // found at 1 and at 3. Ranges may therefore share letters, here the one at 3.
        QTest::newRow("overlapping") << "Banana" << "ana" << Ranges{{1, 3}, {3, 3}};
        QTest::newRow("not there") << "Ankara" << "iz" << Ranges{};
        QTest::newRow("empty query") << "Ankara" << "" << Ranges{};
        QTest::newRow("query longer than text") << "An" << "Ankara" << Ranges{};
    }
    void ranges()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(Ranges, ranges);
        QCOMPARE(SearchFold::ranges(text, query), ranges);
        // An empty query matches any text yet has no ranges: an unfiltered list shows all its rows
        // without marks.
        QCOMPARE(SearchFold::matches(text, query), query.isEmpty() || !ranges.isEmpty());
    }

    // Every match that lower-casing the whole text finds is still found, over every short text
    // and query made of the four i's and a few other letters.
    void findsWhatLowerCasingFinds()
    {
        const QString letters = QStringLiteral("IİıiaAŞ");
        auto all = [&](int maxLength) {
            QStringList out{QString()};
            // The texts of the last length lie between from and to, and each is extended by every
            // letter. The upper end is fixed before the loop because the list grows while it is
            // walked.
            for (qsizetype from = 0, length = 1; length <= maxLength; ++length) {
                const qsizetype to = out.size();
                for (qsizetype k = from; k < to; ++k) {
                    for (const QChar c : letters)
                        out.append(out.at(k) + c);
                }
                from = to;
            }
            return out;
        };
        // With 7 letters this makes 1 + 7 + 49 + 343 = 400 texts and, below, 57 queries: 22,800
        // pairs. One more letter of length would multiply the work by about seven.
        const QStringList texts = all(3);
        const QStringList queries = all(2);
        for (const QString &text : texts) {
            const QString lower = text.toLower();
            for (const QString &query : queries) {
                // Checked in one direction only. Folding may find more than lower-casing, as with
                // ı for i, but must not lose a match.
                if (lower.contains(query.toLower()))
                    QVERIFY2(SearchFold::matches(text, query), qPrintable(text + " / " + query));
            }
        }
    }

    void address_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("country");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "0532 123 45 67" << false << "tel:05321234567";
        QTest::newRow("plain, signs dropped") << "(0532) 123-45.67" << false << "tel:05321234567";
        QTest::newRow("plain keeps a plus") << "+44 20 7946 0958" << false << "tel:+442079460958";
        // The country rule completes whatever prefix is there: a leading 0 gets +9 before it, a
        // leading 9 gets +, and a leading plus stays as it is.
        QTest::newRow("country, leading 0") << "0532 123 45 67" << true << "tel:+905321234567";
        QTest::newRow("country, leading 9") << "90532 123 45 67" << true << "tel:+905321234567";
        QTest::newRow("country, leading plus") << "+44 20 7946 0958" << true << "tel:+442079460958";
        // With no known prefix the whole +90 is added, so 532 123 45 67 ends as the same address
        // as the two forms above.
        QTest::newRow("country, no prefix") << "532 123 45 67" << true << "tel:+905321234567";
        QTest::newRow("device code") << "*#06#" << false << "";
        QTest::newRow("device code, country") << "*#06#" << true << "";
        QTest::newRow("refusal") << "r=x" << true << "";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("blanks only") << " - " << false << "";
        QTest::newRow("plus alone") << "+" << true << "";
        QTest::newRow("plus inside") << "0532+1234567" << false << "";
        QTest::newRow("two pluses") << "++90532" << true << "";
        QTest::newRow("a query after the number") << "05321234567?x=1" << false << "";
        // These are Arabic-Indic digits, which QChar::isDigit() accepts; only 0 to 9 may pass into
        // an address.
        QTest::newRow("other digits") << "٠٥٣٢" << false << "";
    }
    void address()
    {
        QFETCH(QString, number);
        QFETCH(bool, country);
        QFETCH(QString, address);
        const auto rule = country ? PhoneDial::Rule::Country : PhoneDial::Rule::Plain;
        QCOMPARE(PhoneDial::address(number, rule), address);

        QList<QUrl> opened;
        platform::AppLifecycle::setOpenUrlHandler([&](const QUrl &url) { opened.append(url); });
        const bool dialled = PhoneDial::dial(number, rule);
        // The handler refers to the local list, so it is taken out before the comparisons: a
        // failing one returns from the function at once and would leave the handler with a dead
        // reference.
        platform::AppLifecycle::setOpenUrlHandler({});
        QCOMPARE(dialled, !address.isEmpty());
        QCOMPARE(opened, address.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(address)});
    }
};

QTEST_GUILESS_MAIN(TestSharedUtils)
#include "tst_sharedutils.moc"
