#pragma once
// A white page over a form or a task's card: a bar with a back control and one list of names
// whose rows talk to onRow. It closes by telling its owner; a sign-out empties it.

#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "component/Screen.h"
#include "modules/task_manager/data/Task_db.h"

#include <QPointer>

class NavigationBar;
namespace platform {
class TouchEvent;
}

class NameListScreen : public Screen {
    Q_OBJECT
public:
    // The rows shown: the pairs of the list text, or the one add row (id "-1") with its text.
    [[nodiscard]] const QList<NameEntry> &rows() const { return m_rows; }
    [[nodiscard]] ListLoader *list() const { return m_list; }

protected:
    explicit NameListScreen(const QString &name);

    // The ground, the list named listName and the bar, first of the page.
    void addPage(const QString &listName, const RowFactory &rows, const QString &title, const QString &backName);
    // Rows from a name list text; the add row with emptyText when it holds none.
    void showNames(const QString &list, const QString &emptyText);
    // The message to the owner, which hides the page.
    void tell(const QString &message);
    virtual void onTouch(platform::TouchEvent &e) = 0;
    virtual void onRow(const QString &message) = 0;
    // The rows drop the names they show; the page hides.
    virtual void forget();

private:
    QPointer<NavigationBar> m_bar;
    QList<NameEntry> m_rows;
    QPointer<ListLoader> m_list;
};
