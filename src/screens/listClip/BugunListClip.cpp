/*
 * Draws one visit from the record at the row's index and reports a tap on it. The choice travels
 * through Bugun_db::list_selected, as the message itself is empty, so the index has to be stored
 * before send(). The layout works inwards from both sides: picture on the left, arrow on the
 * right, and the texts share the width between them.
 */
#include "BugunListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Bugun_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"
#include "utils/ImageUpload.h"

BugunListClip::BugunListClip(int index) : ListRow(index)
{
    setName(QStringLiteral("bugun_row"));
    onTap([this](platform::TouchEvent &) {
        // The this-> is needed because the constructor's parameter hides the method of the same
        // name.
        Bugun_db::list_selected = this->index();
        send(QString());
    });
}

void BugunListClip::onAddedToStage()
{
    // An index outside the list gives a default record here, so the row is drawn from that instead
    // of reading past the end.
    const Bugun_db::Record r = Bugun_db::list_ar.value(index());
    const double h = px(HEIGHT);
    auto *hit = new platform::Node(QStringLiteral("bugun_btn"));
    addChild(hit);
    DrawRoundRect::Action(hit, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    const double pic = px(90);
    auto *picture = new ImageUpload(QStringLiteral("UserIcon"), px(30), (h - pic) / 2, pic, pic, 1, r.img, true, true,
                                    true, 0xB8BBBC);
    picture->setName(QStringLiteral("picture"));
    addChild(picture);
    // Neither the picture nor its children take taps, which leaves a press over it to the rest of
    // the row.
    picture->setTapsEnabled(false);
    picture->setChildTapsEnabled(false);

    platform::Symbol *arrow = ImageLoader::movieClipLoader(this, QStringLiteral("ForwardIcon"), QStringLiteral("arrow"), 1,
                                                           0, 0, false, true, true, 0xB8BBBC);
    // Marks where the texts must end. On a screen px(750) wide it starts at px(720); an arrow of
    // px(20) moves it to px(680), and with x at px(150) the texts get px(530).
    double right = App::width - px(30);
    if (arrow) {
        arrow->setXY(right - arrow->width(), h / 2 - arrow->height() / 2);
        right -= arrow->width() + px(20);
    }

    const double x = px(30) + pic + px(30);
    auto *name = new platform::Label(QStringLiteral("name_txt"));
    addChild(name);
    CreateTextField::action(name, QString(), px(30 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, right - x, 0, x, 0, 0x323232, false);
    FormatUtil::textLength(name, r.name, right - x);
    auto *when = new platform::Label(QStringLiteral("date_txt"));
    addChild(when);
    CreateTextField::action(when, r.r_tarih, px(24 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, right - x, 0, x, 0, 0x888A8B, false);
    // Name and time are centred as one block. In a row of 140, heights of 36 and 28 with a gap of
    // 8 make 72, so the name goes to 34 and the time to 78.
    const double block = name->textHeight() + px(8) + when->textHeight();
    name->setY((h - block) / 2);
    when->setY(name->y() + name->textHeight() + px(8));

    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, App::width, 1, 0, 0, 0, 0, 0, 0, 0xDDDDDD, 1);
    line->setTapsEnabled(false);
    line->setY(h - 1);

    // Some free space after the last row, so it does not end flush with the screen's bottom.
    if (index() == Bugun_db::list_ar.size() - 1) {
        auto *tail = new platform::Node(QStringLiteral("list_tail"));
        addChild(tail);
        DrawRoundRect::Action(tail, App::width, px(TAIL), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        tail->setTapsEnabled(false);
        tail->setY(h);
    }
}
