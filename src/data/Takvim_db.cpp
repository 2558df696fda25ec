/*
 * Loads the month's visits and the events, geocodes addresses one at a time and keeps the agenda
 * notes, all in static members the screens share. A visit answer goes through parseVisitList()
 * into list_ar and Kisiler_db, and records with an empty latitude can join a queue that
 * latLoader() and latEnd() work off by calling each other. Late answers are checked against the
 * session they were asked in. Each note change writes the owner's whole list, so openNotes() has
 * to set the owner before notes are changed.
 */
#include "Takvim_db.h"

#include "data/Bugun_db.h"
#include "data/Date_db.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/Randevu_db.h"
#include "data/Rapor_db.h"
#include "data/User_db.h"
#include "data/Yerler_db.h"
#include "net/service/PhpData.h"
#include "settings/App.h"
#include "utils/AnswerFields.h"
#include "utils/AppSharedObject.h"
#include "utils/FormatUtil.h"
#include "utils/ServiceAnswer.h"

#include <QDebug>
#include <QVariantMap>
#include <algorithm>

void Takvim_db::kisiListService()
{
    // Without a failed callback, a "r=x" answer is not caught early but goes on to the parser like
    // any other text.
    loadVisitList(true);
}

void Takvim_db::loadVisitList(bool queueGeocoding, std::function<void()> applied, std::function<void()> failed)
{
    // Taking a new number makes every earlier request stale at once: neither its applied nor its
    // failed callback will run, even if this newer request fails.
    const int request = ++m_visitRequest;
    const quint64 session = User_db::SESSION;
    const int month = Date_db::SELECT_MONTH;
    // An answer to an older request, for a month no longer selected, or of an earlier session
    // would put the wrong visits on view.
    auto current = [request, session, month] {
        return request == m_visitRequest && User_db::sameSession(session) && month == Date_db::SELECT_MONTH;
    };
    auto *php = new PhpData;
    // Everything is captured by copy because the answer comes after this function has returned and
    // its locals are gone.
    QObject::connect(php, &PhpData::dataLoaded, php, [=](const DataReturnEvent &e) {
        if (!current()) {
            qDebug() << "get-visit-list: a late answer for month" << month + 1 << "dropped";
            return;
        }
        // A caller that shows failures hears of a refusal as one; the visits on view stay.
        if (failed && e.item.trimmed() == QLatin1String("r=x")) {
            failed();
            return;
        }
        // An answer that does not read as visits is no answer: the visits on view stay.
        if (!applyVisitList(e.item, queueGeocoding)) {
            if (failed)
                failed();
            return;
        }
        if (applied)
            applied();
    });
    QObject::connect(php, &PhpData::dataError, php, [=](const DataReturnEvent &) {
        if (current() && failed)
            failed();
    });
    // Sent only after both handlers are connected. The term is one above SELECT_MONTH, so 4 goes
    // out as "5".
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-visit-list")},
                                {QStringLiteral("term"), QString::number(month + 1)},
                                {QStringLiteral("id"), User_db::SICIL_NO}});
}

namespace {

// The fields a row holds are of their kinds; a short row lacks the later ones, but never the
// visit's id and the member's number.
bool visitRowReads(const QStringList &f)
{
    using namespace AnswerFields;
    // The index check has to come first, since a short row has no such element to read.
    const auto at = [&f](int i, bool (*kind)(QStringView)) { return i >= f.size() || kind(f.at(i)); };
    const auto coordinateOrNone = [](QStringView s) { return s.isEmpty() || isCoordinate(s); };
    const auto codeOrNone = [](QStringView s) { return s.isEmpty() || isCode(s); };
    // The call's date is shown as it comes; the visit's is read as a day and a time.
    return f.size() >= 2 && isId(f.at(0)) && isId(f.at(1)) && at(2, isText) && at(3, isText) && at(4, isText) &&
           at(5, [](QStringView s) { return s.isEmpty() || isDateTime(s); }) && at(6, codeOrNone) && at(7, isText) && at(8, isText) &&
           at(9, isText) && at(10, coordinateOrNone) && at(11, coordinateOrNone);
}

} // namespace

