/*
 * Gives the groups screen its task rows, its empty-list notices and its id lists. Reading and
 * filtering are left to TaskRows, so a change there shows here too.
 */
#include "GroupTasks.h"

#include "modules/task_manager/data/Task_db.h"

#include <QStringList>

namespace GroupTasks {

QList<TaskRowRecord> read(const QString &answer, const QString &filter, qint64 nowMs)
{
    return TaskRows::read(answer, filter, nowMs);
}

QString emptyText(const QString &filter)
{
    // Filters "0" to "3" have their own notice; any other value gets the general one with the hint
    // on creating a task.
    if (filter == QLatin1String("0"))
        return QStringLiteral("Termini geçmiş hiç görev yok.");
    if (filter == QLatin1String("1"))
        return QStringLiteral("Açıkta olan hiç görev yok.");
    if (filter == QLatin1String("2"))
        return QStringLiteral("İşlemde olan hiç görev yok.");
    if (filter == QLatin1String("3"))
        return QStringLiteral("Tamamlanan hiç görev yok..");
    return QStringLiteral("Hiç görev yok.\n\nSağ alttaki + butonu ile yeni görev oluşturabilirsin.");
}

QString memberIds(const QString &members, const QString &extra)
{
    QStringList ids;
    for (const NameEntry &e : Task_db::nameEntries(members))
        ids.append(e.id);
    // The extra id is not compared with the list: ids 12 and 15 with extra 20 give "12,15,20".
    if (!extra.isEmpty())
        ids.append(extra);
    return ids.join(QLatin1Char(','));
}

} // namespace GroupTasks
