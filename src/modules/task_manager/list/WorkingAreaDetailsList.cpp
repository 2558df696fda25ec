/*
 * Draws the plan details in one pass: the name and description without hit areas, then a targets
 * band shaped by whether the plan has targets and whether the user is its creator. That pass also
 * sets m_targetsOpen and m_caption, so the two getters give false and an empty string until the
 * row is on the stage. The ground comes last because its height is the final bottom.
 */
#include "WorkingAreaDetailsList.h"

#include "component/Create.h"
#include "data/User_db.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"

namespace {
constexpr quint32 kRule = 0xC8C7CC;
constexpr quint32 kBlue = 0x008CE3;
constexpr double kColumn = 100;
constexpr double kBand = 100;
} // namespace

WorkingAreaDetailsList::WorkingAreaDetailsList(int index, const QVariant &data) : WorkingAreaEditList(index, data)
{
    setName(QStringLiteral("working_details_body"));
}

void WorkingAreaDetailsList::onAddedToStage()
{
    const WorkingPlanRecord &r = m_record;
    const double w = App::width;
    const double top = drawPlanBands(r.workingAreaName, QString(), r.dsc, false);
    // Without the emptiness check, an empty SICIL_NO would match a plan whose createdBy is empty
    // too.
    const bool creator = !User_db::SICIL_NO.isEmpty() && r.createdBy == User_db::SICIL_NO;
    const bool any = !r.targetList.isEmpty();
    m_targetsOpen = any || creator;
    m_caption = any ? QStringLiteral("Çalışma Planına Bağlı Hedefler") : QStringLiteral("Çalışma Planına Bağlı Hedef Bulunamadı.");

    bandIcon(QStringLiteral("icon_target_50"), top);
    const double c = caption(m_caption, top);
    double bottom = top + px(kBand);
    // Made before the chips, since its width limits them, but placed after them, since they may
    // push bottom down.
    platform::Symbol *arrow = any ? Create::icon(this, QStringLiteral("icon_double_right_16"), QStringLiteral("arrow_icon"),
                                                 1, QRectF(), false, true, true, kBlue, IconSize::SMALL)
                                  : nullptr;
    if (m_targetsOpen) {
        const QString add = creator ? QStringLiteral("+ Hedef Ekle") : QString();
        // The chips stop short of the arrow.
        const double right = arrow ? w - px(20) - arrow->width() - px(10) : 0;
        // A right of 0, when the creator has no targets yet, gives chipFlow its default edge.
        bottom = std::max(bottom, chipFlow(QStringLiteral("target"), r.targetList, c + px(12), true, add, right) + px(25));
    }
    if (arrow)
        arrow->setXY(w - px(20) - arrow->width(), top + (bottom - top) / 2 - arrow->height() / 2);
    Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(px(kColumn), bottom, w - px(kColumn), 1), 1);
    if (m_targetsOpen)
        Create::movie_clip(this, QStringLiteral("editWorkingAreaTarget_btn"), 0x000000,
                           QRectF(0, top, w, bottom + 1 - top), 0, true);
    ground(bottom + 1);
}
