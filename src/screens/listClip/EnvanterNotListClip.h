#pragma once
// One hand-over of the open item card's history: who to whom, the date and the note.

#include "component/ListRow.h"

class EnvanterNotListClip : public ListRow {
    Q_OBJECT
public:
    explicit EnvanterNotListClip(int index);

protected:
    void onAddedToStage() override;
};
