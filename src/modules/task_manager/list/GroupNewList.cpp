/*
 * Lays out the group form's body from top to bottom, reading the name and the members from
 * Task_db. Heights come from the measured labels, so each position depends on what was drawn above
 * it, and the white ground is sized last. The place() lambda moves a shared x and y along as chips
 * are set and records each one in m_chips, which keeps chips() in step with the drawing.
 */
#include "GroupNewList.h"

#include "FittedChip.h"
#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QPainterPath>

namespace {
constexpr quint32 kDark = 0x151B26;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kIcon = 0x646F79;
constexpr quint32 kIconOff = 0xB7BFC6;
constexpr quint32 kRule = 0xC8C7CC;
constexpr double kColumn = 100;
constexpr double kChipH = 35;
constexpr double kGap = 10;
} // namespace

GroupNewList::GroupNewList(int index) : ListRow(index)
{
    setName(QStringLiteral("group_new_body"));
}

void GroupNewList::onAddedToStage()
{
    const double w = App::width;
    const double left = px(kColumn);
    const QString &name = Task_db::project_new_name;
    const QString &members = Task_db::project_user_data;
    // Emptied first, so that a second draw does not add its chips to those of the one before.
    m_chips.clear();

    // Name.
    const bool unnamed = name.isEmpty();
    platform::Label *title = Create::text_field(this, QStringLiteral("name_txt"),
                                                unnamed ? QStringLiteral("Grubun Adını Yaz") : name, Theme::fontSize(6),
                                                platform::Label::Align::Left, Theme::regularFontName,
                                                unnamed ? kGrey : kDark, QRectF(px(20), px(25), w - px(40), 0), false);
    // A label that could not be made counts as zero height, leaving just the 25 and 30 unit
    // margins.
    const double nameLine = px(25) + (title ? title->textHeight() : 0) + px(30);
    Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(0, nameLine, w, 1), 1);
    Create::movie_clip(this, QStringLiteral("editName_btn"), 0x000000, QRectF(0, 0, w, nameLine), 0, true);

    // Members.
    const double top = nameLine + 1 + px(30);
    platform::Symbol *icon = Create::icon(this, QStringLiteral("icon_group_user_50"), QStringLiteral("group_icon"), 1,
                                          QRectF(), false, true, true, members.isEmpty() ? kIconOff : kIcon,
                                          IconSize::NORMAL);
    platform::Label *caption = Create::text_field(this, QStringLiteral("caption_txt"), QStringLiteral("Gruptaki Kişiler"),
                                                  Theme::fontSize(-4), platform::Label::Align::Left,
                                                  Theme::regularFontName, kGrey, QRectF(left, top, w - left - px(20), 0),
                                                  false);
    if (icon)
        icon->setXY(left / 2 - icon->width() / 2, top);
    double y = top + (caption ? caption->textHeight() : 0) + px(20);
    double x = left;
    // Sets a chip at the running position, or at the start of a new line if it would pass limit.
    // The test x > left keeps a line's first chip where it is, however wide, so no line stays
    // empty. With left 100, limit 620 and a scale of 1, a 300 wide chip sits at 100 and moves x to
    // 410; a 250 wide one would end at 660, so it goes to 100, 45 lower.
    const auto place = [&](platform::Node *chip, const QString &text, double limit) {
        if (!chip)
            return;
        const double cw = chip->metaData.value(QStringLiteral("width")).toDouble();
        if (x > left && x + cw > limit) {
            x = left;
            y += px(kChipH + kGap);
        }
        chip->setXY(x, y);
        m_chips.append({text, QRectF(x, y, cw, px(kChipH))});
        x += cw + px(kGap);
    };
    const QList<NameEntry> people = Task_db::nameEntries(members);
    for (const NameEntry &e : people) {
        // Receives the text as drawn, so a cut name is recorded in its cut form.
        QString shown;
        // Never wider than the band between the column and its margin.
        platform::Node *chip = FittedChip::make(this, QStringLiteral("member_chip"), e.name, w - px(20) - left, 0,
                                                0xFD9A00, 0xF2970A, 0xFFFFFF, &shown);
        place(chip, shown, w - px(20));
    }
    const QString add = people.isEmpty() ? QStringLiteral("+ Kişi Ekle") : QStringLiteral("+ Kişi Ekle veya Düzenle");
    // Its limit is the full width, so it wraps 20 units later than a member chip does.
    place(Create::text_field_background(this, QStringLiteral("add_chip"), add, 0, 0xFFFFFF, kGrey, kGrey), add, w);
    // y is still the top of the last chip line, because place() moves it only when it wraps.
    double bottom = y + px(kChipH) + px(25);
    // A single line of chips may end above the icon's foot; the lower of the two sets the rule.
    if (icon)
        bottom = std::max(bottom, top + icon->height() + px(10));
    Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(left, bottom, w - left, 1), 1);
    // Starts just under the name's rule and ends with its own, so the two hit areas never overlap.
    Create::movie_clip(this, QStringLiteral("editAssigned_btn"), 0x000000, QRectF(0, nameLine + 1, w, bottom - nameLine),
                       0, true);

    // A white ground under it all, which also gives the row its height.
    QPainterPath ground;
    ground.addRect(0, 0, w, bottom + 1);
    addShape(ground, QColor(0xFFFFFF));
}
