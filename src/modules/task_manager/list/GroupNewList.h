#pragma once
// The body of the new-group form and of the group editor, one row drawn from the store: the
// group's name (or its placeholder) and the members as chips with the add chip last, each block
// with its hit area ("editName_btn", "editAssigned_btn"). The forms hear the taps.

#include "component/ListRow.h"

#include <QList>
#include <QRectF>

class GroupNewList : public ListRow {
    Q_OBJECT
public:
    struct Chip {
        QString text;
        QRectF rect; // in the row
    };

    explicit GroupNewList(int index);

    // The chips drawn, the add chip last.
    [[nodiscard]] const QList<Chip> &chips() const { return m_chips; }

protected:
    void onAddedToStage() override;

private:
    QList<Chip> m_chips;
};
