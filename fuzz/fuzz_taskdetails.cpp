// The task details' readers on any text: a details-task answer makes a record only with its five
// sections and the task's five fields, and the record's lists hold only whole entries; the
// comment answer and the comment lists keep whole entries through every change.

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskDetail.h"

#include <QString>
#include <cstdint>

namespace {

// True when the reader accepts each non-empty piece of the list: with three pieces of which one is
// too short, entries gives two and the check fails. Empty pieces don't count, so "a||b|" stands
// for two.
bool wholeEntries(const QString &list, int fields)
{
    const QStringList pieces = list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return TaskDetail::entries(list, fields).size() == pieces.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    // The fixed task id "7" comes back below, as the record's taskId and as the last character of
    // each assignment key.
    if (const auto read = TaskDetail::read(answer, QStringLiteral("7"))) {
        // Empty sections count here, unlike in wholeEntries: "1~2~3~4~5||||" has five sections,
        // and its four "~" make five fields.
        const QStringList sections = answer.split(QLatin1Char('|'));
        FUZZ_CHECK(sections.size() >= 5 && sections[0].count(QLatin1Char('~')) >= 4);
        const TaskDetailRecord &r = read->record;
        FUZZ_CHECK(r.taskId == QStringLiteral("7"));
        FUZZ_CHECK(TaskDetail::field(r, TaskDetail::taskDate) != QLatin1String("0000-00-00"));
        // Null and empty differ in QString: an empty total passes, a missing one doesn't.
        FUZZ_CHECK(!TaskDetail::field(r, TaskDetail::totalComment).isNull());
        for (const QString &list : {TaskDetail::subTask, TaskDetail::comment})
            FUZZ_CHECK(wholeEntries(TaskDetail::field(r, list), 4) && !TaskDetail::field(r, list).contains(QLatin1Char('#')));
        FUZZ_CHECK(wholeEntries(TaskDetail::field(r, TaskDetail::taskProject), 2));
        const qsizetype people = Task_db::nameEntries(r.taskAssigned).size() + Task_db::nameEntries(r.taskInfo).size() +
                                 Task_db::nameEntries(TaskDetail::field(r, TaskDetail::taskGroup)).size();
        // An upper bound only: there may be more assignments than people named in the three lists.
        FUZZ_CHECK(people <= read->assignments.size());
        for (const TaskDetail::Assignment &a : read->assignments)
            FUZZ_CHECK(a.key.endsWith(QLatin1Char('7')) && !a.value.assignType.contains(QLatin1Char('~')));

        // Comment changes on the record's list keep it a list of whole entries.
        const QString comments = TaskDetail::field(r, TaskDetail::comment);
        const QList<QStringList> entries = TaskDetail::entries(comments, 4);
        // The new entry is cut from the raw answer, so its parts may hold "~", "|" or "#". The
        // list must still grow by exactly one entry. left, right and mid stop at the text's end,
        // so a short answer is fine.
        const QString grown = TaskDetail::appendComment(comments, TaskDetail::commentEntry(answer.left(8), QStringLiteral("1"),
                                                                                             answer.right(12), answer.mid(3, 5)));
        FUZZ_CHECK(wholeEntries(grown, 4) && TaskDetail::entries(grown, 4).size() == entries.size() + 1);
        if (!entries.isEmpty()) {
            const QString id = entries.first().first();
            // The replacement text may hold separators too, and must neither split nor drop an
            // entry.
            FUZZ_CHECK(TaskDetail::entries(TaskDetail::replaceCommentText(comments, id, answer.left(20)), 4).size() ==
                       entries.size());
            // No count is checked here, because entries may share an id; none with that id may
            // stay.
            const QString fewer = TaskDetail::removeComment(comments, id);
            for (const QStringList &e : TaskDetail::entries(fewer, 4))
                FUZZ_CHECK(e.first() != id);
        }
    }

    // Runs on every input, also where read gave no record.
    const QStringList comments = TaskDetail::comments(answer);
    FUZZ_CHECK(comments.size() <= answer.count(QLatin1Char('|')) + 1);
    for (const QString &c : comments)
        FUZZ_CHECK(c.count(QLatin1Char('~')) >= 3 && !c.contains(QLatin1Char('|')) && !c.isEmpty());
    if (answer == QLatin1String("r=x"))
        FUZZ_CHECK(comments.isEmpty());

    // Without a "~" the section is the whole text, so "ok" and "ok~5" count as added, "okay~5"
    // doesn't.
    FUZZ_CHECK(TaskDetail::added(answer).has_value() == (answer.section(QLatin1Char('~'), 0, 0) == QLatin1String("ok")));
    // Only the prefix goes: "send~a~b" must give "a~b".
    FUZZ_CHECK(TaskDetail::sentText(QStringLiteral("send~") + answer) == answer);
    return 0;
}