std::optional<QList<VisitRecord>> Takvim_db::parseVisitList(const QString &answer)
{
    // The 0 asks for no least field count, so a short row keeps its length. geoEntry() depends on
    // that to tell a missing latitude from an empty one.
    const ServiceAnswer::ListRead read =
        ServiceAnswer::readRows(answer, 0, visitRowReads, QStringLiteral("get-visit-list"));
    if (read.failed())
        return std::nullopt;
    QList<VisitRecord> out;
    out.reserve(read.rows.size());
    for (const QStringList &row : read.rows)
        out.append(VisitRecord::fromFields(row));
    return out;
}

std::optional<Takvim_db::GeoEntry> Takvim_db::geoEntry(const VisitRecord &r)
{
    // A row too short to hold a latitude says nothing about the member's place, so it is not
    // queued; neither is one that already has a latitude.
    if (!r.has(VisitRecord::LAT) || !r.lat.isEmpty())
        return std::nullopt;
    return GeoEntry{r.r_id, r.sicil_no, r.adress + QLatin1Char(' ') + r.ilce, {}, {}};
}

bool Takvim_db::applyVisitList(const QString &answer, bool queueGeocoding)
{
    std::optional<QList<VisitRecord>> read = parseVisitList(answer);
    if (!read)
        return false;
    // Replaced only after the whole answer has been read, so a failed read leaves the old visits
    // in place.
    list_ar = std::move(*read);
    for (const VisitRecord &r : std::as_const(list_ar)) {
        Kisiler_db::add(r.person());
        if (queueGeocoding) {
            // Entries are added behind those of earlier loads and are not merged: two visits of
            // one member with empty latitudes give two entries.
            if (auto entry = geoEntry(r))
                latLng_ar.append(*entry);
        }
    }
    // Started once the loop is done; if an entry is already under way, this call returns at once
    // and latEnd() reaches the new entries later.
    if (queueGeocoding)
        latLoader();
    return true;
}

void Takvim_db::latLoader()
{
    // latService keeps a second lookup from starting while one runs, and the empty queue is what
    // ends the chain of calls between this method and latEnd().
    if (latService || latLng_ar.isEmpty())
        return;
    latService = true;
    const GeoEntry &head = latLng_ar.constFirst();
    // A copy, because a later load may append to latLng_ar during the lookup and move its
    // elements. latEnd() reads the member and the coordinates from here.
    latLng_start = GeoEntry{head.id, head.reg_id, head.adress, {}, {}};
    const quint64 session = User_db::SESSION;
    Geocoding::lookup(latLng_start.adress, [session](std::optional<Geocoding::Coordinates> found) {
        // Returns without latEnd(): forgetSession() has already cleared the old queue and flag,
        // and ending the entry here would remove the head of the new session's queue.
        if (!User_db::sameSession(session))
            return;
        if (!found) {
            // An address that is not found leaves the queue like a finished one, so it cannot
            // block the entries behind it.
            latEnd(false);
            return;
        }
        latLng_start.lat = found->lat;
        latLng_start.lon = found->lon;
        Geocoding::store(latLng_start.id, latLng_start.reg_id, *found, [session](bool stored) {
            if (User_db::sameSession(session))
                latEnd(stored);
        });
    });
}

void Takvim_db::latEnd(bool stored)
{
    if (stored) {
        // Every visit of the member shows the stored place, not only the first.
        for (VisitRecord &r : list_ar) {
            if (r.sicil_no == latLng_start.reg_id)
                r.setCoordinates(latLng_start.lat, latLng_start.lon);
        }
        if (const auto person = Kisiler_db::load(latLng_start.reg_id)) {
            person->setLatitude(latLng_start.lat);
            person->setLongitude(latLng_start.lon);
        }
    }
    // The finished entry goes first, then the flag, then the next start. With the flag still set
    // latLoader() would return at once, and with the head still there it would look up the same
    // address again.
    if (!latLng_ar.isEmpty())
        latLng_ar.removeFirst();
    latService = false;
    latLoader();
}

