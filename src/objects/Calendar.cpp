/*
 * Builds the cells and labels once and repaints them in place for each month. Whatever it reads
 * from or writes to a store goes through the Feed functions, so painting and tapping are the same
 * code in both modes. The shown month and the feed's selected month are separate values: day
 * numbers come from the first, entries and the chosen day from the second. An owner therefore sets
 * the selected month before it calls updateMonth.
 */
#include "Calendar.h"

#include "component/ListRow.h"
#include "data/Date_db.h"
#include "data/Takvim_db.h"
#include "platform/Clock.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

#include <QDateTime>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr double kTodaySize = 30;
constexpr double kCountSize = 20;

} // namespace

Calendar::Calendar(double cellWidth, double cellHeight, double cellGap, double originX, double originY, Mode mode)
    : Calendar(cellWidth, cellHeight, cellGap, originX, originY, feedOf(mode))
{
}

Calendar::Calendar(double cellWidth, double cellHeight, double cellGap, double originX, double originY, Feed feed)
    : platform::Node(QStringLiteral("calendar")), m_cellWidth(cellWidth), m_cellHeight(cellHeight), m_gap(cellGap),
      m_originX(originX), m_originY(originY), m_feed(std::move(feed))
{
    const QDate now = QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    m_year = now.year();
    m_month = now.month() - 1;
    // Must come before paintMonth, which writes to the labels without a null check.
    build();
    paintMonth();

    // A tap counts only when press and release hit the same target name, so a finger that slides
    // to another cell chooses nothing.
    addEventListener(platform::TouchEvent::BEGIN,
                     [this](platform::Event &e) { m_pressed = static_cast<platform::TouchEvent &>(e).targetName(); });
    addEventListener(platform::TouchEvent::END, [this](platform::Event &e) {
        const QString name = static_cast<platform::TouchEvent &>(e).targetName();
        const bool same = name == m_pressed;
        m_pressed.clear();
        if (!same || !name.contains(QLatin1String("date_mc")))
            return;
        bool ok = false;
        // The cell's index is the part before the underscore: "17_date_mc" gives 17.
        const int index = name.section(QLatin1Char('_'), 0, 0).toInt(&ok);
        if (ok && index >= 0 && index < CELLS)
            tap(index);
    });
}

Calendar::Feed Calendar::feedOf(Mode mode)
{
    Feed f;
    f.selected = [] { return std::pair{Date_db::SELECT_YEAR, Date_db::SELECT_MONTH}; };
    // The store counts months from 0 and QDate from 1, hence the added 1.
    f.today = [] { return QDate(Date_db::CURRENT_YEAR, Date_db::CURRENT_MONTH + 1, Date_db::CURRENT_DATE); };
    f.choose = [](const QString &day) { Date_db::GOREV_DATE = day; };
    if (mode == Mode::Takvim) {
        f.entries = [](int day) {
            const int month = Date_db::SELECT_MONTH + 1;
            return int(std::count_if(Takvim_db::list_ar.cbegin(), Takvim_db::list_ar.cend(),
                                     [=](const VisitRecord &r) { return r.fallsOn(month, day); }));
        };
    } else {
        f.entries = [](int day) {
            const int month = Date_db::SELECT_MONTH + 1;
            const bool note = std::any_of(Takvim_db::not_ar.cbegin(), Takvim_db::not_ar.cend(),
                                          [=](const Takvim_db::NoteRecord &n) { return Date_db::fallsOn(n.tarih, month, day); });
            const bool event = std::any_of(Takvim_db::event_ar.cbegin(), Takvim_db::event_ar.cend(),
                                           [=](const Takvim_db::EventRecord &e) { return Date_db::fallsOn(e.tarih, month, day); });
            // A plain yes or no: this mode has no count labels, so the number would not be shown.
            return note || event ? 1 : 0;
        };
        // With this off, build creates no count labels and m_counts stays null, which paintMonth
        // checks for.
        f.counts = false;
        f.todayReported = false;
    }
    return f;
}

