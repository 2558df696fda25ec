#pragma once
// The month grid of the visit calendar, the agenda and the task calendar: 6 rows of 7 day
// cells, Monday first, with weekend days grey, today in bold red, days with entries tinted
// (in the visit mode with their count) and the tapped day marked. A tap writes the chosen day
// and tells the owner with an empty data message; the owner draws the month header and the
// weekday row, and pages the months with updateMonth.

#include "platform/Label.h"

#include <QDate>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

class Calendar : public platform::Node {
    Q_OBJECT
public:
    // "takvim": visit days tinted and counted; "not": days with a note or an event tinted.
    enum class Mode { Takvim, Not };

    static constexpr int CELLS = 42;
    static constexpr quint32 PLAIN_FILL = 0xFCFCFC;
    static constexpr quint32 ENTRY_FILL = 0xD1EFD1;
    static constexpr quint32 SELECTED_FILL = 0xDDDDDD;
    static constexpr quint32 WEEKDAY_COLOR = 0x000000;
    static constexpr quint32 WEEKEND_COLOR = 0xA2A2A2;
    static constexpr quint32 TODAY_COLOR = 0xFF3B30;
    static constexpr quint32 COUNT_COLOR = 0x666666;

    // Sizes in device pixels. Paints the month of the device's date at once.
    explicit Calendar(double cellWidth = 30, double cellHeight = 30, double cellGap = 3, double originX = 15,
                      double originY = 15, Mode mode = Mode::Takvim);

    // Shows the year and month (from 0) and paints them again; the tapped day's mark goes.
    void updateMonth(int year, int month);

    [[nodiscard]] int shownYear() const { return m_year; }
    [[nodiscard]] int shownMonth() const { return m_month; }
    [[nodiscard]] std::optional<int> previousSelection() const { return m_selected; }
    // Seven cell widths: where the owner's neighbouring parts begin.
    [[nodiscard]] double gridWidth() const { return 7 * m_cellWidth; }

    [[nodiscard]] platform::Node *cell(int index) const { return m_cells.at(index); }
    [[nodiscard]] platform::Label *dayLabel(int index) const { return m_days.at(index); }
    // Null in the "not" mode.
    [[nodiscard]] platform::Label *countLabel(int index) const { return m_counts.at(index); }
    [[nodiscard]] quint32 cellFill(int index) const { return m_fills.at(index); }

    // The column of the month's first day, Monday 0 to Sunday 6.
    [[nodiscard]] static int firstColumn(int year, int month);
    [[nodiscard]] static int daysInMonth(int year, int month);
    [[nodiscard]] static bool isLeapYear(int year);
    // The owners' weekday row, "Pzt" to "Paz", each centred over its column.
    static void drawWeekdays(platform::Node *parent, double x, double y, double cellWidth, double fontSize);

protected:
    // What a grid takes from its store and how it treats today.
    struct Feed {
        // The selected year and month (from 0): written into the chosen day, matched by entries.
        std::function<std::pair<int, int>()> selected;
        // The day the grid marks as today (invalid: none).
        std::function<QDate()> today;
        // The entries on a day of the selected month.
        std::function<int(int day)> entries;
        // Writes the chosen day ("2017-3-18").
        std::function<void(const QString &)> choose;
        bool counts = true;        // count labels
        bool todayChosen = true;   // painting a month that holds today chooses it
        bool todayReported = true; // ... and tells the owner
        bool todayBold = true;     // today bold and 2 larger, else only red
        double daySize = 28;       // design pixels
    };
    Calendar(double cellWidth, double cellHeight, double cellGap, double originX, double originY, Feed feed);

private:
    static Feed feedOf(Mode mode);
    void build();
    void paintMonth();
    void tap(int index);
    void fill(int index, quint32 color);
    void styleDay(int index, bool bold, double designSize, quint32 color);
    [[nodiscard]] bool holdsToday(int index) const;
    [[nodiscard]] QString chosenDay(const QString &day) const;
    void report();

    double m_cellWidth;
    double m_cellHeight;
    double m_gap;
    double m_originX;
    double m_originY;
    Feed m_feed;
    int m_year = 0;
    int m_month = 0;
    std::optional<int> m_selected;
    QString m_pressed;
    std::array<platform::Node *, CELLS> m_cells{};
    std::array<platform::Label *, CELLS> m_days{};
    std::array<platform::Label *, CELLS> m_counts{};
    std::array<quint32, CELLS> m_fills{};
};
