/*
 * Draws one plan record and, on a click, publishes it through Task_db. The width left for the name
 * is known only after drawCreatorAndDate has run, so the name label is made empty and filled
 * afterwards.
 */
#include "WorkingAreaList.h"

#include "component/Create.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kLine = 0xE0E6E8;
} // namespace

WorkingAreaList::WorkingAreaList(int index, const QVariant &data) : StatusRow(index)
{
    setName(QStringLiteral("working_row"));
    // An index past the end, or data of another type, gives a default record rather than a
    // failure.
    m_record = data.value<QList<TaskWorkareaRecord>>().value(index);
    onTap([this](platform::TouchEvent &) { send(CLICK); });
}

void WorkingAreaList::thisClick()
{
    // Stored before the send, so a listener of working_list_click already finds the new plan.
    Task_db::workarea_list_id = m_record.id;
    Task_db::workarea_edit_id = m_record.id;
    Task_db::workarea_edit_name = m_record.name;
    send(QStringLiteral("working_list_click"));
}

void WorkingAreaList::onAddedToStage()
{
    const double h = px(HEIGHT);
    const double w = App::width;
    Create::movie_clip(this, QStringLiteral("working_row_bg"), 0xFFFFFF, QRectF(0, 0, w, h), 0, true);
    const double x = px(20);
    platform::Label *name = Create::text_field(this, QStringLiteral("name_txt"), QString(), Theme::fontSize(0),
                                               platform::Label::Align::Left, Theme::regularFontName, kText,
                                               QRectF(x, 0, w - x, h));
    const double column = drawCreatorAndDate(m_record.createdBy, m_record.date);
    if (name) {
        // With px at 1 and column at 400, the name gets 400 - 20 - 20 = 360 and ends 20 short of
        // the column.
        FormatUtil::textLength(name, m_record.name, column - px(20) - x);
        name->setY(h / 2 - name->textHeight() / 2);
    }
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, h - px(2), w, px(2)), 1);
}
