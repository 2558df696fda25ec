/*
 * Draws one entry of Yerler_db::list_ar and answers a tap with that entry's sicil_no. The icons
 * are loaded first because their widths fix the text column; the three texts are then stacked, and
 * the resulting height sizes the hit area and centres the icons. Status "3" changes the icon, its
 * colour and the second text together.
 */
#include "YerlerListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Yerler_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

YerlerListClip::YerlerListClip(int index) : ListRow(index)
{
    onTap([this](platform::TouchEvent &) {
        // The entry is looked up at the tap, not remembered from drawing, so the number comes from
        // the list as it is then. this-> is needed because the constructor's parameter hides the
        // index method.
        send(Yerler_db::list_ar.value(this->index()).sicil_no);
    });
}

void YerlerListClip::onAddedToStage()
{
    const Yerler_db::Record r = Yerler_db::list_ar.value(index());
    const double w = App::width;
    const bool done = r.status == QLatin1String("3");
    auto *hit = new platform::Node(QStringLiteral("yer_btn"));
    addChild(hit);

    platform::Symbol *icon = ImageLoader::movieClipLoader(this, done ? QStringLiteral("CheckedIcon") : QStringLiteral("UserIcon"),
                                                          QStringLiteral("status_icon"), 1, 0, 0, false, true, true,
                                                          done ? 0x27AD46 : 0x9CA6AF);
    platform::Symbol *arrow = ImageLoader::movieClipLoader(this, QStringLiteral("ForwardIcon"), QStringLiteral("arrow_icon"), 1,
                                                           0, 0, false, true, true, 0xB8BBBC);
    // An icon that could not be loaded counts as zero wide, and the texts take up its room.
    const double iconWidth = icon ? icon->width() : 0;
    const double arrowWidth = arrow ? arrow->width() : 0;
    const double x = px(30) + iconWidth + px(25);
    // The texts end 50 plus the arrow's width before the right edge; the arrow itself stands 25
    // from that edge, which leaves a gap of 25 between them.
    const double textWidth = w - x - arrowWidth - px(50);

    auto *name = new platform::Label(QStringLiteral("name_txt"));
    addChild(name);
    CreateTextField::action(name, r.name, px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, textWidth, 0, x, px(25), 0x323232);
    auto *info = new platform::Label(QStringLiteral("info_txt"));
    addChild(info);
    CreateTextField::action(info, done ? QStringLiteral("Görüşme yapıldı.") : r.firma + QStringLiteral(" / ") + r.ilce,
                            px(24 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left, FontSettings::regular.fontName,
                            textWidth, 0, x, name->y() + name->textHeight() + px(6), 0x888A8B);
    auto *time = new platform::Label(QStringLiteral("time_txt"));
    addChild(time);
    // The part after the first blank is shown: "2024-05-10 14:30" gives "14:30". Without a blank
    // the line stays empty.
    const int blank = r.r_tarih.indexOf(QLatin1Char(' '));
    CreateTextField::action(time, blank < 0 ? QString() : r.r_tarih.mid(blank + 1), px(24 + FontSettings::LARGE_SIZE),
                            CreateTextField::Align::Left, FontSettings::regular.fontName, textWidth, 0, x,
                            info->y() + info->textHeight() + px(6), 0x888A8B);
    // An empty time still counts as at least 20 high, so the row keeps room for that line.
    const double h = time->y() + std::max(time->textHeight(), px(20)) + px(25);
    DrawRoundRect::Action(hit, w, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    if (icon)
        icon->setXY(px(30), h / 2 - icon->height() / 2);
    if (arrow)
        arrow->setXY(w - px(25) - arrowWidth, h / 2 - arrow->height() / 2);

    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, w, 1, 0, 0, 0, 0, 0, 0, 0xDDDDDD, 1);
    line->setTapsEnabled(false);
    // The line is 1 high, so this keeps it inside the row.
    line->setY(h - 1);
}
