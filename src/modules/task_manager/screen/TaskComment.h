#pragma once
// All comments of the open task ("Yorumlar"), oldest at the top, over the details screen: adds
// comments through the message line; the rows edit and delete the staff member's own. Leaving
// tells the details whether anything changed, so that they reload.

#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"

#include <QPointer>
#include <QStringList>

class ListLoader;
class MessageInputClip;
class NavigationBar;
namespace platform {
class TouchEvent;
}

class TaskComment : public Screen {
    Q_OBJECT
public:
    static inline const QString LIST_FAILED = QStringLiteral("Liste çekilemedi. Lütfen tekrar deneyiniz.");
    static inline const QString SEND_FAILED =
        QStringLiteral("Mesaj gönderirken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

    TaskComment();

    void initialize() override;
    void disposeTemporarily() override;
    // "taskTotalMessageHideRefresh" to the details after a change, else "taskTotalMessageHide".
    void backClick() override;

    [[nodiscard]] const QStringList &comments() const { return comment_ar; }
    [[nodiscard]] bool changed() const { return sendMessageSuccess; }
    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] MessageInputClip *messageLine() const { return m_line; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void onChild(const QString &message);
    void load();
    void showList();
    void addComment(const QString &text);
    void post(const QString &message);
    void forget();

    QStringList comment_ar;
    QString send_msg_data;
    bool sendMessageSuccess = false;
    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    QPointer<MessageInputClip> m_line;
    // The list's loads; a comment sent counts until a sign-out.
    LatestLoad m_load;
};
