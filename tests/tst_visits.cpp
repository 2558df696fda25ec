// The readers and stores of the member visits and the agenda on their own: visit rows and the
// member records and geocoding entries they give, the event rows, the geocoding answer, the
// notes on the device, the selected member and the day rule.

#include "data/Date_db.h"
#include "data/Geocoding.h"
#include "data/Profile_db.h"
#include "data/Randevu_db.h"
#include "data/Takvim_db.h"
#include "data/classes/VisitRecord.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "utils/AppSharedObject.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A full visit row of the service: id, member, name, phone, call date, visit, status,
// address, firm, district, latitude, longitude.
QString row(const QString &id, const QString &member, const QString &lat, const QString &when = "2017-04-05 10:00:00")
{
    // An empty latitude empties the longitude too. The closing bar is left to the caller, so that
    // a case can leave it out or append a further field first.
    return QStringList{id, member, "Ad " + member, "0533" + member, "2017-04-01", when, "0", "Cad. " + member,
                       "Firma " + member, "Kadıköy", lat, lat.isEmpty() ? "" : "29.03"}
        .join('~');
}

// Collects the member numbers of the records that geoEntry() wants geocoded. A record that gives
// no entry is passed over, so the result can be shorter than the input.
QStringList regIds(const QList<VisitRecord> &records)
{
    QStringList out;
    for (const VisitRecord &r : records) {
        if (const auto e = Takvim_db::geoEntry(r))
            out << e->reg_id;
    }
    return out;
}

} // namespace

