/*
 * Runs the page on which one name list of a task is shown and edited, steered by the Kind given to
 * the constructor. A tap or row message leads to openPicker or remove; a pick comes back through
 * picked. Both build the values for request, which waits for the service before the list is stored
 * and the rows are drawn again. The list is read afresh through listText each time, and listText
 * and storeList are virtual, so a subclass can keep it in another record.
 */
#include "TaskAssignEditor.h"

#include "AddUser.h"
#include "GroupAdd.h"
#include "ProjectAdd.h"
#include "TargetAdd.h"
#include "component/Create.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "setup/Scn.h"

// Reading kind.name before the move is sound: the base class is initialised before the member
// m_kind.
TaskAssignEditor::TaskAssignEditor(Kind kind) : NameListScreen(kind.name), m_kind(std::move(kind)) {}

void TaskAssignEditor::forget()
{
    // The last pick belongs to the user who is signing out, so it goes before the base class
    // clears its own part.
    m_sent = {};
    NameListScreen::forget();
}

void TaskAssignEditor::onAddedToStage()
{
    addPage(QStringLiteral("member_list"), m_kind.rowClass, m_kind.title, m_kind.backName);

    // For a kind without the add control m_plus and m_addArea stay null; initialize tests for
    // that, and addShown then gives false.
    if (!m_kind.plus)
        return;
    platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(),
                                          false, true, true, 0x3CB371, IconSize::MEDIUM);
    const double inset = px(94);
    if (plus)
        plus->setXY(App::width - inset, App::height - inset);
    m_plus = plus;
    const double side = px(124);
    m_addArea = Create::movie_clip(this, m_kind.addName, 0x000000,
                                   QRectF(App::width - side, App::height - side, side, side), 0, true);
}

bool TaskAssignEditor::mayAdd() const
{
    // Projects need the edit right from taskEditAdmin; the other kinds are open to everyone for
    // whom taskInfoUser is false.
    return m_kind.what == What::Projects ? Task_db::taskEditAdmin() : !Task_db::taskInfoUser();
}

bool TaskAssignEditor::addShown() const
{
    return m_addArea && m_addArea->isVisible();
}

QString TaskAssignEditor::listText() const
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    return top ? TaskDetail::field(*top, m_kind.field) : QString();
}

void TaskAssignEditor::storeList(const QString &list)
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!top)
        return;
    // The top record is const, so a copy is changed and handed to detailsUpdate. Without an open
    // task nothing is stored.
    TaskDetailRecord r = *top;
    TaskDetail::setField(r, m_kind.field, list);
    Task_db::detailsUpdate(r);
}

void TaskAssignEditor::initialize()
{
    const bool add = mayAdd();
    if (m_plus && m_kind.plus)
        m_plus->setVisible(add);
    if (m_addArea && m_kind.plus)
        m_addArea->setVisible(add);
    showRows();
    Screen::initialize();
    // An empty list takes a user who may add straight to the picker. Cancelling there closes the
    // editor as well, instead of leaving an empty page; openings by tap pass no cancel action.
    if (listText().isEmpty() && add) {
        QPointer<TaskAssignEditor> self(this);
        openPicker(m_kind.entryTitle, [self] {
            if (self)
                self->backClick();
        });
    }
}

void TaskAssignEditor::backClick()
{
    tell(m_kind.closeMessage);
}

void TaskAssignEditor::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == m_kind.backName)
        backClick();
    else if (name == m_kind.addName && m_kind.plus && mayAdd())
        openPicker(QString(), {});
}

void TaskAssignEditor::onRow(const QString &message)
{
    // The message itself does not say which entry is meant. It is read from Task_db, from
    // delete_data for people and project_delete_data for groups and projects, so the row must set
    // it before sending.
    if (message == QLatin1String("infoDeleteUser"))
        remove(Task_db::delete_data);
    else if (message == QLatin1String("DeleteGroup") || message == QLatin1String("DeleteProject"))
        remove(Task_db::project_delete_data);
    else if (message == QLatin1String("NewProject") && m_kind.what == What::Projects && Task_db::taskEditAdmin())
        openPicker(QString(), {});
}

void TaskAssignEditor::openPicker(const QString &title, std::function<void()> cancel)
{
    QPointer<TaskAssignEditor> self(this);
    auto pick = [self](const QString &id, const QString &name) {
        if (self)
            self->picked(id, name);
    };
    // Stays null if the slot in Scn has not been filled, and then nothing opens. People and copied
    // people share one picker.
    EntityPicker *picker = nullptr;
    switch (m_kind.what) {
    case What::People:
    case What::Copied:
        picker = Scn::ADD_USER;
        break;
    case What::Groups:
        picker = Scn::ADD_GROUP;
        break;
    case What::Projects:
        picker = Scn::ADD_PROJECT;
        break;
    case What::Targets:
        picker = Scn::ADD_TARGET;
        break;
    }
    if (picker)
        picker->initialize(pick, title, std::move(cancel));
}

