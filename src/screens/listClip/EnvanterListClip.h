#pragma once
// The item rows of the inventory screen: one object draws every record of envanter_ar, each
// row a hit area that reports its index to the screen.

#include "component/ListRow.h"

class EnvanterListClip : public ListRow {
    Q_OBJECT
public:
    explicit EnvanterListClip(int index);

    static constexpr double ROW_HEIGHT = 100;  // design pixels

protected:
    void onAddedToStage() override;

private:
};
