// The four editors of an open task's lists: what sets each apart.

#include "AssignedUser.h"
#include "GroupEdit.h"
#include "InfoUser.h"
#include "ProjectTaskEdit.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/list/AssignedUserList.h"
#include "modules/task_manager/list/GroupEditList.h"
#include "modules/task_manager/list/InfoUserList.h"
#include "modules/task_manager/list/ProjectTaskEditList.h"

// The values follow the member order of Kind, and most are strings, so a swapped pair would
// compile unnoticed. The plus member is left out and keeps its default of true, as in the three
// editors below. Type and What::People must fit together, since remove sends both ids and names
// for this kind.
AssignedUser::AssignedUser()
    : TaskAssignEditor({What::People, QStringLiteral("AssignedUser"), QStringLiteral("Görevdeki Kişiler"),
                        QStringLiteral("taskAssignedBack_btn"), QStringLiteral("taskAssignedAdd_btn"),
                        QStringLiteral("AssignedUserListHide"), TaskDetail::taskAssigned, Task_db::TYPE_USER,
                        QStringLiteral("Kişi Görevlendir"),
                        QStringLiteral("Göreve ekli hiç kişi bulunamadı.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                        QStringLiteral("Kişi eklenirken bir hata oluştu. Lütfen tekrar deneyin."),
                        QStringLiteral("Kişi silinirken bir hata oluştu. Lütfen tekrar deneyin."),
                        rowClass<AssignedUserList>()})
{
}

// Uses the same people picker as AssignedUser but another record field and type, so one person can
// be in both lists. What::Copied also shortens the requests: no assigner name on adding, and only
// the assignee id, type and zone besides the task on removal.
InfoUser::InfoUser()
    : TaskAssignEditor({What::Copied, QStringLiteral("InfoUser"), QStringLiteral("Bilgi (CC)"),
                        QStringLiteral("taskInfoBack_btn"), QStringLiteral("taskInfoAdd_btn"),
                        QStringLiteral("InfoUserListHide"), TaskDetail::taskInfo, Task_db::TYPE_INFO,
                        QStringLiteral("Bilgi(CC) Kişi Ekle"),
                        QStringLiteral("Bilgi(CC) hiç kişi bulunamadı.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                        QStringLiteral("Kişi eklenirken bir hata oluştu. Lütfen tekrar deneyin."),
                        QStringLiteral("Kişi silinirken bir hata oluştu. Lütfen tekrar deneyin."),
                        rowClass<InfoUserList>()})
{
}

// Adding goes through the same assign-task-to command as for people, with the group id as
// assignee; TYPE_GROUP marks it as a group. Its rows report a removal as DeleteGroup, for which
// the base class reads project_delete_data, not delete_data.
GroupEdit::GroupEdit()
    : TaskAssignEditor({What::Groups, QStringLiteral("GroupEdit"), QStringLiteral("Göreve Bağlı Gruplar"),
                        QStringLiteral("taskGroupBack_btn"), QStringLiteral("taskGroupAdd_btn"),
                        QStringLiteral("groupEditHide"), TaskDetail::taskGroup, Task_db::TYPE_GROUP,
                        QStringLiteral("Grup Ekle"),
                        QStringLiteral("Göreve bağlı hiç grup bulunamadı.\nGrup eklemek için sağ alttaki + butonuna basınız."),
                        QStringLiteral("Grup eklenirken hata oluştu. Daha sonra tekrar deneyin"),
                        QStringLiteral("Grup silinirken hata oluştu. Daha sonra tekrar deneyin"),
                        rowClass<GroupEditList>()})
{
}

// The empty type is meaningful: picked then writes no entry to assignments_dict, and remove sends
// no type. What::Projects also switches to the project commands, makes adding depend on
// taskEditAdmin and lets a NewProject message from a row open the picker, which the other kinds
// ignore.
ProjectTaskEdit::ProjectTaskEdit()
    : TaskAssignEditor(
          {What::Projects, QStringLiteral("ProjectTaskEdit"), QStringLiteral("Görevin Bağlı Olduğu Projeler"),
           QStringLiteral("taskProjectBack_btn"), QStringLiteral("taskProjectAdd_btn"),
           QStringLiteral("projectEditHide"), TaskDetail::taskProject, QString(), QStringLiteral("Göreve Proje Bağla"),
           QStringLiteral("Göreve bağlı proje bulunamadı.\nSağ alttaki + butonuna basarak görevi projeye bağlayabilirsin."),
           QStringLiteral("Proje göreve bağlanırken hata oluştu. Daha sonra tekrar deneyin"),
           QStringLiteral("Proje kaldırılırken bir hata oluştu. Daha sonra tekrar deneyin"),
           rowClass<ProjectTaskEditList>()})
{
}
