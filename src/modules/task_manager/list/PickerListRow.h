#pragma once
// A row of the task module's pickers: the kind's icon in a left column, the entry's text with
// the search hits in red, a thin line under it. The whole row is its tap area; a tap reports
// "id~name" with the plain name, which the list drops while it moves.

#include "component/ListRow.h"
#include "platform/Label.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>

// One entry a picker lists: what it hands back (id, name), what its row shows (label: the
// name, or a target's name with its plan) and the search text to mark in the label.
struct PickerEntry {
    QString id;
    QString name;
    QString label;
    QString selectLetter;
    bool operator==(const PickerEntry &) const = default;
};

class PickerListRow : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 90;      // design pixels, the least a row takes
    static constexpr double ICON_COLUMN = 100; // design pixels
    static constexpr quint32 MARK_COLOR = 0xFF0000;

    // data: the list's QList<PickerEntry>; frame: the IconSize frame the icon is drawn at.
    PickerListRow(int index, const QVariant &data, const QString &icon, int frame);

    [[nodiscard]] const PickerEntry &entry() const { return m_entry; }
    [[nodiscard]] platform::Label *label() const { return m_label; }

protected:
    void onAddedToStage() override;

private:
    PickerEntry m_entry;
    QString m_icon;
    int m_frame;
    QPointer<platform::Label> m_label;
};
