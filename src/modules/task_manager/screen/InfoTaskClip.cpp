/*
 * Builds the bar once on reaching the stage and afterwards rewrites just its count label. The
 * number is read from the top detail record at each redraw and no copy is kept here, so a change
 * to that record shows only after the next initialize. A tap changes nothing in the bar; it goes
 * out as a data message.
 */
#include "InfoTaskClip.h"

#include "component/Create.h"
#include "component/ListRow.h"
#include "component/Tap.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

InfoTaskClip::InfoTaskClip()
{
    setName(QStringLiteral("InfoTaskClip"));
    Tap::listen(this, [this](platform::TouchEvent &) {
        platform::DataEvent event(ListRow::DATA, QStringLiteral("InfoUserListShow"));
        dispatchEvent(event);
    });
}

void InfoTaskClip::onAddedToStage()
{
    const double h = px(100);
    // The bar is px(100) high and its bottom edge stands another px(100) above the screen's end.
    const double top = App::height - px(100) - h;
    setY(top);
    Create::movie_clip(this, QStringLiteral("info_bar_bg"), 0xF6F8F9, QRectF(0, 0, App::width, h), 1, true);
    Create::movie_clip(this, QStringLiteral("info_bar_line"), 0xE0E6E8, QRectF(0, 0, App::width, 1), 1);
    platform::Symbol *bell = Create::icon(this, QStringLiteral("icon_info_user_32"), QStringLiteral("info_bar_icon"), 1,
                                          QRectF(), false, true, true, 0x848F99, IconSize::SMALL);
    double x = px(30);
    if (bell) {
        bell->setXY(x, h / 2 - bell->height() / 2);
        // Without the bell symbol x stays at px(30), so the title moves left into its place.
        x += bell->width() + px(14);
    }
    Create::text_field(this, QStringLiteral("info_bar_title"), QStringLiteral("Bilgilendirme"), Theme::fontSize(2),
                       platform::Label::Align::Left, Theme::regularFontName, 0x848F99, QRectF(x, 0, App::width / 2, h));
    platform::Symbol *chevron = Create::icon(this, QStringLiteral("icon_next_32"), QStringLiteral("info_bar_chevron"), 1,
                                             QRectF(), false, true, true, 0x848F99, IconSize::SMALL);
    if (chevron)
        chevron->setXY(App::width - px(30) - chevron->width(), h / 2 - chevron->height() / 2);
    m_chevron = chevron;
    // The count is right-aligned in a box from mid-screen to px(12) before the chevron, so a
    // longer number grows to the left. With no chevron its width counts as 0.
    const double right = App::width - px(30) - (chevron ? chevron->width() : 0) - px(12);
    m_count = Create::text_field(this, QStringLiteral("info_bar_count"), QString(), Theme::fontSize(-2),
                                 platform::Label::Align::Right, Theme::boldFontName, 0x222B37,
                                 QRectF(App::width / 2, 0, right - App::width / 2, h));
    redraw();
}

QString InfoTaskClip::countText() const
{
    // No open record and an empty people list both give 0, which turns the text into the
    // invitation to add someone.
    const TaskDetailRecord *top = Task_db::detailsObject();
    const qsizetype count = top ? Task_db::nameEntries(top->taskInfo).size() : 0;
    return count ? QString::number(count) + QStringLiteral(" Kişi") : QStringLiteral("Kişi Ekle");
}

void InfoTaskClip::redraw()
{
    // The label exists only once the bar is on the stage; an earlier call does nothing, and
    // onAddedToStage ends with its own redraw.
    if (m_count)
        m_count->setText(countText());
}

void InfoTaskClip::initialize()
{
    redraw();
    setVisible(true);
}
