#pragma once
// A name chip of the task module's forms and cards that never grows wider than the room it is
// given: a text too long for it is cut with "..." so that the chip fits.

#include <QString>

namespace platform {
class Node;
}

namespace FittedChip {

// Create::text_field_background's chip, at most maxWidth wide; shown (may be text's own
// variable) gets the text drawn.
platform::Node *make(platform::Node *parent, const QString &name, QString text, double maxWidth, double radius,
                     quint32 fillColor, quint32 borderColor, quint32 textColor, QString *shown = nullptr);

} // namespace FittedChip
