#include "TaskNewAssignedUser.h"

#include "AddUser.h"
#include "GroupAdd.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/list/TaskNewAssignedUserList.h"
#include "modules/task_manager/list/TaskNewGroupEditList.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"

TaskNewAssignedUser::TaskNewAssignedUser()
    : TaskNewAssignedUser({QStringLiteral("TaskNewAssignedUser"), QStringLiteral("Görevdeki Kişiler"),
                           QStringLiteral("assignedUserBack_btn"), QStringLiteral("taskNewAdd_btn"),
                           QStringLiteral("Kişi Görevlendir"),
                           QStringLiteral("Göreve kimseyi eklemedin.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("Göreve ekli hiç kişi bulunamadı.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("AssignedUserListHide"), &NewTaskRecord::taskAssigned, false})
{
}

TaskNewAssignedUser::TaskNewAssignedUser(Kind kind) : Screen(kind.name), m_kind(std::move(kind))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<TaskNewAssignedUser> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void TaskNewAssignedUser::forget()
{
    // The rows drop the names they show.
    m_rows.clear();
    if (m_list) {
        m_list->initialize(1, QVariant::fromValue(QList<NameEntry>{{QStringLiteral("-1"), QString()}}));
        m_list->disposeTemporarily();
    }
    disposeTemporarily();
}

ListLoader *TaskNewAssignedUser::list() const
{
    return m_list;
}

void TaskNewAssignedUser::onAddedToStage()
{
    // Opaque and tappable, so nothing of the form beneath takes a tap.
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_list = new ListLoader(App::top_height, 0,
                            m_kind.groups ? rowClass<TaskNewGroupEditList>() : rowClass<TaskNewAssignedUserList>(), 1);
    m_list->setName(QStringLiteral("name_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onRow(static_cast<platform::DataEvent &>(e).data);
    });

    m_bar = new NavigationBar(App::top_height, m_kind.title, QStringLiteral("icon_back_32"), m_kind.backName);
    addChild(m_bar);

    platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(),
                                          false, true, true, 0x3CB371, IconSize::SMALL);
    const double inset = IconSize::W_MEDIUM() + px(30);
    if (plus)
        plus->setXY(App::width - inset, App::height - inset);
    const double side = IconSize::W_MEDIUM() + px(60);
    Create::movie_clip(this, m_kind.addName, 0x000000, QRectF(App::width - side, App::height - side, side, side), 0,
                       true);
}

void TaskNewAssignedUser::initialize()
{
    Screen::initialize();
    if (text().isEmpty()) {
        // The picker covers the rows, which stay as they were.
        QPointer<TaskNewAssignedUser> self(this);
        openPicker(m_kind.entryTitle, [self] {
            if (self)
                self->backClick();
        });
        return;
    }
    showRows(QString());
}

void TaskNewAssignedUser::backClick()
{
    platform::DataEvent event(ListRow::DATA, m_kind.closeMessage);
    dispatchEvent(event);
}

void TaskNewAssignedUser::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == m_kind.backName)
        backClick();
    else if (name == m_kind.addName)
        openPicker(QString(), {});
}

void TaskNewAssignedUser::onRow(const QString &message)
{
    if (message == QLatin1String("infoNewUser") || message == QLatin1String("NewGroup"))
        openPicker(QString(), {});
    else if (message == QLatin1String("infoDeleteUser"))
        remove(Task_db::delete_data.id);
    else if (message == QLatin1String("DeleteGroup"))
        remove(Task_db::project_delete_data.id);
}

void TaskNewAssignedUser::openPicker(const QString &title, std::function<void()> cancel)
{
    QPointer<TaskNewAssignedUser> self(this);
    auto pick = [self](const QString &id, const QString &name) {
        if (self)
            self->add(id, name);
    };
    if (m_kind.groups) {
        if (Scn::ADD_GROUP)
            Scn::ADD_GROUP->initialize(pick, title, std::move(cancel));
    } else if (Scn::ADD_USER) {
        Scn::ADD_USER->initialize(pick, title, std::move(cancel));
    }
}

void TaskNewAssignedUser::add(const QString &id, const QString &name)
{
    if (m_kind.groups) {
        if (Task_db::nameListHas(text(), id))
            return;
    } else if (id == User_db::SICIL_NO) {
        // The staff member never stands in their own task's people; the rows are shown anyway.
        showRows(m_kind.emptyAfterPick);
        return;
    }
    text() = Task_db::nameListAdd(text(), id, name);
    showRows(m_kind.emptyAfterPick);
}

void TaskNewAssignedUser::remove(const QString &id)
{
    text() = Task_db::nameListRemove(text(), id);
    showRows(m_kind.emptyAfterRemoval);
}

void TaskNewAssignedUser::showRows(const QString &emptyText)
{
    m_rows = Task_db::nameEntries(text());
    if (m_rows.isEmpty())
        m_rows = {{QStringLiteral("-1"), emptyText}};
    if (m_list)
        m_list->initialize(int(m_rows.size()), QVariant::fromValue(m_rows));
}
