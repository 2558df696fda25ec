#pragma once
// One task inside the task module: loads it with details-task onto the details stack and shows
// it on its card between a top bar (close, redirect, status, full/compact, edit, sub-task) and
// the comment bar. Opening a sub-task stacks it over its parent; closing walks back through the
// parents, reloading each, and reports to the shell whether anything changed on the way. It
// owns the forms and editors that open over the card and talks to the shell with data messages.

#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/data/Task_db.h"

#include <QPointer>
#include <optional>

class AssignedUser;
class GroupEdit;
class InfoUser;
class ListLoader;
class MessageInputClip;
class ProjectTaskEdit;
class SubTaskEdit;
class TaskComment;
class TaskDetailsList;
class TaskEdit;
class TaskNew;
namespace platform {
class Node;
class Symbol;
class TouchEvent;
}

class TaskDetails : public Screen {
    Q_OBJECT
public:
    static inline const QString LOAD_FAILED = QStringLiteral("Görev detayları listesi çekilemedi. Daha sonra tekrar deneyin");
    static inline const QString STATUS_FAILED = QStringLiteral("Görevin durumu değiştirelemedi. Daha sonra tekrar dene");
    static inline const QString REDIRECT_FAILED =
        QStringLiteral("Görev yönlendirilirken bir hata oluştu. Daha sonra tekrar deneyin");
    static inline const QString COMMENT_FAILED =
        QStringLiteral("Mesaj gönderirken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString SUBTASK_FAILED =
        QStringLiteral("Görev oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString INFO_ONLY_SUBTASK =
        QStringLiteral("Alt görev oluşturma yetkiniz yok. Görev üzerinde sadece yorum yapabilirsiniz.");
    static inline const QString INFO_ONLY_STATUS =
        QStringLiteral("Görevin durumunu değiştirme yetkiniz yok. Görev üzerinde sadece yorum yapabilirsiniz.");
    static inline const QString EDIT_REFUSED = QStringLiteral("Görevi düzenleme yetkiniz yok.");
    static inline const QString REDIRECT_REFUSED = QStringLiteral("Sadece göreve atanmış kişiler yönlendirme yapabilir.");

    TaskDetails();
    ~TaskDetails() override;

    // Loads task_id of Task_db and shows the screen; the card and the bar come with the answer.
    void initialize() override;
    void disposeTemporarily() override;
    // The back step: back to the parent task (reloaded), or closed from the task first opened.
    void backClick() override;
    // A data message to the shell.
    void send(const QString &message);

    [[nodiscard]] TaskDetailsList *card() const;
    [[nodiscard]] ListLoader *cardList() const;
    [[nodiscard]] MessageInputClip *commentBar() const;
    [[nodiscard]] TaskComment *comments() const;
    [[nodiscard]] TaskNew *newTaskForm() const;
    [[nodiscard]] TaskEdit *editForm() const;
    [[nodiscard]] AssignedUser *assignedEditor() const;
    [[nodiscard]] InfoUser *infoEditor() const;
    [[nodiscard]] ProjectTaskEdit *projectEditor() const;
    [[nodiscard]] GroupEdit *groupEditor() const;
    [[nodiscard]] SubTaskEdit *subTaskEditor() const;
    [[nodiscard]] bool changed() const { return refresh_list; }
    [[nodiscard]] bool redirectShown() const;
    // The status picture shown (1 open, 2 done, 3 in progress), 0 for none.
    [[nodiscard]] int statusFrame() const;
    // The full/compact icon's symbol name.
    [[nodiscard]] QString previewIcon() const;

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void onChild(const QString &message);
    void load();
    // Loads the task on screen again.
    void loadShown();
    void loaded(const QString &answer, const QString &taskId);
    void loadFailed();
    void taskShowDetails();
    void showCardAgain();
    void hideCard();
    void showBar();
    void updateStatusIcon(const QString &status);
    void updatePreviewIcon();
    // The shown record while it is the top of the stack; null while no record of the task on
    // screen is there (a load failed), when the controls do nothing.
    [[nodiscard]] const TaskDetailRecord *shown() const;

    void statusSheet();
    void changeStatus(const QString &code);
    void redirectOpen();
    void redirectPicked(const QString &id, const QString &name);
    void redirectSend();
    void subTaskOpen();
    void subTaskCreate();
    void previewToggle();
    void editOpen();
    void openEditor(Screen *editor);
    void editorClosed(Screen *editor);
    void projectEditShow();
    void groupEditShow();
    void commentSend(const QString &text);
    void alert(const QString &title, const QString &message, const QString &button = QStringLiteral("Kapat"));
    // Hides the comment bar's field under an alert; the returned call brings it back.
    std::function<void()> fieldAside();
    void forget();

    bool refresh_list = false;
    std::optional<TaskDetailRecord> m_shown;
    QString m_commentText;
    NameEntry m_redirect;

    QPointer<platform::Node> m_topBar;
    QPointer<platform::Symbol> m_status;
    QPointer<platform::Symbol> m_preview;
    QPointer<platform::Node> m_redirectIcon;
    QPointer<ListLoader> m_list;
    QPointer<MessageInputClip> m_bar;
    QPointer<TaskEdit> m_edit;
    QPointer<InfoUser> m_info;
    QPointer<AssignedUser> m_assigned;
    QPointer<TaskComment> m_comments;
    QPointer<ProjectTaskEdit> m_project;
    QPointer<GroupEdit> m_group;
    QPointer<SubTaskEdit> m_subTaskEdit;
    QPointer<TaskNew> m_taskNew;
    // The card's loads; a change or a comment sent counts until a sign-out.
    LatestLoad m_load;
};
