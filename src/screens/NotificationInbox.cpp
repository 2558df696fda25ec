/*
 * Shows a stored list of notifications under a bar and loads it anew each time the screen is
 * initialized. The answer replaces the records in the caller's store, and showRows then puts up
 * either the list or the empty text. The store, the refresh flag and the tile's count lie outside
 * the screen and are reached through Setup, so records and refresh must point to something that
 * outlives it. An answer counts only while its load is still the current one and the session is
 * the one that asked.
 */
#include "NotificationInbox.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ListLoader.h"
#include "data/AccountAnswers.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/navigationBar/NavigationBarLoader.h"

// The base class is built before the members, so setup.name is read before setup is moved into
// m_setup.
NotificationInbox::NotificationInbox(Setup setup) : Screen(setup.name), m_setup(std::move(setup))
{
    onTap([this](platform::TouchEvent &e) {
        if (e.targetName() == QLatin1String("back_btn"))
            backClick();
    });
}

void NotificationInbox::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    drawBackground();

    m_list = new ListLoader(App::navigation_height, 0, m_setup.rows, 1);
    addChild(m_list);
    // Put away until showRows knows how many rows there are.
    m_list->disposeTemporarily();

    m_empty = new platform::Label(QStringLiteral("empty_txt"));
    addChild(m_empty);
    CreateTextField::action(m_empty, m_setup.emptyText, px(32 + FontSettings::LARGE_SIZE),
                            CreateTextField::Align::Center, m_setup.emptyFontName, App::width - px(60), 0, px(30),
                            App::navigation_height + px(80), 0x323232);

    // Added last, so that the bar lies over the list and the empty text.
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Bildirimler"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);
}

void NotificationInbox::drawBackground()
{
    if (m_bg)
        DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
}

void NotificationInbox::initialize()
{
    uyariService();
    Screen::initialize();
}

void NotificationInbox::backClick()
{
    NavigationEvent::raise(this, m_setup.closeId);
}

void NotificationInbox::uyariService()
{
    // While the load runs nobody knows yet whether the list is empty, so the text must not claim
    // it.
    if (m_empty)
        m_empty->setVisible(false);
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    auto *php = new PhpData;
    const QString sicilNo = User_db::SICIL_NO;
    const quint64 session = User_db::SESSION;
    // Taken at the send and compared on arrival, like the session: the two tell an abandoned load
    // from a changed sign-in.
    const quint64 mark = BusySign::loadMark();
    QPointer<NotificationInbox> self(this);
    connect(php, &PhpData::dataLoaded, this, [self, session, mark](const DataReturnEvent &e) {
        // Left by the back key: the dialog went with it.
        if (!self || !BusySign::sameLoad(mark))
            return;
        // The rows of a session ended since are nobody's.
        if (!User_db::sameSession(session)) {
            // The load is still the current one here, so its dialog has to be closed even though
            // the rows are dropped.
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
            return;
        }
        // The trim serves the comparison only; phpSuccess gets the answer as it came.
        if (QStringView(e.item).trimmed() == QLatin1String("r=x"))
            self->phpError();
        else
            self->phpSuccess(e.take());
    });
    connect(php, &PhpData::dataError, this, [self, session, mark](const DataReturnEvent &) {
        if (!self || !BusySign::sameLoad(mark))
            return;
        if (User_db::sameSession(session))
            self->phpError();
        else
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
    });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("notification")}, {QStringLiteral("id"), sicilNo}});
}

void NotificationInbox::phpSuccess(QString answer)
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    Menu_db::Item *tile = Menu_db::tile(m_setup.tileId);
    // Read before the count is cleared below: with a count of 3 the parser is told of 3 unread
    // rows, and the next load passes 0 unless the count has risen again. Without a tile it is 0.
    const int unread = tile ? tile->count : 0;
    // An empty answer keeps the rows shown before. Other rows replace them: the old records
    // go first (the rows shown hold copies), so that two large inboxes are never held at once.
    if (!answer.isEmpty()) {
        *m_setup.records = {};
        *m_setup.records = AccountAnswers::notifications(std::move(answer), unread);
    }
    showRows();
    // Cleared after the rows are built, and only on this path: phpError leaves both the count and
    // the refresh flag, so a later load can still mark the unread rows.
    if (tile)
        tile->count = 0;
    *m_setup.refresh = false;
}

void NotificationInbox::phpError()
{
    // The rows of an earlier load stay as they are, since showRows is not called.
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    Alert::connectionFailed();
}

void NotificationInbox::showRows()
{
    // The records are stored by now; without these nodes only the display is skipped.
    if (!m_list || !m_empty)
        return;
    const int count = int(m_setup.records->size());
    if (count > 0) {
        m_empty->setVisible(false);
        m_list->initialize(count);
    } else {
        m_list->disposeTemporarily();
        m_empty->setVisible(true);
    }
}
