/*
 * Stacks the name, date and description of Task_db::new_target down the row, each band giving the
 * top of the next, and lays a white ground to just below the last rule. Heights follow the text:
 * labels are made with height 0 and measured afterwards, so within a band the icon, rule and hit
 * area can only be placed once the labels exist.
 */
#include "WorkingAreaTargetNewList.h"

#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QPainterPath>
#include <algorithm>

namespace {
constexpr quint32 kDark = 0x151B26;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kIcon = 0x646F79;
constexpr quint32 kRule = 0xC8C7CC;
constexpr double kColumn = 100; // the icons' column
} // namespace

WorkingAreaTargetNewList::WorkingAreaTargetNewList(int index) : ListRow(index)
{
    setName(QStringLiteral("target_new_body"));
}

void WorkingAreaTargetNewList::onAddedToStage()
{
    const NewTargetRecord &t = Task_db::new_target;
    const double w = App::width;
    const double left = px(kColumn);

    const auto label = [&](const QString &name, const QString &text, double size, quint32 colour, double x, double y,
                           double width) {
        return Create::text_field(this, name, text, size, platform::Label::Align::Left, Theme::regularFontName, colour,
                                  QRectF(x, y, width, 0), false);
    };
    // A band below the rule at top: its icon in the left column, the caption and the value (or
    // the grey prompt alone), its rule and a hit area between the two rules.
    const auto band = [&](double top, const QString &symbol, const QString &caption, const QString &text,
                          const QString &prompt, const QString &name, double width, const QString &hitName) {
        const double start = top + px(30);
        double end = start;
        if (text.isEmpty()) {
            platform::Label *l = label(QStringLiteral("placeholder_txt"), prompt, Theme::fontSize(0), kGrey, left,
                                       start, w - left - px(20));
            end += l ? l->textHeight() : 0;
        } else {
            platform::Label *c = label(QStringLiteral("title_txt"), caption, Theme::fontSize(-4), kGrey, left, start,
                                       w - left - px(20));
            // With px at 1, start at 130 and a caption 24 high, the value begins at 130 + 24 + 10
            // = 164.
            const double y = start + (c ? c->textHeight() : 0) + px(10);
            platform::Label *l = label(name, text, Theme::fontSize(0), kDark, left, y, width);
            end = y + (l ? l->textHeight() : 0);
        }
        const double bottom = end + px(25);
        platform::Symbol *s =
            Create::icon(this, symbol, QStringLiteral("band_icon"), 1, QRectF(), false, true, true, kIcon, IconSize::SMALL);
        // The icon's centre lies halfway down the content but at most px(40) below its start. With
        // px at 1, content 30 high puts it 15 down, and content 200 high puts it 40 down, so it
        // stays near the top of a long text.
        if (s)
            s->setXY(left / 2 - s->width() / 2, start + std::min(px(40), (end - start) / 2) - s->height() / 2);
        Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(left, bottom, w - left, 1), 1);
        // Reaches over the rule below, and the next band starts right after it, so neighbouring
        // hit areas neither overlap nor leave a gap.
        Create::movie_clip(this, hitName, 0x000000, QRectF(0, top, w, bottom + 1 - top), 0, true);
        return bottom + 1;
    };

    double y = 0;
    {
        const bool empty = t.targetName.isEmpty();
        // The prompt shares name_txt with a real name, so that label alone does not tell whether a
        // name is set.
        platform::Label *l = label(QStringLiteral("name_txt"), empty ? QStringLiteral("Hedefin İsmini Yaz") : t.targetName,
                                   Theme::fontSize(6), kDark, px(20), px(25), w - px(40));
        const double bottom = px(25) + (l ? l->textHeight() : 0) + px(30);
        Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(0, bottom, w, 1), 1);
        Create::movie_clip(this, QStringLiteral("editName_btn"), 0x000000, QRectF(0, 0, w, bottom + 1), 0, true);
        y = bottom + 1;
    }
    // The date as the record holds it, unformatted.
    y = band(y, QStringLiteral("icon_calendar_32"), QStringLiteral("Tarih"), t.date, QStringLiteral("Hedefe Tarih Ekle"),
             QStringLiteral("date_txt"), w - left - px(20), QStringLiteral("editDate_btn"));
    // The description may run to px(10) from the right edge, where the date stops at px(20): it
    // starts at px(100) and is w - px(110) wide.
    y = band(y, QStringLiteral("icon_align_32"), QStringLiteral("Açıklama"), t.dsc, QStringLiteral("Hedefe Açıklama Ekle"),
             QStringLiteral("dsc_txt"), w - px(110), QStringLiteral("editDsc_btn"));

    // A white ground under it all, which also gives the row its height.
    QPainterPath ground;
    // The extra px(30) of white lies under the last rule, outside the bands' hit areas.
    ground.addRect(0, 0, w, y + px(30));
    addShape(ground, QColor(0xFFFFFF));
}
