#pragma once
// The expense items of the staff member with their total: one row per item with its price
// (and "Sil" while it may be deleted), the total line and the button that opens the form
// builder. The whole list is the one row of the expense screen's items holder.

#include "component/ListRow.h"
#include "data/User_db.h"
#include "platform/Label.h"

#include <QPointer>

class HarcamalarListClip : public ListRow {
    Q_OBJECT
public:
    explicit HarcamalarListClip(int index);

    void thisClick() override;
    void harcamalarService();
    // Takes a get-expense-list answer: the items replaced, drawn, and the list told to measure.
    void harcamaSuccess(const QString &answer);

    [[nodiscard]] platform::Label *infoText() const { return info_txt; }
    [[nodiscard]] platform::Node *content() const { return content_mc; }
    [[nodiscard]] qint64 total() const { return toplamTutar; }

    // The sum of the prices in kuruş, logging each price that is no number; it stops at the
    // largest sum it can hold.
    [[nodiscard]] static qint64 sum(const QList<User_db::HarcamaRecord> &items);
    // Kuruş as the total line writes them: "." before the decimals, none when whole, no
    // trailing zeros ("19.75", "150", "0.3").
    [[nodiscard]] static QString totalText(qint64 kurus);
    // Draws one item at y inside `into` and returns its height: kalem, date and note at the
    // left, the price (and "Sil" with its delete area when deletable) at the right, the bottom
    // line inset by lineInset at each side.
    static double drawItem(platform::Node *into, const User_db::HarcamaRecord &item, double y, bool deletable,
                           double lineInset);
    // The total line and, 30 under it, a green button; returns the foot of the button.
    static double drawTotal(platform::Node *into, qint64 kurus, double y, const QString &buttonLabel);

protected:
    void onAddedToStage() override;

private:
    void listLoader();
    void harcamaSil();
    void harcamaSilSuccess(const QString &answer);
    // After a lost answer: the item is deleted when the list read back no longer holds it.
    void readBackDelete();
    void onRelease(const QString &name);

    QPointer<platform::Label> info_txt;
    QPointer<platform::Node> content_mc;
    qint64 toplamTutar = 0;
    QString click_id;
};
