/*
 * Shows a month of visits either as a list or as a calendar grid, and switches between the two
 * through one button in the bar. Both modes read the selected month from Date_db; the list load
 * asks the service itself and fills Bugun_db, while the calendar load goes through Takvim_db, from
 * which the grid's day summary and the list rebuild after a save are taken. The calendar parts are
 * built by screenSizeUpdate, in a portrait or a landscape form, and the other methods tell the
 * forms apart by which label pointers are set. Load callbacks check that the screen still exists
 * and that their load is still the current one before they touch anything.
 */
#include "Takvim.h"

#include "component/Create.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "component/ScrollList.h"
#include "data/Bugun_db.h"
#include "data/Date_db.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "data/VisitAnswers.h"
#include "data/Yerler_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "objects/MonthHeader.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/Bugun.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/TakvimYerlerListClip.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"
#include "utils/FormatUtil.h"

#include <QTimer>

namespace {

constexpr quint32 kHeaderFill = 0xF7F7F7;
constexpr quint32 kText = 0x323232;
constexpr quint32 kGrey = 0x888A8B;

} // namespace

Takvim::Takvim() : Screen(QStringLiteral("Takvim"))
{
    // One handler takes the taps of the whole screen and tells the buttons apart by name, so a
    // button made here needs a name that onTouch knows.
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<Takvim> self(this);
    // The registered callback can outlive this screen, so it holds a QPointer and does nothing
    // once the screen is gone.
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

// Children added later lie over earlier ones: background, calendar parts, list, bar, mode button.
// The list can therefore cover the calendar, and the mode button stays reachable over the bar.
// Until screenSizeUpdate runs, m_parts is an empty hidden node and the grid and label pointers are
// null.
void Takvim::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    // The calendar parts are laid out the first time the calendar is shown.
    m_parts = new platform::Node(QStringLiteral("calendar_parts"));
    addChild(m_parts);
    m_parts->setVisible(false);
    m_list = new BugunList;
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &) { Bugun::openProfile(this); });
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Randevular"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"), QStringLiteral("PlusFillIcon"), QStringLiteral("randevu_btn"));
    addChild(m_bar);
    // The bar has room for two icons; the mode button sits left of the plus.
    m_modeButton = new platform::Node(QStringLiteral("mode_button"));
    addChild(m_modeButton);
    setModeIcon();
}

// Redraws the button from nothing, so it has to be called after each change of m_mode. The icon
// shows the mode a tap leads to, not the present one: the calendar icon in list mode, the list
// icon in calendar mode.
void Takvim::setModeIcon()
{
    if (!m_modeButton)
        return;
    m_modeButton->removeChildren();
    m_modeIcon = ImageLoader::movieClipLoader(m_modeButton, m_mode == Mode::List ? QStringLiteral("NaviTakvimIcon")
                                                                                 : QStringLiteral("ListIcon"),
                                              QStringLiteral("mode_icon"), 1, 0, 0, false, true, true,
                                              ColorSettings::navigation_bar_icon_color);
    // The tap area is px(100) wide and ends px(120) before the right edge, which leaves that strip
    // to the bar's plus. The icon is centred in the area: with an area of 100 and an icon 40 wide,
    // its left side lies 70 before areaRight.
    const double areaRight = App::width - px(120);
    const double area = px(100);
    if (m_modeIcon)
        m_modeIcon->setXY(areaRight - area / 2 - m_modeIcon->width() / 2,
                          App::navigation_height / 2 - m_modeIcon->height() / 2);
    Create::movie_clip(m_modeButton, QStringLiteral("listMenu_btn"), 0x000000,
                       QRectF(areaRight - area, 0, area, App::navigation_height), 0, true);
}

