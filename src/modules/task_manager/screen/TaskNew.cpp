#include "TaskNew.h"

#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"

void TaskNew::initialize(const QString &group, const QString &date)
{
    Task_db::new_task = {};
    Task_db::new_task.createdBy = User_db::SICIL_NO;
    Task_db::new_task.taskDate = date;
    Task_db::new_task.taskGroup = group;
    record(QStringLiteral("initialize ") + group + QLatin1Char(' ') + date);
    Screen::initialize();
}

void TaskNew::reopen()
{
    record(QStringLiteral("reopen"));
    Screen::initialize();
}
