#pragma once
// The quick sub-task editor of the open task ("Alt Görevler"): lists its sub-tasks, creates
// one from a typed name (new-task), and per row changes its due date or marks it done or open
// again. The record takes a change only on the service's success. Nothing in the module opens
// it today; the card holds it for "subTaskEditListShow".

#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/list/SubTaskList.h"

#include <QMetaObject>
#include <QPointer>

class ListLoader;
class NavigationBar;
namespace platform {
class DateTimePicker;
class Node;
class TouchEvent;
}

class SubTaskEdit : public Screen {
    Q_OBJECT
public:
    static inline const QString CREATE_FAILED = QStringLiteral("Görev oluşturulurken hata oluştu. Daha sonra tekrar deneyin.");
    static inline const QString STATUS_FAILED = QStringLiteral("Görevin durumu değiştirelemedi. Daha sonra tekrar dene");
    static inline const QString DATE_FAILED = QStringLiteral("Görev tarihi değiştirilemedi. Daha sonra tekrar deneyin.");

    SubTaskEdit();
    ~SubTaskEdit() override;

    // Rows from the top record's sub-tasks; with none, the placeholder under the name dialog.
    void initialize() override;
    void disposeTemporarily() override;
    // Tells the card "subTaskEditListHide".
    void backClick() override;

    [[nodiscard]] const QList<SubTaskRow> &rows() const { return m_rows; }
    [[nodiscard]] ListLoader *list() const { return m_list; }
    // What a tap on row i opens: its settings sheet.
    void rowSettings(int index);

    // The sub-task list text ("id~name~date~status|...") with one entry's field set.
    [[nodiscard]] static QString setEntryField(const QString &list, const QString &id, int field, const QString &value);

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void onRow(const QString &message);
    void showRows();
    void rowsFromRecord();
    void askName(const QString &text);
    void create(const QString &name);
    void openDate(int index);
    void releaseDate();
    void sendDate(const QString &id, const QString &date);
    void toggleStatus(int index);
    void storeField(const QString &id, int field, const QString &value);

    QList<SubTaskRow> m_rows;
    QString send_data;
    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    QPointer<platform::DateTimePicker> m_picker;
    QMetaObject::Connection m_chosen;
    QMetaObject::Connection m_closed;
    LatestLoad m_session;
};
