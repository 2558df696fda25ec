/*
 * Switches one screen between a month grid and the list of a single day's tasks. The chosen month
 * and day are kept in Task_db, not here: paging writes SELECT_YEAR and SELECT_MONTH, a tapped day
 * is read from GOREV_DATE, and header, grid and day list are drawn from those values. load() fills
 * Task_db::calander_ar, after which loaded() redraws whichever mode is on view. The mode itself is
 * the visibility of m_list, so showGrid() and showDay() have to set list, header, grid, plus
 * button and bar together.
 */
#include "TaskCalendar.h"

#include "Calendar_db.h"
#include "TaskList.h"
#include "TaskNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"
#include "utils/FormatUtil.h"

#include <QPainterPath>

namespace {

constexpr quint32 kHeaderFill = 0xF7F7F7;
constexpr quint32 kText = 0x222B37;
constexpr quint32 kGrey = 0x8A939D;

const QString kTitle = QStringLiteral("Takvim");

// Text that is no whole number counts as 0, so "07" gives 7 and an empty piece gives 0.
int numberOf(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TaskCalendar::TaskCalendar() : NewTaskHost(QStringLiteral("TaskCalendar"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // The registered callback may run after this screen is gone; the guarded pointer is then null
    // and nothing happens.
    QPointer<TaskCalendar> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void TaskCalendar::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    const double cell = App::width / 7;
    m_bg = Create::movie_clip(this, QStringLiteral("bg"), m_bgColor, QRectF(0, 0, App::width, App::height), 1, true);

    m_header = Create::movie_clip(this, QStringLiteral("month_header"), kHeaderFill,
                                  QRectF(0, top, App::width, px(HEADER)), 1);
    const double side = App::width / 3;
    const double textSize = Theme::fontSize(-2);
    // Laid out with a sample text, so that the line is centred on the band.
    const QString sample = QStringLiteral("Ağustos 2000");
    m_prev = Create::text_field(m_header, QStringLiteral("prev_month_txt"), sample, textSize,
                                platform::Label::Align::Left, Theme::regularFontName, kGrey,
                                QRectF(px(60), 0, side - px(60), px(HEADER)));
    m_month = Create::text_field(m_header, QStringLiteral("month_txt"), sample, Theme::fontSize(2),
                                 platform::Label::Align::Center, Theme::boldFontName, kText,
                                 QRectF(side, 0, side, px(HEADER)));
    m_next = Create::text_field(m_header, QStringLiteral("next_month_txt"), sample, textSize,
                                platform::Label::Align::Right, Theme::regularFontName, kGrey,
                                QRectF(side * 2, 0, side - px(60), px(HEADER)));
    // The arrows sit on the middle of the month names' line.
    const double line = m_prev ? m_prev->y() + m_prev->textHeight() / 2 : px(HEADER) / 2;
    const auto arrow = [&](const QString &symbol, const QString &name, bool left) {
        platform::Symbol *icon = Create::icon(m_header, symbol, name, 1, QRectF(), false, true, true, kGrey);
        NavigationBar::showNamedSize(icon);
        if (icon)
            icon->setXY(left ? px(20) : App::width - px(20) - icon->width(), line - icon->height() / 2);
    };
    arrow(QStringLiteral("icon_back_32"), QStringLiteral("prev_icon"), true);
    arrow(QStringLiteral("icon_next_32"), QStringLiteral("next_icon"), false);
    // Inside the header, so that the day page, which hides it, has no arrows to tap.
    Create::movie_clip(m_header, QStringLiteral("prev_btn"), 0x000000, QRectF(0, 0, side, px(HEADER)), 0, true);
    Create::movie_clip(m_header, QStringLiteral("next_btn"), 0x000000, QRectF(side * 2, 0, side, px(HEADER)), 0, true);

    m_grid = new Calendar_db(cell, cell, 2, 0, 0);
    addChild(m_grid);
    m_grid->setY(top + px(HEADER));
    // The event's text is ignored: showDay() takes the day from Task_db::GOREV_DATE, which has to
    // hold the tapped day before the event arrives.
    m_grid->addEventListener(ListRow::DATA, [this](platform::Event &) { showDay(); });

    m_list = new ListLoader(top, bottom, rowClass<TaskList>(), 1);
    m_list->setName(QStringLiteral("calendar_list"));
    addChild(m_list);
    // Put away from the start, so the first answer finds no day list and loaded() draws the grid.
    m_list->disposeTemporarily();
    listen(m_list);

    m_bar = new NavigationBar(top, kTitle, QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
    addChild(m_bar);

    // The "+" of the task lists, at the same place.
    addPlus(QStringLiteral("taskCalanderAdd_btn"));
    m_plus->setVisible(false);
    addForm();
    setHeader();
}

// The mode is not chosen here: closing has already gone back to the grid, and loaded() draws it
// when the answer comes. The header is written again because the month in Task_db may have changed
// while the screen was away.
void TaskCalendar::initialize()
{
    if (m_plus)
        m_plus->setVisible(false);
    setHeader();
    Screen::initialize();
    load();
}

void TaskCalendar::disposeTemporarily()
{
    // Back in grid mode at once, so that a failed load at the next opening shows the grid,
    // not an empty day page.
    showGrid();
    Screen::disposeTemporarily();
}

QString TaskCalendar::title() const
{
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : kTitle;
}

bool TaskCalendar::dayListShown() const
{
    return m_list && m_list->isVisible();
}

QString TaskCalendar::monthShown() const
{
    return m_month ? m_month->text() : QString();
}

// The left icon of the bar changes its name with the mode: home_btn asks the shell to leave the
// calendar, calendar_back_btn goes from the day back to the grid. Names not listed here are
// ignored.
void TaskCalendar::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("home_btn"))
        send(QStringLiteral("calendarBackDashboard"));
    else if (name == QLatin1String("calendar_back_btn"))
        showGrid();
    else if (name == QLatin1String("prev_btn"))
        stepMonth(-1);
    else if (name == QLatin1String("next_btn"))
        stepMonth(1);
    else if (name == QLatin1String("taskCalanderAdd_btn") && plusShown())
        openForm();
}

void TaskCalendar::openForm()
{
    if (!m_form)
        return;
    // GOREV_DATE counts months from 0 and the form gets them from 1, unpadded: "2024-4-9" is
    // passed on as "2024-5-9".
    const auto [year, month, day] = chosenDay();
    send(QStringLiteral("HideBottomMenu"));
    m_form->initialize(QString(), QStringLiteral("%1-%2-%3").arg(year).arg(month + 1).arg(day));
}

void TaskCalendar::load()
{
    m_load.send(
        {{QStringLiteral("do"), QStringLiteral("calander-task-list")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
        [this](const QString &answer) { loaded(answer); }, [this] { askRetry(); });
}

void TaskCalendar::loaded(const QString &answer)
{
    Task_db::calander_ar = TaskRows::calendar(answer);
    // A reload while a day is open rebuilds that day instead of throwing the user back to the
    // month.
    if (dayListShown())
        showDay();
    else
        showGrid();
}

void TaskCalendar::showGrid()
{
    if (m_list)
        m_list->disposeTemporarily();
    m_dayRows.clear();
    if (m_plus)
        m_plus->setVisible(false);
    if (m_header)
        m_header->setVisible(true);
    if (m_grid) {
        m_grid->setVisible(true);
        // No month is chosen before the module's first opening in the run.
        if (!Task_db::DATE_LOAD)
            m_grid->updateMonth(Task_db::SELECT_YEAR, Task_db::SELECT_MONTH);
    }
    setBackground(GRID_BG);
    if (m_bar) {
        m_bar->titleUpdate(kTitle);
        m_bar->iconLeftLoad(QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
    }
}

void TaskCalendar::showDay()
{
    const auto [year, month, day] = chosenDay();
    m_dayRows.clear();
    for (const TaskCalendarRecord &r : Calendar_db::tasksOn(Task_db::SELECT_YEAR, month + 1, day)) {
        TaskRowRecord row;
        row.id = r.id;
        row.createdBy = r.createdBy;
        row.name = r.name;
        row.date = r.date;
        row.taskComplete = r.taskComplete;
        m_dayRows.append(row);
    }
    // A day without tasks still gets one row, with the id "-1" and a text pointing to the plus
    // button, so the list is never started with zero rows.
    if (m_dayRows.isEmpty()) {
        TaskRowRecord add;
        add.id = QStringLiteral("-1");
        add.name = NO_TASK;
        add.taskComplete = QStringLiteral("0");
        m_dayRows.append(add);
    }
    if (m_plus)
        m_plus->setVisible(true);
    if (m_list) {
        m_list->setVisible(true);
        m_list->initialize(int(m_dayRows.size()), QVariant::fromValue(m_dayRows));
    }
    if (m_header)
        m_header->setVisible(false);
    if (m_grid)
        m_grid->setVisible(false);
    setBackground(0xFFFFFF);
    if (m_bar) {
        m_bar->titleUpdate(QStringLiteral("%1 (%2-%3-%4)").arg(kTitle).arg(year).arg(month + 1).arg(day));
        m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), QStringLiteral("calendar_back_btn"));
    }
}

// Wraps once at either end of the year, which is enough for steps of one month: -1 from month 0 of
// 2024 gives month 11 of 2023, +1 from month 11 gives month 0 of the next year.
void TaskCalendar::stepMonth(int by)
{
    int month = Task_db::SELECT_MONTH + by;
    int year = Task_db::SELECT_YEAR;
    if (month < 0) {
        month = 11;
        --year;
    } else if (month > 11) {
        month = 0;
        ++year;
    }
    // Stored before setHeader(), which reads the month from Task_db and takes no arguments.
    Task_db::SELECT_YEAR = year;
    Task_db::SELECT_MONTH = month;
    setHeader();
    if (m_grid)
        m_grid->updateMonth(year, month);
}

// Months run from 0, so the neighbours of 0 are 11 and 1 and those of 11 are 10 and 0. Nothing is
// written before onAddedToStage() has made the labels.
void TaskCalendar::setHeader()
{
    if (!m_month)
        return;
    const int m = Task_db::SELECT_MONTH;
    m_prev->setText(FormatUtil::monthText(QString::number(m == 0 ? 11 : m - 1)));
    m_next->setText(FormatUtil::monthText(QString::number(m == 11 ? 0 : m + 1)));
    m_month->setText(FormatUtil::monthText(QString::number(m)) + QLatin1Char(' ') + QString::number(Task_db::SELECT_YEAR));
}

void TaskCalendar::setBackground(quint32 color)
{
    if (!m_bg || m_bgColor == color)
        return;
    m_bgColor = color;
    m_bg->clearGraphics();
    QPainterPath rect;
    rect.addRect(0, 0, App::width, App::height);
    // A QColor made from a QRgb ignores the alpha byte, so a value such as 0xEEEEEE is painted
    // opaque.
    m_bg->addShape(rect, QColor(QRgb(color)));
}

std::array<int, 3> TaskCalendar::chosenDay() const
{
    const QStringList parts = Task_db::GOREV_DATE.split(QLatin1Char('-'));
    // value() gives an empty string past the end, so a short or empty date needs no check:
    // "2024-4" yields 2024, 4 and 0.
    return {numberOf(parts.value(0)), numberOf(parts.value(1)), numberOf(parts.value(2))};
}

// On a sign-out the form is closed first, then the open day's rows are dropped with the return to
// the grid.
void TaskCalendar::forget()
{
    if (m_form)
        m_form->disposeTemporarily();
    showGrid();
}
