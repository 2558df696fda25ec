/*
 * Edits the shared Task_db::new_project in place: initialize() fills it with defaults, and each
 * accepted text or date is written to it at once and followed by rebuild(), which redraws the
 * body. Taps on the people, target and group rows hide the body and open a covering list instead.
 * The submit button runs check(), which only reads the record and tells the owner when it is
 * complete. Since the record is shared, opening the form again discards what was typed before.
 */
#include "ProjectNew.h"

#include "FormFlow.h"
#include "ProjectNewAssignedUser.h"
#include "ProjectNewGroupEdit.h"
#include "ProjectNewTargetEdit.h"
#include "TaskNew.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/ProjectNewList.h"
#include "platform/Event.h"
#include "settings/App.h"

ProjectNew::ProjectNew() : TaskForm(QStringLiteral("ProjectNew")) {}

ProjectNewAssignedUser *ProjectNew::assignedList() const
{
    return m_assigned;
}

ProjectNewGroupEdit *ProjectNew::groupList() const
{
    return m_group;
}

ProjectNewTargetEdit *ProjectNew::targetList() const
{
    return m_target;
}

QList<Screen *> ProjectNew::lists() const
{
    QList<Screen *> out;
    // Lists that are not built yet or already gone are left out, so callers can loop over the
    // result without null tests, even before onAddedToStage().
    for (Screen *list : {static_cast<Screen *>(m_assigned), static_cast<Screen *>(m_group),
                         static_cast<Screen *>(m_target)})
        if (list)
            out.append(list);
    return out;
}

void ProjectNew::onAddedToStage()
{
    m_list = FormFlow::body(this, App::bottom_height, rowClass<ProjectNewList>(), QStringLiteral("project_new_list"));
    m_bar = FormFlow::bar(this, QStringLiteral("Proje Oluştur"), QStringLiteral("projectNewBack_btn"));
    FormFlow::band(this, {.text = QStringLiteral("Projeyi Oluştur"), .button = QStringLiteral("projectNew_btn")});

    // Made after the body, bar and band so that an open list lies over them.
    m_assigned = cover(new ProjectNewAssignedUser, QStringLiteral("AssignedUserListHide"));
    m_group = cover(new ProjectNewGroupEdit, QStringLiteral("AssignedGroupListHide"));
    m_target = cover(new ProjectNewTargetEdit, QStringLiteral("AssignedTargetListHide"));
}

void ProjectNew::initialize()
{
    NewProjectRecord &p = Task_db::new_project;
    // Cleared first, so nothing from an earlier opening stays; the defaults below must come after
    // it.
    p = {};
    p.createdBy = User_db::SICIL_NO;
    p.createdByName = User_db::NAME;
    // Today, as new tasks are: a fixed day would send a due date long past.
    p.date = TaskNew::dateText(TaskNew::today());
    // The creator starts as the project's one member, added to an empty name list.
    p.projectUser = Task_db::nameListAdd(QString(), User_db::SICIL_NO, User_db::NAME);
    const QString target = Task_db::target_list_id;
    if (!target.isEmpty())
        p.projectTarget = Task_db::nameListAdd(QString(), target, Task_db::targetName(target));
    // A list left open at the last closing would otherwise still cover the body.
    for (Screen *list : lists())
        list->disposeTemporarily();
    // Runs once the record is complete, so the form appears with the new defaults and not with the
    // previous project.
    rebuild();
    Screen::initialize();
}

void ProjectNew::disposeTemporarily()
{
    // A date chosen after the form has gone would land in another opening's record.
    m_date.cancel();
    for (Screen *list : lists())
        list->disposeTemporarily();
    Screen::disposeTemporarily();
}

void ProjectNew::backClick()
{
    send(QStringLiteral("NewProjectBackClose"));
}

void ProjectNew::onTouch(platform::TouchEvent &e)
{
    // Taps inside an open list are the list's own.
    for (Screen *list : lists())
        if (e.target() && (e.target() == list || list->isAncestorOf(e.target())))
            return;
    const QString name = e.targetName();
    // bodyTap() gets the back and submit buttons first, and a false result ends the tap here. Only
    // the edit buttons are left for the tests below.
    if (!bodyTap(name, QStringLiteral("projectNewBack_btn"), QStringLiteral("projectNew_btn"), [this] { check(); }))
        return;
    // Stays null for the text and date buttons, which open over the body and leave it visible.
    Screen *list = nullptr;
    if (name == QLatin1String("editName_btn"))
        editText(true);
    else if (name == QLatin1String("editDsc_btn"))
        editText(false);
    else if (name == QLatin1String("editDate_btn"))
        openDate();
    else if (name == QLatin1String("editAssigned_btn"))
        list = m_assigned;
    else if (name == QLatin1String("editTarget_btn"))
        list = m_target;
    else if (name == QLatin1String("editProject_btn"))
        list = m_group;
    if (list) {
        // The body steps out while a list covers it.
        m_list->disposeTemporarily();
        list->initialize();
    }
}

void ProjectNew::editText(bool name)
{
    NewProjectRecord &p = Task_db::new_project;
    // One dialog serves both fields: name picks projectName or dsc, for the preset text and for
    // the result. A name typed as "  Depo " is stored as "Depo" and one of blanks alone becomes
    // empty, which check() refuses; a description keeps its blanks.
    FormFlow::ask(this, {QStringLiteral("Proje"), QStringLiteral("Proje")}, name, name ? p.projectName : p.dsc,
                  [this, name](const QString &text) {
                      // A name of blanks is none.
                      (name ? Task_db::new_project.projectName : Task_db::new_project.dsc) = name ? text.trimmed() : text;
                      rebuild();
                  });
}

void ProjectNew::openDate()
{
    // The picker opens on the record's current date, which is today until another is chosen. It is
    // held in m_date so that disposeTemporarily() can cancel it.
    FormFlow::pickDate(m_date, this, Task_db::new_project.date, [this](const QString &date) {
        Task_db::new_project.date = date;
        rebuild();
    });
}

void ProjectNew::check()
{
    const NewProjectRecord &p = Task_db::new_project;
    // Each pair joins a "this is missing" test with the text to show for it. Only an empty date is
    // stopped; one in the past passes.
    if (FormFlow::complete({{p.projectName.trimmed().isEmpty(), QStringLiteral("Lütfen bir proje adı yazın.")},
                            {p.date.isEmpty(), QStringLiteral("Lütfen proje tarihini belirleyin.")}}))
        send(QStringLiteral("NewProjectDataSuccess"));
}
