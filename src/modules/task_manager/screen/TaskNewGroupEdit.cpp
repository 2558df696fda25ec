#include "TaskNewGroupEdit.h"

TaskNewGroupEdit::TaskNewGroupEdit()
    : TaskNewAssignedUser({QStringLiteral("TaskNewGroupEdit"), QStringLiteral("Göreve Bağlı Gruplar"),
                           QStringLiteral("groupEditBack_btn"), QStringLiteral("taskNewGroupAdd_btn"),
                           QStringLiteral("Grup Ekle"), QString(),
                           QStringLiteral("Göreve bağlı hiç grup bulunamadı.\nGrup eklemek için sağ alttaki + butonuna basınız."),
                           QStringLiteral("groupEditHide"), &NewTaskRecord::taskGroup, true})
{
}
