#pragma once
// The appointment details' contact tab: the selected member's phone, address, firm and district,
// each correctable in the text dialog before the appointment is taken, and the dates of the
// last call and appointment. An edit goes into Profile_db only; nothing is sent.

#include "component/ListRow.h"

#include <QHash>

namespace platform {
class Label;
}

namespace randevu {

class Adres : public ListRow {
    Q_OBJECT
public:
    explicit Adres(int index);

    void thisClick() override;
    // Lays the items out again from what they show.
    void screenSizeUpdate();

    // What an item shows ("tel", "adres", "firma", "ilce", "arama", "randevu").
    [[nodiscard]] QString shown(const QString &key) const { return m_values.value(key); }

    QString click_name;

protected:
    void onAddedToStage() override;

private:
    void draw();
    void edit(const QString &key);

    QHash<QString, QString> m_values;
    QString m_pressed;
};

} // namespace randevu