// Builds the calendar parts anew for the present size. It is also the first layout, called by
// showCalendarMode, rebuildList or the idle turn after a list load, and it does nothing before
// onAddedToStage has made m_parts.
void Takvim::screenSizeUpdate()
{
    if (!m_parts)
        return;
    m_parts->removeChildren();
    const MonthHeader::Geometry g = MonthHeader::geometry();
    const bool landscape = g.landscape;
    const double bar = g.bar;
    const double cell = g.cell;
    const double gridWidth = g.gridWidth;
    const double gridTop = g.gridTop;
    // The width right of the grid, which in landscape is the width of the side list. It is set
    // before that list is created further down.
    Yerler_db::screen_width = App::width - g.gridWidth;
    const MonthHeader::Labels labels = MonthHeader::draw(m_parts, g);
    m_prev = labels.prev;
    m_title = labels.title;
    m_next = labels.next;

    m_grid = new Calendar(cell, cell, 2, 0, 0, Calendar::Mode::Takvim);
    m_parts->addChild(m_grid);
    m_grid->setY(gridTop);
    m_grid->addEventListener(ListRow::DATA, [this](platform::Event &) { dayReport(); });

    // The old parts were just removed, and only one form is built below. Clearing these first
    // keeps the rule that dayReport and clearSummary depend on: m_summary is set only in portrait,
    // m_date, m_info and m_side only in landscape.
    m_summary = nullptr;
    m_incele = nullptr;
    m_date = nullptr;
    m_info = nullptr;
    m_side = nullptr;
    if (!landscape) {
        // The summary starts below six week rows, whatever the month needs. With gridTop 200 and a
        // cell of 100 that is 800.
        const double top = gridTop + 6 * cell;
        m_summary = new platform::Label(QStringLiteral("summary_txt"));
        m_parts->addChild(m_summary);
        CreateTextField::action(m_summary, QString(), px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                FontSettings::regular.fontName, App::width - px(160), 0, px(30), top + px(30), kText);
        m_incele = new platform::Node(QStringLiteral("incele_group"));
        m_parts->addChild(m_incele);
        platform::Symbol *arrow = ImageLoader::movieClipLoader(m_incele, QStringLiteral("RightFillIcon"),
                                                               QStringLiteral("incele_icon"), 1, 0, 0, false, true, true,
                                                               ColorSettings::button_blue);
        const double aw = arrow ? arrow->width() : px(60);
        if (arrow)
            arrow->setXY(App::width - px(30) - aw, top + px(30));
        // The tap area reaches px(30) beyond the arrow on each side: the arrow ends px(30) before
        // the screen edge, and the area is as wide as the arrow plus px(60), up to the edge.
        Create::movie_clip(m_incele, QStringLiteral("incele_btn"), 0x000000,
                           QRectF(App::width - px(60) - aw, top, px(60) + aw, px(60) + aw), 0, true);
        // Stays hidden until dayReport finds visits on the chosen day.
        m_incele->setVisible(false);
    } else {
        const double x = gridWidth;
        const double w = App::width - gridWidth;
        auto *head = new platform::Node(QStringLiteral("side_header"));
        m_parts->addChild(head);
        DrawRoundRect::Action(head, w, px(120), 0, 0, 0, 0, 0, 0, kHeaderFill, 1);
        head->setTapsEnabled(false);
        head->setXY(x, bar);
        platform::Symbol *icon = ImageLoader::movieClipLoader(m_parts, QStringLiteral("TakvimIcon"),
                                                              QStringLiteral("side_icon"), 1, 0, 0, false, true, true,
                                                              ColorSettings::button_blue);
        const double iw = icon ? icon->width() : 0;
        if (icon)
            icon->setXY(x + px(25), bar + px(60) - icon->height() / 2);
        m_date = new platform::Label(QStringLiteral("date_txt"));
        m_parts->addChild(m_date);
        // The label starts px(45) after the icon's width and is px(70) narrower than what the icon
        // leaves, so px(25) stays free at the right. Without an icon, iw is 0 and the text moves
        // left.
        CreateTextField::action(m_date, QString(), px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                FontSettings::bold.fontName, w - iw - px(70), 0, x + iw + px(45), bar + px(40), kText, false);
        m_info = new platform::Label(QStringLiteral("info_txt"));
        m_parts->addChild(m_info);
        CreateTextField::action(m_info, QString(), px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                FontSettings::regular.fontName, w - px(60), 0, x + px(30), bar + px(160), kGrey);
        m_info->setVisible(false);
        m_side = new ListLoader(bar + px(120), 0, rowClass<TakvimYerlerListClip>(), 1, 0, gridWidth);
        m_parts->addChild(m_side);
        m_side->setX(x);
        m_side->disposeTemporarily();
        m_side->addEventListener(ListRow::DATA, [this](platform::Event &e) {
            sideListRow(static_cast<platform::DataEvent &>(e).data);
        });
    }
    // Set before the new header and grid are filled. From here on a switch to the calendar reuses
    // these parts instead of building them again.
    m_laidOut = true;
    setHeader();
    m_grid->updateMonth(Date_db::SELECT_YEAR, Date_db::SELECT_MONTH);
}

