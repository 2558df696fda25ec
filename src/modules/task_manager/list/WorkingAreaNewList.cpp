/*
 * Draws the new-plan form by reusing the two plan bands with their hit areas and putting below
 * them a targets band that has a note but no hit area. The values come from
 * Task_db::new_workingarea at the time of drawing.
 */
#include "WorkingAreaNewList.h"

#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "theme/Theme.h"

namespace {
constexpr quint32 kDark = 0x151B26;
constexpr quint32 kRule = 0xC8C7CC;
constexpr double kColumn = 100;
constexpr double kBand = 100;
} // namespace

// The inherited m_record stays at its defaults here, so record() does not show what the form
// holds.
WorkingAreaNewList::WorkingAreaNewList(int index) : WorkingAreaEditList(index, QVariant())
{
    setName(QStringLiteral("working_new_body"));
}

void WorkingAreaNewList::onAddedToStage()
{
    const NewWorkingAreaRecord &p = Task_db::new_workingarea;
    const double w = App::width;
    const double left = px(kColumn);
    const double top = drawPlanBands(p.name, QStringLiteral("Çalışma Planı İsmini Yaz"), p.dsc);
    bandIcon(QStringLiteral("icon_target_50"), top);
    const double c = caption(QStringLiteral("Hedefler"), top);
    platform::Label *note = Create::text_field(
        this, QStringLiteral("note_txt"), QStringLiteral("Çalışma planı oluşturduktan sonra hedefler ekleyebilirsin."),
        Theme::fontSize(-2), platform::Label::Align::Left, Theme::regularFontName, kDark,
        QRectF(left, c, w - left - px(20), 0), false);
    // A short note still leaves the band px(kBand) high, the height in which bandIcon centres the
    // symbol.
    const double bottom = std::max(top + px(kBand), c + (note ? note->textHeight() : 0) + px(20));
    Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(left, bottom, w - left, 1), 1);
    ground(bottom + 1);
}
