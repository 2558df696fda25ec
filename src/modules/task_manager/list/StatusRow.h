#pragma once
// A row of a project, a project's task, a group's task or a working plan: the status icon and
// the name, at the right the creator above the due date; a long name ends in "..." before them.

#include "component/ListRow.h"

class StatusRow : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 90; // design pixels

    using ListRow::ListRow;

protected:
    struct Face {
        QString status, name, createdBy;
        QString date; // "", "-" or "0000-00-00" without a due date
    };
    // Draws the row; indent (design pixels) moves the icon, the name and the foot line right.
    void drawRow(const QString &background, const Face &face, double indent = 0);
    // The creator above the middle and the due date below it, at the right; returns the left
    // edge of the two, which the name stays clear of.
    double drawCreatorAndDate(const QString &createdBy, const QString &date);
};
