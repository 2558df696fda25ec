// The three lists of a new project: what sets each apart from the new-task lists.

#include "ProjectNewAssignedUser.h"
#include "ProjectNewGroupEdit.h"
#include "ProjectNewTargetEdit.h"
#include "modules/task_manager/list/NewUserList.h"
#include "modules/task_manager/list/TargetEditList.h"
#include "modules/task_manager/list/TaskNewGroupEditList.h"

// Both empty-list texts are set here, while the group and target lists leave the first one empty.
// The lambda names QString & as its return type because a lambda without it would return a copy;
// through the reference the base class reaches projectUser of the new project itself.
ProjectNewAssignedUser::ProjectNewAssignedUser()
    : TaskNewAssignedUser({QStringLiteral("ProjectNewAssignedUser"), QStringLiteral("Projedeki Kişiler"),
                           QStringLiteral("projectNewUserBack_btn"), QStringLiteral("projectNewUserAdd_btn"),
                           QStringLiteral("Kişi Ekle"),
                           QStringLiteral("Projeye kimse eklemedin.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("Projeye ekli hiç kişi bulunamadı.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("AssignedUserListHide"),
                           []() -> QString & { return Task_db::new_project.projectUser; }, Pick::People,
                           rowClass<NewUserList>()})
{
}

// Pick::Groups and the projectGroup getter belong together: the one says what is picked, the other
// where it is kept, so change them as a pair. The arguments go by position and most are plain
// strings, so two swapped ones would still compile.
ProjectNewGroupEdit::ProjectNewGroupEdit()
    : TaskNewAssignedUser({QStringLiteral("ProjectNewGroupEdit"), QStringLiteral("Projeye Bağlı Gruplar"),
                           QStringLiteral("projectNewGroupBack_btn"), QStringLiteral("projectNewGroupAdd_btn"),
                           QStringLiteral("Grup Ekle"), QString(),
                           QStringLiteral("Projeye bağlı hiç grup bulunamadı.\nGrup eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("AssignedGroupListHide"),
                           []() -> QString & { return Task_db::new_project.projectGroup; }, Pick::Groups,
                           rowClass<TaskNewGroupEditList>()})
{
}

// The trailing false is passed only here; the people and group lists leave that argument at its
// default. Like the other two getters, this one refers to a field of the single
// Task_db::new_project, so the three screens fill the same project.
ProjectNewTargetEdit::ProjectNewTargetEdit()
    : TaskNewAssignedUser({QStringLiteral("ProjectNewTargetEdit"), QStringLiteral("Projeye Bağlı Hedefler"),
                           QStringLiteral("projectNewTargetBack_btn"), QStringLiteral("projectNewTargetAdd_btn"),
                           QStringLiteral("Hedef Ekle"), QString(),
                           QStringLiteral("Projeye bağlı hiç hedef bulunamadı.\nHedef eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("AssignedTargetListHide"),
                           []() -> QString & { return Task_db::new_project.projectTarget; }, Pick::Targets,
                           rowClass<TargetEditList>(), false})
{
}
