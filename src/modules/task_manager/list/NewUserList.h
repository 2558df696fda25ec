#pragma once
// A person row of the member lists of groups and projects: a person with a delete mark at the
// right (never on the signed-in staff member's own row), or the add row ("id" -1) showing its
// text. A confirmed removal is handed over in Task_db::delete_data with "infoDeleteUser"; the
// add row says "infoNewUser". The list's data is the QList<NameEntry> shown; row i is entry i.

#include "component/ListRow.h"

#include <QString>

class NewUserList : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 90; // design pixels
    // Taps right of this, from the screen's right edge, ask to remove the person.
    static constexpr double DELETE_ZONE = 80;

    NewUserList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] QString id() const { return m_id; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] bool isAddRow() const { return m_id == QLatin1String("-1"); }
    // The signed-in staff member's own row, which cannot be removed.
    [[nodiscard]] bool isOwn() const;

protected:
    void onAddedToStage() override;

private:
    QString m_id;
    QString m_name;
    double m_tapX = 0;
};