void TaskAssignEditor::request(const QList<std::pair<QString, QString>> &values, std::function<void()> done,
                               const QString &failText)
{
    // The task id is fixed at sending, so the answer can be matched with the task open when it
    // arrives. The done step runs before showRows, because the rows are drawn from the list it
    // stores.
    const QString id = Task_db::detailsTaskId();
    const auto fail = [failText] { Alert::show(QStringLiteral("Uyarı"), failText, QStringLiteral("Kapat")); };
    m_session.sendInSession(
        values,
        [this, id, done, fail](const QString &answer) {
            if (answer != QLatin1String("r=s")) {
                fail();
                return;
            }
            // The task on view is another by now: its record is not this answer's.
            if (Task_db::detailsTaskId() != id)
                return;
            done();
            showRows();
        },
        fail);
}

void TaskAssignEditor::picked(const QString &id, const QString &name)
{
    const QString task = Task_db::detailsTaskId();
    // Nothing is sent without an open task, nor for an id already in the list, so a second pick of
    // the same person has no effect.
    if (task.isEmpty() || Task_db::nameListHas(listText(), id))
        return;
    m_sent = {id, name};
    // The first pair must stay the command: its value is left empty here and filled in through
    // values[0] once the kind is known.
    QList<std::pair<QString, QString>> values{{QStringLiteral("do"), QString()}, {QStringLiteral("task-id"), task}};
    if (m_kind.what == What::Projects) {
        values[0].second = QStringLiteral("add-task-project-to");
        values.append({QStringLiteral("project-id"), id});
    } else {
        values[0].second = QStringLiteral("assign-task-to");
        values.append({QStringLiteral("assigner"), User_db::SICIL_NO});
        // The name of the assigner is left out for copied people; the other values are the same
        // for each kind but projects.
        if (m_kind.what != What::Copied)
            values.append({QStringLiteral("assignerName"), User_db::NAME});
        values.append({{QStringLiteral("assignee"), id},
                       {QStringLiteral("assigneeName"), name},
                       {QStringLiteral("type"), m_kind.type},
                       {QStringLiteral("zone"), User_db::ZONE}});
    }
    QPointer<TaskAssignEditor> self(this);
    request(
        values,
        [self, task] {
            if (!self)
                return;
            const NameEntry sent = self->m_sent;
            self->storeList(Task_db::nameListAdd(self->listText(), sent.id, sent.name));
            // The key is type, entry id and task id run together: entry 12 in task 57 gives the
            // type followed by 1257. Projects have an empty type and get no entry.
            if (!self->m_kind.type.isEmpty())
                Task_db::assignments_dict.insert(self->m_kind.type + sent.id + task,
                                                 {User_db::SICIL_NO, sent.id, sent.name, self->m_kind.type});
        },
        m_kind.addFailed);
}

void TaskAssignEditor::remove(const NameEntry &entry)
{
    const QString task = Task_db::detailsTaskId();
    if (task.isEmpty())
        return;
    QList<std::pair<QString, QString>> values{{QStringLiteral("do"), QString()}, {QStringLiteral("task-id"), task}};
    // People are removed with the names of both sides, copied people and groups with the id alone.
    // Projects and targets share one command.
    switch (m_kind.what) {
    case What::People:
        values[0].second = QStringLiteral("delete-assign-task-to");
        values.append({{QStringLiteral("assignerId"), User_db::SICIL_NO},
                       {QStringLiteral("assignerName"), User_db::NAME},
                       {QStringLiteral("assignee"), entry.id},
                       {QStringLiteral("assigneeName"), entry.name}});
        break;
    case What::Copied:
    case What::Groups:
        values[0].second = QStringLiteral("delete-assign-task-to");
        values.append({QStringLiteral("assignee"), entry.id});
        break;
    case What::Projects:
    case What::Targets:
        values[0].second = QStringLiteral("delete-task-project-to");
        values.append({QStringLiteral("project-id"), entry.id});
        break;
    }
    // The type tells apart removals that use the same command, such as a target from a project,
    // which sends none.
    if (m_kind.what != What::Projects)
        values.append({QStringLiteral("type"), m_kind.type});
    values.append({QStringLiteral("zone"), User_db::ZONE});
    // The entry of assignments_dict stays: a later addition replaces it.
    const QString id = entry.id;
    QPointer<TaskAssignEditor> self(this);
    request(
        values,
        [self, id] {
            // The list is read when the answer arrives, so changes made to it in the meantime are
            // kept.
            if (self)
                self->storeList(Task_db::nameListRemove(self->listText(), id));
        },
        m_kind.removeFailed);
}

void TaskAssignEditor::showRows()
{
    showNames(listText(), m_kind.emptyText);
}
