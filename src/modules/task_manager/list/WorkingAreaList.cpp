#include "WorkingAreaList.h"

#include "component/Create.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kLine = 0xE0E6E8;
constexpr double kFade = 80;
constexpr int kFadeSteps = 8;
} // namespace

WorkingAreaList::WorkingAreaList(int index, const QVariant &data) : ListRow(index)
{
    setName(QStringLiteral("working_row"));
    m_record = data.value<QList<TaskWorkareaRecord>>().value(index);
    onTap([this](platform::TouchEvent &) { send(CLICK); });
}

void WorkingAreaList::thisClick()
{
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
    if (name) {
        FormatUtil::textLength(name, m_record.name, w - px(50));
        name->setY(h / 2 - name->textHeight() / 2);
    }

    const QRectF top(0, px(10), w - px(30), h / 2 - px(10));
    const QRectF bottom(0, h / 2, w - px(30), h / 2 - px(10));
    platform::Label *creator =
        Create::text_field(this, QStringLiteral("creator_txt"), Task_db::personObjName(m_record.createdBy),
                           Theme::fontSize(-6), platform::Label::Align::Right, Theme::regularFontName, kGrey, top);
    const bool undated = m_record.date.isEmpty() || m_record.date == QLatin1String("-");
    platform::Label *date = Create::text_field(
        this, QStringLiteral("date_txt"), undated ? QStringLiteral("-") : FormatUtil::tarihTaskString(m_record.date),
        Theme::fontSize(-6), platform::Label::Align::Right, Theme::regularFontName, kGrey, bottom);
    // The backing lies under the two texts, so a long name fades out beneath them.
    const double backing = px(50) + (creator ? creator->textWidth() : 0);
    const double left = w - backing;
    for (int i = 0; i < kFadeSteps; ++i)
        Create::movie_clip(this, QStringLiteral("fade"), 0xFFFFFF,
                           QRectF(left - px(kFade) + i * px(kFade) / kFadeSteps, 0, px(kFade) / kFadeSteps + 1, h),
                           (i + 1) / double(kFadeSteps + 1));
    Create::movie_clip(this, QStringLiteral("fade_block"), 0xFFFFFF, QRectF(left, 0, backing, h), 1);
    for (platform::Label *l : {creator, date}) {
        if (l)
            bringToFront(l);
    }
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, h - px(2), w, px(2)), 1);
}
