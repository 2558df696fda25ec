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

    // The status of a request under revision in the requests list.
    static inline const QString kRevisionStatus = QStringLiteral("6");
    // Whether a get-leaves-reqs answer shows the request gone under revision since it showed
    // statusBefore; nothing when that cannot tell (a refusal, a request already under revision).
    [[nodiscard]] static std::optional<bool> revised(const QString &requests, const QString &requestId,
                                                     const QString &statusBefore);

protected:
    void drawGame() override;
    [[nodiscard]] QDate minDate() const override;

private:
    void phpSuccess(const QString &answer);
    void sent();
};
