#pragma once
// The new-expense form: date, unit, kind, company, note, document number and amount, each a
// field that a tap changes (the date picker, the shared picker, the text-input dialog with
// the number pad for the amount), checked in a fixed order and sent as one expense item.

#include "component/ListRow.h"
#include "data/User_db.h"
#include "platform/Label.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <optional>

class HarcamalarNewClip : public ListRow {
    Q_OBJECT
public:
    explicit HarcamalarNewClip(int index);
    ~HarcamalarNewClip() override;

    void thisClick() override;
    void tarihDegistir();
    void birimDegistir();
    void harcamaTurDegistir();
    void notDuzenle(const QString &field);
    void tutarDuzenle();
    void kaydetClick();

    // The amount as the service takes it: grouping points dropped, the decimal comma made a
    // point, and a comma with nothing after it dropped ("1.250,75" gives "1250.75", "0," "0").
    [[nodiscard]] static QString amountForService(const QString &padText);
    // Whether a get-expense-list answer holds an item like the one sent (unit, kind, note and
    // amount) that is not one of knownIds; nothing when the answer is a refusal.
    [[nodiscard]] static std::optional<bool> hasNewItem(const QString &expenseList, const QStringList &knownIds,
                                                        const User_db::HarcamaRecord &sent);

    static inline const QStringList KINDS = {
        QStringLiteral("Otopark"),     QStringLiteral("Ulaşım"),         QStringLiteral("Sarf Malzeme"),
        QStringLiteral("Yemek"),       QStringLiteral("Konaklama"),      QStringLiteral("Baskı Maliyeti"),
        QStringLiteral("Matbaa"),      QStringLiteral("Gıda"),           QStringLiteral("Diğer")};

    // The value label of a field ("date", "birim", "tutar", ...), or nullptr.
    [[nodiscard]] platform::Label *value(const QString &field) const { return m_values.value(field); }
    [[nodiscard]] QString unitID() const { return m_unitID; }
    [[nodiscard]] bool datePickerOpen() const { return m_pickerOpen; }

protected:
    void onAddedToStage() override;

private:
    struct Field {
        QString name;
        QString title;
        QString initial;
    };
    [[nodiscard]] static QList<Field> fields();
    [[nodiscard]] bool isEmpty(const QString &field) const;
    [[nodiscard]] QString textOf(const QString &field) const;
    void openPicker(const QString &which, const QStringList &labels, int preselect);
    void pickerListShowControl(const QString &answer);
    void stopListening();
    void notEkleHandler(bool confirmed, const QString &text);
    void phpSuccess(const QString &answer);
    // After a lost answer: asks the items list whether the item was stored.
    void readBack();
    void saved();
    QStringList m_knownIds;

    QHash<QString, QPointer<platform::Label>> m_values;
    QString m_unitID;
    QString click_name;
    QString picker_select;
    int m_pickerListener = -1;
    bool m_pickerOpen = false;
};
