/*
 * Stacks time, name and an information line from the top down, each placed by the measured height
 * of the one above, and sizes the row from the last. The record is not kept: it is read from
 * Yerler_db::list_ar when the row is drawn and again on a tap, so a tap reports whatever stands at
 * that index by then. The width comes from Yerler_db::screen_width, not from App::width as in the
 * other rows.
 */
#include "TakvimYerlerListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Yerler_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"

TakvimYerlerListClip::TakvimYerlerListClip(int index) : ListRow(index)
{
    onTap([this](platform::TouchEvent &) {
        // An index past the end of the list gives a default record here, not a failure.
        send(Yerler_db::list_ar.value(this->index()).sicil_no);
    });
}

void TakvimYerlerListClip::onAddedToStage()
{
    const Yerler_db::Record r = Yerler_db::list_ar.value(index());
    const double w = Yerler_db::screen_width;
    // This one flag picks the icon, its colour and the information text, so the three stay in
    // step.
    const bool done = r.status == QLatin1String("3");
    auto *hit = new platform::Node(QStringLiteral("yer_btn"));
    addChild(hit);

    platform::Symbol *icon = ImageLoader::movieClipLoader(this, done ? QStringLiteral("CheckedIcon") : QStringLiteral("ForwardIcon"),
                                                          QStringLiteral("status_icon"), 1, 0, 0, false, true, true,
                                                          done ? 0x27AD46 : 0xB8BBBC);
    // Without an icon the text may use its space. With w 400, an icon 30 wide and px taken as 1:1,
    // the text is 300 wide, from 25 to 325, and the icon stands from 345 to 375.
    const double iconWidth = icon ? icon->width() : 0;
    const double textWidth = w - px(50) - iconWidth - px(20);

    auto *time = new platform::Label(QStringLiteral("time_txt"));
    addChild(time);
    // Takes everything after the first space: "day 14:30" gives "14:30", and a text without a
    // space gives an empty label.
    CreateTextField::action(time, r.r_tarih.section(QLatin1Char(' '), 1), px(24 + FontSettings::LARGE_SIZE),
                            CreateTextField::Align::Left, FontSettings::bold.fontName, textWidth, 0, px(25), px(20),
                            ColorSettings::button_blue);
    auto *name = new platform::Label(QStringLiteral("name_txt"));
    addChild(name);
    CreateTextField::action(name, r.name, px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, textWidth, 0, px(25), time->y() + time->textHeight() + px(6),
                            0x323232);
    auto *info = new platform::Label(QStringLiteral("info_txt"));
    addChild(info);
    CreateTextField::action(info, done ? QStringLiteral("Görüşme yapıldı.") : r.firma + QStringLiteral(" / ") + r.ilce,
                            px(22 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left, FontSettings::regular.fontName,
                            textWidth, 0, px(25), name->y() + name->textHeight() + px(6), 0x888A8B);
    const double h = info->y() + info->textHeight() + px(20);
    DrawRoundRect::Action(hit, w, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    if (icon)
        icon->setXY(w - px(25) - iconWidth, h / 2 - icon->height() / 2);

    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, w, 1, 0, 0, 0, 0, 0, 0, 0xDDDDDD, 1);
    line->setTapsEnabled(false);
    line->setY(h - 1);
}
