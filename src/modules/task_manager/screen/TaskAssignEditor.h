#pragma once
// What the editors of an open task's lists share (people, copied people, groups, projects): a
// white page over the details card with a back control, the rows of one list of the top record
// and a floating add control. Every addition and removal is sent at once; the record, and with
// it the card, changes only on "r=s". The editor closes with its message to the card. The
// editors of a project's lists are the same page on the project's record.

#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/screen/NameListScreen.h"

namespace platform {
class Node;
}

class TaskAssignEditor : public NameListScreen {
    Q_OBJECT
public:
    // Shows the rows of the record's list (the placeholder alone when it is empty, under the
    // picker for one who may add) and the add control for one who may add.
    void initialize() override;
    // Sends the closing message; the card hides the editor.
    void backClick() override;

    [[nodiscard]] bool addShown() const;
    [[nodiscard]] QString backName() const { return m_kind.backName; }
    [[nodiscard]] QString addName() const { return m_kind.addName; }

protected:
    enum class What { People, Copied, Groups, Projects, Targets };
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
        bool plus = true; // the floating add control
    };
    explicit TaskAssignEditor(Kind kind);

    void onAddedToStage() override;

    [[nodiscard]] const Kind &kind() const { return m_kind; }
    // Holds till the next sign-out: an answer sent before it is dropped.
    [[nodiscard]] LatestLoad::Guard session() const { return m_session.session(); }
    // Row messages other than the removals.
    void onRow(const QString &message) override;
    [[nodiscard]] virtual bool mayAdd() const;
    // Opens the picker; an empty title keeps the picker's own.
    void openPicker(const QString &title, std::function<void()> cancel);
    virtual void picked(const QString &id, const QString &name);
    virtual void remove(const NameEntry &entry);
    void showRows();
    [[nodiscard]] virtual QString listText() const;
    virtual void storeList(const QString &list);
    void forget() override;

private:
    void onTouch(platform::TouchEvent &e) override;
    void request(const QList<std::pair<QString, QString>> &values, std::function<void()> done, const QString &failText);

    Kind m_kind;
    // The pick last sent, read when its answer comes.
    NameEntry m_sent;
    QPointer<platform::Node> m_plus;
    QPointer<platform::Node> m_addArea;
    LatestLoad m_session;
};
