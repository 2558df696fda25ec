#pragma once
// The new leave request: departure and return dates (today when it opens), annual or excuse
// leave, the half-day mark (only with equal dates) and the reason; leaves-request sends them
// and the service's own words are shown, after which the screen closes the form.

#include "screens/listClip/VacationFormClip.h"

#include <optional>

class VacationNewClip : public VacationFormClip {
    Q_OBJECT
public:
    explicit VacationNewClip(int index);

    void thisClick() override;
    void yilClick();
    void mazaretClick();
    void yarimClick();
    void kaydetClick();

    [[nodiscard]] bool mazaret() const { return m_mazaret; }
    [[nodiscard]] bool halfDay() const { return m_halfDay; }


protected:
    void drawGame() override;
    void dateChanged() override;

private:
    void phpSuccess(const QString &answer);
    void mark(const QString &name, bool on, double x, double y);

    bool m_mazaret = false;
    bool m_halfDay = false;
};
