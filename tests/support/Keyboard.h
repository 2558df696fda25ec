#pragma once
// Typing as a keyboard does, letters outside ASCII included (QTest's own clicks take ASCII only).

#include <QString>

class QWidget;

namespace Keyboard {
void type(QWidget *widget, const QString &text);
}
