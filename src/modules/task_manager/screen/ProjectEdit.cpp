/*
 * Shows and changes the settings of the project named by Task_db::project_list_id. initialize
 * fetches the assigned people and groups, and opened joins them with the stored project data in
 * m_record, the one record that the body row and the three editors work on. Name, description and
 * date go through change, which touches the record and project_dict only after the service has
 * accepted the request. opened also puts a detail record on Task_db's details, and both going back
 * and deleting take it off before they tell the shell.
 */
#include "ProjectEdit.h"

#include "FormFlow.h"
#include "ProjectGroup.h"
#include "ProjectTarget.h"
#include "ProjectUser.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/ProjectDetail.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/list/ProjectEditList.h"
#include "platform/Event.h"
#include "settings/App.h"

namespace {
constexpr quint32 kRed = 0xFF5263;
const QString kBack = QStringLiteral("projectEditBack_btn");
const QString kDelete = QStringLiteral("projectEditDelete_btn");
} // namespace

ProjectEdit::ProjectEdit() : TaskForm(QStringLiteral("ProjectEdit")) {}

// Hiding comes first: it cancels an open date choice and closes the editors while the record they
// work on is still filled.
void ProjectEdit::forget()
{
    disposeTemporarily();
    m_record = {};
    m_changed = false;
    if (m_list)
        m_list->clear();
}

void ProjectEdit::onAddedToStage()
{
    m_list = FormFlow::body(this, App::bottom_height, rowClass<ProjectEditList>(), QStringLiteral("project_edit_list"));
    m_bar = FormFlow::bar(this, QStringLiteral("Proje Ayarları"), kBack);
    // Two device pixels, so the line stays a line at any scale.
    FormFlow::band(this, {.text = QStringLiteral("Projeyi Sil"),
                          .button = kDelete,
                          .line = 2,
                          .part = QStringLiteral("delete"),
                          .icon = QStringLiteral("icon_delete_32"),
                          .colour = kRed});

    // Each message name given here is also in the editor's own Kind, and the two spellings must
    // stay the same.
    m_users = cover(new ProjectUser, QStringLiteral("AssignedUserListHide"));
    m_groups = cover(new ProjectGroup, QStringLiteral("AssignedGroupListHide"));
    m_target = cover(new ProjectTarget, QStringLiteral("AssignedTargetListHide"));
}

// The casts give the three members one common type for the loop. Editors not yet built are left
// out, so callers need no null check.
QList<ProjectAssignEditor *> ProjectEdit::editors() const
{
    QList<ProjectAssignEditor *> out;
    for (ProjectAssignEditor *e : {static_cast<ProjectAssignEditor *>(m_users), static_cast<ProjectAssignEditor *>(m_groups),
                                   static_cast<ProjectAssignEditor *>(m_target)})
        if (e)
            out.append(e);
    return out;
}

// The form does not show itself here. Screen::initialize runs in opened, once the assignments have
// been read, so a failed request or an unreadable answer ends in the same warning with no
// half-filled form.
void ProjectEdit::initialize()
{
    m_changed = false;
    const auto failed = [] { FormFlow::warn(DETAILS_FAILED); };
    m_requests.send(
        {{QStringLiteral("do"), QStringLiteral("details-project")},
         {QStringLiteral("project-id"), Task_db::project_list_id},
         {QStringLiteral("zone"), User_db::ZONE}},
        [this, failed](const QString &answer) {
            const std::optional<ProjectDetail::Assignments> a = ProjectDetail::read(answer);
            if (!a) {
                failed();
                return;
            }
            opened(a->people, a->groups);
        },
        failed);
}

void ProjectEdit::opened(const QString &people, const QString &groups)
{
    const QString id = Task_db::project_list_id;
    NewProjectRecord r;
    r.projectId = id;
    r.projectName = Task_db::projectName(id);
    r.createdBy = Task_db::projectCreatedBy(id);
    r.createdByName = Task_db::personObjName(r.createdBy);
    r.dsc = Task_db::projectDsc(id);
    const QString date = Task_db::projectDate(id);
    // Both marks for a missing due date become an empty text, so the record holds either a real
    // date or nothing.
    r.date = date == TaskRows::NO_DUE || date == QLatin1String("-") ? QString() : date;
    r.projectUser = people;
    r.projectGroup = groups;
    const QString target = Task_db::projectTargetId(id);
    // The store gives only the target's id, so the name is looked up to make a list entry. An
    // empty id or "0" means no target and leaves the field empty.
    if (!target.isEmpty() && target != QLatin1String("0"))
        r.projectTarget = Task_db::nameListAdd(QString(), target, Task_db::targetName(target));
    // In place: an editor holds the record itself.
    m_record = r;

    // taskId is left unset on purpose of popRecord, which knows the form's own record by that.
    TaskDetailRecord detail;
    detail.createdBy = r.createdBy;
    detail.fields = {{QStringLiteral("type"), r.type},
                     {QStringLiteral("projectId"), r.projectId},
                     {QStringLiteral("projectName"), r.projectName},
                     {QStringLiteral("createdBy"), r.createdBy},
                     {QStringLiteral("assignerId"), r.createdBy}};
    Task_db::detailsAdd(detail);

    // Editors left open from an earlier project are closed, so the form appears uncovered.
    for (ProjectAssignEditor *e : editors())
        e->disposeTemporarily();
    rebuild();
    Screen::initialize();
}

void ProjectEdit::disposeTemporarily()
{
    // A date chosen after the form has gone would change a project no longer on view.
    m_date.cancel();
    for (ProjectAssignEditor *e : editors())
        e->disposeTemporarily();
    Screen::disposeTemporarily();
}