void Takvim_db::eventsLoader()
{
    const quint64 session = User_db::SESSION;
    auto *php = new PhpData;
    QObject::connect(php, &PhpData::dataLoaded, php, [session](const DataReturnEvent &e) {
        if (User_db::sameSession(session))
            eventDataSuccess(e.item);
    });
    // A failure changes nothing; the next sign-in asks again.
    QObject::connect(php, &PhpData::dataError, php, [](const DataReturnEvent &) { qDebug() << "eventlist failed"; });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("eventlist")}});
}

void Takvim_db::eventDataSuccess(const QString &answer)
{
    // A refusal parses to no events and so empties event_ar, while a dataError leaves it as it
    // was.
    event_ar = parseEvents(answer);
}

QList<Takvim_db::EventRecord> Takvim_db::parseEvents(const QString &answer)
{
    QList<EventRecord> out;
    if (ServiceAnswer::isRefusal(answer))
        return out;
    // Every non-empty piece is an event, the last one too when no "|" follows it.
    const QList<QStringView> pieces = QStringView(answer).split(QLatin1Char('|'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i).isEmpty())
            continue;
        QStringList f;
        for (QStringView field : pieces.at(i).split(QLatin1Char('~')))
            f.append(field.toString());
        // Field 4 holds day, month and year as words. A leading blank would make the first word
        // empty and shift the other two, so one is taken off before the split.
        QString when = f.value(4);
        if (when.startsWith(QLatin1Char(' ')))
            when.remove(0, 1);
        const QStringList words = when.split(QLatin1Char(' '));
        const QString dayText = words.value(0);
        bool dayOk = false;
        const int day = dayText.toInt(&dayOk);
        // Two digits from the day's value, so "05" and "5" both give "05".
        const QString dd = dayOk && day >= 0 ? QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) : dayText;
        EventRecord e;
        e.id = i;
        // The type is the twelfth field. A shorter piece counts as "1", but a field that is
        // present and empty stays "" and gets no title.
        e.type = f.size() > 11 ? f.at(11) : QStringLiteral("1");
        e.title = eventTitle(e.type);
        e.name = f.value(2);
        e.tarih = words.value(2) + QLatin1Char('-') + FormatUtil::monthTextToNumbers(words.value(1)) + QLatin1Char('-') + dd;
        out.append(std::move(e));
    }
    return out;
}

QString Takvim_db::eventTitle(const QString &type)
{
    // The code is the index, so the empty entries at 0 and 10 keep the later titles in place. The
    // upper bound of 12 below is the last index and must change with the table.
    static const char *const titles[] = {"",     "Sosyal Etkinlik", "Teknik Söyleşi", "Seminer", "Panel",
                                         "Sempozyum", "Konferans", "Çalıştay", "Söyleşi", "Kurs",
                                         "",     "Bilgisayar Kursu", "Webinar"};
    bool ok = false;
    const int n = type.toInt(&ok);
    if (!ok || n < 0 || n > 12)
        return QString();
    return QString::fromUtf8(titles[n]);
}

int Takvim_db::notAdd(const QString &text, const QString &tarih)
{
    int id = 0;
    // One above the highest id in use: ids 0 and 3 give 4, and an empty list gives 0. Once the
    // note with the highest id is deleted, its id is given out again.
    for (const NoteRecord &n : std::as_const(not_ar))
        id = std::max(id, n.id + 1);
    not_ar.append({id, text, tarih});
    notSave();
    return id;
}

void Takvim_db::notUpdate(int id, const QString &text)
{
    const auto it = std::find_if(not_ar.begin(), not_ar.end(), [id](const NoteRecord &n) { return n.id == id; });
    // An unknown id changes no note, though the list is still saved.
    if (it != not_ar.end())
        it->name = text;
    notSave();
}

void Takvim_db::notDelete(int id)
{
    const auto it = std::find_if(not_ar.cbegin(), not_ar.cend(), [id](const NoteRecord &n) { return n.id == id; });
    if (it != not_ar.cend())
        not_ar.erase(it);
    notSave();
}

