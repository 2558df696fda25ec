#include "NotificationInbox.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ListLoader.h"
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
    m_list->disposeTemporarily();

    m_empty = new platform::Label(QStringLiteral("empty_txt"));
    addChild(m_empty);
    CreateTextField::action(m_empty, m_setup.emptyText, px(32 + FontSettings::LARGE_SIZE),
                            CreateTextField::Align::Center, m_setup.emptyFontName, App::width - px(60), 0, px(30),
                            App::navigation_height + px(80), 0x323232);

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
    if (m_empty)
        m_empty->setVisible(false);
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    auto *php = new PhpData;
    const QString sicilNo = User_db::SICIL_NO;
    const quint64 session = User_db::SESSION;
    const quint64 mark = BusySign::loadMark();
    QPointer<NotificationInbox> self(this);
    connect(php, &PhpData::dataLoaded, this, [self, session, mark](const DataReturnEvent &e) {
        // Left by the back key: the dialog went with it.
        if (!self || !BusySign::sameLoad(mark))
            return;
        // The rows of a session ended since are nobody's.
        if (!User_db::sameSession(session)) {
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
            return;
        }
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

QList<NotificationRecord> NotificationInbox::parse(QString answer, int unread)
{
    // Counted first, so the list is sized once: growing a list of a hundred thousand records
    // holds the old and the new at once.
    qsizetype rows = 0;
    {
        const QStringView text(answer);
        for (qsizetype start = 0; start <= text.size();) {
            qsizetype bar = text.indexOf(QLatin1Char('|'), start);
            if (bar < 0)
                bar = text.size();
            rows += bar > start;
            start = bar + 1;
        }
    }
    QList<NotificationRecord> out(rows);
    NotificationRecord *record = out.data() + rows;
    // Read from the end as views, so the text already read can be cut off and handed back to
    // the allocator while the records are made: the records take the memory the text held,
    // and a large answer is not held twice. Text shared with the caller is left whole.
    constexpr qsizetype GIVE_BACK = 64 * 1024;
    const bool own = answer.isDetached();
    for (qsizetype end = answer.size(); record > out.data();) {
        const QStringView text(answer);
        const qsizetype bar = end > 0 ? text.lastIndexOf(QLatin1Char('|'), end - 1) : -1;
        const QStringView piece = text.sliced(bar + 1, end - bar - 1);
        if (!piece.isEmpty()) {
            const QList<QStringView> f = piece.split(QLatin1Char('~'));
            NotificationRecord &r = *--record;
            bool ok = false;
            const int id = f.value(2).toInt(&ok);
            r.id = f.size() > 2 ? (ok ? id : 0) : 1;
            r.tarih = f.value(0).toString();
            r.msg = f.value(1).toString();
            r.bold = record - out.data() < unread;
        }
        if (bar < 0)
            break;
        end = bar;
        if (own && answer.size() - end > GIVE_BACK) {
            answer.truncate(end);
            answer.squeeze();
        }
    }
    return out;
}

void NotificationInbox::phpSuccess(QString answer)
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    Menu_db::Item *tile = Menu_db::tile(m_setup.tileId);
    const int unread = tile ? tile->count : 0;
    // An empty answer keeps the rows shown before. Other rows replace them: the old records
    // go first (the rows shown hold copies), so that two large inboxes are never held at once.
    if (!answer.isEmpty()) {
        *m_setup.records = {};
        *m_setup.records = parse(std::move(answer), unread);
    }
    showRows();
    if (tile)
        tile->count = 0;
    *m_setup.refresh = false;
}

void NotificationInbox::phpError()
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    Alert::connectionFailed();
}

void NotificationInbox::showRows()
{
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
