#pragma once
// What the editors of an open task's lists share (people, copied people, groups, projects): a
// white page over the details card with a back control, the rows of one list of the top record
// and a floating add control. Every addition and removal is sent at once; the record, and with
// it the card, changes only on "r=s". The editor closes with its message to the card.

#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "component/Screen.h"
#include "modules/task_manager/data/Task_db.h"

#include <QPointer>

class ListLoader;
class NavigationBar;
namespace platform {
class Node;
class TouchEvent;
}

class TaskAssignEditor : public Screen {
    Q_OBJECT
public:
    // Shows the rows of the record's list (the placeholder alone when it is empty, under the
    // picker for one who may add) and the add control for one who may add.
    void initialize() override;
    // Sends the closing message; the card hides the editor.
    void backClick() override;

    [[nodiscard]] const QList<NameEntry> &rows() const { return m_rows; }
    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] bool addShown() const;
    [[nodiscard]] QString backName() const { return m_kind.backName; }
    [[nodiscard]] QString addName() const { return m_kind.addName; }

protected:
    enum class What { People, Copied, Groups, Projects };
    struct Kind {
        What what;
        QString name;
        QString title;
        QString backName;
        QString addName;
        QString closeMessage;
        QString field;      // of the record
        QString type;       // the assignment type; "" for projects
        QString entryTitle; // of the picker an empty list opens
        QString emptyText;
        QString addFailed;
        QString removeFailed;
        RowFactory rowClass;
    };
    explicit TaskAssignEditor(Kind kind);

    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void onRow(const QString &message);
    [[nodiscard]] bool mayAdd() const;
    // Opens the picker; an empty title keeps the picker's own.
    void openPicker(const QString &title, std::function<void()> cancel);
    void picked(const QString &id, const QString &name);
    void remove(const NameEntry &entry);
    void request(const QList<std::pair<QString, QString>> &values, std::function<void()> done, const QString &failText);
    void showRows();
    [[nodiscard]] QString listText() const;
    void storeList(const QString &list);
    void forget();

    Kind m_kind;
    QList<NameEntry> m_rows;
    // The pick last sent, read when its answer comes.
    NameEntry m_sent;
    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    QPointer<platform::Node> m_plus;
    QPointer<platform::Node> m_addArea;
    int m_session = 0;
};
