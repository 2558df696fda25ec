#pragma once
// The people of a new task, on a screen over the new-task form: a row per person of
// new_task.taskAssigned, removed after a confirmation, added through the person picker (never
// the staff member themself, never twice). An empty list opens the picker at once; leaving that
// picker leaves the list too. The copied-people and group lists are the same screen on other
// texts, and so are the people, group and target lists of a new project. They change only their
// record; the form sends nothing either.

#include "modules/task_manager/screen/NameListScreen.h"

#include <functional>

class TaskNewAssignedUser : public NameListScreen {
    Q_OBJECT
public:
    TaskNewAssignedUser();

    // Shows the list text's rows, or opens the picker when it is empty.
    void initialize() override;
    // Sends the closing message; the form hides the list.
    void backClick() override;

protected:
    // Which picker adds: people never add the staff member themself.
    enum class Pick { People, Groups, Targets };
    struct Kind {
        QString name;
        QString title;
        QString backName;
        QString addName;
        QString entryTitle;
        QString emptyAfterPick;
        QString emptyAfterRemoval;
        QString closeMessage;
        std::function<QString &()> field;
        Pick pick;
        RowFactory rowClass;
        bool plus = true; // the floating add control
    };
    explicit TaskNewAssignedUser(Kind kind);

    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e) override;
    void onRow(const QString &message) override;
    // Opens the picker; an empty title keeps the picker's own.
    void openPicker(const QString &title, std::function<void()> cancel);
    void add(const QString &id, const QString &name);
    void remove(const QString &id);
    // Rows from the stored text; the add row with emptyText when it holds none.
    void showRows(const QString &emptyText);
    [[nodiscard]] QString &text() const { return m_kind.field(); }

    Kind m_kind;
};
