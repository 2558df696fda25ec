#pragma once
// The revision of a leave request: new departure and return dates (no day before today can be
// chosen) and the reason, sent with revision-request for the request tapped last; only "ok"
// is an acceptance, after which the screen closes the form.

#include "screens/listClip/VacationFormClip.h"

class VacationRevizyonClip : public VacationFormClip {
    Q_OBJECT
public:
    explicit VacationRevizyonClip(int index);

    void thisClick() override;
    void kaydetClick();


protected:
    void drawGame() override;
    [[nodiscard]] QDate minDate() const override;

private:
    void phpSuccess(const QString &answer);
};
