#include "GroupTaskList.h"

#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kLine = 0xE0E6E8;
constexpr double kColumn = 80;
constexpr double kFade = 80;
constexpr int kFadeSteps = 8;
} // namespace

GroupTaskList::GroupTaskList(int index, const QVariant &data) : ListRow(index)
{
    setName(QStringLiteral("group_task_row"));
    m_record = data.value<QList<TaskRowRecord>>().value(index);
    onTap([this](platform::TouchEvent &) { send(CLICK); });
}

void GroupTaskList::thisClick()
{
    Task_db::task_id = m_record.id;
    send(QString::number(index()));
}

void GroupTaskList::onAddedToStage()
{
    const double h = px(HEIGHT);
    const double w = App::width;
    Create::movie_clip(this, QStringLiteral("group_task_row_bg"), 0xFFFFFF, QRectF(0, 0, w, h), 1, true);
    const QString &st = m_record.taskComplete;
    QString symbol;
    quint32 tint = 0;
    if (st == QLatin1String("0")) {
        symbol = QStringLiteral("icon_status_acikta_32");
        tint = 0xF0A030;
    } else if (st == QLatin1String("1")) {
        symbol = QStringLiteral("icon_status_success_32");
        tint = 0x3CB371;
    } else if (st == QLatin1String("2")) {
        symbol = QStringLiteral("icon_status_islemde_32");
        tint = 0x3C8DDE;
    }
    if (!symbol.isEmpty()) {
        platform::Symbol *icon = Create::icon(this, symbol, QStringLiteral("status_icon"), 1, QRectF(), false, true,
                                              true, tint, IconSize::SMALL);
        if (icon)
            icon->setXY(px(kColumn) / 2 - icon->width() / 2, h / 2 - icon->height() / 2);
    }
    const double x = px(kColumn);
    platform::Label *name = Create::text_field(this, QStringLiteral("name_txt"), QString(), Theme::fontSize(0),
                                               platform::Label::Align::Left, Theme::regularFontName, kText,
                                               QRectF(x, 0, w - x, h));
    if (name) {
        FormatUtil::textLength(name, m_record.name, w - px(50) - x);
        name->setY(h / 2 - name->textHeight() / 2);
    }

    // The creator above the middle, the due date below, right-aligned 30 from the edge.
    const QString creatorName = Task_db::personObjName(m_record.createdBy);
    const QRectF top(0, px(10), w - px(30), h / 2 - px(10));
    const QRectF bottom(0, h / 2, w - px(30), h / 2 - px(10));
    platform::Label *creator = Create::text_field(this, QStringLiteral("creator_txt"), creatorName, Theme::fontSize(-6),
                                                  platform::Label::Align::Right, Theme::regularFontName, kGrey, top);
    const bool undated = m_record.date.isEmpty() || m_record.date == QLatin1String("-");
    platform::Label *due = Create::text_field(this, QStringLiteral("date_txt"),
                                              undated ? QStringLiteral("-") : FormatUtil::tarihTaskString(m_record.date),
                                              Theme::fontSize(-6), platform::Label::Align::Right,
                                              Theme::regularFontName, kGrey, bottom);
    // The backing goes under the two texts, so the name fades out beneath them.
    const double backing = px(50) + (creator ? creator->textWidth() : 0);
    const double left = w - backing;
    for (int i = 0; i < kFadeSteps; ++i)
        Create::movie_clip(this, QStringLiteral("fade"), 0xFFFFFF,
                           QRectF(left - px(kFade) + i * px(kFade) / kFadeSteps, 0, px(kFade) / kFadeSteps + 1, h),
                           (i + 1) / double(kFadeSteps + 1));
    Create::movie_clip(this, QStringLiteral("fade_block"), 0xFFFFFF, QRectF(left, 0, backing, h), 1);
    // Texts above the backing.
    for (platform::Label *l : {creator, due}) {
        if (l)
            bringToFront(l);
    }
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, h - px(2), w, px(2)), 1);
}
