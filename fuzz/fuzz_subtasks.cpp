// The sub-task editor's reader on any details answer: the rows come from whole entries of the
// task's sub-task list (id, name, date, status), and setting a field of one entry leaves the
// list as many entries as it had, the others as they were, and that entry reading the new
// value (one free of "~" and "|").

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/screen/SubTaskEdit.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The answer as the list itself, and as the sub-task list of a details answer.
    QStringList lists{answer};
    if (const auto read = TaskDetail::read(answer, QStringLiteral("7")))
        lists.append(TaskDetail::field(read->record, TaskDetail::subTask));
    for (const QString &list : lists) {
        const QList<QStringList> entries = TaskDetail::entries(list, 4);
        FUZZ_CHECK(entries.size() <= list.count(QLatin1Char('|')) + 1);
        for (const QStringList &e : entries) {
            FUZZ_CHECK(e.size() >= 4);
            for (const QString &f : e)
                FUZZ_CHECK(!f.contains(QLatin1Char('~')) && !f.contains(QLatin1Char('|')));
        }
        if (entries.isEmpty())
            continue;
        const QString id = entries.first().first();
        const int field = 1 + int(size % 3);
        const QString value = QString(answer.left(12)).remove(QLatin1Char('~')).remove(QLatin1Char('|'));
        const QString changed = SubTaskEdit::setEntryField(list, id, field, value);
        const QStringList before = list.split(QLatin1Char('|'));
        const QStringList after = changed.split(QLatin1Char('|'));
        FUZZ_CHECK(after.size() == before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            const QStringList f = before[i].split(QLatin1Char('~'));
            if (f.size() > field && f.first() == id)
                FUZZ_CHECK(after[i].split(QLatin1Char('~')).value(field) == value);
            else
                FUZZ_CHECK(after[i] == before[i]);
        }
    }
    return 0;
}
