/*
 * Edits the people, groups or target of a project on a record that the opener owns. The three
 * editors share one class and are told apart by their Kind and by the record field bound to them
 * through a member pointer. A row's message leads to the picker or to remove; picked and remove
 * build a request together with a closure that makes the matching change. send runs that closure
 * on the record only after success and then shows the rows again, so a failed request leaves the
 * record as it was.
 */
#include "ProjectAssignEditor.h"

#include "ProjectGroup.h"
#include "ProjectTarget.h"
#include "ProjectUser.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskChange.h"
#include "modules/task_manager/list/NewUserList.h"
#include "modules/task_manager/list/TargetEditList.h"
#include "modules/task_manager/list/TaskNewGroupEditList.h"
#include "screens/dialog/Alert.h"

#include <QPointer>

// The member pointer makes listText, storeList and the request closures work on projectUser.
// TYPE_USER goes out as the "type" of each request, which tells people from groups under the same
// "do" value.
ProjectUser::ProjectUser()
    : ProjectAssignEditor({What::People, QStringLiteral("ProjectUser"), QStringLiteral("Projedeki Kişiler"),
                           QStringLiteral("projectUserBack_btn"), QStringLiteral("projectUserAdd_btn"),
                           QStringLiteral("AssignedUserListHide"), QString(), Task_db::TYPE_USER,
                           QStringLiteral("Projeye Kişi Ekle"),
                           QStringLiteral("Projeye bağlı kimse yok.\nProjeye yeni kişi eklemek için buraya tıkla."),
                           QStringLiteral("Kişi eklenirken bir hata oluştu. Lütfen tekrar deneyin."),
                           QStringLiteral("Kişi silinirken bir hata oluştu. Lütfen tekrar deneyin."),
                           rowClass<NewUserList>()},
                          &NewProjectRecord::projectUser)
{
}

ProjectGroup::ProjectGroup()
    : ProjectAssignEditor({What::Groups, QStringLiteral("ProjectGroup"), QStringLiteral("Projeye Bağlı Gruplar"),
                           QStringLiteral("projectGroupBack_btn"), QStringLiteral("projectGroupAdd_btn"),
                           QStringLiteral("AssignedGroupListHide"), QString(), Task_db::TYPE_GROUP,
                           QStringLiteral("Projeye Grup Ekle"),
                           QStringLiteral("Projeye bağlı grup yok.\nProjeye yeni grup eklemek için buraya tıkla."),
                           QStringLiteral("Grup eklenirken hata oluştu. Daha sonra tekrar deneyin"),
                           QStringLiteral("Grup silinirken hata oluştu. Daha sonra tekrar deneyin"),
                           rowClass<TaskNewGroupEditList>()},
                          &NewProjectRecord::projectGroup)
{
}

// The type stays empty: the target has requests of its own, and they send none.
ProjectTarget::ProjectTarget()
    : ProjectAssignEditor({What::Targets, QStringLiteral("ProjectTarget"), QStringLiteral("Projeye Bağlı Hedef"),
                           QStringLiteral("projectTargetBack_btn"), QStringLiteral("projectTargetAdd_btn"),
                           QStringLiteral("AssignedTargetListHide"), QString(), QString(), QStringLiteral("Hedef Ekle"),
                           QStringLiteral("Projeye bağlı hedef yok.\nProjeye yeni hedef eklemek için buraya tıkla."),
                           QStringLiteral("Hedef eklenirken hata oluştu. Daha sonra tekrar deneyin"),
                           QStringLiteral("Hedef silinirken hata oluştu. Daha sonra tekrar deneyin"),
                           rowClass<TargetEditList>(), false},
                          &NewProjectRecord::projectTarget)
{
}

ProjectAssignEditor::ProjectAssignEditor(Kind kind, QString NewProjectRecord::*field)
    : TaskAssignEditor(std::move(kind)), m_field(field)
{
}

void ProjectAssignEditor::initialize(NewProjectRecord &record)
{
    // Set before the base opens the page, because listText gives an empty list while there is no
    // record.
    m_record = &record;
    TaskAssignEditor::initialize();
}

void ProjectAssignEditor::forget()
{
    // With the pointer cleared, an answer that comes afterwards no longer matches the record it
    // was sent for and is ignored by send.
    m_record = nullptr;
    TaskAssignEditor::forget();
}

QString ProjectAssignEditor::listText() const
{
    return m_record ? m_record->*m_field : QString();
}

void ProjectAssignEditor::storeList(const QString &list)
{
    if (m_record)
        m_record->*m_field = list;
}

