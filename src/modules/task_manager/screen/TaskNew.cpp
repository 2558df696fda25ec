/*
 * Runs the new-task form as an editor of the shared record Task_db::new_task. onTouch() sends each
 * tap by its target's name to a text, date or list editor, and what those editors store is what
 * the rows show at the next rebuild(). initialize() starts a new record and then goes through
 * reopen(), which alone only redraws the record as it stands. The create button ends in check(),
 * which leaves the form open and merely tells the owner that the record is complete.
 */
#include "TaskNew.h"

#include "FormFlow.h"
#include "TaskNewAssignedUser.h"
#include "TaskNewCCUser.h"
#include "TaskNewGroupEdit.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDueDate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/TaskNewList.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "settings/App.h"

#include <QDateTime>

TaskNew::TaskNew() : TaskForm(QStringLiteral("TaskNew")) {}

TaskNewAssignedUser *TaskNew::assignedList() const
{
    return m_assigned;
}

TaskNewCCUser *TaskNew::ccList() const
{
    return m_cc;
}

TaskNewGroupEdit *TaskNew::groupList() const
{
    return m_group;
}

QString TaskNew::dateText(const QDate &day)
{
    return TaskDueDate::text(day);
}

QDate TaskNew::today()
{
    // fromMSecsSinceEpoch() gives local time, so the day changes at the device's own midnight and
    // not at midnight UTC.
    return QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
}

void TaskNew::onAddedToStage()
{
    m_list = FormFlow::body(this, App::bottom_height, rowClass<TaskNewList>(), QStringLiteral("task_new_list"));
    m_bar = FormFlow::bar(this, QStringLiteral("Yeni Görev Oluştur"), QStringLiteral("taskNewBack_btn"));
    FormFlow::band(this,
                   {.text = QStringLiteral("Görevi Oluştur"), .button = QStringLiteral("taskNew_btn"), .line = 2, .font = 0});

    // The names given here equal the closeMessage in each list's Kind, which the list sends on
    // back. Change one only together with the other.
    m_assigned = cover(new TaskNewAssignedUser, QStringLiteral("AssignedUserListHide"));
    m_cc = cover(new TaskNewCCUser, QStringLiteral("AssignedCCUserListHide"));
    m_group = cover(new TaskNewGroupEdit, QStringLiteral("groupEditHide"));
}

void TaskNew::initialize(const QString &group, const QString &date)
{
    // The whole record is replaced first, so nothing typed for an earlier task remains; the
    // creator, date and group must therefore be set after this line.
    Task_db::new_task = {};
    Task_db::new_task.createdBy = User_db::SICIL_NO;
    // Today unless the opener gives a day, so that no new task is born overdue.
    Task_db::new_task.taskDate = date.isEmpty() ? dateText(today()) : date;
    Task_db::new_task.taskGroup = group;
    // A list left open by the previous opening would lie over the fresh form. The pointers are
    // null until the form has been added to the stage.
    for (Screen *list : {static_cast<Screen *>(m_assigned), static_cast<Screen *>(m_cc), static_cast<Screen *>(m_group)})
        if (list)
            list->disposeTemporarily();
    reopen();
}

void TaskNew::reopen()
{
    rebuild();
    Screen::initialize();
}

void TaskNew::disposeTemporarily()
{
    // A date chosen after the form has gone would land in another opening's record.
    m_date.cancel();
    Screen::disposeTemporarily();
}

void TaskNew::backClick()
{
    send(QStringLiteral("NewTaskBackClose"));
}

void TaskNew::onTouch(platform::TouchEvent &e)
{
    // Taps inside an open list are the list's own.
    for (Screen *list : {static_cast<Screen *>(m_assigned), static_cast<Screen *>(m_cc), static_cast<Screen *>(m_group)})
        if (list && e.target() && (e.target() == list || list->isAncestorOf(e.target())))
            return;
    const QString name = e.targetName();
    // The back and create buttons are dealt with in bodyTap(), which gets check() as a callback; a
    // false result ends the handling here.
    if (!bodyTap(name, QStringLiteral("taskNewBack_btn"), QStringLiteral("taskNew_btn"), [this] { check(); }))
        return;
    if (name == QLatin1String("editName_btn")) {
        editText(true);
    } else if (name == QLatin1String("editDsc_btn")) {
        editText(false);
    } else if (name == QLatin1String("editAssigned_btn")) {
        m_list->disposeTemporarily();
        m_assigned->initialize();
    } else if (name == QLatin1String("editCC_btn")) {
        m_list->disposeTemporarily();
        m_cc->initialize();
    } else if (name == QLatin1String("editGroup_btn")) {
        // An empty group text makes the list open its picker at once, and without groups there
        // would be nothing to pick, so a notice is shown instead.
        if (Task_db::project_ar.isEmpty())
            FormFlow::inform(
                QStringLiteral("Grup listesi boş. Göreve grup eklemek için, önce yeni bir grup oluşturmalısın."));
        else
            m_group->initialize();
    } else if (name == QLatin1String("editDate_btn")) {
        openDate();
    }
}

// True edits the task's name, false its description. The answer is written through Task_db when it
// arrives, so the callback holds no reference into the record.
void TaskNew::editText(bool name)
{
    NewTaskRecord &t = Task_db::new_task;
    FormFlow::ask(this, {QStringLiteral("Görev"), QStringLiteral("Görev"), QStringLiteral("ekle/düzenle")}, name,
                  name ? t.taskName : t.taskDsc, [this, name](const QString &text) {
                      (name ? Task_db::new_task.taskName : Task_db::new_task.taskDsc) = text;
                      rebuild();
                  });
}

void TaskNew::openDate()
{
    FormFlow::pickDate(m_date, this, Task_db::new_task.taskDate, [this](const QString &date) {
        Task_db::new_task.taskDate = date;
        rebuild();
    });
}

// Each entry pairs "this is missing" with its message. One person or one group is enough: with
// taskGroup "4~Depo" and no people the third entry is false and passes. Copied people do not count
// as an assignment.
void TaskNew::check()
{
    const NewTaskRecord &t = Task_db::new_task;
    if (FormFlow::complete({{t.taskName.isEmpty(), QStringLiteral("Lütfen bir görev adı yazın.")},
                            {t.taskDate.isEmpty(), QStringLiteral("Lütfen görev tarihini belirleyin.")},
                            {t.taskGroup.isEmpty() && t.taskAssigned.isEmpty(),
                             QStringLiteral("Lütfen görevi bir kişiye veya bir gruba atamalısın.")}}))
        send(QStringLiteral("NewTaskDataSuccess"));
}