void Calendar::build()
{
    for (int i = 0; i < CELLS; ++i) {
        // Index 17 lies in column 17 % 7 = 3 and row 17 / 7 = 2, both from 0.
        const double x = m_originX + m_cellWidth * (i % 7);
        const double y = m_originY + m_cellHeight * (i / 7);
        // The END listener parses this name, so the number has to stay in front of the underscore.
        auto *cell = new platform::Node(QString::number(i) + QStringLiteral("_date_mc"));
        addChild(cell);
        cell->setXY(x, y);
        m_cells[i] = cell;

        auto *day = new platform::Label(QString::number(i) + QStringLiteral("_txt"));
        addChild(day);
        day->setWordWrap(false);
        day->setLabelWidth(m_cellWidth - m_gap);
        // Only x is fixed here; y depends on the text height and is set by styleDay.
        day->setX(x);
        m_days[i] = day;

        if (m_feed.counts) {
            auto *count = new platform::Label(QString::number(i) + QStringLiteral("_not"));
            addChild(count);
            count->setWordWrap(false);
            count->setFormat(FontSettings::regular.fontName, px(kCountSize), COUNT_COLOR, platform::Label::Align::Right);
            count->setLabelWidth(m_cellWidth - m_gap - px(6));
            count->setXY(x, y + px(2));
            count->setVisible(false);
            m_counts[i] = count;
        }
    }
}

void Calendar::updateMonth(int year, int month)
{
    // m_selected keeps its index although the repaint wipes the mark. The next tap then just gives
    // that cell its ordinary colours in the new month.
    m_year = year;
    m_month = month;
    paintMonth();
}

int Calendar::firstColumn(int year, int month)
{
    // dayOfWeek: Monday 1 to Sunday 7.
    return QDate(year, month + 1, 1).dayOfWeek() - 1;
}

bool Calendar::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Calendar::daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 0 to 11 has no days, so paintMonth leaves the grid blank.
    if (month < 0 || month > 11)
        return 0;
    return month == 1 && isLeapYear(year) ? 29 : days[month];
}

void Calendar::paintMonth()
{
    for (int i = 0; i < CELLS; ++i) {
        // Cells outside the month must end up with empty text, because tap takes an empty label to
        // mean that there is no day.
        m_days[i]->setText(QString());
        fill(i, PLAIN_FILL);
        if (m_counts[i])
            m_counts[i]->setVisible(false);
    }
    const int first = firstColumn(m_year, m_month);
    const int days = daysInMonth(m_year, m_month);
    bool todayShown = false;
    for (int d = 1; d <= days; ++d) {
        // March 2017 begins on a Wednesday, so first is 2 and day 18 goes to cell 2 + 18 - 1 = 19.
        // The highest possible value is 6 + 31 - 1 = 36, which stays inside the 42 cells.
        const int c = first + d - 1;
        const bool weekend = QDate(m_year, m_month + 1, d).dayOfWeek() >= 6;
        // Set before styling, since styleDay measures the label's height and holdsToday compares
        // its text.
        m_days[c]->setText(QString::number(d));
        styleDay(c, false, m_feed.daySize, weekend ? WEEKEND_COLOR : WEEKDAY_COLOR);
        if (holdsToday(c)) {
            // Overrides the style just applied, so today is red even on a weekend.
            styleDay(c, m_feed.todayBold, m_feed.todayBold ? kTodaySize : m_feed.daySize, TODAY_COLOR);
            if (m_feed.todayChosen) {
                // Painting alone already changes the chosen day, without a tap, when the month
                // holds today.
                m_feed.choose(chosenDay(QString::number(d)));
                todayShown = true;
            }
        }
        const int entries = m_feed.entries ? m_feed.entries(d) : 0;
        if (entries > 0)
            fill(c, ENTRY_FILL);
        if (m_counts[c] && entries > 0) {
            m_counts[c]->setText(QString::number(entries));
            m_counts[c]->setVisible(true);
        }
    }
    // Told once the whole month is painted, so the owner reads a finished grid.
    if (todayShown && m_feed.todayReported)
        report();
}

