/*
 * Asks the service for the visits of the period held in Date_db at each opening and draws the
 * answer as rows or as the empty text. A readable answer replaces the list in Bugun_db, and the
 * selected index into that list picks the visit handed to Profile_db before the profile opens. A
 * failed request and an unreadable answer end in the same alert and leave the stored list as it
 * was.
 */
#include "Bugun.h"

#include "data/Date_db.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "data/VisitAnswers.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"

Bugun::Bugun() : ListPage(QStringLiteral("Bugun")) {}

void Bugun::onAddedToStage()
{
    addGround();
    addEmpty();
    m_list = new BugunList;
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &) { openProfile(this); });
    addBar(QString());
    screenSizeUpdate();
}

void Bugun::hideRows()
{
    if (m_list)
        m_list->disposeTemporarily();
}

void Bugun::screenSizeUpdate()
{
    // Without a background the screen has not been built, so there is nothing to lay out yet.
    if (!m_bg)
        return;
    drawGround(QStringLiteral("Randevu Listesi Boş\n\n"));
    if (isVisible() && m_list && m_list->isVisible())
        m_list->initialize();
    if (m_bar)
        m_bar->screenSizeUpdate();
}

void Bugun::initialize()
{
    if (m_bar)
        m_bar->titleUpdate(Date_db::RAPOR_SHOW_TITLE);
    bugunService();
    Screen::initialize();
}

void Bugun::disposeTemporarily()
{
    // Rows of this period stay hidden until the next period's answer has been drawn.
    if (m_list)
        m_list->disposeTemporarily();
    Screen::disposeTemporarily();
}

void Bugun::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("BugunClose"));
}

void Bugun::bugunService()
{
    if (m_empty)
        m_empty->setVisible(false);
    // A refusal is not an empty period.
    m_load.send({{QStringLiteral("do"), QStringLiteral("get-visit-list")},
                    {QStringLiteral("term"), Date_db::RAPOR_SHOW_NAME},
                    {QStringLiteral("id"), User_db::SICIL_NO}},
                [this](const QString &answer) { phpSuccess(answer); }, [this] { phpError(); });
}

void Bugun::openProfile(platform::Node *from)
{
    const int i = Bugun_db::list_selected;
    // Index and list are shared statics that change separately, so an index past the end is
    // dropped: 5 in a list of 3 opens nothing.
    if (i < 0 || i >= Bugun_db::list_ar.size())
        return;
    Profile_db::pickVisit(Bugun_db::list_ar.at(i));
    NavigationEvent::raise(from, QStringLiteral("ProfileStart"));
}

void Bugun::phpSuccess(const QString &answer)
{
    std::optional<QList<Bugun_db::Record>> visits = VisitAnswers::periodVisits(answer);
    // An answer that does not read is a failed load: the rows shown stay.
    if (!visits) {
        phpError();
        return;
    }
    // The records are moved out here, so the emptiness check below reads the store and not visits.
    Bugun_db::show(std::move(*visits));
    if (Bugun_db::list_ar.isEmpty()) {
        m_list->disposeTemporarily();
        m_empty->setVisible(true);
    } else {
        m_list->initialize();
    }
}

void Bugun::phpError()
{
    Alert::connectionFailed();
}
