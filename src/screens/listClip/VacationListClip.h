#pragma once
// A row of the leave balances: the year, the annual leave and the excuse leave of one record
// of User_db::izin_ar, in the columns of the screen's header row. Takes no taps.

#include "component/ListRow.h"

class VacationListClip : public ListRow {
    Q_OBJECT
public:
    explicit VacationListClip(int index);

    // The columns' share of the width: year, annual leave, excuse leave.
    static constexpr double COLUMNS[] = {0.30, 0.35, 0.35};
    static constexpr double ROW_HEIGHT = 90;

protected:
    void onAddedToStage() override;
};
