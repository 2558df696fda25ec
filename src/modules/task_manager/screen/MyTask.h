#pragma once
// The task lists: the own tasks, those assigned to the staff member and those copied to them,
// narrowed by a status filter on the device and sorted by status and due date. A row opens
// the task's details; the own list creates tasks with its own new-task form. It talks to the
// shell with data messages only.

#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/screen/NewTaskHost.h"

#include <QPointer>

namespace platform {
class Label;
class Node;
class Symbol;
class TouchEvent;
}
#include "component/ListLoader.h"
class NavigationBar;
#include "modules/task_manager/screen/TaskNew.h"

class MyTask : public NewTaskHost {
    Q_OBJECT
public:
    static inline const QString LIST_FAILED = QStringLiteral("Görev listesi çekilemedi. Lütfen daha sonra tekrar deneyin.");
    static inline const QStringList FILTER_LABELS{
        QStringLiteral("Termini Geçmiş Görevler"), QStringLiteral("Açıktaki Görevler"),
        QStringLiteral("İşlemdeki Görevler"), QStringLiteral("Tamamlanan Görevler"), QStringLiteral("Tüm Görevler")};

    MyTask();

    // listType "0" own, "1" assigned to me, "2" copied; "-1" keeps type and filter. A type
    // without a filter ("-1") starts at "4". Always loads the list and shows the screen.
    void initialize(const QString &listType, const QString &filter = QStringLiteral("-1"));
    void initialize() override { initialize(QStringLiteral("-1")); }
    void disposeTemporarily() override;
    // A status changed in the details: the same list again.
    void taskStatusUpdate() { load(); }

    [[nodiscard]] QString listType() const { return taskListType; }
    [[nodiscard]] QString filter() const { return filter_status; }
    [[nodiscard]] const QList<TaskRowRecord> &rows() const { return list_ar; }
    // The centred text when no row is shown; "" while rows are shown.
    [[nodiscard]] QString emptyTextShown() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] ListLoader *list() const { return m_list; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void load() override;
    void loaded(const QString &answer, const QString &type);
    void failed();
    void applyFilter();
    void showEmpty(const QString &text);
    void openForm() override;
    void openFilter();
    void applyType();
    void forget();

    QString taskListType = QStringLiteral("0");
    QString filter_status = QStringLiteral("4");
    QString list_full_data;
    // The list type list_full_data was answered for; empty before any answer.
    QString m_dataType;
    QList<TaskRowRecord> list_ar;

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    QPointer<platform::Label> m_empty;
    LatestLoad m_load;
};
