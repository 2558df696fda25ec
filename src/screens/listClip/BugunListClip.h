#pragma once
// A row of the visit list panel: the member's picture placeholder, name and visit time, with
// an arrow as a cue. A tap anywhere selects the row's record and reports the empty text.

#include "component/ListRow.h"

class BugunListClip : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 140; // design pixels
    static constexpr double TAIL = 60;    // free space under the last row, design pixels

    explicit BugunListClip(int index);

protected:
    void onAddedToStage() override;

private:
};
