/*
 * Draws the new-task body as a column of bands and supplies the helpers that the edit body draws
 * with too. A running y links them: nameBand starts at 0, each later band takes the previous
 * result as its top, and ground gets the last one as its height. chipBand and textBand place their
 * icon, title and content, then leave the least height, the rule and the tap strip to band. The
 * chips drawn are remembered in m_chips under their band's name.
 */
#include "TaskNewList.h"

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
constexpr double kColumn = 100; // the icons' column
constexpr double kBand = 100;   // the least height of a band
constexpr double kChipH = 35;
constexpr double kGap = 10;
} // namespace

TaskNewList::TaskNewList(int index) : ListRow(index)
{
    setName(QStringLiteral("task_new_body"));
}

// Lays chips left to right, wrapping at the limit, and returns the bottom of the last line. With
// px at 1:1, a 640 wide stage and right at 0, a line runs from 100 to 630: a 300 wide chip ends at
// 400, the next would start at 410 and, at 250 wide, reach 660, so it goes to x = 100, 45 lower.
// The result is then y + 80.
double TaskNewList::chipFlow(const QString &band, const QString &list, double y, bool groups, const QString &addText,
                             double right)
{
    const double left = px(kColumn);
    const double limit = right > 0 ? right : App::width - px(kGap);
    double x = left;
    QList<Chip> &drawn = m_chips[band];
    const auto place = [&](platform::Node *chip, const QString &text) {
        if (!chip)
            return;
        const double w = chip->metaData.value(QStringLiteral("width")).toDouble();
        // The x > left test leaves a chip that is too wide at the start of its line; without it an
        // empty line would open above.
        if (x > left && x + w > limit) {
            x = left;
            y += px(kChipH + kGap);
        }
        chip->setXY(x, y);
        // Records the text handed in as shown, which for a fitted chip may differ from the full
        // name, with the place it was drawn at.
        drawn.append({text, QRectF(x, y, w, px(kChipH))});
        x += w + px(kGap);
    };
    for (const NameEntry &e : Task_db::nameEntries(list)) {
        QString text = e.name;
        if (groups && text.size() > GROUP_NAME_MAX)
            text = text.left(GROUP_NAME_MAX) + QStringLiteral("...");
        // Never wider than the row between the column and the limit.
        QString shown;
        platform::Node *chip =
            groups ? FittedChip::make(this, band + QStringLiteral("_chip"), text, limit - left, 0, 0xEDF1F2, 0xBEC1C2,
                                      0x222B37, &shown)
                   : FittedChip::make(this, band + QStringLiteral("_chip"), text, limit - left, 0, 0xFD9A00, 0xF2970A,
                                      0xFFFFFF, &shown);
        place(chip, shown);
    }
    if (!addText.isEmpty())
        place(Create::text_field_background(this, band + QStringLiteral("_add_chip"), addText, 0, 0xFFFFFF, kGrey, kGrey),
              addText);
    // One line's height is counted even when there was nothing to draw.
    return y + px(kChipH);
}

void TaskNewList::rule(double y, double x)
{
    Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(x, y, App::width - x, 1), 1);
}

void TaskNewList::hit(const QString &name, double top, double bottom)
{
    Create::movie_clip(this, name, 0x000000, QRectF(0, top, App::width, bottom - top), 0, true);
}

void TaskNewList::icon(const QString &symbol, quint32 tint, double top)
{
    // The symbol name's ending picks the frame: icon_user_50 takes NORMAL, icon_align_32 takes
    // SMALL.
    const int frame = symbol.endsWith(QLatin1String("_50")) ? IconSize::NORMAL : IconSize::SMALL;
    platform::Symbol *s =
        Create::icon(this, symbol, QStringLiteral("band_icon"), 1, QRectF(), false, true, true, tint, frame);
    // Centred on the least band height, so the icon stays near the title when the content makes
    // the band taller.
    if (s)
        s->setXY(px(kColumn) / 2 - s->width() / 2, top + px(kBand) / 2 - s->height() / 2);
}

platform::Label *TaskNewList::label(const QString &name, const QString &text, double size, quint32 colour, double x,
                                    double y, double width)
{
    return Create::text_field(this, name, text, size, platform::Label::Align::Left, Theme::regularFontName, colour,
                              QRectF(x, y, width, 0), false);
}

double TaskNewList::band(double top, double contentBottom, const QString &hitName)
{
    // With px at 1:1, top 200 and content ending at 250, the bottom is max(270, 300) = 300 and the
    // next band starts at 301, below the one pixel rule.
    const double bottom = std::max(contentBottom + px(20), top + px(kBand));
    rule(bottom, px(kColumn));
    hit(hitName, top, bottom + 1);
    return bottom + 1;
}