// Puts the loading dialog up before the request starts; the load's callbacks take it down again,
// on success and on failure.
void Takvim::initialize()
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    if (m_mode == Mode::List)
        listLoad();
    else
        calendarLoad();
    Screen::initialize();
}

void Takvim::disposeTemporarily()
{
    Screen::disposeTemporarily();
}

void Takvim::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("TakvimClose"));
}

void Takvim::updateService()
{
    // A list that kept its rows would not show the appointment just saved.
    calendarLoad(true);
}

void Takvim::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("back_btn"))
        backClick();
    else if (name == QLatin1String("randevu_btn"))
        NavigationEvent::raise(this, QStringLiteral("RandevuStart"));
    else if (name == QLatin1String("listMenu_btn"))
        listMenuClick();
    else if (name == QLatin1String("prev_btn"))
        prevMonthClick();
    else if (name == QLatin1String("next_btn"))
        nextMonthClick();
    else if (name == QLatin1String("incele_btn"))
        NavigationEvent::raise(this, QStringLiteral("TakvimYerlerStart"));
}

// Going to the list leaves the calendar on screen until the answer arrives; listLoad hides it only
// once there are rows to show.
void Takvim::listMenuClick()
{
    if (m_mode == Mode::List) {
        showCalendarMode();
        return;
    }
    m_mode = Mode::List;
    setModeIcon();
    listLoad();
}

void Takvim::showCalendarMode()
{
    // The mode changes first, so a list answer still under way fails the check in listLoad and
    // cannot cover the calendar. The parts are then laid out if need be, before they become
    // visible.
    m_mode = Mode::Calendar;
    setModeIcon();
    if (!m_laidOut)
        screenSizeUpdate();
    if (m_parts)
        m_parts->setVisible(true);
    if (m_list)
        m_list->disposeTemporarily();
    calendarLoad();
}

void Takvim::listLoad()
{
    const quint64 session = User_db::SESSION;
    // Each list load gets its own number. If loads 4 and 5 are both under way, m_listLoad is 5 and
    // the answer to 4 is dropped.
    const int load = ++m_listLoad;
    QPointer<Takvim> self(this);
    // An answer to an older load, of an earlier session, or that comes once the calendar is
    // chosen again would put a list over the calendar.
    auto current = [self, session, load] {
        return self && User_db::sameSession(session) && self->m_listLoad == load && self->m_mode == Mode::List;
    };
    const quint64 mark = BusySign::loadMark();
    auto *php = new PhpData;
    connect(php, &PhpData::dataLoaded, this, [self, current, mark](const DataReturnEvent &e) {
        // Two separate checks: the mark decides whether this answer may still take down the
        // dialog, and current() whether its rows may be shown. An answer overtaken by a mode
        // switch still clears the dialog, but changes nothing else.
        if (!self || !BusySign::sameLoad(mark))
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (!current())
            return;
        // An empty optional means the answer could not be read; an empty list inside it is a valid
        // month without visits. The two go different ways below.
        std::optional<QList<Bugun_db::Record>> visits = VisitAnswers::periodVisits(e.item);
        // A refusal, or an answer that does not read, is a failed load.
        if (e.item.trimmed() == QLatin1String("r=x") || !visits) {
            self->loadFailed();
            return;
        }
        Bugun_db::show(std::move(*visits));
        if (Bugun_db::list_ar.isEmpty()) {
            // A month without visits is shown as the calendar.
            self->showCalendarMode();
            return;
        }
        self->m_list->initialize();
        // The list covers the calendar whole: the calendar is not drawn under it.
        if (self->m_parts)
            self->m_parts->setVisible(false);
        // The month is laid out in an idle turn, not in the tap that first asks for the calendar.
        if (!self->m_laidOut) {
            // The state is checked again when the timer fires, since a tap in between may have
            // chosen the calendar and laid it out already.
            QTimer::singleShot(0, self, [self] {
                if (self && !self->m_laidOut && self->m_mode == Mode::List)
                    self->screenSizeUpdate();
            });
        }
    });
    connect(php, &PhpData::dataError, this, [self, current, mark](const DataReturnEvent &) {
        if (!self || !BusySign::sameLoad(mark))
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (current())
            self->loadFailed();
    });
    // SELECT_MONTH counts from 0 and the service is sent a month counted from 1, so a stored 0
    // goes out as "1".
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-visit-list")},
                                {QStringLiteral("term"), QString::number(Date_db::SELECT_MONTH + 1)},
                                {QStringLiteral("id"), User_db::SICIL_NO}});
}

