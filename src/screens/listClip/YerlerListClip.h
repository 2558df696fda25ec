#pragma once
// A row of the places of the day: a tick for a visit that took place (else a person), the
// member's name, "Görüşme yapıldı." or the firm and district, and the visit's time. A tap
// reports the member's registration number.

#include "component/ListRow.h"

class YerlerListClip : public ListRow {
    Q_OBJECT
public:
    explicit YerlerListClip(int index);

protected:
    void onAddedToStage() override;

private:
};