void Takvim_db::notSave()
{
    // Writes the whole list under the current owner's key; with an empty owner it goes to the
    // shared "calendar" list.
    AppSharedObject::save(notesKey(m_notesOwner), notesValue());
}

QString Takvim_db::notesKey(const QString &sicilNo)
{
    return sicilNo.isEmpty() ? AppSharedObject::calendar : AppSharedObject::calendar + QLatin1Char('_') + sicilNo;
}

void Takvim_db::openNotes(const QString &sicilNo)
{
    m_notesOwner = sicilNo;
    restoreNotes(AppSharedObject::load(notesKey(sicilNo)));
    if (sicilNo.isEmpty())
        return;
    const QVariant ownerless = AppSharedObject::load(AppSharedObject::calendar);
    if (ownerless.toList().isEmpty())
        return;
    // restoreNotes() can only fill not_ar, so the member's own notes are set aside while the
    // owner-less list is read through it, then put back.
    const QList<NoteRecord> own = not_ar;
    restoreNotes(ownerless);
    QList<NoteRecord> moved = not_ar;
    not_ar = own;
    // The moved notes keep their ids unless the member's own notes hold one already.
    for (NoteRecord &n : moved) {
        const bool taken = std::any_of(not_ar.cbegin(), not_ar.cend(), [&n](const NoteRecord &o) { return o.id == n.id; });
        // Both lists are searched for the new id so that it cannot meet one still waiting to be
        // moved. With own ids 0 and 1 and moved ids 0, 1 and 2, the first becomes 3 and the second
        // 4, and the third keeps 2.
        if (taken) {
            int id = 0;
            for (const NoteRecord &o : std::as_const(not_ar))
                id = std::max(id, o.id + 1);
            for (const NoteRecord &o : std::as_const(moved))
                id = std::max(id, o.id + 1);
            n.id = id;
        }
        not_ar.append(n);
    }
    // The old list is emptied only once the member's list holding its notes is on the device.
    if (AppSharedObject::save(notesKey(sicilNo), notesValue()))
        AppSharedObject::save(AppSharedObject::calendar, QVariantList());
}

QVariantList Takvim_db::notesValue()
{
    QVariantList out;
    out.reserve(not_ar.size());
    // The three key names must match those restoreNotes() reads, or stored notes lose their values
    // or are skipped.
    for (const NoteRecord &n : std::as_const(not_ar))
        out.append(QVariantMap{{QStringLiteral("id"), n.id}, {QStringLiteral("name"), n.name}, {QStringLiteral("tarih"), n.tarih}});
    return out;
}

void Takvim_db::restoreNotes(const QVariant &stored)
{
    not_ar.clear();
    // A missing or wrong value converts to an empty list, which leaves the member without notes
    // instead of failing.
    const QVariantList list = stored.toList();
    for (const QVariant &v : list) {
        const QVariantMap m = v.toMap();
        bool ok = false;
        const int id = m.value(QStringLiteral("id")).toInt(&ok);
        // A record that is no note (a damaged store) is left out rather than given an id.
        if (!ok)
            continue;
        not_ar.append({id, m.value(QStringLiteral("name")).toString(), m.value(QStringLiteral("tarih")).toString()});
    }
}

// Cancels no request itself: late answers are dropped by the session checks, so User_db::SESSION
// has to change along with this call.
void Takvim_db::forgetSession()
{
    list_ar.clear();
    latLng_ar.clear();
    // Without this the next session's latLoader() would return at once, since a dropped lookup
    // never reaches latEnd().
    latService = false;
    latLng_start = {};
    event_ar.clear();
    not_ar.clear();
    // Cleared together with not_ar and without a save: a notSave() with the owner still set would
    // overwrite the member's stored notes with an empty list.
    m_notesOwner.clear();
    Kisiler_db::reset();
    Profile_db::reset();
    Bugun_db::reset();
    Randevu_db::forgetSession();
    Rapor_db::reset();
    Yerler_db::list_ar.clear();
}

void Takvim_db::reset()
{
    // m_visitRequest is left counting, so an answer asked for before the reset cannot carry the
    // number of a newer request.
    forgetSession();
    not_screen_width = 0;
    Yerler_db::reset();
}
