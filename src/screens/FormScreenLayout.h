#pragma once
// The look the registration and reminder forms share: a title area with the back arrow and the
// centred title, the screen's icon under it, the input boxes and the blue send button.

#include <QString>

namespace platform {
class Node;
}
class FormField;

class FormScreenLayout {
public:
    // Draws the title area and the icon into screen; returns where the first box goes.
    static double header(platform::Node *screen, const QString &title, const QString &icon);
    // A box of the forms, at x 70 design pixels and y, of the forms' width and height.
    static FormField *box(platform::Node *screen, const QString &hitName, const QString &placeholder, double textSize,
                          double y);
    // The blue send button named "giris_btn"; returns its foot.
    static double sendButton(platform::Node *screen, const QString &label, double y);
    static constexpr double BOX_HEIGHT = 100;
};
