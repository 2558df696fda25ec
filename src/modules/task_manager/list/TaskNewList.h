#pragma once
// The body of the new-task form, one row drawn from new_task: the name, the people, the due
// date, the description, the groups and the copied people, each a band with its own hit area
// over its texts and chips. The form hears the taps; the row only draws.

#include "component/ListRow.h"

#include <QHash>
#include <QList>
#include <QRectF>

namespace platform {
class Label;
}

class TaskNewList : public ListRow {
    Q_OBJECT
public:
    // Group names longer than this are cut, with "..." after them.
    static constexpr int GROUP_NAME_MAX = 50;

    struct Chip {
        QString text;
        QRectF rect; // in the row
    };

    explicit TaskNewList(int index);

    // The chips drawn in a band, add chip last: "assigned", "group" or "cc".
    [[nodiscard]] QList<Chip> chips(const QString &band) const { return m_chips.value(band); }

protected:
    void onAddedToStage() override;
    // Chips of a name list and the add chip (none for an empty addText), flowing from the left
    // column up to right (by default the row less its margin); a chip wider than that has its
    // text cut with "...". Returns the bottom.
    double chipFlow(const QString &band, const QString &list, double y, bool groups, const QString &addText,
                    double right = 0);
    void clearChips() { m_chips.clear(); }

    // The bands of the form, each closed by its rule and hit area; every one returns the next top.
    // The name on top, full width; a hint is the small grey text shown in place of a name.
    double nameBand(const QString &text, bool hint);
    // Icon (dimmed when asked), grey title and the chips of a name list.
    double chipBand(const QString &symbol, bool dim, const QString &title, const QString &band, const QString &list,
                    bool groups, const QString &addText, const QString &hitName, double top);
    // Icon and a titled text, or a grey placeholder while the text is empty.
    double textBand(const QString &symbol, const QString &title, const QString &empty, const QString &text,
                    const QString &name, const QString &hitName, double top);
    // A white ground under it all, which also gives the row its height.
    void ground(double height);

private:
    void rule(double y, double x);
    void hit(const QString &name, double top, double bottom);
    void icon(const QString &symbol, quint32 tint, double top);
    platform::Label *label(const QString &name, const QString &text, double size, quint32 colour, double x, double y,
                           double width);
    // Its rule and hit area close a band whose content ends at contentBottom.
    double band(double top, double contentBottom, const QString &hitName);
    // The grey title of a band; returns the content's top.
    double titled(const QString &title, double top);

    QHash<QString, QList<Chip>> m_chips;
};
