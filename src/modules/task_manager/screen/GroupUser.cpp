/*
 * Shows and changes the members of a group, kept as one string in Task_db::project_user_data. Row
 * messages lead to add or remove, which both work in one of two ways. In EDIT mode the change is
 * sent first and the store follows on "r=s"; in any other mode the store changes at once and the
 * owner sends it later. showRows then rebuilds the rows from the store. Closing sends
 * "projectUserBack", so that the owner can redraw itself.
 */
#include "GroupUser.h"

#include "AddUser.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/GroupTasks.h"
#include "modules/task_manager/list/NewUserList.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {
const QString kPickTitle = QStringLiteral("Gruba Kişi Ekle");
} // namespace

GroupUser::GroupUser(const QString &mode) : Screen(QStringLiteral("GroupUser")), m_mode(mode)
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<GroupUser> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

ListLoader *GroupUser::list() const
{
    return m_list;
}

QString GroupUser::title() const
{
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : QString();
}

void GroupUser::onAddedToStage()
{
    // Opaque and tappable, so nothing of the form beneath takes a tap.
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(App::top_height, App::bottom_height, rowClass<NewUserList>(), 1);
    m_list->setName(QStringLiteral("user_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onRow(static_cast<platform::DataEvent &>(e).data);
    });
    // Made with the title its owners give, so that the title sits at its height on the bar.
    m_bar = new NavigationBar(App::top_height, QStringLiteral("Gruptaki Kişileri Düzenle"), QStringLiteral("icon_back_32"),
                              QStringLiteral("projectUserBack_btn"));
    addChild(m_bar);
}

void GroupUser::initialize(const QString &title, const QString &members)
{
    // The members go into the store first, as add, remove and showRows all work on that string and
    // not on the parameter.
    Task_db::project_user_data = members;
    if (m_bar)
        m_bar->titleUpdate(title);
    Screen::initialize();
    if (members.isEmpty()) {
        // The picker covers the rows, which stay as they were.
        QPointer<GroupUser> self(this);
        // With nobody to list, the picker opens straight away and cancelling it closes this screen
        // too. When it is opened from a row, the cancel callback is empty and the list stays.
        openPicker([self] {
            if (self)
                self->backClick();
        });
        return;
    }
    showRows();
}

void GroupUser::backClick()
{
    platform::DataEvent event(ListRow::DATA, QStringLiteral("projectUserBack"));
    dispatchEvent(event);
    disposeTemporarily();
}

void GroupUser::onTouch(platform::TouchEvent &e)
{
    if (e.targetName() == QLatin1String("projectUserBack_btn"))
        backClick();
}

void GroupUser::onRow(const QString &message)
{
    if (message == QLatin1String("infoNewUser"))
        openPicker({});
    else if (message == QLatin1String("infoDeleteUser"))
        remove(Task_db::delete_data.id);
}

void GroupUser::openPicker(std::function<void()> cancel)
{
    if (!Scn::ADD_USER)
        return;
    QPointer<GroupUser> self(this);
    Scn::ADD_USER->initialize(
        [self](const QString &id, const QString &name) {
            if (self)
                self->add(id, name);
        },
        kPickTitle, std::move(cancel));
}

void GroupUser::add(const QString &id, const QString &name)
{
    // An empty id and a member already in the list are ignored, so nobody is listed or sent twice.
    if (id.isEmpty() || Task_db::nameListHas(Task_db::project_user_data, id))
        return;
    const auto append = [id, name] {
        // Reads the store when it runs, not when it is made, so a member added or removed while
        // the request was under way is kept.
        Task_db::project_user_data = Task_db::nameListAdd(Task_db::project_user_data, id, name);
    };
    if (m_mode != EDIT) {
        append();
        showRows();
        return;
    }
    QPointer<GroupUser> self(this);
    // Adding passes the current members together with the new id, whereas removing sends just the
    // one id.
    send(QStringLiteral("update-group-member"), GroupTasks::memberIds(Task_db::project_user_data, id),
         [self, append] {
             // The server has accepted the member, so the store is updated even if this screen is
             // gone; only the redraw needs it.
             append();
             if (self)
                 self->showRows();
         },
         QStringLiteral("Kişi eklerken hata oluştu. Daha sonra tekrar dene."));
}

void GroupUser::remove(const QString &id)
{
    // The own row offers no removal; leaving is the editor's.
    if (id.isEmpty() || id == User_db::SICIL_NO)
        return;
    const auto drop = [id] { Task_db::project_user_data = Task_db::nameListRemove(Task_db::project_user_data, id); };
    // For a group not yet created there is nothing to tell the server, so the member is just taken
    // out of the string.
    if (m_mode != EDIT) {
        drop();
        showRows();
        return;
    }
    QPointer<GroupUser> self(this);
    send(QStringLiteral("delete-group-member"), id,
         [self, drop] {
             drop();
             if (self)
                 self->showRows();
         },
         QStringLiteral("Kişi silerken hata oluştu. Daha sonra tekrar dene."));
}

void GroupUser::send(const QString &action, const QString &members, std::function<void()> done, const QString &failText)
{
    // Holds its own copy of the text and nothing of the screen, so it can still run after the
    // screen has been deleted.
    const auto fail = [failText] { Alert::show(QStringLiteral("Uyarı"), failText, QStringLiteral("Kapat")); };
    if (!Scn::SERVICE) {
        fail();
        return;
    }
    // The group the request is about: an answer for another group must not touch this list.
    const QString group = Task_db::project_edit_id;
    m_session.sendInSession(
        {{QStringLiteral("do"), action}, {QStringLiteral("id"), group}, {QStringLiteral("members"), members}},
        [group, done, fail](const QString &answer) {
            if (Task_db::project_edit_id != group)
                return;
            if (answer == QLatin1String("r=s"))
                done();
            else
                fail();
        },
        fail);
}

void GroupUser::showRows()
{
    // The row with id "-1" is the entry for adding someone and comes first, so members start at
    // index 1: three members make four rows.
    m_rows = {{QStringLiteral("-1"), QStringLiteral("Gruba Yeni Kişi Ekle")}};
    m_rows.append(Task_db::nameEntries(Task_db::project_user_data));
    if (m_list) {
        m_list->setVisible(true);
        m_list->initialize(int(m_rows.size()), QVariant::fromValue(m_rows));
    }
}

void GroupUser::forget()
{
    m_rows.clear();
    if (m_list)
        m_list->clear();
    // Hides the screen without sending "projectUserBack", so the owner is not made to draw its
    // body again.
    disposeTemporarily();
}
