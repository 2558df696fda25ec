// The comments screen's reader on any text: an all-show-task-comment answer gives whole
// entries, oldest first (none for a refusal), and each row made from them reads its own
// entry: its id, and whether it is the staff member's own (writer = her registration number).

#include "FuzzCheck.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/list/TaskCommentList.h"

#include <QGuiApplication>
#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    User_db::SICIL_NO = QStringLiteral("10101");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList comments = TaskDetail::comments(answer);
    if (answer == QLatin1String("r=x"))
        FUZZ_CHECK(comments.isEmpty());
    FUZZ_CHECK(comments.size() <= answer.count(QLatin1Char('|')) + 1);
    const QVariant list = QVariant::fromValue(comments);
    // A row past the list's end, as a list asks for when it is shorter than it thought.
    for (int i = 0; i <= comments.size() && i < 64; ++i) {
        const TaskCommentList row(i, list);
        const QStringList fields = comments.value(i).split(QLatin1Char('~'));
        FUZZ_CHECK(i == comments.size() || fields.size() >= TaskDetail::COMMENT_FIELDS);
        FUZZ_CHECK(row.commentId() == fields.value(0));
        FUZZ_CHECK(row.own() == (fields.value(1) == User_db::SICIL_NO));
    }
    return 0;
}
