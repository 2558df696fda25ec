/*
 * Draws a sub-task row whose height follows its texts, or the placeholder that asks for a new one.
 * The name is measured first, the date and the row height follow from it, and the icons, foot
 * line, white ground and hit area are placed last because they need that height. A tap sends
 * CLICK, and thisClick() chooses the message for the screen.
 */
#include "SubTaskList.h"

#include "component/Create.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QPainterPath>

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kDate = 0x9CA6AF;
constexpr quint32 kDots = 0xA1A4AA;
constexpr quint32 kGrey = 0xB7BFC6;
constexpr quint32 kOpen = 0xF0A030;
constexpr quint32 kDone = 0x3CB371;
constexpr quint32 kWorking = 0x3C8DDE;
constexpr double kColumn = 80;
constexpr double kIndent = 20;
} // namespace

SubTaskList::SubTaskList(int index, const QVariant &data)
    : ListRow(index), m_row(data.value<QList<SubTaskRow>>().value(index))
{
    setName(QStringLiteral("subtask_row"));
    onTap([this](platform::TouchEvent &) { send(CLICK); });
}

void SubTaskList::thisClick()
{
    // Row 3 sends "subTaskMenu~3": the number is the row's index in the list, not the sub-task's
    // id.
    send(isPlaceholder() ? QStringLiteral("NewSubTask") : QStringLiteral("subTaskMenu~") + QString::number(index()));
}

void SubTaskList::onAddedToStage()
{
    const double w = App::width;
    const double left = px(kIndent);
    const double textX = left + px(kColumn);
    const double textW = w - textX - px(80);
    const bool placeholder = isPlaceholder();
    // The zero date drops the date line altogether, while an empty date keeps it and shows "-".
    const bool withDate = !placeholder && m_row.date != QLatin1String("0000-00-00");

    platform::Label *name =
        Create::text_field(this, QStringLiteral("name_txt"), m_row.name, Theme::fontSize(0), platform::Label::Align::Left,
                           Theme::regularFontName, placeholder ? kGrey : kText, QRectF(textX, px(30), textW, 0), false);
    const double nameH = name ? name->textHeight() : 0;
    double h = 0;
    if (withDate) {
        platform::Label *date = Create::text_field(this, QStringLiteral("date_txt"),
                                                   m_row.date.isEmpty() ? QStringLiteral("-") : m_row.date,
                                                   Theme::fontSize(-4), platform::Label::Align::Left,
                                                   Theme::regularFontName, kDate, QRectF(textX, px(40) + nameH, textW, 0),
                                                   false);
        // The 80 are 30 above the name, 10 between name and date and 40 below. At scale 1, a name
        // 36 high and a date 28 high give a row of 144.
        h = nameH + (date ? date->textHeight() : 0) + px(80);
    } else {
        // Without a date the row is at least 90 high. At scale 1, a name 20 high gives max(90, 80)
        // = 90 and one 60 high gives 120; the name is then centred again.
        h = std::max(px(90), nameH + px(60));
        if (name)
            name->setY(h / 2 - nameH / 2);
    }
    if (name && m_row.complete == QLatin1String("1"))
        name->setAlpha(0.5);

    // Centres a symbol on centreX and on the row's final height, so it must not run before h is
    // set. The result may be null, hence the checks before renaming.
    const auto iconAt = [&](const QString &symbol, double centreX, quint32 tint) {
        platform::Symbol *s = Create::icon(this, symbol, QStringLiteral("row_icon"), 1, QRectF(), false, true, true, tint,
                                           IconSize::SMALL);
        if (s)
            s->setXY(centreX - s->width() / 2, h / 2 - s->height() / 2);
        return s;
    };
    if (placeholder) {
        iconAt(QStringLiteral("icon_plus_32"), left + px(kColumn) / 2, kGrey);
    } else {
        // Tinted as in every task list: open orange, done green, in progress blue.
        const bool done = m_row.complete == QLatin1String("1");
        const bool working = m_row.complete == QLatin1String("2");
        // Whatever is neither "1" nor "2", an empty status included, is shown as open.
        const QString status = done      ? QStringLiteral("icon_status_success_32")
                               : working ? QStringLiteral("icon_status_islemde_32")
                                         : QStringLiteral("icon_status_acikta_32");
        const quint32 tint = done ? kDone : working ? kWorking : kOpen;
        if (platform::Symbol *s = iconAt(status, left + px(kColumn) / 2, tint))
            s->setName(QStringLiteral("status_icon"));
        if (platform::Symbol *s = iconAt(QStringLiteral("icon_dots_32"), w - px(40), kDots))
            s->setName(QStringLiteral("settings_icon"));
    }
    Create::movie_clip(this, QStringLiteral("row_line"), 0xE0E6E8, QRectF(0, h - px(2), w, px(2)), 1);
    QPainterPath ground;
    ground.addRect(0, 0, w, h);
    addShape(ground, QColor(0xFFFFFF));
    Create::movie_clip(this, QStringLiteral("subtask_hit"), 0x000000, QRectF(0, 0, w, h), 0, true);
}
