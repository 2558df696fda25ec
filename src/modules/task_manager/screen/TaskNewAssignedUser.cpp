/*
 * Edits one list of names kept as text in a Task_db record; whatever differs between lists, from
 * the wording to the picker and the field itself, comes from a Kind. The add button and the row
 * messages lead to openPicker() or remove(), the picker answers into add(), and both changes are
 * written through text() and redrawn by showRows(). The screen keeps no copy of the list, since
 * text() fetches the field anew at each use. Leaving is only a message to the holder.
 */
#include "TaskNewAssignedUser.h"

#include "AddUser.h"
#include "GroupAdd.h"
#include "TargetAdd.h"
#include "component/Create.h"
#include "data/User_db.h"
#include "modules/task_manager/list/TaskNewAssignedUserList.h"
#include "modules/task_manager/list/TaskNewGroupEditList.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "setup/Scn.h"

// The values fill Kind by position, so their order must follow its declaration; plus is left out
// and keeps its default of true.
TaskNewAssignedUser::TaskNewAssignedUser()
    : TaskNewAssignedUser({QStringLiteral("TaskNewAssignedUser"), QStringLiteral("Görevdeki Kişiler"),
                           QStringLiteral("assignedUserBack_btn"), QStringLiteral("taskNewAdd_btn"),
                           QStringLiteral("Kişi Görevlendir"),
                           QStringLiteral("Göreve kimseyi eklemedin.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("Göreve ekli hiç kişi bulunamadı.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("AssignedUserListHide"),
                           []() -> QString & { return Task_db::new_task.taskAssigned; }, Pick::People,
                           rowClass<TaskNewAssignedUserList>()})
{
}

// The base class is initialised before m_kind, so kind.name is read before the move empties it.
TaskNewAssignedUser::TaskNewAssignedUser(Kind kind) : NameListScreen(kind.name), m_kind(std::move(kind)) {}

void TaskNewAssignedUser::onAddedToStage()
{
    addPage(QStringLiteral("name_list"), m_kind.rowClass, m_kind.title, m_kind.backName);

    if (!m_kind.plus)
        return;
    platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(),
                                          false, true, true, 0x3CB371, IconSize::SMALL);
    const double inset = IconSize::W_MEDIUM() + px(30);
    if (plus)
        plus->setXY(App::width - inset, App::height - inset);
    // The touch area begins px(30) further left and higher than the icon's position and reaches
    // into the corner, so a tap a little beside the icon still counts. It carries addName, the
    // name onTouch() compares with.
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
    // The text holds something here, so no wording for an empty list is needed.
    showRows(QString());
}

void TaskNewAssignedUser::backClick()
{
    tell(m_kind.closeMessage);
}

void TaskNewAssignedUser::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == m_kind.backName)
        backClick();
    else if (name == m_kind.addName && m_kind.plus)
        openPicker(QString(), {});
}

// One handler serves the person, group and target rows, whose messages differ. The id to remove is
// not in the message: it is read from delete_data for people and from project_delete_data for
// groups and targets, so it must be stored before the message is sent.
void TaskNewAssignedUser::onRow(const QString &message)
{
    if (message == QLatin1String("infoNewUser") || message == QLatin1String("NewGroup"))
        openPicker(QString(), {});
    else if (message == QLatin1String("infoDeleteUser"))
        remove(Task_db::delete_data.id);
    else if (message == QLatin1String("DeleteGroup") || message == QLatin1String("DeleteTarget"))
        remove(Task_db::project_delete_data.id);
    else if (message == QLatin1String("NewTarget")) {
        // The only add control of the target list, shown once its target is gone.
        QPointer<TaskNewAssignedUser> self(this);
        openPicker(QStringLiteral("Hedef Ekle"), [self] {
            if (self)
                self->backClick();
        });
    }
}

void TaskNewAssignedUser::openPicker(const QString &title, std::function<void()> cancel)
{
    // The pickers are shared screens from Scn and may still hold this callback when the list is
    // gone; the QPointer then turns the pick into nothing.
    QPointer<TaskNewAssignedUser> self(this);
    auto pick = [self](const QString &id, const QString &name) {
        if (self)
            self->add(id, name);
    };
    EntityPicker *picker = m_kind.pick == Pick::Groups    ? static_cast<EntityPicker *>(Scn::ADD_GROUP)
                           : m_kind.pick == Pick::Targets ? static_cast<EntityPicker *>(Scn::ADD_TARGET)
                                                          : static_cast<EntityPicker *>(Scn::ADD_USER);
    // cancel may be empty, as it is for the add button: leaving the picker then simply returns to
    // the rows.
    if (picker)
        picker->initialize(pick, title, std::move(cancel));
}

void TaskNewAssignedUser::add(const QString &id, const QString &name)
{
    if (m_kind.pick != Pick::People) {
        // A group or target already in the text changes nothing, so the rows are not even redrawn.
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
    // Removing the last name leaves an empty text, and the rows then give way to the wording for a
    // removal, not the one for a pick.
    text() = Task_db::nameListRemove(text(), id);
    showRows(m_kind.emptyAfterRemoval);
}

void TaskNewAssignedUser::showRows(const QString &emptyText)
{
    showNames(text(), emptyText);
}