double TaskNewList::titled(const QString &title, double top)
{
    const double left = px(kColumn);
    platform::Label *l = label(QStringLiteral("title_txt"), title, Theme::fontSize(-6), kGrey, left, top + px(20),
                               App::width - left - px(20));
    return top + px(20) + (l ? l->textHeight() : 0) + px(8);
}

// Takes no top: it draws from 0 and so has to be the first band. Its rule spans the full width,
// where the rules from band() start after the icon column.
double TaskNewList::nameBand(const QString &text, bool hint)
{
    const double w = App::width;
    platform::Label *l = label(QStringLiteral("name_txt"), text, Theme::fontSize(hint ? 0 : 6), hint ? kGrey : kDark,
                               px(20), px(30), w - px(40));
    const double bottom = std::max(px(30) + (l ? l->textHeight() : 0) + px(30), px(kBand));
    rule(bottom, 0);
    hit(QStringLiteral("editName_btn"), 0, bottom + 1);
    return bottom + 1;
}

double TaskNewList::chipBand(const QString &symbol, bool dim, const QString &title, const QString &band,
                             const QString &list, bool groups, const QString &addText, const QString &hitName,
                             double top)
{
    icon(symbol, dim ? kIconOff : kIcon, top);
    const double c = titled(title, top);
    // The this-> is needed because the parameter band hides the method of that name.
    return this->band(top, chipFlow(band, list, c, groups, addText), hitName);
}

double TaskNewList::textBand(const QString &symbol, const QString &title, const QString &empty, const QString &text,
                             const QString &name, const QString &hitName, double top)
{
    const double left = px(kColumn);
    const double w = App::width;
    icon(symbol, kIcon, top);
    // Stays at top for an empty text, so band() falls back to the least height, which is also the
    // height given to the placeholder.
    double bottom = top;
    if (text.isEmpty()) {
        Create::text_field(this, QStringLiteral("placeholder_txt"), empty, Theme::fontSize(0),
                           platform::Label::Align::Left, Theme::regularFontName, kGrey,
                           QRectF(left, top, w - left - px(20), px(kBand)));
    } else {
        const double c = titled(title, top);
        platform::Label *l = label(name, text, Theme::fontSize(-2), kDark, left, c, w - left - px(20));
        bottom = c + (l ? l->textHeight() : 0);
    }
    return band(top, bottom, hitName);
}

// Called last, because the height is known only once the bands are placed.
void TaskNewList::ground(double height)
{
    QPainterPath ground;
    ground.addRect(0, 0, App::width, height);
    addShape(ground, QColor(0xFFFFFF));
}

void TaskNewList::onAddedToStage()
{
    const NewTaskRecord &t = Task_db::new_task;
    // chipFlow only appends, so entries of an earlier drawing would otherwise stay beside the new
    // ones.
    m_chips.clear();

    const bool noName = t.taskName.isEmpty();
    double y = nameBand(noName ? QStringLiteral("Görevin adını yazmak için buraya tıkla") : t.taskName, noName);
    y = chipBand(QStringLiteral("icon_user_50"), t.taskAssigned.isEmpty(), QStringLiteral("Görevdeki Kişiler"),
                 QStringLiteral("assigned"), t.taskAssigned, false, QStringLiteral("+ Kişi Ekle"),
                 QStringLiteral("editAssigned_btn"), y);
    y = textBand(QStringLiteral("icon_calendar_32"), QStringLiteral("Tarih"), QStringLiteral("Göreve Tarih Ekle"),
                 t.taskDate, QStringLiteral("date_txt"), QStringLiteral("editDate_btn"), y);
    y = textBand(QStringLiteral("icon_align_32"), QStringLiteral("Açıklama"), QStringLiteral("Göreve Açıklama Ekle"),
                 t.taskDsc, QStringLiteral("dsc_txt"), QStringLiteral("editDsc_btn"), y);
    y = chipBand(QStringLiteral("icon_group_user_32"), false, QStringLiteral("Grup"), QStringLiteral("group"),
                 t.taskGroup, true, QStringLiteral("+ Grup Ekle"), QStringLiteral("editGroup_btn"), y);
    y = chipBand(QStringLiteral("icon_info_user_32"), t.taskCC.isEmpty(), QStringLiteral("Bilgi (CC)"),
                 QStringLiteral("cc"), t.taskCC, false, QStringLiteral("+ Kişi Ekle"), QStringLiteral("editCC_btn"), y);
    ground(y);
}
