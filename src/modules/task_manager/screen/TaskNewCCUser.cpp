#include "TaskNewCCUser.h"

TaskNewCCUser::TaskNewCCUser()
    : TaskNewAssignedUser({QStringLiteral("TaskNewCCUser"), QStringLiteral("Bilgi (CC)"),
                           QStringLiteral("assignedUserBack_btn"), QStringLiteral("taskNewAdd_btn"),
                           QStringLiteral("Kişi Ekle"),
                           QStringLiteral("Göreve bilgi kişisi eklemedin.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("Göreve ekli bilgi kişisi bulunamadı.\nKişi eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("AssignedCCUserListHide"), &NewTaskRecord::taskCC, false})
{
}
