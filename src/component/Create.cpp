/*
 * Builds named nodes, symbols and labels under a parent, using DrawRoundRect for shapes,
 * CreateTextField for label set-up and ImageLoader for symbols. The returned pointer lets the
 * caller go on adjusting the new child. The text chip combines the others' work: its label is made
 * first, because the measured text decides the width of the shape behind it.
 */
#include "Create.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Node.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "theme/Theme.h"

platform::Node *Create::movie_clip(platform::Node *parent, const QString &name, quint32 fillColor,
                                   std::optional<QRectF> rect, double fillAlpha, bool taps, double radius,
                                   double lineThickness, quint32 lineColor)
{
    if (!parent)
        return nullptr;
    auto *clip = new platform::Node(name);
    parent->addChild(clip);
    if (rect) {
        DrawRoundRect::Action(clip, rect->width(), rect->height(), radius, radius, radius, radius, lineThickness,
                              lineColor, fillColor, fillAlpha);
        clip->setXY(rect->x(), rect->y());
    }
    // Must follow the drawing, which turns taps on; otherwise a clip asked for without taps would
    // still take them.
    clip->setTapsEnabled(taps);
    return clip;
}

platform::Symbol *Create::icon(platform::Node *parent, const QString &symbol, const QString &name, double alpha,
                               const QRectF &rect, bool buttonMode, bool visible, bool scaleByApp, quint32 tint,
                               int frame)
{
    platform::Symbol *clip =
        ImageLoader::movieClipLoader(parent, symbol, name, alpha, rect.x(), rect.y(), buttonMode, visible, scaleByApp, tint);
    if (clip)
        clip->gotoFrame(frame);
    return clip;
}

platform::Label *Create::text_field(platform::Node *parent, const QString &name, const QString &text, double size,
                                    Align align, const QString &fontName, quint32 color, const QRectF &rect,
                                    bool centreVertically)
{
    if (!parent)
        return nullptr;
    auto *label = new platform::Label(name);
    parent->addChild(label);
    CreateTextField::action(label, text, size, align, fontName, rect.width(), rect.height(), rect.x(), rect.y(),
                            color, true);
    // Uses the height of the text already set: a rect at y 50, 40 high, with 16 of text puts the
    // label at 50 + 20 - 8 = 62.
    if (centreVertically)
        label->setY2(rect.y() + rect.height() / 2 - label->textHeight() / 2);
    return label;
}

platform::Node *Create::text_field_background(platform::Node *parent, const QString &name, const QString &text,
                                              double radius, quint32 fillColor, quint32 borderColor, quint32 textColor)
{
    if (!parent)
        return nullptr;
    const double h = 35 * App::scale;
    auto *chip = new platform::Node(name);
    parent->addChild(chip);
    platform::Label *label = text_field(chip, QStringLiteral("txt"), text, Theme::fontSize(-6), Align::Left,
                                        Theme::regularFontName, textColor, QRectF(10 * App::scale, 0, App::width, 0),
                                        false);
    // The label starts 10 units in, so 25 leaves 15 on the right: at scale 2, text 100 wide gives
    // a chip of 150.
    const double width = label->textWidth() + 25 * App::scale;
    DrawRoundRect::Action(chip, width, h, radius, radius, radius, radius, borderColor != 0 ? 1 : 0, borderColor,
                          fillColor, 1);
    // The label was made without centring because its rect has height 0; the chip's own height
    // serves here.
    label->setY2(h / 2 - label->textHeight() / 2);
    chip->metaData.insert(QStringLiteral("width"), width);
    return chip;
}
