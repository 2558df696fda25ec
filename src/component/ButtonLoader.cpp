/*
 * Draws a button in two layers when it joins a parent: a shape that takes the taps and, for a
 * non-empty title, a label above it. The constructor only stores the look; onAddedToStage reads
 * it, so changing a field afterwards does not redraw. The state methods act on the two drawn nodes
 * and do nothing before that, except initialize and disposeTemporarily, which switch the whole
 * node.
 */
#include "ButtonLoader.h"

#include "component/ButtonFont.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"

ButtonLoader::ButtonLoader(const QString &name, const QString &title, const QRectF &rect, double radius,
                           quint32 color, bool gradient, double thickness, quint32 borderColor, double alpha)
    : button_name(name), button_title(title), button_rectangle(rect), button_radius(radius), button_color(color),
      button_gradient(gradient), thick(thickness), button_borderColor(borderColor), button_alpha(alpha)
{
}

void ButtonLoader::onAddedToStage()
{
    auto *shape = new platform::Node(button_name);
    addChild(shape);
    const double r = button_radius;
    const double w = button_rectangle.width();
    const double h = button_rectangle.height();
    if (button_gradient)
        DrawRoundRect::gradientFillAction(shape, w, h, r, r, r, r, thick, button_borderColor, button_color, 1);
    else
        DrawRoundRect::Action(shape, w, h, r, r, r, r, thick, button_borderColor, button_color, 1);
    shape->setXY(button_rectangle.x(), button_rectangle.y());
    button = shape;

    if (!button_title.isEmpty()) {
        auto *label = new platform::Label(QStringLiteral("button_txt"));
        addChild(label);
        // The label spans the shape's width from the shape's x, so the shape must be drawn and
        // placed before the title can be centred over it.
        CreateTextField::action(label, button_title, ButtonFont::SIZE, CreateTextField::Align::Center,
                                ButtonFont::NAME, shape->width(), 0, shape->x(), 0,
                                ButtonColor::buttonTextFontColor(button_color));
        // Needs the text set first, since its height is measured: a shape at y 100, 60 high, with
        // 20 of text gives 100 + 30 - 10 = 120.
        label->setY2(shape->y() + shape->height() / 2 - label->textHeight() / 2);
        label->setAlpha(button_alpha);
        button_txt = label;
    }
    // The fill itself is drawn opaque, so the node's alpha alone fades it.
    shape->setAlpha(button_alpha);
}

void ButtonLoader::disable()
{
    if (button) {
        button->setTapsEnabled(false);
        button->setAlpha(0.5);
    }
    if (button_txt)
        button_txt->setAlpha(0.5);
}

void ButtonLoader::enabled()
{
    if (button) {
        button->setTapsEnabled(true);
        button->setAlpha(1);
    }
    if (button_txt)
        button_txt->setAlpha(1);
}

void ButtonLoader::hide()
{
    if (button)
        button->setVisible(false);
    if (button_txt)
        button_txt->setVisible(false);
}

void ButtonLoader::show()
{
    if (button)
        button->setVisible(true);
    if (button_txt)
        button_txt->setVisible(true);
}

void ButtonLoader::titleUpdate(const QString &text)
{
    if (button_txt)
        button_txt->setText(text);
}

void ButtonLoader::initialize()
{
    setVisible(true);
}

void ButtonLoader::disposeTemporarily()
{
    setVisible(false);
}
