/*
 * Splits a details-task answer into a TaskDetailRecord and edits the comment list kept in it as
 * one string. read cuts the sections and stores them through setField, which together with field
 * hides whether a value lives in a member or in the map. The comment functions take a list and
 * return a new one, so the caller must store the result. Lists inside the record are joined by
 * "|", which in the raw answer separates sections.
 */
#include "TaskDetail.h"

namespace TaskDetail {

namespace {

const QChar kRow = QLatin1Char('|');
const QChar kField = QLatin1Char('~');
const QChar kEntry = QLatin1Char('#');

// The entries of one answer section, each with at least count fields.
QStringList sectionEntries(const QString &section, int count)
{
    QStringList out;
    const QStringList pieces = section.split(kEntry, Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        // One separator fewer than fields, so the entry is measured without splitting it. Longer
        // entries pass whole.
        if (piece.count(kField) + 1 >= count)
            out.append(piece);
    }
    return out;
}

} // namespace

QString field(const TaskDetailRecord &record, const QString &name)
{
    if (name == taskId)
        return record.taskId.value_or(QString());
    if (name == createdBy)
        return record.createdBy;
    if (name == taskAssigned)
        return record.taskAssigned;
    if (name == taskInfo)
        return record.taskInfo;
    // A name that was not set reads as an empty text.
    return record.fields.value(name).toString();
}

void setField(TaskDetailRecord &record, const QString &name, const QString &value)
{
    if (name == taskId)
        record.taskId = value;
    else if (name == createdBy)
        record.createdBy = value;
    else if (name == taskAssigned)
        record.taskAssigned = value;
    else if (name == taskInfo)
        record.taskInfo = value;
    else
        record.fields.insert(name, value);
}

std::optional<Read> read(const QString &answer, const QString &id)
{
    // Sections by position: 0 the task, 1 subtasks, 2 comments, 3 assignments, 4 projects. Empty
    // ones are kept, so a task without subtasks does not shift the rest.
    const QStringList sections = answer.split(kRow);
    if (sections.size() < 5)
        return std::nullopt;
    const QStringList task = sections[0].split(kField);
    if (task.size() < 5)
        return std::nullopt;

    Read out;
    TaskDetailRecord &r = out.record;
    setField(r, type, QStringLiteral("task"));
    setField(r, topTaskId, QString());
    setField(r, topTaskName, QString());
    // The parameter is named id in this definition because one named taskId would hide the field
    // name used here.
    setField(r, taskId, id);
    setField(r, createdBy, task[0]);
    setField(r, taskName, task[1]);
    setField(r, taskDsc, task[2]);
    setField(r, taskDate, task[3] == QLatin1String("0000-00-00") ? QString() : task[3]);
    setField(r, taskComplete, task[4]);
    setField(r, assignerId, QString());

    QStringList groups, people, copied;
    for (const QString &entry : sectionEntries(sections[3], 4)) {
        const QStringList f = entry.split(kField);
        const TaskAssignmentRecord a{f[0], f[1], f[2], f[3]};
        // The key joins type, assignee and task id without a separator: type "0", assignee "12"
        // and task "7" give "0127".
        out.assignments.append({a.assignType + a.assignee + id, a});
        const QString item = a.assignee + kField + a.assigneeName;
        // An assignment of another type stays in out.assignments but enters none of the three
        // lists.
        if (a.assignType == Task_db::TYPE_GROUP)
            groups.append(item);
        else if (a.assignType == Task_db::TYPE_USER)
            people.append(item);
        else if (a.assignType == Task_db::TYPE_INFO)
            copied.append(item);
    }
    setField(r, taskGroup, groups.join(kRow));
    setField(r, taskAssigned, people.join(kRow));
    setField(r, taskInfo, copied.join(kRow));
    setField(r, taskProject, sectionEntries(sections[4], 2).join(kRow));
    setField(r, subTask, sectionEntries(sections[1], 4).join(kRow));
    QStringList notes = sectionEntries(sections[2], COMMENT_FIELDS);
    // Turns the notes round to oldest first, the order in which appendComment adds a new one at
    // the end.
    std::reverse(notes.begin(), notes.end());
    setField(r, comment, notes.join(kRow));
    // The count is the seventh field, so the task section needs more than six; five are enough for
    // the rest.
    setField(r, totalComment, task.size() > 6 ? task[6] : QStringLiteral("0"));
    return out;
}

QList<QStringList> entries(const QString &list, int fieldCount)
{
    QList<QStringList> out;
    const QStringList pieces = list.split(kRow, Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        const QStringList f = piece.split(kField);
        if (f.size() >= fieldCount)
            out.append(f);
    }
    return out;
}

QStringList comments(const QString &answer)
{
    if (answer == QLatin1String("r=x"))
        return {};
    QStringList out;
    const QStringList pieces = answer.split(kRow, Qt::SkipEmptyParts);
    // Walks backwards to turn newest first into oldest first. The entries stay unsplit, ready to
    // be joined into a list.
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        if (it->count(kField) + 1 >= COMMENT_FIELDS)
            out.append(*it);
    }
    return out;
}

QString commentEntry(const QString &id, const QString &sender, const QString &text, const QString &date)
{
    return QStringList{Task_db::cleanName(id), Task_db::cleanName(sender), Task_db::cleanName(text),
                       Task_db::cleanName(date)}
        .join(kField);
}

QString appendComment(const QString &list, const QString &entry)
{
    // An empty list takes no separator, which would otherwise leave an empty first entry.
    return list.isEmpty() ? entry : list + kRow + entry;
}

QString replaceCommentText(const QString &list, const QString &id, const QString &text)
{
    // Keeps empty pieces, unlike the other list readers, so that joining gives back the untouched
    // parts exactly.
    QStringList pieces = list.split(kRow);
    for (QString &piece : pieces) {
        QStringList f = piece.split(kField);
        if (f.size() >= COMMENT_FIELDS && f[0] == id) {
            f[2] = Task_db::cleanName(text);
            piece = f.join(kField);
        }
    }
    return pieces.join(kRow);
}

QString removeComment(const QString &list, const QString &id)
{
    QStringList kept;
    bool found = false;
    const QStringList pieces = list.split(kRow, Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        // Compares the whole first field, so removing "1" leaves "12" alone.
        if (piece.section(kField, 0, 0) == id)
            found = true;
        else
            kept.append(piece);
    }
    // Splitting dropped empty pieces, so the original string is returned when nothing matched.
    return found ? kept.join(kRow) : list;
}

std::optional<Added> added(const QString &answer)
{
    const QStringList f = answer.split(kField);
    // value() gives empty texts for fields that are not there, so a bare "ok" still counts as
    // added, with an empty id and date.
    if (f.value(0) != QLatin1String("ok"))
        return std::nullopt;
    return Added{f.value(1), f.value(2)};
}

QString sentText(const QString &message)
{
    // Later "~" signs belong to the text: "send~a~b" gives "a~b". Without any the result is empty.
    const qsizetype at = message.indexOf(kField);
    return at < 0 ? QString() : message.mid(at + 1);
}

} // namespace TaskDetail
