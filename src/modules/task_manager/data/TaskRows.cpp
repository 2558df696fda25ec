#include "TaskRows.h"

#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/Task_db.h"

#include <QDateTime>
#include <algorithm>

namespace TaskRows {

int rank(const QString &status)
{
    if (status == QLatin1String("0"))
        return 1;
    if (status == QLatin1String("2"))
        return 2;
    return 3;
}

bool keeps(const QString &filter, const QString &status, const QString &due, qint64 nowMs)
{
    if (filter == QLatin1String("3"))
        return status == QLatin1String("1");
    if (filter == QLatin1String("4"))
        return true;
    if (filter == QLatin1String("0"))
        return Task_db::isOverdue(status, due, nowMs);
    const std::optional<QDate> day = Task_db::dueDay(due);
    // No due date is never due; a due text that is no date is neither due nor pending.
    const bool pending = due == NO_DUE || (day && nowMs < day->startOfDay().toMSecsSinceEpoch());
    if (filter == QLatin1String("1"))
        return pending && status == QLatin1String("0");
    if (filter == QLatin1String("2"))
        return pending && status == QLatin1String("2");
    return false;
}

QList<TaskRowRecord> read(const QString &answer, const QString &filter, qint64 nowMs)
{
    QList<TaskRowRecord> out;
    for (const QStringList &f : TaskAnswer::textRows(answer)) {
        if (f.size() < 5 || !keeps(filter, f[3], f[2], nowMs))
            continue;
        TaskRowRecord r;
        r.id = f[0];
        r.name = f[1];
        r.date = f[2] == NO_DUE ? QString() : f[2];
        r.taskComplete = f[3];
        r.createdBy = f[4];
        r.sort_st = rank(f[3]);
        if (const std::optional<QDate> day = Task_db::dueDay(f[2]))
            r.sort_dt = day->startOfDay().toMSecsSinceEpoch();
        out.append(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const TaskRowRecord &a, const TaskRowRecord &b) {
        if (a.sort_st != b.sort_st)
            return a.sort_st < b.sort_st;
        if (a.sort_dt.has_value() != b.sort_dt.has_value())
            return a.sort_dt.has_value();
        return a.sort_dt.value_or(0) < b.sort_dt.value_or(0);
    });
    return out;
}

QList<TaskCalendarRecord> calendar(const QString &answer)
{
    QList<TaskCalendarRecord> out;
    for (const QStringList &f : TaskAnswer::textRows(answer)) {
        if (f.size() < 5)
            continue;
        out.append({f[0], f[4], f[1], f[2] == NO_DUE ? QString() : f[2], f[3]});
    }
    return out;
}

QString emptyText(const QString &type, const QString &filter)
{
    const bool own = type == QLatin1String("0");
    if (filter == QLatin1String("0"))
        return own ? QStringLiteral("Termini geçmiş hiç görev yok.") : QStringLiteral("Sana atanmış, termini geçmiş hiç görev yok.");
    if (filter == QLatin1String("1"))
        return own ? QStringLiteral("Açıkta olan hiç görev yok.") : QStringLiteral("Sana atanmış, açıkta olan hiç görev yok.");
    if (filter == QLatin1String("2"))
        return own ? QStringLiteral("İşlemde olan hiç görev yok.") : QStringLiteral("Sana atanmış, işlemde olan hiç görev yok.");
    if (filter == QLatin1String("3"))
        return own ? QStringLiteral("Tamamlanan hiç görev yok..") : QStringLiteral("Sana atanmış, tamamlanan hiç görev yok..");
    return own ? QStringLiteral("Hiç görev yok.\n\n + butonu ile yeni görev oluşturabilirsin.")
               : QStringLiteral("Sana atanmış bir görev bulunamadı.");
}

} // namespace TaskRows
