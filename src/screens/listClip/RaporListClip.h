#pragma once
// The one row object of the reports list, which draws every report row: the period's title,
// done "/" due with the ring of the share done (the overdue count without one) and the arrow
// of the rows that open a list. A tap notes the row it fell on and reports "click".

#include "component/ListRow.h"

class RaporListClip : public ListRow {
    Q_OBJECT
public:
    explicit RaporListClip(int index);

    void thisClick() override;

    // The height of each of n rows on the screen: the rows share the space under the bar,
    // unless that makes them lower than 80 pixels, when each is 120 design pixels and the list scrolls.
    [[nodiscard]] static double rowHeight(int rows);

protected:
    void onAddedToStage() override;

private:
    QString m_noted;
};
