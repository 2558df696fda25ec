/*
 * Runs the edit and the removal of a comment as a chain of callbacks: the sheet, then the input
 * dialog or the delete request, then an alert if the service call fails. The hooks sit in one
 * shared_ptr handed from step to step, so they outlive open(). The callbacks of the sheet, the
 * dialog and the alert first test a QPointer to the guard and stop if it is gone.
 */
#include "OwnComment.h"

#include "data/Dialog_db.h"
#include "modules/task_manager/data/TaskChange.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/screen/TaskSheet.h"
#include "screens/dialog/Alert.h"
#include "setup/Scn.h"

#include <QPointer>
#include <memory>

namespace OwnComment {

namespace {

const QString kAside = QStringLiteral("FieldsAside");
const QString kBack = QStringLiteral("FieldsBack");

// The alert, then after (if any) once it is closed.
void alertThen(QObject *guard, const std::function<void(const QString &)> &say, const QString &message,
               std::function<void()> after)
{
    // The closing callback holds copies of the pointer and both functions, as the references
    // passed in may no longer be valid when it runs.
    const QPointer<QObject> g(guard);
    say(kAside);
    Alert::show(QStringLiteral("Uyarı"), message, QStringLiteral("Kapat"), [g, say, after] {
        if (!g)
            return;
        // Sent before after(), which may open the dialog again and put the fields aside once more;
        // the other order would bring them back over it.
        say(kBack);
        if (after)
            after();
    });
}

// The dialog preset to text (the comment as shown, or what a failed change had typed).
void edit(const QPointer<QObject> &guard, const QString &id, const std::shared_ptr<Hooks> &hooks, const QString &preset)
{
    // Also reached again from the failure path below, so each failed attempt leads back to a
    // dialog until one succeeds or is cancelled.
    hooks->say(kAside);
    Dialog_db::inputShow(QStringLiteral("Yorumu Düzenle"), QString(), preset, QStringLiteral("Kaydet"),
                         QStringLiteral("Vazgeç"), [guard, id, hooks](bool confirmed, const QString &text) {
                             if (!guard)
                                 return;
                             // Comes before the test of confirmed, so a cancelled dialog brings
                             // the fields back as well.
                             hooks->say(kBack);
                             if (!confirmed || !Scn::SERVICE)
                                 return;
                             // "~" and "|" part the comments of a task on the device.
                             const QString sent = Task_db::cleanName(text);
                             // The cleaned text goes to the service and to edited(), while the
                             // text as typed is kept for the retry, so cleaning takes nothing from
                             // what the user sees there.
                             TaskChange::send(
                                 guard,
                                 {{QStringLiteral("do"), QStringLiteral("update-task-comment")},
                                  {QStringLiteral("comment-id"), id},
                                  {QStringLiteral("comment"), sent}},
                                 [hooks, sent] { hooks->edited(sent); },
                                 // What was typed comes back in the dialog after the alert.
                                 [guard, id, hooks, text] {
                                     alertThen(guard, hooks->say, EDIT_FAILED, [guard, id, hooks, text] {
                                         if (guard)
                                             edit(guard, id, hooks, text);
                                     });
                                 });
                         });
}

// The row hears nothing until the request has ended: removed() runs on success, and a failure just
// shows the alert.
void remove(const QPointer<QObject> &guard, const QString &id, const std::shared_ptr<Hooks> &hooks)
{
    if (!Scn::SERVICE)
        return;
    TaskChange::send(
        guard, {{QStringLiteral("do"), QStringLiteral("delete-task-comment")}, {QStringLiteral("comment-id"), id}},
        [hooks] { hooks->removed(); }, [guard, hooks] { alert(guard, hooks->say, DELETE_FAILED); });
}

} // namespace

void open(QObject *guard, const QString &commentId, Hooks hooks)
{
    const QPointer<QObject> g(guard);
    // Moved in once, so that all later steps work on the same set of hooks.
    const auto shared = std::make_shared<Hooks>(std::move(hooks));
    shared->say(kAside);
    TaskSheet::show(
        QString(),
        {{QStringLiteral("Yorumu Düzenle")}, {QStringLiteral("Yorumu Sil")}, {QStringLiteral("Vazgeç"), ActionSheet::STYLE_CANCEL}},
        [g, commentId, shared](const QString &chosen) {
            if (!g)
                return;
            // The sheet reports an entry by its position, counted from 1, so this must follow the
            // order of the list above. Any other value, such as that of "Vazgeç", starts nothing.
            // shown() is asked only now, which presets the dialog with the text current at the
            // choice.
            if (chosen == QLatin1String("1"))
                edit(g, commentId, shared, shared->shown());
            else if (chosen == QLatin1String("2"))
                remove(g, commentId, shared);
        },
        [g, shared] {
            if (g)
                shared->say(kBack);
        });
}

void alert(QObject *guard, const std::function<void(const QString &)> &say, const QString &message)
{
    // The empty function tests false in alertThen(), so nothing follows the closing.
    alertThen(guard, say, message, {});
}

} // namespace OwnComment