void Calendar::tap(int index)
{
    const QString dayText = m_days[index]->text();
    // A cell outside the month holds no day to choose.
    if (dayText.isEmpty())
        return;
    // Written before the report, whose message is empty: the owner has to find the new day in the
    // store.
    m_feed.choose(chosenDay(dayText));
    report();

    if (m_selected) {
        const int prev = *m_selected;
        fill(prev, PLAIN_FILL);
        // An empty label converts to 0, so a cell that has no day in the shown month is not looked
        // up.
        const int day = m_days[prev]->text().toInt();
        if (day > 0 && m_feed.entries && m_feed.entries(day) > 0)
            fill(prev, ENTRY_FILL);
        if (holdsToday(prev))
            m_days[prev]->setColor(TODAY_COLOR);
    }
    // Comes after the old mark is removed, so tapping the marked cell again leaves it marked.
    fill(index, SELECTED_FILL);
    if (holdsToday(index))
        m_days[index]->setColor(TODAY_COLOR);
    m_selected = index;
}

void Calendar::fill(int index, quint32 color)
{
    platform::Node *cell = m_cells[index];
    // The old shape is cleared first, so repeated fills do not pile up on the node.
    cell->clearGraphics();
    QPainterPath rect;
    // A gap wider than the cell gives an empty rectangle instead of a negative size.
    rect.addRect(0, 0, std::max(0.0, m_cellWidth - m_gap), std::max(0.0, m_cellHeight - m_gap));
    cell->addShape(rect, QColor(QRgb(color)));
    cell->setTapsEnabled(true);
    m_fills[index] = color;
}

void Calendar::styleDay(int index, bool bold, double designSize, quint32 color)
{
    platform::Label *label = m_days[index];
    label->setFormat(bold ? FontSettings::bold.fontName : FontSettings::regular.fontName, px(designSize), color,
                     platform::Label::Align::Center);
    const double top = m_originY + m_cellHeight * (index / 7);
    // Centres the text in the cell without its gap, so it has to follow setFormat, which changes
    // the text height. With a height of 80, a gap of 4 and text 36 high, the label starts (80 - 4
    // - 36) / 2 = 20 below the cell's top.
    label->setY(top + (m_cellHeight - m_gap - label->textHeight()) / 2);
}

bool Calendar::holdsToday(int index) const
{
    // Without a today function the date is invalid and no cell counts as today.
    const QDate today = m_feed.today ? m_feed.today() : QDate();
    return today.isValid() && today.year() == m_year && today.month() == m_month + 1 &&
           m_days[index]->text() == QString::number(today.day());
}

QString Calendar::chosenDay(const QString &day) const
{
    const auto [year, month] = m_feed.selected();
    // The month goes in as counted from 0 and nothing is padded: "2017-3-18" stands for 18 April
    // 2017.
    return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
}

void Calendar::report()
{
    platform::DataEvent event(ListRow::DATA, QString());
    dispatchEvent(event);
}

void Calendar::drawWeekdays(platform::Node *parent, double x, double y, double cellWidth, double fontSize)
{
    static const char *const names[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    for (int i = 0; i < 7; ++i) {
        auto *label = new platform::Label(QStringLiteral("weekday%1_txt").arg(i));
        parent->addChild(label);
        label->setWordWrap(false);
        label->setLabelWidth(cellWidth);
        label->setFormat(FontSettings::regular.fontName, fontSize, i >= 5 ? WEEKEND_COLOR : WEEKDAY_COLOR,
                         platform::Label::Align::Center);
        // The names hold a non-ASCII letter, so they are decoded as UTF-8.
        label->setText(QString::fromUtf8(names[i]));
        label->setXY(x + cellWidth * i, y);
    }
}
