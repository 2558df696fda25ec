/*
 * Builds the parts common to form screens as children of the screen passed in: the header, an
 * input box and the send button. Header and button return the y below themselves, so a caller
 * stacks a form from top to bottom. Taps are not handled here; the screen recognises them by the
 * node names given, "back_btn" and "giris_btn".
 */
#include "FormScreenLayout.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/FormField.h"
#include "component/ImageLoader.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"

namespace {

// Height of the title row before scaling; the arrow and the title are centred in it.
constexpr double kTitleArea = 150;

} // namespace

double FormScreenLayout::header(platform::Node *screen, const QString &title, const QString &icon)
{
    const double area = px(kTitleArea);
    platform::Symbol *arrow = ImageLoader::movieClipLoader(screen, QStringLiteral("backIcon"), QStringLiteral("back_icon"),
                                                           1, 0, 0, false, true, true, ColorSettings::logo_color);
    arrow->setXY(px(30), area / 2 - arrow->height() / 2);
    auto *hit = new platform::Node(QStringLiteral("back_btn"));
    screen->addChild(hit);
    // The tap area is larger than the arrow: it runs from the left edge to px(40) past it, over
    // the full title row.
    DrawRoundRect::Action(hit, arrow->x() + arrow->width() + px(40), area, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);

    auto *label = new platform::Label(QStringLiteral("title_txt"));
    screen->addChild(label);
    CreateTextField::action(label, title, px(48 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::bold.fontName, App::width - px(200), 0, px(100), 0, ColorSettings::logo_color);
    // Centred only now, because the text height is known after the label is laid out: a row of 150
    // and a text of 60 give y = 45.
    label->setY(area / 2 - label->textHeight() / 2);

    platform::Symbol *picture = ImageLoader::movieClipLoader(screen, icon, QStringLiteral("form_icon"), 1, 0, 0, false,
                                                             true, true, ColorSettings::logo_color);
    picture->setXY(App::width / 2 - picture->width() / 2, area + px(25));
    // The form starts px(75) below the picture, so a taller icon moves everything under it down.
    return picture->y() + picture->height() + px(75);
}

FormField *FormScreenLayout::box(platform::Node *screen, const QString &hitName, const QString &placeholder,
                                 double textSize, double y)
{
    // A side margin of px(70) on both sides gives the width less px(140); the send button uses the
    // same pair, which keeps their edges in line.
    auto *field = new FormField(hitName, placeholder, App::width - px(140), px(BOX_HEIGHT), px(textSize), px(30));
    field->setXY(px(70), y);
    screen->addChild(field);
    return field;
}

double FormScreenLayout::sendButton(platform::Node *screen, const QString &label, double y)
{
    const double w = App::width - px(140);
    const double h = px(90);
    auto *button = new platform::Node(QStringLiteral("giris_btn"));
    screen->addChild(button);
    DrawRoundRect::Action(button, w, h, 0, 0, 0, 0, 0, 0, ColorSettings::button_blue, 1);
    button->setXY(px(70), y);
    auto *text = new platform::Label(QStringLiteral("giris_txt"));
    screen->addChild(text);
    CreateTextField::action(text, label, px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::bold.fontName, w, 0, px(70), 0, 0xFFFFFF);
    // The label is the button's sibling and not its child, so its position is counted from the
    // screen and needs the button's y.
    text->setY(y + h / 2 - text->textHeight() / 2);
    // The button's lower edge, from which the caller places what follows.
    return y + h;
}