void Takvim::calendarLoad(bool listToo)
{
    QPointer<Takvim> self(this);
    // Left by the back key: the dialog went with it, and the calendar shows nothing more.
    const quint64 mark = BusySign::loadMark();
    Takvim_db::loadVisitList(
        false,
        [self, listToo, mark] {
            if (!self || !BusySign::sameLoad(mark))
                return;
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
            // Runs before the grid check because the list can be in use while no grid exists yet.
            // If the month turned out empty, rebuildList has laid out the calendar by the time it
            // returns, and the lines below fill it.
            if (listToo && self->m_mode == Mode::List)
                self->rebuildList();
            if (!self->m_grid)
                return;
            self->setHeader();
            self->m_grid->updateMonth(Date_db::SELECT_YEAR, Date_db::SELECT_MONTH);
        },
        [self, mark] {
            if (!self || !BusySign::sameLoad(mark))
                return;
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
            self->loadFailed();
        });
}

// Refills the list from the visits the calendar load has just brought, without a second request.
// The old row count and scroll position are read first, because replacing the rows and
// initializing the list would lose them.
void Takvim::rebuildList()
{
    if (!m_list)
        return;
    const qsizetype before = Bugun_db::list_ar.size();
    ListLoader *list = m_list->list();
    // Looks the scroll list up by name at each call, since the one found before
    // m_list->initialize() need not be the one present after it. It gives null when there is no
    // list or no such child.
    auto scroller = [list] { return list ? qobject_cast<ScrollList *>(list->getChildByName(QStringLiteral("scrollList"))) : nullptr; };
    const ScrollList *old = scroller();
    const std::optional<double> at = old ? std::optional<double>(old->scrollListYPosition()) : std::nullopt;
    // The month just loaded, as the list load reads it.
    QList<Bugun_db::Record> rows;
    rows.reserve(Takvim_db::list_ar.size());
    for (const VisitRecord &v : std::as_const(Takvim_db::list_ar)) {
        Bugun_db::Record r;
        // Copies only the VisitRecord part; what Bugun_db::Record adds to it keeps its default
        // values.
        static_cast<VisitRecord &>(r) = v;
        rows.append(r);
    }
    Bugun_db::list_ar = rows;
    if (rows.isEmpty()) {
        // A month without visits is shown as the calendar, which the same answer draws.
        m_mode = Mode::Calendar;
        setModeIcon();
        if (!m_laidOut)
            screenSizeUpdate();
        if (m_parts)
            m_parts->setVisible(true);
        m_list->disposeTemporarily();
        return;
    }
    m_list->initialize();
    // The list stays where it was read, unless it became shorter.
    if (at && rows.size() >= before) {
        if (ScrollList *now = scroller())
            now->listeNewPosition(*at);
    }
}

void Takvim::loadFailed()
{
    Alert::connectionFailed();
}

void Takvim::setHeader()
{
    if (!m_title)
        return;
    MonthHeader::show({m_prev, m_title, m_next});
}

// The step comes first because the grid is given the month from Date_db. The grid is drawn at once
// so the tap shows an effect, and once more when calendarLoad brings the month's visits.
void Takvim::prevMonthClick()
{
    MonthHeader::step(false);
    setHeader();
    if (m_grid)
        m_grid->updateMonth(Date_db::SELECT_YEAR, Date_db::SELECT_MONTH);
    clearSummary();
    calendarLoad();
}

void Takvim::nextMonthClick()
{
    MonthHeader::step(true);
    setHeader();
    if (m_grid)
        m_grid->updateMonth(Date_db::SELECT_YEAR, Date_db::SELECT_MONTH);
    clearSummary();
    calendarLoad();
}

