#pragma once
// "Randevular": the staff member's visits of the selected month, as a list or as a month grid
// with the number of visits per day and a summary of the chosen day (in landscape a side
// panel with that day's visits). Opens the appointment search, the day's places and profiles.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "objects/Calendar.h"
#include "screens/list/BugunList.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

#include "platform/Symbol.h"

class Takvim : public Screen {
    Q_OBJECT
public:
    enum class Mode { List, Calendar };

    Takvim();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    // Lays out the calendar parts for the start-up orientation (once, the first time the
    // calendar is shown).
    void screenSizeUpdate() override;
    // Reloads the month's visits after an appointment was saved: a calendar load, no busy dialog.
    void updateService();
    void prevMonthClick();
    void nextMonthClick();
    void listMenuClick();

    // "18 Nisan 2017 Salı" and, for a day with visits, "\nBekleyen 2 Randevu".
    [[nodiscard]] static QString daySummary(const QString &gorevDate, int visits);
    // The visits of list_ar on the chosen day (month and day, any year).
    [[nodiscard]] static int visitsOn(const QString &gorevDate);

    [[nodiscard]] Mode mode() const { return m_mode; }
    [[nodiscard]] Calendar *grid() const { return m_grid; }
    [[nodiscard]] BugunList *panel() const { return m_list; }
    [[nodiscard]] ListLoader *sideList() const { return m_side; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }
    [[nodiscard]] platform::Node *calendarParts() const { return m_parts; }
    [[nodiscard]] platform::Label *titleText() const { return m_title; }
    [[nodiscard]] platform::Label *prevText() const { return m_prev; }
    [[nodiscard]] platform::Label *nextText() const { return m_next; }
    [[nodiscard]] platform::Label *summaryText() const { return m_summary; }
    [[nodiscard]] platform::Label *dateText() const { return m_date; }
    [[nodiscard]] platform::Label *infoText() const { return m_info; }
    [[nodiscard]] platform::Node *inceleButton() const { return m_incele; }
    [[nodiscard]] platform::Symbol *modeIcon() const { return m_modeIcon; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void listLoad();
    // listToo: in list mode the rows are built again from the loaded month.
    void calendarLoad(bool listToo = false);
    void rebuildList();
    void showCalendarMode();
    void setModeIcon();
    void setHeader();
    void clearSummary();
    void dayReport();
    void sideListRow(const QString &sicilNo);
    void loadFailed();
    void forget();

    Mode m_mode = Mode::List;
    bool m_laidOut = false;
    QPointer<platform::Node> m_bg;
    QPointer<platform::Node> m_parts;
    QPointer<Calendar> m_grid;
    QPointer<platform::Label> m_title;
    QPointer<platform::Label> m_prev;
    QPointer<platform::Label> m_next;
    QPointer<platform::Label> m_summary;
    QPointer<platform::Node> m_incele;
    QPointer<platform::Label> m_date;
    QPointer<platform::Label> m_info;
    QPointer<ListLoader> m_side;
    QPointer<BugunList> m_list;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<platform::Node> m_modeButton;
    QPointer<platform::Symbol> m_modeIcon;
    // Bumped at sign-out and at each list load: an older list answer is dropped.
    int m_listLoad = 0;
};
