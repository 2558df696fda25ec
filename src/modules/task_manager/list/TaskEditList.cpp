/*
 * Draws the edit form's body from the task record the row was given, with the band helpers
 * inherited from TaskNewList. The constructor copies the record out of the QVariant and the
 * drawing reads that copy, where the new-task body reads Task_db::new_task. After the name, each
 * helper takes the top of its band and returns the top of the next, so the order of the calls is
 * the order on screen.
 */
#include "TaskEditList.h"

#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/list/TaskDetailsList.h"

TaskEditList::TaskEditList(int index, const QVariant &data)
    : TaskNewList(index), m_record(data.value<TaskDetailRecord>())
{
    setName(QStringLiteral("task_edit_body"));
}

void TaskEditList::onAddedToStage()
{
    const TaskDetailRecord &t = m_record;
    const auto field = [&](const QString &name) { return TaskDetail::field(t, name); };
    clearChips();

    // Name, as stored: an emptied name shows as an empty line.
    double y = nameBand(field(TaskDetail::taskName), false);
    // Kept in a local because it serves twice: an empty list dims the icon, and the same text
    // yields the chips.
    const QString projects = field(TaskDetail::taskProject);
    y = chipBand(QStringLiteral("icon_project_50"), projects.isEmpty(), QStringLiteral("Görevin Bağlı Olduğu Projeler"),
                 QStringLiteral("project"), projects, true, QStringLiteral("+ Proje Bağla"),
                 QStringLiteral("editProject_btn"), y);
    y = chipBand(QStringLiteral("icon_user_50"), t.taskAssigned.isEmpty(), QStringLiteral("Görevdeki Kişiler"),
                 QStringLiteral("assigned"), t.taskAssigned, false, QStringLiteral("+ Kişi Ekle"),
                 QStringLiteral("editAssigned_btn"), y);
    y = textBand(QStringLiteral("icon_calendar_32"), QStringLiteral("Tarih"), QStringLiteral("Göreve Tarih Ekle"),
                 field(TaskDetail::taskDate), QStringLiteral("date_txt"), QStringLiteral("editDate_btn"), y);
    y = textBand(QStringLiteral("icon_align_32"), QStringLiteral("Açıklama"), QStringLiteral("Göreve Açıklama Ekle"),
                 field(TaskDetail::taskDsc), QStringLiteral("dsc_txt"), QStringLiteral("editDsc_btn"), y);
    // The group and copied-people bands pass false for dimming, so their icons keep the normal
    // tint even when the lists are empty.
    y = chipBand(QStringLiteral("icon_group_user_32"), false, QStringLiteral("Grup"), QStringLiteral("group"),
                 field(TaskDetail::taskGroup), true, QStringLiteral("+ Grup Ekle"), QStringLiteral("editGroup_btn"), y);
    y = chipBand(QStringLiteral("icon_info_user_32"), false, QStringLiteral("Bilgi (CC)"), QStringLiteral("cc"),
                 t.taskInfo, false, QStringLiteral("+ Kişi Ekle"), QStringLiteral("editInfo_btn"), y);
    ground(y);
}
