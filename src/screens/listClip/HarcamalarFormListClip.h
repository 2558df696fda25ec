#pragma once
// The expense forms the staff member has sent, each with its date, amount and the two ticks
// of its approval; the one row of the expense screen's forms holder.

#include "component/ListRow.h"
#include "data/SelfServiceAnswers.h"
#include "platform/Label.h"

#include <QPointer>
#include <utility>

class HarcamalarFormListClip : public ListRow {
    Q_OBJECT
public:
    using FormRecord = SelfServiceAnswers::FormRecord;

    explicit HarcamalarFormListClip(int index);

    void formService();

    [[nodiscard]] platform::Label *infoText() const { return info_txt; }
    [[nodiscard]] platform::Node *content() const { return content_mc; }
    [[nodiscard]] const QList<FormRecord> &forms() const { return form_ar; }

    // The colours of the first and the second tick for a status: "0" grey-grey, "1"
    // green-grey, anything else green-green.
    [[nodiscard]] static std::pair<quint32, quint32> tickColors(const QString &status);

    static constexpr quint32 TICK_GREY = 0xCCCCCC;
    static constexpr quint32 TICK_GREEN = 0x00CC33;

protected:
    void onAddedToStage() override;

private:
    void formSuccess(const QString &answer);
    void draw();

    QPointer<platform::Label> info_txt;
    QPointer<platform::Node> content_mc;
    QList<FormRecord> form_ar;
};
