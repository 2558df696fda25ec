#pragma once
// The form builder: the staff member picks one of the units among the loaded expense items,
// sees that unit's items and their total, and sends them for approval as one expense form.

#include "component/ListRow.h"
#include "platform/Label.h"

#include <QPointer>
#include <QStringList>

class HarcamalarCreateFormClip : public ListRow {
    Q_OBJECT
public:
    explicit HarcamalarCreateFormClip(int index);
    ~HarcamalarCreateFormClip() override;

    void thisClick() override;
    void birimDegistir();
    void harcamaGonderAlert();

    // The distinct units of the items, in the order they first occur; equal only letter for letter.
    [[nodiscard]] static QStringList units(const QList<QString> &birimOfEachItem);

    [[nodiscard]] QStringList birimList() const { return birim_ar; }
    [[nodiscard]] platform::Label *unitText() const { return birim_txt; }
    [[nodiscard]] platform::Node *rows() const { return rows_mc; }
    [[nodiscard]] qint64 total() const { return toplamTutar; }

protected:
    void onAddedToStage() override;

private:
    void listLoader();
    void pickerListShowControl(const QString &answer);
    void stopListening();
    void harcamaGonder();
    void harcamaGonderSuccess(const QString &answer);
    // After a lost answer: the form was made when the unit's items have left the open list.
    void readBack();
    void sent();

    QStringList birim_ar;
    QPointer<platform::Label> birim_txt;
    QPointer<platform::Node> rows_mc;
    double m_rowsTop = 0;
    qint64 toplamTutar = 0;
    QString click_name;
    int m_pickerListener = -1;
};
