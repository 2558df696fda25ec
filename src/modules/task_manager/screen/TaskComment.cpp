/*
 * Keeps the comments of one task as "~"-joined strings in comment_ar and redraws the whole list
 * from them. Opening loads the list for Task_db::detailsTaskId(); text from the message line goes
 * out through addComment(), which appends the new entry itself once the answer confirms it.
 * Messages from the rows reach onChild(). A confirmed change sets sendMessageSuccess, and
 * backClick() turns that flag into the message for the owner, which has to close the screen
 * itself.
 */
#include "TaskComment.h"

#include "MessageInputClip.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/TaskCommentList.h"
#include "platform/Event.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"

TaskComment::TaskComment() : Screen(QStringLiteral("TaskComment"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<TaskComment> self(this);
    User_db::registerForget(
        [self] {
            if (self)
                self->forget();
        },
        User_db::Forgetter::Screen);
}

void TaskComment::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(top, bottom, rowClass<TaskCommentList>(), 0);
    m_list->setName(QStringLiteral("comment_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onChild(static_cast<platform::DataEvent &>(e).data);
    });
    m_bar = new NavigationBar(top, QStringLiteral("Yorumlar"), QStringLiteral("icon_back_32"),
                              QStringLiteral("taskCommentBack_btn"));
    addChild(m_bar);
    m_line = new MessageInputClip(App::height - bottom, QStringLiteral("Yorum Ekle"));
    addChild(m_line);
    m_line->disposeTemporarily();
    // Other messages of the line are ignored; only those starting with "send~" carry a comment.
    m_line->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        const QString message = static_cast<platform::DataEvent &>(e).data;
        if (message.startsWith(QLatin1String("send~")))
            addComment(TaskDetail::sentText(message));
    });
}

// The flag is cleared before anything loads, since a failed load goes straight to backClick(),
// which reads it. Old comments are dropped and the list put away, so another task's entries do not
// show while the answer is on its way.
void TaskComment::initialize()
{
    sendMessageSuccess = false;
    comment_ar.clear();
    if (m_list)
        m_list->disposeTemporarily();
    Screen::initialize();
    if (m_line)
        m_line->initialize();
    load();
}

void TaskComment::disposeTemporarily()
{
    if (m_line)
        m_line->disposeTemporarily();
    Screen::disposeTemporarily();
}

void TaskComment::backClick()
{
    post(sendMessageSuccess ? QStringLiteral("taskTotalMessageHideRefresh") : QStringLiteral("taskTotalMessageHide"));
}

void TaskComment::post(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void TaskComment::onTouch(platform::TouchEvent &e)
{
    if (e.targetName() == QLatin1String("taskCommentBack_btn"))
        backClick();
}

void TaskComment::onChild(const QString &message)
{
    if (message == QLatin1String("FieldsAside")) {
        if (m_line && m_line->field())
            m_line->field()->setVisible(false);
    } else if (message == QLatin1String("FieldsBack")) {
        // The field stays hidden while an alert is open, because it would lie above it.
        if (m_line && m_line->isVisible() && m_line->field() && !(Alert::clip && Alert::clip->isOpen()))
            m_line->field()->setVisible(true);
    } else if (message == QLatin1String("CommentListUpdate")) {
        sendMessageSuccess = true;
        load();
    } else if (message.startsWith(QLatin1String("CommentListRefresh"))) {
        sendMessageSuccess = true;
        // The edited entry keeps its new text for the next rebuild.
        const QString id = message.section(QLatin1Char('~'), 1, 1);
        // Takes everything from the third piece on, so a "~" typed in the comment survives here:
        // "CommentListRefresh~12~a~b" gives id 12 and text "a~b".
        const QString text = message.section(QLatin1Char('~'), 2);
        for (QString &entry : comment_ar) {
            QStringList f = entry.split(QLatin1Char('~'));
            // The number of fields is checked before any is indexed; an entry that is too short is
            // passed over.
            if (f.size() >= TaskDetail::COMMENT_FIELDS && f[0] == id) {
                f[2] = text;
                entry = f.join(QLatin1Char('~'));
            }
        }
    }
}

void TaskComment::load()
{
    // Shared by the lost request and the answer "r=x": the alert is shown and the screen left,
    // with any change already made still reported by backClick().
    const auto failed = [this] {
        Alert::show(QStringLiteral("Uyarı"), LIST_FAILED, QStringLiteral("Kapat"));
        backClick();
    };
    m_load.send(
        {{QStringLiteral("do"), QStringLiteral("all-show-task-comment")},
         {QStringLiteral("task-id"), Task_db::detailsTaskId()}},
        [this, failed](const QString &answer) {
            if (answer == QLatin1String("r=x")) {
                failed();
                return;
            }
            comment_ar = TaskDetail::comments(answer);
            showList();
        },
        failed);
}

void TaskComment::showList()
{
    if (!m_list)
        return;
    // Without comments the list is put away rather than started with zero rows.
    if (comment_ar.isEmpty()) {
        m_list->disposeTemporarily();
        return;
    }
    m_list->initialize(int(comment_ar.size()), QVariant::fromValue(comment_ar));
    // The newest comment is at the bottom, so the view goes there after a rebuild.
    m_list->scrollListEndPosition();
}

void TaskComment::addComment(const QString &text)
{
    if (!Scn::SERVICE)
        return;
    send_msg_data = text;
    // The alert's callback can outlive the screen, so it holds a guarded pointer and checks each
    // part again.
    QPointer<TaskComment> self(this);
    const auto failed = [self, text] {
        if (self && self->m_line && self->m_line->field())
            self->m_line->field()->setVisible(false);
        Alert::show(QStringLiteral("Uyarı"), SEND_FAILED, QStringLiteral("Tamam"), [self] {
            // By the time the alert closes the screen may have been left; a line put away keeps
            // its field hidden.
            if (self && self->m_line && self->m_line->isVisible() && self->m_line->field())
                self->m_line->field()->setVisible(true);
        });
        // The line has emptied itself: give the text back unless something new was typed.
        if (self && self->m_line && self->m_line->field() && self->m_line->field()->text().isEmpty())
            self->m_line->field()->setText(text);
    };
    m_load.sendInSession(
        {{QStringLiteral("do"), QStringLiteral("add-task-comment")},
         {QStringLiteral("task-id"), Task_db::detailsTaskId()},
         {QStringLiteral("sender-id"), User_db::SICIL_NO},
         {QStringLiteral("comment"), text}},
        [this, text, failed](const QString &answer) {
            const auto got = TaskDetail::added(answer);
            if (!got) {
                failed();
                return;
            }
            sendMessageSuccess = true;
            // The entry is built from the id and date in the answer and the text sent, which saves
            // a reload.
            comment_ar.append(TaskDetail::commentEntry(got->id, User_db::SICIL_NO, text, got->date));
            showList();
        },
        failed);
}

void TaskComment::forget()
{
    comment_ar.clear();
    send_msg_data.clear();
    sendMessageSuccess = false;
    if (m_list && m_list->isVisible()) {
        // The list is rebuilt with empty data before it is put away, so that its rows hold no
        // comments of the user who left.
        m_list->initialize(1, QVariant::fromValue(QStringList{}));
        m_list->disposeTemporarily();
    }
    if (isVisible())
        disposeTemporarily();
}
