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

    // Whether a get-leaves-reqs answer holds a request of that departure, return and kind;
    // nothing when the answer is a refusal.
    [[nodiscard]] static std::optional<bool> hasRequest(const QString &requests, const QString &start, const QString &end,
                                                        const QString &leaveType);

protected:
    void drawGame() override;
    void dateChanged() override;

private:
    void phpSuccess(const QString &answer);
    void mark(const QString &name, bool on, double x, double y);

    bool m_mazaret = false;
    bool m_halfDay = false;
};