void ProjectEdit::backClick()
{
    // Popped before the message goes out, so whoever handles it finds the details without this
    // record.
    popRecord();
    send(m_changed ? QStringLiteral("ProjectRefreshSuccess") : QStringLiteral("ProjectEditClose"));
}

// Only the form's own record: a task's stays where it is.
void ProjectEdit::popRecord()
{
    // A record with a taskId belongs to a task and is kept; with no details at all there is
    // nothing to remove.
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (top && !top->taskId)
        Task_db::removeDetails();
}

void ProjectEdit::rebuild()
{
    // The body is a list of a single row that carries the whole record, so any change means
    // building that row again.
    if (m_list)
        m_list->initialize(1, QVariant::fromValue(m_record));
}

void ProjectEdit::onTouch(platform::TouchEvent &e)
{
    // Taps inside an open editor are the editor's own.
    for (ProjectAssignEditor *editor : editors())
        if (editor->isVisible() && e.target() && (e.target() == editor || editor->isAncestorOf(e.target())))
            return;
    const QString name = e.targetName();
    // bodyTap is given the back and delete names and the delete action; when it returns false the
    // tap goes no further.
    if (!bodyTap(name, kBack, kDelete, [this] { askDelete(); }))
        return;
    ProjectAssignEditor *editor = nullptr;
    if (name == QLatin1String("editName_btn"))
        editText(true, m_record.projectName);
    else if (name == QLatin1String("editDsc_btn"))
        editText(false, m_record.dsc);
    else if (name == QLatin1String("editDate_btn"))
        openDate();
    else if (name == QLatin1String("editAssigned_btn"))
        editor = m_users;
    else if (name == QLatin1String("editProject_btn"))
        editor = m_groups;
    else if (name == QLatin1String("editTarget_btn"))
        editor = m_target;
    if (editor) {
        // The body steps out while an editor covers it.
        m_list->disposeTemporarily();
        // The editor keeps a pointer to m_record, so its changes land in this form's record
        // without being copied back.
        editor->initialize(m_record);
    }
}

void ProjectEdit::editText(bool name, const QString &text)
{
    FormFlow::ask(this, {QStringLiteral("Proje"), QStringLiteral("Proje")}, name, text,
                  [this, name](const QString &typed) { sendText(name, typed); });
}

void ProjectEdit::sendText(bool name, const QString &text)
{
    // A project is never left without a name.
    if (!FormFlow::named(name, text, QStringLiteral("Uyarı"), NAME_EMPTY))
        return;
    const QString id = m_record.projectId;
    // The service gets the text as typed, while the record and project_dict keep the name as
    // cleanName returns it. A description is kept as typed.
    const QString kept = Task_db::cleanName(text);
    change({{QStringLiteral("do"), name ? QStringLiteral("update-project-name") : QStringLiteral("update-project-dsc")},
            {QStringLiteral("id"), id},
            {name ? QStringLiteral("name") : QStringLiteral("dsc"), text}},
           [id, name, text, kept](NewProjectRecord &r) {
               (name ? r.projectName : r.dsc) = name ? kept : text;
               if (Task_db::project_dict.contains(id))
                   (name ? Task_db::project_dict[id].name : Task_db::project_dict[id].dsc) = name ? kept : text;
           },
           // What was typed comes back in the dialog after the failure alert.
           FormFlow::retry(this, name ? NAME_FAILED : DSC_FAILED, [this, name, text] { editText(name, text); }));
}

void ProjectEdit::openDate()
{
    FormFlow::pickDate(m_date, this, m_record.date, [this](const QString &date) { sendDate(date); });
}

void ProjectEdit::sendDate(const QString &date)
{
    const QString id = m_record.projectId;
    change({{QStringLiteral("do"), QStringLiteral("update-project-duedate")},
            {QStringLiteral("id"), id},
            {QStringLiteral("due-date"), date}},
           [id, date](NewProjectRecord &r) {
               // The record feeds this form and project_dict the other readers of the project, so
               // both take the new date together.
               r.date = date;
               if (Task_db::project_dict.contains(id))
                   Task_db::project_dict[id].date = date;
           },
           [] { FormFlow::warn(DATE_FAILED); });
}

void ProjectEdit::change(const RequestPairs &pairs, std::function<void(NewProjectRecord &)> store,
                         std::function<void()> failed)
{
    // The id is noted at sending and compared when the answer comes. If project 7 is renamed and
    // project 9 is open by then, the ids differ and the record of 9 stays as it is.
    const QString id = m_record.projectId;
    FormFlow::change(
        this, pairs, session(),
        [this, id, store] {
            // Another opening holds another project by now: this answer is not its.
            if (m_record.projectId != id)
                return;
            store(m_record);
            // Remembered until the form closes: backClick then sends "ProjectRefreshSuccess"
            // instead of "ProjectEditClose".
            m_changed = true;
            rebuild();
        },
        std::move(failed));
}

void ProjectEdit::askDelete()
{
    FormFlow::confirm(this, DELETE_ASK, [this] {
        // Read when the user confirms, so the request names the project the form holds at that
        // moment.
        const QString id = m_record.projectId;
        FormFlow::change(
            this, {{QStringLiteral("do"), QStringLiteral("delete-project")}, {QStringLiteral("id"), id}},
            session(),
            [this, id] {
                // The form closes only if it still holds the deleted project; otherwise neither
                // the details nor the shell hear of this answer.
                if (m_record.projectId != id)
                    return;
                FormFlow::inform(QStringLiteral("Proje başarıyla silindi."));
                popRecord();
                send(QStringLiteral("ProjectDeleteSuccess"));
            },
            [] { FormFlow::warn(DELETE_FAILED); });
    });
}
