#pragma once
// The task detail record of the open task: how a details-task answer reads into it, the names
// of its fields, and the comment lists that the details card and the comments screen read and
// change. Pure functions.

#include "modules/task_manager/data/Task_db.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace TaskDetail {

// Fields of the record; taskId, createdBy, taskAssigned and taskInfo live in the record's own
// members (the rights tests read them), the others in its map.
inline const QString type = QStringLiteral("type");
inline const QString topTaskId = QStringLiteral("topTaskId");
inline const QString topTaskName = QStringLiteral("topTaskName");
inline const QString taskId = QStringLiteral("taskId");
inline const QString createdBy = QStringLiteral("createdBy");
inline const QString taskName = QStringLiteral("taskName");
inline const QString taskDsc = QStringLiteral("taskDsc");
inline const QString taskDate = QStringLiteral("taskDate");
inline const QString taskComplete = QStringLiteral("taskComplete");
inline const QString assignerId = QStringLiteral("assignerId");
inline const QString taskGroup = QStringLiteral("taskGroup");
inline const QString taskAssigned = QStringLiteral("taskAssigned");
inline const QString taskInfo = QStringLiteral("taskInfo");
inline const QString taskProject = QStringLiteral("taskProject");
inline const QString subTask = QStringLiteral("subTask");
inline const QString comment = QStringLiteral("comment");
inline const QString totalComment = QStringLiteral("totalComment");

[[nodiscard]] QString field(const TaskDetailRecord &record, const QString &name);
void setField(TaskDetailRecord &record, const QString &name, const QString &value);

// One assignment of the answer, with its key in assignments_dict (type, assignee, task id).
struct Assignment {
    QString key;
    TaskAssignmentRecord value;
};

struct Read {
    TaskDetailRecord record;
    QList<Assignment> assignments;
};

// A details-task answer for the task id. None when it has fewer than five sections or its task
// section fewer than five fields (a refusal, or a task that is gone); a missing comment count
// reads "0". Entries of the lists with fewer fields than they need are left out.
[[nodiscard]] std::optional<Read> read(const QString &answer, const QString &taskId);

// The entries of a record's list ("|" between entries, "~" between fields), each with at least
// fieldCount fields; shorter entries are left out.
[[nodiscard]] QList<QStringList> entries(const QString &list, int fieldCount);

// Comment entries have four fields: id, writer ("0" for none), text, date.
inline constexpr int COMMENT_FIELDS = 4;
// An all-show-task-comment answer (newest first) as entries oldest first; none for "r=x".
[[nodiscard]] QStringList comments(const QString &answer);
// A comment entry; the text loses "~" and "|", which would split the list.
[[nodiscard]] QString commentEntry(const QString &id, const QString &sender, const QString &text, const QString &date);
[[nodiscard]] QString appendComment(const QString &list, const QString &entry);
// The entry of the id takes the new text; the rest stays as it was.
[[nodiscard]] QString replaceCommentText(const QString &list, const QString &id, const QString &text);
// Without the entries of the id; a list without it comes back unchanged.
[[nodiscard]] QString removeComment(const QString &list, const QString &id);

// An add-task-comment answer "ok~id~date": the new id and date; none for anything else.
struct Added {
    QString id;
    QString date;
};
[[nodiscard]] std::optional<Added> added(const QString &answer);

// The text of a "send~" message of the message line: all of it after the first "~".
[[nodiscard]] QString sentText(const QString &message);

} // namespace TaskDetail
