#pragma once
// One row of the shared picker: a label and a radio mark, shaded while chosen. Its name is
// "PickerListClip" followed by its index, which is how the picker tells row taps apart.

#include "platform/Label.h"
#include "platform/Symbol.h"

#include <QPointer>

class PickerListClip : public platform::Node {
    Q_OBJECT
public:
    static inline const QString PREFIX = QStringLiteral("PickerListClip");

    PickerListClip(int id, const QString &label, double rowHeight, bool last);

    // Sets selectSecim and repaints the row.
    void selectUpdate(bool chosen);

    const int id;
    bool selectSecim = false;

    [[nodiscard]] platform::Label *label() const { return m_label; }
    [[nodiscard]] platform::Symbol *radio() const { return m_radio; }

protected:
    void onAddedToStage() override;

private:
    void redraw();

    QString m_text;
    double m_height;
    bool m_last;
    QPointer<platform::Label> m_label;
    QPointer<platform::Symbol> m_radio;
    QPointer<platform::Node> m_lines;
};
