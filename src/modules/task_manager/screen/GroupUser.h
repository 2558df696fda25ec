#pragma once
// The member list of the new-group form and of the group editor, over its owner: the add row,
// then one row per member of Task_db::project_user_data, which is the list itself. For a new
// group a pick or a removal changes only the store; for an existing group ("edit") each is sent
// at once and the store changes only when the service agrees. An empty list opens the person
// picker at once, and leaving that picker leaves the list too. Closing says "projectUserBack".

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/data/Task_db.h"

#include <QPointer>

class NavigationBar;
namespace platform {
class TouchEvent;
}

class GroupUser : public Screen {
    Q_OBJECT
public:
    static inline const QString EDIT = QStringLiteral("edit");

    // mode "" for a new group, EDIT for an existing one.
    explicit GroupUser(const QString &mode);

    // Writes the member text into the store and opens on it.
    void initialize(const QString &title, const QString &members);
    // Tells the owner "projectUserBack" and hides.
    void backClick() override;

    [[nodiscard]] QString mode() const { return m_mode; }
    [[nodiscard]] const QList<NameEntry> &rows() const { return m_rows; }
    [[nodiscard]] ListLoader *list() const;
    [[nodiscard]] QString title() const;

protected:
    void onAddedToStage() override;

private:
    using Screen::initialize;
    void onTouch(platform::TouchEvent &e);
    void onRow(const QString &message);
    void openPicker(std::function<void()> cancel);
    void add(const QString &id, const QString &name);
    void remove(const QString &id);
    void showRows();
    void send(const QString &action, const QString &members, std::function<void()> done, const QString &failText);
    void forget();

    QString m_mode;
    QList<NameEntry> m_rows;
    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
    // An answer of the earlier session changes nothing.
    LatestLoad m_session;
};
