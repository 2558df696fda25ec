/*
 * Draws one target of the open plan in one of two layouts, chosen once in the constructor by
 * whether the user created the plan. Task_db::workarea_list_id and workarea_target_list must
 * therefore be set before the row is built. A tap notes which clip was touched and sends CLICK;
 * thisClick reads that note to choose between two events, after storing the target in Task_db.
 */
#include "WorkingAreaTargetList.h"

#include "component/Create.h"
#include "data/User_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kBlue = 0x008CE3;
constexpr quint32 kLine = 0xE0E6E8;
} // namespace

WorkingAreaTargetList::WorkingAreaTargetList(int index) : ListRow(index)
{
    setName(QStringLiteral("target_row"));
    m_record = Task_db::workarea_target_list.value(index);
    // With no user id the answer is false, even where the plan's creator is empty as well.
    m_creator = !User_db::SICIL_NO.isEmpty() &&
                Task_db::workingCreatedBy(Task_db::workarea_list_id) == User_db::SICIL_NO;
    // thisClick gets no event, so the touched clip's name is kept here before CLICK goes out.
    onTap([this](platform::TouchEvent &e) {
        m_tapped = e.targetName();
        send(CLICK);
    });
}

void WorkingAreaTargetList::thisClick()
{
    Task_db::target_list_id = m_record.id;
    Task_db::target_edit_id = m_record.id;
    Task_db::target_edit_name = m_record.name;
    // A tap on target_project_btn also reports target_list_click, the same as one on the name.
    send(m_tapped == QLatin1String("target_edit_btn") ? QStringLiteral("target_edit_click")
                                                        : QStringLiteral("target_list_click"));
}

void WorkingAreaTargetList::onAddedToStage()
{
    const double h = px(HEIGHT);
    const double w = App::width;
    const double zone = px(ICON_ZONE);
    Create::movie_clip(this, QStringLiteral("target_row_bg"), 0xFFFFFF, QRectF(0, 0, w, h), 1, true);
    platform::Label *name = Create::text_field(this, QStringLiteral("name_txt"), QString(), Theme::fontSize(0),
                                               platform::Label::Align::Left, Theme::regularFontName, kText,
                                               QRectF(px(20), 0, w - px(20), h));
    if (m_creator) {
        // Clear of the two icons, which a long name would run under.
        if (name) {
            // With w at 640 and px at 1 this is 640 - 180 - 40 = 420, so a name starting at 20
            // ends by 440, 20 before the icon zones.
            FormatUtil::textLength(name, m_record.name, w - 2 * zone - px(40));
            name->setY(h / 2 - name->textHeight() / 2);
        }
        // The symbol is centred in its zone, while the hit area fills the whole zone at full row
        // height, even if no symbol was made.
        const auto icon = [&](const QString &symbol, const QString &iconName, const QString &hit, double left) {
            platform::Symbol *s = Create::icon(this, symbol, iconName, 1, QRectF(), false, true, true, kBlue,
                                               IconSize::SMALL);
            if (s)
                s->setXY(left + zone / 2 - s->width() / 2, h / 2 - s->height() / 2);
            Create::movie_clip(this, hit, 0x000000, QRectF(left, 0, zone, h), 0, true);
        };
        icon(QStringLiteral("icon_project_32"), QStringLiteral("project_icon"), QStringLiteral("target_project_btn"),
             w - 2 * zone);
        icon(QStringLiteral("icon_edit_32"), QStringLiteral("edit_icon"), QStringLiteral("target_edit_btn"), w - zone);
    } else {
        // A lone dash is shown as it is and does not go through the formatter.
        const QString date = m_record.iss_date == QLatin1String("-") ? m_record.iss_date
                                                                     : FormatUtil::tarihTaskString(m_record.iss_date);
        platform::Label *due = Create::text_field(this, QStringLiteral("date_txt"), date, Theme::fontSize(-6),
                                                  platform::Label::Align::Right, Theme::regularFontName, kGrey,
                                                  QRectF(0, 0, w - px(50), h));
        // A long name ends in "..." clear of the date.
        const double left = w - px(50) - (due ? due->textWidth() : 0);
        if (name) {
            // With px at 1, a date 120 wide on a row of 640 starts at 470; the name then gets 430
            // and ends by 450.
            FormatUtil::textLength(name, m_record.name, left - px(20) - px(20));
            name->setY(h / 2 - name->textHeight() / 2);
        }
        platform::Symbol *arrow = Create::icon(this, QStringLiteral("icon_double_right_16"), QStringLiteral("arrow_icon"),
                                               1, QRectF(), false, true, true, kBlue, IconSize::LINE);
        // Centred px(25) from the edge, the middle of the px(50) that the date leaves free.
        if (arrow)
            arrow->setXY(w - px(25) - arrow->width() / 2, h / 2 - arrow->height() / 2);
    }
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, h - px(2), w, px(2)), 1);
}
