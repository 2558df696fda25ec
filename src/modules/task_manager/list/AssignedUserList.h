#pragma once
// Rows of the editors of an open task's lists: a person, copied person, group or project with a
// delete mark where the staff member may remove it, or the placeholder row ("id" -1) whose name
// is the list's empty text. The people rows show who assigned them (from assignments_dict).
// The list's data is the QList<NameEntry> shown; row i is its entry i. The copied-people, group
// and project rows (InfoUserList, GroupEditList, ProjectTaskEditList) build on it.

#include "component/ListRow.h"

#include <QString>

class AssignedUserList : public ListRow {
    Q_OBJECT
public:
    // Taps right of this, from the screen's right edge, ask to remove the row.
    static constexpr double DELETE_ZONE = 80;

    // Who may remove a row besides a task editor: its assigner unless the staff member is only
    // copied (people), its assigner always (copied people, groups), anyone (projects).
    enum class Removal { AssignerNotCopied, Assigner, Anyone };

    AssignedUserList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] QString id() const { return m_id; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] bool isPlaceholder() const { return m_id == QLatin1String("-1"); }
    [[nodiscard]] bool removable() const { return m_removable; }
    // The assigner's name on the chip; "" when none is known.
    [[nodiscard]] QString assignerName() const { return m_assignerName; }

protected:
    struct Look {
        QString type; // the assignment type; "" for projects, which show no assigner
        Removal removal;
        double height;
        QString icon;
        double nameSize;
        QString confirmTitle;
        QString confirmText; // after the name
        QString addMessage;
        QString deleteMessage;
    };
    AssignedUserList(int index, const QVariant &data, Look look);

    void onAddedToStage() override;
    // Hands the confirmed removal over to the editor.
    virtual void storeRemoval();

private:
    Look m_look;
    QString m_id;
    QString m_name;
    QString m_assignerName;
    bool m_removable = false;
    double m_tapX = 0;
};
