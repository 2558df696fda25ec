#pragma once
// The app's button: a flat or gradient rectangle, square or rounded, with an optional border
// and a centred label. The inner shape carries the caller's name and takes the taps, so the
// screen sees that name; built at alpha 0 it is an invisible hit area over a form row.
// It draws itself when first added to a parent.

#include "component/ButtonColor.h"
#include "platform/Label.h"

#include <QPointer>
#include <QRectF>

class ButtonLoader : public platform::Node {
    Q_OBJECT
public:
    ButtonLoader(const QString &name, const QString &title, const QRectF &rect, double radius = 0,
                 quint32 color = ButtonColor::BLUE, bool gradient = false, double thickness = 0,
                 quint32 borderColor = 0x000000, double alpha = 1);

    // The inner shape stops taking taps and dims to half; enabled() restores taps and alpha 1.
    void disable();
    void enabled();
    // Hide or show the shape and the label (not the button itself).
    void hide();
    void show();
    // New label text in the label's format; the label is not moved. No label, no change.
    void titleUpdate(const QString &text);
    // Show or hide the whole button.
    void initialize();
    void disposeTemporarily();

    QString button_name;
    QString button_title;
    QRectF button_rectangle;
    double button_radius;
    quint32 button_color;
    bool button_gradient;
    double thick;
    quint32 button_borderColor;
    double button_alpha;

    // Null until drawn; button_txt stays null for an empty title.
    QPointer<platform::Node> button;
    QPointer<platform::Label> button_txt;

protected:
    void onAddedToStage() override;
};
