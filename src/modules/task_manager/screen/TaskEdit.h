#pragma once
// The edit form of the open task (the top of the details stack), over the details card: name,
// description and due date change here, each with one request, and the record takes the new
// value only on "r=s"; the four lists open their editors through the owner. The task is deleted
// from the top bar; the service refuses a task that still has sub-tasks. It talks to its
// owner, the details card, with data messages.

#include "component/DatePickerHold.h"
#include "component/ListLoader.h"
#include "modules/task_manager/screen/TaskForm.h"

#include <QPointer>

class TaskEdit : public TaskForm {
    Q_OBJECT
public:
    static inline const QString NAME_FAILED = QStringLiteral("Görev adı değiştirilemedi. Daha sonra tekrar deneyin.");
    static inline const QString DSC_FAILED = QStringLiteral("Görev açıklaması değiştirilemedi. Daha sonra tekrar deneyin.");
    static inline const QString DATE_FAILED = QStringLiteral("Görev tarihi değiştirilemedi. Daha sonra tekrar deneyin.");
    static inline const QString NAME_EMPTY = QStringLiteral("Görev adı boş olamaz.");
    static inline const QString DELETE_REFUSED = QStringLiteral("Tüm alt görevleri sildikten sonra görevi silebilirsin.");
    static inline const QString DELETE_FAILED =
        QStringLiteral("Görev silinirken bir hata oluştu. Daha sonra tekrar deneyin.");

    TaskEdit();

    // Rebuilds the body from the top record and shows the form; again after an editor closes.
    void initialize() override;
    void disposeTemporarily() override;
    // Tells the owner "taskEditHide".
    void backClick() override;

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e) override;
    void rebuild() override;
    void forget() override;
    // The text dialog of the name or the description, preset to text.
    void editText(bool name, const QString &text);
    void sendText(bool name, const QString &text);
    void openDate();
    void sendDate(const QString &date);
    void askDelete();
    void sendDelete();
    [[nodiscard]] QString taskId() const;

    DatePickerHold m_date;
};
