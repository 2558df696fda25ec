#pragma once
// A row of the visit calendar's side list (landscape): the visit's time, the member's name and
// "Görüşme yapıldı." or the firm and district, with a tick for a visit that took place. A tap
// reports the member's registration number.

#include "component/ListRow.h"

class TakvimYerlerListClip : public ListRow {
    Q_OBJECT
public:
    explicit TakvimYerlerListClip(int index);

protected:
    void onAddedToStage() override;

private:
};
