#pragma once
// A row of the leave requests: the dates, the length and kind, the state (or the approver's
// explanation), the two approval ticks or the mark of a leave taken, and the pencil when the
// request can still be revised. A tap keeps the row's index in User_db::talep_selected and,
// for a revisable request, tells the screen with the empty message.

#include "component/ListRow.h"

#include <QString>

class VacationTalepListClip : public ListRow {
    Q_OBJECT
public:
    explicit VacationTalepListClip(int index);

    // Whether a request with this return date ("yyyy-mm-dd") can still be revised: the day lies
    // after today. A text that is no date is not revisable.
    [[nodiscard]] static bool revizyonKontrol(const QString &date);

    // The state line and the ticks' colours of a status code (0 = hidden: the leaves mark shows).
    struct Status {
        QString text;
        quint32 first;
        quint32 second;
        bool leaves;
    };
    [[nodiscard]] static Status statusOf(const QString &code);

    static constexpr quint32 GREY = 0xCCCCCC;
    static constexpr quint32 GREEN = 0x00CC33;
    static constexpr quint32 RED = 0xCC0000;

protected:
    void onAddedToStage() override;

private:
};
