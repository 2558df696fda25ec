#include "TaskEdit.h"

#include "FormFlow.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/TaskDueDate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/TaskEditList.h"
#include "platform/Event.h"
#include "settings/App.h"

namespace {
const QString kBack = QStringLiteral("taskEditBack_btn");
const QString kDelete = QStringLiteral("taskEditDelete_btn");
} // namespace

TaskEdit::TaskEdit() : TaskForm(QStringLiteral("TaskEdit")) {}

void TaskEdit::forget()
{
    disposeTemporarily();
    if (m_list)
        m_list->initialize(1, QVariant::fromValue(TaskDetailRecord{}));
}

void TaskEdit::onAddedToStage()
{
    m_list = FormFlow::body(this, 0, rowClass<TaskEditList>(), QStringLiteral("task_edit_list"));
    m_bar = FormFlow::bar(this, QStringLiteral("Görevi Düzenle"), kBack, QStringLiteral("icon_delete_32"), kDelete);
}

QString TaskEdit::taskId() const
{
    return Task_db::detailsTaskId();
}

void TaskEdit::initialize()
{
    rebuild();
    Screen::initialize();
}

void TaskEdit::disposeTemporarily()
{
    // A date chosen after the form has gone would change a task no longer on view.
    m_date.cancel();
    Screen::disposeTemporarily();
}

void TaskEdit::backClick()
{
    send(QStringLiteral("taskEditHide"));
}

void TaskEdit::rebuild()
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (m_list)
        m_list->initialize(1, QVariant::fromValue(top ? *top : TaskDetailRecord{}));
}

void TaskEdit::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (!bodyTap(name, kBack, kDelete, [this] { askDelete(); }))
        return;
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!top)
        return;
    if (name == QLatin1String("editName_btn"))
        editText(true, TaskDetail::field(*top, TaskDetail::taskName));
    else if (name == QLatin1String("editDsc_btn"))
        editText(false, TaskDetail::field(*top, TaskDetail::taskDsc));
    else if (name == QLatin1String("editDate_btn"))
        openDate();
    else if (name == QLatin1String("editProject_btn"))
        send(QStringLiteral("projectEditShow"));
    else if (name == QLatin1String("editGroup_btn"))
        send(QStringLiteral("groupEditShow"));
    else if (name == QLatin1String("editAssigned_btn"))
        send(QStringLiteral("AssignedUserListShow"));
    else if (name == QLatin1String("editInfo_btn"))
        send(QStringLiteral("InfoUserListShow"));
}

void TaskEdit::editText(bool name, const QString &text)
{
    FormFlow::ask(this, {QStringLiteral("Görev"), QStringLiteral("Görev")}, name, text,
                  [this, name](const QString &typed) { sendText(name, typed); });
}

void TaskEdit::sendText(bool name, const QString &text)
{
    // A task is never left without a name.
    if (!FormFlow::named(name, text, QStringLiteral("Bilgi"), NAME_EMPTY))
        return;
    const QString id = taskId();
    if (id.isEmpty())
        return;
    FormFlow::change(
        this,
        {{QStringLiteral("do"), name ? QStringLiteral("update-task-name") : QStringLiteral("update-task-dsc")},
         {QStringLiteral("id"), id},
         {name ? QStringLiteral("task-name") : QStringLiteral("dsc"), text}},
        session(),
        [this, id, name, text] {
            const TaskDetailRecord *top = Task_db::detailsObject();
            if (!top || top->taskId != id)
                return;
            TaskDetailRecord r = *top;
            TaskDetail::setField(r, name ? TaskDetail::taskName : TaskDetail::taskDsc, text);
            if (name)
                Task_db::task_name = text;
            Task_db::detailsUpdate(r);
            rebuild();
            if (name)
                send(QStringLiteral("TaskRefreshSuccess"));
        },
        // What was typed comes back in the dialog after the failure alert.
        FormFlow::retry(this, name ? NAME_FAILED : DSC_FAILED, [this, name, text] { editText(name, text); }));
}

void TaskEdit::openDate()
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!top)
        return;
    FormFlow::pickDate(m_date, this, TaskDetail::field(*top, TaskDetail::taskDate),
                       [this](const QString &date) { sendDate(date); });
}

void TaskEdit::sendDate(const QString &date)
{
    const QString id = taskId();
    if (id.isEmpty())
        return;
    const LatestLoad::Guard live = session();
    TaskDueDate::send(
        this, id, date,
        [this, live, id, date] {
            const TaskDetailRecord *top = Task_db::detailsObject();
            if (!live() || !top || top->taskId != id)
                return;
            TaskDetailRecord r = *top;
            TaskDetail::setField(r, TaskDetail::taskDate, date);
            Task_db::detailsUpdate(r);
            rebuild();
            send(QStringLiteral("TaskRefreshSuccess"));
        },
        [live] {
            if (live())
                FormFlow::warn(DATE_FAILED);
        });
}

void TaskEdit::askDelete()
{
    if (taskId().isEmpty())
        return;
    FormFlow::confirm(this, QStringLiteral("Görevi silmek istediğine emin misin?"), [this] { sendDelete(); });
}

void TaskEdit::sendDelete()
{
    const QString id = taskId();
    if (id.isEmpty())
        return;
    // Not a TaskChange: "r=x" is the service refusing a task that still has sub-tasks.
    m_requests.sendInSession(
        {{QStringLiteral("do"), QStringLiteral("delete-task")}, {QStringLiteral("task-id"), id}},
        [this, id](const QString &answer) {
            if (answer == QLatin1String("r=x")) {
                FormFlow::warn(DELETE_REFUSED);
                return;
            }
            if (answer != QLatin1String("r=s")) {
                FormFlow::warn(DELETE_FAILED);
                return;
            }
            if (Task_db::detailsTaskId() != id)
                return;
            FormFlow::inform(QStringLiteral("Görev başarıyla silindi."));
            send(QStringLiteral("TaskDeleteSuccess"));
        },
        [] { FormFlow::warn(DELETE_FAILED); });
}