// The messages of the add rows open the picker, whose title follows the kind and not the message.
// "DeleteTarget" removes the entry in Task_db::project_delete_data, which must be filled before
// the message arrives. Anything else is left to the base class.
void ProjectAssignEditor::onRow(const QString &message)
{
    if (message == QLatin1String("infoNewUser") || message == QLatin1String("NewGroup") ||
        message == QLatin1String("NewTarget"))
        openPicker(kind().what == What::People   ? QStringLiteral("Kişi Ekle")
                   : kind().what == What::Groups ? QStringLiteral("Grup Ekle")
                                                 : QStringLiteral("Hedef Ekle"),
                   {});
    else if (message == QLatin1String("DeleteTarget"))
        remove(Task_db::project_delete_data);
    else
        TaskAssignEditor::onRow(message);
}

void ProjectAssignEditor::send(const QList<std::pair<QString, QString>> &values,
                               std::function<void(NewProjectRecord &)> done, const QString &failText)
{
    NewProjectRecord *record = m_record;
    // The guard is taken when the request is sent, so it speaks for this opening and not for the
    // one current when the answer comes.
    const LatestLoad::Guard live = session();
    TaskChange::send(
        this, values,
        [this, live, record, done] {
            // Another opening holds another record by now: this answer is not its.
            if (!live() || m_record != record || !record)
                return;
            // The record changes first, because the rows are then shown from it.
            done(*record);
            showRows();
        },
        [live, failText] {
            if (live())
                Alert::show(QStringLiteral("Uyarı"), failText, QStringLiteral("Kapat"));
        });
}

void ProjectAssignEditor::picked(const QString &id, const QString &name)
{
    // An id already in the list sends no request, so picking the same entry twice does not add it
    // twice.
    if (!m_record || Task_db::nameListHas(listText(), id))
        return;
    const QString project = m_record->projectId;
    QString NewProjectRecord::*field = m_field;
    if (kind().what == What::Targets) {
        send({{QStringLiteral("do"), QStringLiteral("assign-project-to-target")},
              {QStringLiteral("id"), project},
              {QStringLiteral("target_id"), id},
              {QStringLiteral("target_name"), name},
              {QStringLiteral("zone"), User_db::ZONE}},
             [project, id, name](NewProjectRecord &r) {
                 // Built from an empty list, so the new target replaces the old one: a project
                 // with target 12 that is given 15 ends with 15 alone. project_dict is changed
                 // only where the project is present, since indexing a missing key would create an
                 // entry.
                 r.projectTarget = Task_db::nameListAdd(QString(), id, name);
                 if (Task_db::project_dict.contains(project))
                     Task_db::project_dict[project].target = id;
             },
             kind().addFailed);
        return;
    }
    // The closure adds to the list as it stands when the answer comes, not to a copy from the time
    // of the tap. If B and C are added to A in quick succession, the first answer gives A, B and
    // the second A, B, C.
    send({{QStringLiteral("do"), QStringLiteral("assign-project-to")},
          {QStringLiteral("id"), project},
          {QStringLiteral("assigner"), User_db::SICIL_NO},
          {QStringLiteral("assignee"), id},
          {QStringLiteral("assigneeName"), name},
          {QStringLiteral("type"), kind().type},
          {QStringLiteral("zone"), User_db::ZONE}},
         [field, id, name](NewProjectRecord &r) { r.*field = Task_db::nameListAdd(r.*field, id, name); },
         kind().addFailed);
}

void ProjectAssignEditor::remove(const NameEntry &entry)
{
    if (!m_record)
        return;
    const QString project = m_record->projectId;
    if (kind().what == What::Targets) {
        // The service knows one target per project: the request names the project alone.
        send({{QStringLiteral("do"), QStringLiteral("delete-project-to-target")},
              {QStringLiteral("id"), project},
              {QStringLiteral("zone"), User_db::ZONE}},
             [project](NewProjectRecord &r) {
                 // The record shows no target as an empty text, project_dict as "0". ProjectEdit
                 // reads both as none when it opens.
                 r.projectTarget.clear();
                 if (Task_db::project_dict.contains(project))
                     Task_db::project_dict[project].target = QStringLiteral("0");
             },
             kind().removeFailed);
        return;
    }
    // The id is copied because entry may refer to the shared Task_db::project_delete_data, which
    // can hold another row by the time the answer comes.
    const QString id = entry.id;
    QString NewProjectRecord::*field = m_field;
    send({{QStringLiteral("do"), QStringLiteral("delete-assign-project-to")},
          {QStringLiteral("id"), project},
          {QStringLiteral("assignee"), id},
          {QStringLiteral("type"), kind().type},
          {QStringLiteral("zone"), User_db::ZONE}},
         [field, id](NewProjectRecord &r) { r.*field = Task_db::nameListRemove(r.*field, id); }, kind().removeFailed);
}
