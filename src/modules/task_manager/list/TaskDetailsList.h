#pragma once
// The card of the task details screen: one tall row drawing the open task's record, full or
// compact, with its chips, description, sub-tasks and comments. Taps become messages for the
// screen; the due date and the own comments' edit and delete it changes itself.

#include "component/ListRow.h"
#include "modules/task_manager/data/Task_db.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>

Q_DECLARE_METATYPE(TaskDetailRecord)

namespace platform {
class Label;
class Symbol;
}

class TaskDetailsList : public ListRow {
    Q_OBJECT
public:
    static inline const QString DATE_REFUSED = QStringLiteral("Görev tarihini düzenleme yetkiniz yok.");
    static inline const QString DATE_FAILED = QStringLiteral("Görev tarihi değiştirilemedi. Daha sonra tekrar deneyin.");
    // Names longer than this are cut and end in "...".
    static constexpr int CHIP_CHARS = 50;

    TaskDetailsList(int index, const QVariant &data);
    ~TaskDetailsList() override;

    void thisClick() override;
    void disposeTemporarily() { setVisible(false); }

    [[nodiscard]] const TaskDetailRecord &record() const { return m_record; }
    // The chip texts of a section ("taskAssigned", "taskProject", "taskGroup", "taskInfo").
    [[nodiscard]] QStringList chipTexts(const QString &field) const { return m_chips.value(field); }
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] quint32 dateColor() const;
    // The shown text of a comment by its id ("" when not on the card).
    [[nodiscard]] QString commentText(const QString &id) const;
    [[nodiscard]] bool datePickerWaiting() const { return m_pickerOpen; }

    // The chip text of a name: its first 50 characters and "..." when longer.
    [[nodiscard]] static QString chipName(const QString &name);

protected:
    void onAddedToStage() override;

private:
    double drawHead(double y);
    double drawChips(double y, const QString &field, const QString &icon, const QString &title, quint32 fill,
                     quint32 line, quint32 text, const QString &word, const QString &empty, const QString &hit);
    double drawDescription(double y);
    double drawSubTasks(double y);
    double drawComments(double y);
    void separator(double y);

    void alert(const QString &message);
    void openCommentSheet();
    void changeDate();
    void pickerClosed();
    void dateChosen(const QDate &date);

    TaskDetailRecord m_record;
    bool m_full = true;
    QString m_tapped;
    QString comment_id;
    QString m_dateSent;
    bool m_pickerOpen = false;
    QMetaObject::Connection m_chosen;
    QMetaObject::Connection m_closed;
    QHash<QString, QStringList> m_chips;
    QHash<QString, QString> m_subTaskNames;
    QHash<QString, QPointer<platform::Label>> m_commentLabels;
    QPointer<platform::Label> m_date;
    QPointer<platform::Symbol> m_calendar;
};
