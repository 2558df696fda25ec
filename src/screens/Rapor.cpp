/*
 * Loads the report counts and opens the period a row stands for. raporService() sends the request,
 * phpSuccess() stores the records in Rapor_db::list_ar and showRows() works from there, so a
 * resize redraws without asking the server. A chosen row leads to openPeriod(), which leaves the
 * title, the term and, for some periods, the day in Date_db before it raises the event for the
 * next screen.
 */
#include "Rapor.h"

#include "data/Date_db.h"
#include "data/User_db.h"
#include "data/VisitAnswers.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/RaporListClip.h"
#include "settings/App.h"
#include "utils/FormatUtil.h"
#include "utils/ServiceAnswer.h"

#include <QDate>
#include <algorithm>
#include <limits>

namespace {

// An entry's index in kPlaces is the id a record carries, so the order of the entries must not
// change.
struct Place {
    const char *title;
    const char *term;
    int days; // GOREV_DATE as today plus these days; INT_MIN leaves it
};
// A marker rather than an offset: 0 is a real value, used for today, so openPeriod() tests for
// kKeep before it adds days.
constexpr int kKeep = std::numeric_limits<int>::min();
const Place kPlaces[Rapor::PLACES] = {
    {"Toplam Randevu", "", kKeep},       {"Geçmiş Randevular", "history", -1}, {"Bugün", "today", 0},
    {"Yarın", "tomorrow", 1},            {"Bu Hafta", "thisweek", 2},          {"Gelecek Hafta", "nextweek", 2},
    {"Gecikmiş Randevular", "past", kKeep},
};

} // namespace

Rapor::Rapor() : ListPage(QStringLiteral("Rapor")) {}

void Rapor::onAddedToStage()
{
    addGround();
    m_list = new ListLoader(App::navigation_height, 0, rowClass<RaporListClip>(), 1);
    addChild(m_list);
    m_list->disposeTemporarily();
    addEmpty();
    addBar(QStringLiteral("Randevu Raporları"));
    screenSizeUpdate();
}

void Rapor::hideRows()
{
    if (m_list)
        m_list->disposeTemporarily();
}

void Rapor::screenSizeUpdate()
{
    if (!m_bg)
        return;
    drawGround(QStringLiteral("Rapor bulunamadı.\n\n"));
    if (m_list && m_list->isVisible())
        showRows();
    if (m_bar)
        m_bar->screenSizeUpdate();
}

void Rapor::initialize()
{
    raporService();
    Screen::initialize();
}

void Rapor::disposeTemporarily()
{
    Screen::disposeTemporarily();
}

void Rapor::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("RaporClose"));
}

void Rapor::raporService()
{
    if (m_empty)
        m_empty->setVisible(false);
    // A refusal is no report: the rows on view stay, as after a failed request.
    m_load.send({{QStringLiteral("do"), QStringLiteral("get-report")}, {QStringLiteral("id"), User_db::SICIL_NO}},
                [this](const QString &answer) { phpSuccess(answer); }, [this] { phpError(); });
}

QString Rapor::placeTitle(int place)
{
    return place >= 0 && place < PLACES ? QString::fromUtf8(kPlaces[place].title) : QString();
}

QString Rapor::periodName(int place)
{
    return place >= 0 && place < PLACES ? QString::fromLatin1(kPlaces[place].term) : QString();
}

// Text that is not a number, or a total of zero or less, gives frame 1 before a share is computed.
// The clamp lifts 0 per cent to 1 and holds more done than due at 100.
int Rapor::ringFrame(const Rapor_db::Record &r)
{
    bool totalOk = false;
    bool doneOk = false;
    const double total = r.toplam.toDouble(&totalOk);
    const double done = r.yapilan.toDouble(&doneOk);
    if (!totalOk || !doneOk || total <= 0)
        return 1;
    return std::clamp(FormatUtil::yuzdeHesaplama(total, done), 1, 100);
}

void Rapor::openPeriod(int position)
{
    if (position < 0 || position >= Rapor_db::list_ar.size())
        return;
    // The position is an index into list_ar, the place is the record's id, and the two may differ.
    // Place 0, the total, opens nothing.
    const int place = Rapor_db::list_ar.at(position).id;
    if (place <= 0 || place >= PLACES)
        return;
    if (kPlaces[place].days != kKeep) {
        // Months in Date_db start at 0 and in QDate at 1, hence + 1 going in and - 1 coming out.
        // With CURRENT_MONTH 0 and CURRENT_DATE 31, place 3 adds one day and lands on the first of
        // the second month, stored with the ending "-1-1".
        const QDate day = QDate(Date_db::CURRENT_YEAR, Date_db::CURRENT_MONTH + 1, Date_db::CURRENT_DATE).addDays(kPlaces[place].days);
        Date_db::GOREV_DATE = QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month() - 1).arg(day.day());
    }
    Date_db::RAPOR_SHOW_TITLE = placeTitle(place);
    Date_db::RAPOR_SHOW_NAME = periodName(place);
    NavigationEvent::raise(this, QStringLiteral("RaporBugunStart"));
}

void Rapor::phpSuccess(const QString &answer)
{
    std::optional<QList<Rapor_db::Record>> rows = VisitAnswers::report(answer);
    // An answer that does not read is a failed load: the rows shown stay.
    if (!rows) {
        phpError();
        return;
    }
    Rapor_db::list_ar = std::move(*rows);
    // Titles come from kPlaces by id; an id out of range gets an empty name.
    for (Rapor_db::Record &r : Rapor_db::list_ar)
        r.name = placeTitle(r.id);
    showRows();
}

void Rapor::phpError()
{
    Alert::connectionFailed();
}

void Rapor::showRows()
{
    if (!m_list || !m_empty)
        return;
    if (Rapor_db::list_ar.isEmpty()) {
        m_list->disposeTemporarily();
        m_empty->setVisible(true);
        return;
    }
    m_empty->setVisible(false);
    m_list->initialize(1);
    m_list->setVisible(true);
}