// Empties whichever day report the present layout has. Portrait loses its text and arrow;
// landscape keeps the date but loses the side list and the notice. Before the first layout both
// pointers are null and nothing happens.
void Takvim::clearSummary()
{
    if (m_summary) {
        m_summary->setText(QString());
        if (m_incele)
            m_incele->setVisible(false);
    }
    if (m_date) {
        m_date->setText(FormatUtil::tarihReturnString(Date_db::GOREV_DATE, true, true));
        if (m_side)
            m_side->disposeTemporarily();
        m_info->setText(QString());
        m_info->setVisible(false);
    }
}

// The date reads year-month-day with the month counted from 0, while fallsOn is given a month
// counted from 1. "2024-0-15" therefore looks for month 1, day 15. A text with fewer than three
// parts counts as no visits.
int Takvim::visitsOn(const QString &gorevDate)
{
    const QStringList parts = gorevDate.split(QLatin1Char('-'));
    if (parts.size() < 3)
        return 0;
    const int month = parts.at(1).toInt() + 1;
    const int day = parts.at(2).toInt();
    return int(std::count_if(Takvim_db::list_ar.cbegin(), Takvim_db::list_ar.cend(),
                             [=](const VisitRecord &r) { return r.fallsOn(month, day); }));
}

// For 3 visits a second line "Bekleyen 3 Randevu" follows the date; for 0 or less the date stands
// alone.
QString Takvim::daySummary(const QString &gorevDate, int visits)
{
    const QString date = FormatUtil::tarihReturnString(gorevDate, true, true);
    if (visits <= 0)
        return date;
    return date + QStringLiteral("\nBekleyen ") + QString::number(visits) + QStringLiteral(" Randevu");
}

// Runs when the grid reports a tapped day and reads that day from Date_db::GOREV_DATE. Portrait
// shows only the count and the arrow; landscape lists the day's visits beside the grid, or a
// notice when there are none.
void Takvim::dayReport()
{
    const int n = visitsOn(Date_db::GOREV_DATE);
    if (m_summary) {
        m_summary->setText(daySummary(Date_db::GOREV_DATE, n));
        if (m_incele)
            m_incele->setVisible(n > 0);
        return;
    }
    if (!m_date)
        return;
    m_date->setText(FormatUtil::tarihReturnString(Date_db::GOREV_DATE, true, true));
    if (n == 0) {
        if (m_side)
            m_side->disposeTemporarily();
        m_info->setText(QStringLiteral("Randevu Yok.\n\nRandevu almak için sağ üst köşedeki + butonuna basabilirsin."));
        m_info->setVisible(true);
        return;
    }
    m_info->setVisible(false);
    // The count above zero means visitsOn found three parts in this date, so both values exist
    // here.
    const QStringList parts = Date_db::GOREV_DATE.split(QLatin1Char('-'));
    const int month = parts.value(1).toInt() + 1;
    const int day = parts.value(2).toInt();
    // The day's rows replace the shared list before the side list is initialized with their
    // number; the same month and day test as in visitsOn keeps rows and count in agreement.
    Yerler_db::list_ar.clear();
    for (const VisitRecord &r : std::as_const(Takvim_db::list_ar)) {
        if (r.fallsOn(month, day))
            Yerler_db::list_ar.append({r.sicil_no, r.name, r.r_tarih, r.durum, r.firma, r.ilce});
    }
    if (m_side)
        m_side->initialize(int(Yerler_db::list_ar.size()));
}

void Takvim::sideListRow(const QString &sicilNo)
{
    const auto person = Kisiler_db::load(sicilNo);
    if (!person)
        return;
    // The person is put into Profile_db before the event is raised, so the choice is in place for
    // whatever handles ProfileStart. A number that loads no person leaves the screen as it is.
    Profile_db::pickPerson(*person);
    NavigationEvent::raise(this, QStringLiteral("ProfileStart"));
}

// Called through the callback registered in the constructor. Each part is checked, because this
// can come before the screen is on stage or before the calendar is laid out.
void Takvim::forget()
{
    if (m_list)
        m_list->disposeTemporarily();
    // The grid and the summary showed the signed-out staff member's visits.
    if (m_grid)
        m_grid->updateMonth(Date_db::SELECT_YEAR, Date_db::SELECT_MONTH);
    clearSummary();
}