// Calls the readers directly with answer texts, without app or service. The stores are static and
// shared by all tests, so init() has to reset them and cleanup() has to undo every global setting
// a test changes.
class TestVisits : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The folder is set before the stores are reset, so that what they read or write next lies
        // in the new, empty directory.
        platform::Paths::setDataDir(m_dir->path());
        AppSharedObject::reset();
        Takvim_db::reset();
        Profile_db::reset();
        Date_db::reset();
    }
    void cleanup()
    {
        // Some tests switch to the Turkish locale and one fixes the clock; neither may carry over
        // into the next test.
        QLocale::setDefault(QLocale::c());
        platform::Clock::setSource({});
        AppSharedObject::reset();
        platform::Paths::setDataDir(QString());
    }

    void visitList_data()
    {
        // The id "(no data)" stands for an answer that gave no list at all, which differs from a
        // list without records.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("ids");    // r_id of each record
        QTest::addColumn<QList<int>>("fields");  // fields each record holds
        QTest::addColumn<QStringList>("queued"); // members queued for geocoding
        // An empty answer and a refusal both give an empty list, not "(no data)".
        QTest::newRow("no visits") << "" << QStringList{} << QList<int>{} << QStringList{};
        QTest::newRow("refused") << "r=x" << QStringList{} << QList<int>{} << QStringList{};
        // Both rows have twelve fields, but only 52001 lacks a latitude and is queued; 52002
        // already has 41.02.
        QTest::newRow("two rows, each closed")
            << row("7", "52001", "") + "|" + row("8", "52002", "41.02") + "|" << QStringList{"7", "8"}
            << QList<int>{12, 12} << QStringList{"52001"};
        // No data: the visits shown before stay.
        QTest::newRow("a last row without its bar is cut short, no data")
            << row("7", "52001", "") + "|" + row("8", "52002", "") << QStringList{"(no data)"} << QList<int>{}
            << QStringList{};
        // A bad row costs only itself: the good one before it is kept and still queued.
        QTest::newRow("a row with a garbled visit time is skipped")
            << row("7", "52001", "") + "|" + row("8", "52002", "", "9X9S-G9-X3 X2:3X:XX") + "|" << QStringList{"7"}
            << QList<int>{12} << QStringList{"52001"};
        QTest::newRow("a row whose number is no number is skipped")
            << row("7", "52001", "") + "|" + row("8", "52X02", "") + "|" << QStringList{"7"} << QList<int>{12}
            << QStringList{"52001"};
        // The second character of this latitude is a letter, so the text is no number. An empty
        // latitude, by contrast, is accepted.
        QTest::newRow("a row whose latitude is no number is skipped")
            << row("7", "52001", "") + "|" + row("8", "52002", "4l.02") + "|" << QStringList{"7"} << QList<int>{12}
            << QStringList{"52001"};
        // Text was received but not one row can be read, so the result is "(no data)" and not an
        // empty list.
        QTest::newRow("all garbage, no data") << "WTbdN aeQe~X2~r/G2|9X9S-G9-X3 X2:3X:XX~O Randevu|"
                                              << QStringList{"(no data)"} << QList<int>{} << QStringList{};
        QTest::newRow("latitude 0 is a place, not a missing one")
            << row("7", "52001", "0") + "|" << QStringList{"7"} << QList<int>{12} << QStringList{};
        // Field 10 missing is not field 10 empty.
        QTest::newRow("short row") << "9~52003~Kısa~0533~2017-04-01|" << QStringList{"9"} << QList<int>{5}
                                   << QStringList{};
        // The extra field is dropped and the row stays valid.
        QTest::newRow("thirteen fields keep twelve") << row("7", "52001", "") + "~fazla|" << QStringList{"7"}
                                                     << QList<int>{12} << QStringList{"52001"};
        // The "~" at the end opens an eleventh field, index 10, which is the empty latitude. That
        // is enough to queue the member, whereas the five fields of the short row are not.
        QTest::newRow("ten fields and an empty eleventh")
            << "9~52003~A~T~C~2017-04-05 10:00:00~0~Adres~Firma~Şişli~|" << QStringList{"9"} << QList<int>{11}
            << QStringList{"52003"};
    }
    void visitList()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, ids);
        QFETCH(QList<int>, fields);
        QFETCH(QStringList, queued);
        const std::optional<QList<VisitRecord>> read = Takvim_db::parseVisitList(answer);
        // Turns the missing list into an empty one so that the loop can run; the difference is
        // kept by the marker added below.
        const QList<VisitRecord> records = read.value_or(QList<VisitRecord>());
        QStringList gotIds;
        if (!read)
            gotIds << "(no data)";
        QList<int> gotFields;
        for (const VisitRecord &r : records) {
            gotIds << r.r_id;
            gotFields << r.fields;
        }
        QCOMPARE(gotIds, ids);
        QCOMPARE(gotFields, fields);
        QCOMPARE(regIds(records), queued);
    }

    void recordsAndMembers()
    {
        // The first row has all twelve fields with both coordinates empty; the second ends after
        // the call date, the fifth.
        const auto records = *Takvim_db::parseVisitList(
            "71~52001~Ahmet Kara~05331~2017-04-01~2017-04-18 14:30:00~3~Moda Cad.~Kara Müh.~Kadıköy~~|"
            "72~52002~Fatma~05332~2017-04-02|");
        QCOMPARE(records.size(), 2);
        const VisitRecord &full = records.first();
        QCOMPARE(full.r_tarih, "2017-04-18 14:30:00");
        QCOMPARE(full.durum, "3");
        // The order changes on the way: the row has firm before district, the Person has district
        // before firm. A mix-up of the two would show here.
        QCOMPARE(full.person(), Person("71", "52001", "Ahmet Kara", "05331", "Moda Cad.", "Kadıköy", "Kara Müh.", "", "",
                                       "2017-04-01", "2017-04-18 14:30:00", "3"));
        const auto entry = Takvim_db::geoEntry(full);
        QVERIFY(entry);
        // The text to be geocoded is the address and the district with a space between. The
        // coordinates start out empty.
        QCOMPARE(*entry, (Takvim_db::GeoEntry{"71", "52001", "Moda Cad. Kadıköy", {}, {}}));
        // The missing fields of the short row give empty texts in its member's record.
        QCOMPARE(records.at(1).person(), Person("72", "52002", "Fatma", "05332", "", "", "", "", "", "2017-04-02"));
    }

    // The month of the rule counts from one, so 4 matches "04". The year is ignored, and zeros in
    // front make no difference.
    void dayRule_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("falls");
        QTest::newRow("visit, padded") << "2017-04-05 10:00:00" << 4 << 5 << true;
        QTest::newRow("note, unpadded") << "2017-4-5" << 4 << 5 << true;
        QTest::newRow("another year") << "2009-04-05" << 4 << 5 << true;
        QTest::newRow("month and day swapped") << "2017-05-04" << 4 << 5 << false;
        QTest::newRow("no day") << "2017-04-" << 4 << 5 << false;
        QTest::newRow("no date") << "" << 4 << 5 << false;
        // An empty month must not be read as 0 and then match month 0. parseEvents() writes such
        // dates for month names it does not know.
        QTest::newRow("month without a number") << "2017--05" << 0 << 5 << false;
    }
    void dayRule()
    {
        QFETCH(QString, date);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, falls);
        QCOMPARE(Date_db::fallsOn(date, month, day), falls);
    }

    void loaderSetsTheChosenDay()
    {
        // 31 December 2016, 23:30 UTC.
        platform::Clock::setSource([] { return QDateTime(QDate(2017, 1, 1), QTime(0, 30)).toMSecsSinceEpoch(); });
        Date_db::loader();
        // The expected day is taken from the same clock in the same local time, so the test does
        // not depend on the zone of the machine.
        const QDate d = QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
        // Built with the month counted from zero and without padding: 1 January 2017 gives
        // "2017-0-1".
        QCOMPARE(Date_db::GOREV_DATE, QString("%1-%2-%3").arg(d.year()).arg(d.month() - 1).arg(d.day()));
        QCOMPARE(Date_db::GOREV_DATE, Date_db::today());
        QCOMPARE(Date_db::SELECT_MONTH, Date_db::CURRENT_MONTH);
    }

    void events_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<Takvim_db::EventRecord>>("events");
        using E = Takvim_db::EventRecord;
        // Six filler fields. After the five fields up to the date they take indexes 5 to 10, so
        // the number that follows lands at index 11, where the type is read.
        const QString tail = "~a~b~c~d~e~f";
        // The record begins with 12, yet the expected id is 0: ids come from the position in the
        // answer. Type 4 gives the title "Panel".
        QTest::newRow("one panel") << "12~x~Kentsel Dönüşüm~Salon~ 7 Mayıs 2017" + tail + "~4|"
                                   << QList<E>{{0, "4", "Panel", "Kentsel Dönüşüm", "2017-05-07"}};
        // Without a twelfth field the type falls back to "1" and its title.
        QTest::newRow("no type field: a social event") << "1~x~Buluşma~Lokal~ 15 Ocak 2018|"
                                                       << QList<E>{{0, "1", "Sosyal Etkinlik", "Buluşma", "2018-01-15"}};
        // These type numbers have no title. The number is kept and the title stays empty, and the
        // event is not dropped.
        QTest::newRow("titles of 10, 0 and 13")
            << "1~x~A~y~ 1 Mart 2017" + tail + "~10|2~x~B~y~ 2 Mart 2017" + tail + "~0|3~x~C~y~ 3 Mart 2017" + tail + "~13|"
            << QList<E>{{0, "10", "", "A", "2017-03-01"}, {1, "0", "", "B", "2017-03-02"}, {2, "13", "", "C", "2017-03-03"}};
        // The date field may begin with a space and the day with a zero; both forms give
        // 2017-03-05.
        QTest::newRow("days with and without a zero")
            << "1~x~A~y~ 05 Mart 2017|2~x~B~y~5 Mart 2017|"
            << QList<E>{{0, "1", "Sosyal Etkinlik", "A", "2017-03-05"}, {1, "1", "Sosyal Etkinlik", "B", "2017-03-05"}};
        // Splitting at the bars gives an empty piece at 0 and 2, so the two events get the ids 1
        // and 3.
        QTest::newRow("empty pieces count for the ids")
            << "|1~x~A~y~ 9 Aralık 2017||2~x~B~y~ 10 Eylül 2017|"
            << QList<E>{{1, "1", "Sosyal Etkinlik", "A", "2017-12-09"}, {3, "1", "Sosyal Etkinlik", "B", "2017-09-10"}};
        // Unlike a visit list, an event answer is not rejected when the bar at its end is missing.
        QTest::newRow("the last record without its bar is kept")
            << "1~x~A~y~ 1 Mart 2017|2~x~B~y~ 2 Mart 2017" + tail + "~9"
            << QList<E>{{0, "1", "Sosyal Etkinlik", "A", "2017-03-01"}, {1, "9", "Kurs", "B", "2017-03-02"}};
        // The month names are Turkish, so "March" gives no month number, and the date keeps an
        // empty place for it.
        QTest::newRow("a month of no name") << "1~x~A~y~ 5 March 2017|" << QList<E>{{0, "1", "Sosyal Etkinlik", "A", "2017--05"}};
        QTest::newRow("refused") << "r=x" << QList<E>{};
        QTest::newRow("nothing") << "" << QList<E>{};
    }
    void events()
    {
        QFETCH(QString, answer);
        QFETCH(QList<Takvim_db::EventRecord>, events);
        const auto got = Takvim_db::parseEvents(answer);
        QCOMPARE(got.size(), events.size());
        // Compared field by field, so a failure names the field that differs.
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got.at(i).id, events.at(i).id);
            QCOMPARE(got.at(i).type, events.at(i).type);
            QCOMPARE(got.at(i).title, events.at(i).title);
            QCOMPARE(got.at(i).name, events.at(i).name);
            QCOMPARE(got.at(i).tarih, events.at(i).tarih);
        }
        // Concerns the event with the unknown month: its date must not match 5 March, nor make the
        // reader drop the event.
        for (const auto &e : got) {
            if (e.tarih.contains("--"))
                QVERIFY(!Date_db::fallsOn(e.tarih, 3, 5));
        }
    }

    void notesSurviveRestart()
    {
        // notAdd() returns the id of the new note, counted from 0 in an empty store.
        QCOMPARE(Takvim_db::notAdd("Birinci", "2017-3-5"), 0);
        // The text holds the separators of the service's answers; it has to come back from the
        // store unchanged.
        QCOMPARE(Takvim_db::notAdd("İkinci ~ | not", "2017-3-6"), 1);
        QCOMPARE(Takvim_db::notAdd(), 2);
        Takvim_db::notDelete(0);
        // The id is 3 although two notes are left at this point: ids follow the highest one given,
        // not the number of notes, and a deleted id is not used again here.
        QCOMPARE(Takvim_db::notAdd("Dördüncü", "2018-11-30"), 3);
        Takvim_db::notUpdate(3, "Değişti");
        // An unknown id changes nothing, neither on update nor on delete.
        Takvim_db::notUpdate(42, "kimse");
        Takvim_db::notDelete(42);
        const QList<Takvim_db::NoteRecord> expected{
            {1, "İkinci ~ | not", "2017-3-6"}, {2, "", ""}, {3, "Değişti", "2018-11-30"}};
        QCOMPARE(Takvim_db::not_ar, expected);

        // A restart: the store read again from the folder, the notes restored from it.
        AppSharedObject::reset();
        // Emptied by hand, so that what is compared below can only come from the stored copy.
        Takvim_db::not_ar.clear();
        Takvim_db::restoreNotes(AppSharedObject::load(AppSharedObject::calendar));
        QCOMPARE(Takvim_db::not_ar, expected);
        // A note made for one year belongs to the same day of every year.
        QVERIFY(Date_db::fallsOn(Takvim_db::not_ar.at(2).tarih, 11, 30));
    }

    void damagedNotes_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("kept");
        QTest::newRow("never stored") << QVariant() << 0;
        QTest::newRow("a text") << QVariant("not a list") << 0;
        // Of the three entries, one has no id and one is a plain number; the record with id 4
        // alone is kept.
        QTest::newRow("records without an id")
            << QVariant(QVariantList{QVariantMap{{"name", "x"}}, QVariantMap{{"id", 4}, {"name", "y"}, {"tarih", "2017-1-1"}}, 5})
            << 1;
    }
    void damagedNotes()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, kept);
        Takvim_db::restoreNotes(stored);
        QCOMPARE(Takvim_db::not_ar.size(), kept);
        // The next id is one above the highest restored: 5 after the kept 4, and 0 when nothing
        // was kept.
        QCOMPARE(Takvim_db::notAdd("yeni"), kept ? 5 : 0);
    }

    void geocodingAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("lat"); // "" = not found
        QTest::addColumn<QString>("lon");
        // Puts the two values into the JSON as they are, so a case can pass a number, an exponent
        // or a quoted text. The second result, 1 and 2, must never be the one returned.
        auto ok = [](const QString &lat, const QString &lng) {
            return QString(R"({"results":[{"geometry":{"location":{"lat":%1,"lng":%2}}},)"
                           R"({"geometry":{"location":{"lat":1,"lng":2}}}],"status":"OK"})")
                .arg(lat, lng);
        };
        QTest::newRow("first result") << ok("41.5", "29.0123456789") << "41.5" << "29.0123456789";
        // The numbers are written anew and not copied: 41.0 becomes "41".
        QTest::newRow("whole numbers") << ok("41.0", "-29") << "41" << "-29";
        // Small values are written out in full: 1e-7 becomes "0.0000001".
        QTest::newRow("no exponent") << ok("0.00001", "1e-7") << "0.00001" << "0.0000001";
        QTest::newRow("zero results") << R"({"results":[],"status":"ZERO_RESULTS"})" << "" << "";
        QTest::newRow("OK without results") << R"({"results":[],"status":"OK"})" << "" << "";
        QTest::newRow("OK without a results member") << R"({"status":"OK"})" << "" << "";
        QTest::newRow("denied") << R"({"error_message":"x","results":[],"status":"REQUEST_DENIED"})" << "" << "";
        QTest::newRow("no JSON") << "<html>500</html>" << "" << "";
        // The first 40 characters end inside the object, so the text is not valid JSON.
        QTest::newRow("cut short") << ok("41.5", "29").left(40) << "" << "";
        // Coordinates have to be JSON numbers; the same digits in quotes count as not found.
        QTest::newRow("degrees as texts") << ok("\"41.5\"", "\"29\"") << "" << "";
        QTest::newRow("no location") << R"({"results":[{"geometry":{}}],"status":"OK"})" << "" << "";
        // A latitude ends at 90, so 91 is refused even though the status is OK.
        QTest::newRow("beyond the pole") << ok("91", "29") << "" << "";
        QTest::newRow("huge") << ok("1e300", "29") << "" << "";
    }
    void geocodingAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        // The device's language does not change the numbers' form.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        const auto found = Geocoding::parse(answer);
        // The empty latitude of the data row means that nothing may be found; a half-read answer
        // must not come back as coordinates.
        QCOMPARE(found.has_value(), !lat.isEmpty());
        if (found)
            QCOMPARE(*found, (Geocoding::Coordinates{lat, lon}));
    }

    void requestAddress()
    {
        // The base ends in a slash that must not be doubled. "&", "+" and "#" in the address or
        // key would change the meaning of the query, so both have to be percent-encoded.
        const QString url = Geocoding::requestUrl("https://geo.example/", "k&y=1", "Moda Cad. No:12 & 5+6 #3 Kadıköy");
        QCOMPARE(url, "https://geo.example/maps/api/geocode/json?address=Moda%20Cad.%20No%3A12%20%26%205%2B6%20%233%20"
                      "Kad%C4%B1k%C3%B6y&key=k%26y%3D1");
    }

    // An empty or unreadable latitude becomes 0.0 in the profile.
    void picks_data()
    {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<double>("LAT");
        QTest::newRow("no coordinates") << "" << 0.0;
        QTest::newRow("decimal") << "41.05" << 41.05;
        QTest::newRow("comma is no decimal point") << "41,05" << 0.0;
        QTest::newRow("not a number") << "yok" << 0.0;
    }
    void picks()
    {
        QFETCH(QString, lat);
        QFETCH(double, LAT);
        // In Turkish the comma is the decimal sign. With that locale set, "41,05" must still give
        // 0.0 and "41.05" must still be read with its point.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // What an earlier pick from the search left behind.
        Profile_db::ID = "900";
        // Left over on purpose: the pick has to replace it with the time of the visit.
        Profile_db::LAST_CALL = "2016-01-01";
        // Built from the fields: a latitude that is no number never passes the reader.
        auto r = VisitRecord::fromFields(row("7", "52001", lat).split('~'));
        Profile_db::pickVisit(r);
        QCOMPARE(Profile_db::LAT, LAT);
        QCOMPARE(Profile_db::SICIL_NO, "52001");
        QCOMPARE(Profile_db::ILCE, "Kadıköy");
        QCOMPARE(Profile_db::ID, "7");
        QCOMPARE(Profile_db::LAST_CALL, r.r_tarih);
        QCOMPARE(Profile_db::LAST_VISIT, r.a_tarih);

        // A Person without the two dates, as nine values. The longitude is set even where the
        // latitude cannot be read.
        Profile_db::pickPerson(Person("1", "52009", "Ad", "tel", "adres", "Fatih", "firma", lat, "28.9"));
        QCOMPARE(Profile_db::LAT, LAT);
        QCOMPARE(Profile_db::LON, 28.9);
        QCOMPARE(Profile_db::NAME, "Ad");
        QCOMPARE(Profile_db::ID, "1");
        // The pick before it had stored the time of the visit here. A person without such a date
        // must clear it, or the profile would show the call of another member.
        QCOMPARE(Profile_db::LAST_CALL, QString());
    }

    void people_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<Randevu_db::User>>("people");
        QTest::newRow("three in answer order")
            << "101~Ayşe Yılmaz|102~Mehmet Demir|104~Can Öztürk|"
            << QList<Randevu_db::User>{{"101", "Ayşe Yılmaz"}, {"102", "Mehmet Demir"}, {"104", "Can Öztürk"}};
        QTest::newRow("none") << "" << QList<Randevu_db::User>{};
        QTest::newRow("refused") << "r=x" << QList<Randevu_db::User>{};
        // A piece without "~" is a person with an id and an empty name; the empty pieces between
        // the bars are dropped.
        QTest::newRow("a name missing, an empty piece") << "101|||102~B|" << QList<Randevu_db::User>{{"101", ""}, {"102", "B"}};
    }
    void people()
    {
        QFETCH(QString, answer);
        QFETCH(QList<Randevu_db::User>, people);
        // The whole lists are compared, so the order of the answer counts as well.
        QCOMPARE(Randevu_db::parseUsers(answer), people);
    }
};

// Each test with a matching _data slot runs once per row, and init() and cleanup() surround every
// row, so no row sees the stores of the one before.
QTEST_MAIN(TestVisits)
#include "tst_visits.moc"
