#pragma once
// The body of the new-task form, one row drawn from new_task: the name, the people, the due
// date, the description, the groups and the copied people, each a band with its own hit area
// over its texts and chips. The form hears the taps; the row only draws.

#include "component/ListRow.h"

#include <QHash>
#include <QList>
#include <QRectF>

class TaskNewList : public ListRow {
    Q_OBJECT
public:
    // Group names longer than this are cut, with "..." after them.
    static constexpr int GROUP_NAME_MAX = 50;

    struct Chip {
        QString text;
        QRectF rect; // in the row
    };

    explicit TaskNewList(int index);

    // The chips drawn in a band, add chip last: "assigned", "group" or "cc".
    [[nodiscard]] QList<Chip> chips(const QString &band) const { return m_chips.value(band); }

protected:
    void onAddedToStage() override;
    // Chips of a name list and the add chip (none for an empty addText), flowing from the left
    // column; returns the bottom.
    double chipFlow(const QString &band, const QString &list, double y, bool groups, const QString &addText);
    void clearChips() { m_chips.clear(); }

private:
    QHash<QString, QList<Chip>> m_chips;
};
