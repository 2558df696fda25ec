/*
 * Builds a grid of three columns by four rows once, when the page reaches the stage, and
 * afterwards only changes label texts and ring frames. An opening sends one request; its answer is
 * parsed into m_counts, and show() copies those numbers into the labels and rings kept by column
 * and row. Taps land on invisible named rectangles, and onTouch() turns the name into a message
 * for the shell, setting the list's filter in Task_db beforehand where one applies. The counts
 * outlive hiding the page and are zeroed when the staff member's data is forgotten.
 */
#include "Dashboard.h"

#include "component/Create.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"
#include "utils/FormatUtil.h"

#include <QRegularExpression>

namespace {

// One entry per column, in the order of kTitles and of the first index of m_count and m_ring. Each
// also begins the names of its cell buttons: column 1, row 2 becomes "gorev_2_btn". The pattern in
// onTouch() reads these names back, so a changed prefix must be changed there too.
const QString kColumns[] = {QStringLiteral("project_"), QStringLiteral("gorev_"), QStringLiteral("atanan_")};
const QString kTitles[] = {QStringLiteral("Projeler"), QStringLiteral("Görevlerim"), QStringLiteral("Bana Atananlar")};
constexpr quint32 kLine = 0xE4E8EB;
constexpr quint32 kText = 0x222B37;
constexpr quint32 kSubText = 0x6B7785;
constexpr quint32 kRing = 0x3CB371;
constexpr quint32 kTrack = 0xE4E8EB;

double headerHeight()
{
    return px(130);
}

} // namespace

// The forget callback is held outside this object, so it goes through a QPointer and does nothing
// once the page is destroyed.
Dashboard::Dashboard() : Screen(QStringLiteral("Dashboard"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<Dashboard> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

int Dashboard::ringFrame(int count, int total)
{
    // Leaves before the percentage is taken, so an empty column rests on frame 1 instead of
    // dividing by its total.
    if (total <= 0)
        return 1;
    // The clamp keeps the result a usable frame: 3 of 12 gives 25, 0 of 12 gives 1, and a count
    // above the total stops at 100.
    return std::clamp(FormatUtil::yuzdeHesaplama(total, count), 1, 100);
}

QString Dashboard::summaryText(int column) const
{
    const Counts &k = m_counts.at(column);
    return QString::number(k.done) + QStringLiteral(" / ") + QString::number(k.total);
}

// Reads the label on view rather than m_counts, so it is empty until the page has been built. An
// index outside three columns and four rows throws through at().
QString Dashboard::countText(int column, int row) const
{
    const auto &label = m_count.at(column).at(row);
    return label ? label->text() : QString();
}

// 0 means there is no ring; it cannot be mistaken for a share, since ringFrame() starts at 1.
int Dashboard::shownFrame(int column, int row) const
{
    const auto &ring = m_ring.at(column).at(row);
    return ring ? ring->currentFrame() : 0;
}

// Lays out from back to front: the ground, the bar, the header, then each cell with its tap area
// after its drawing. All sizes come from App and px() at this moment, and nothing here is laid out
// again later.
void Dashboard::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::height - App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_bar = new NavigationBar(top, QStringLiteral("Görev Yöneticisi"), QStringLiteral("icon_back_32"),
                              QStringLiteral("back_btn"), QString(), QString(), false);
    addChild(m_bar);
    // Three icons at the right, from the edge inwards: working plans, projects, groups.
    const QString icons[] = {QStringLiteral("icon_working_area_32"), QStringLiteral("icon_project_32"),
                             QStringLiteral("icon_group_user_32")};
    const QString names[] = {QStringLiteral("dashboard_working_btn"), QStringLiteral("dashboard_project_btn"),
                             QStringLiteral("dashboard_group_btn")};
    // Each icon gets a slot 80 design pixels wide, counted from 10 inside the right edge. The
    // slots' right edges therefore lie 10, 90 and 170 from the edge for i = 0, 1 and 2.
    const double slot = px(80);
    for (int i = 0; i < 3; ++i) {
        const double right = App::width - px(10) - i * slot;
        platform::Symbol *icon = Create::icon(m_bar, icons[i], names[i] + QStringLiteral("_icon"), 1, QRectF(), false,
                                              true, true, Theme::navigationBarIconColor);
        // Comes before the placing, because centring the icon in its slot reads the width and
        // height it ends up with.
        NavigationBar::showNamedSize(icon);
        if (icon)
            icon->setXY(right - slot / 2 - icon->width() / 2, top / 2 - icon->height() / 2);
        // Alpha 0 makes the whole slot a tap target without showing it. Its name, not the icon's
        // "_icon" name, is what onTouch() compares.
        Create::movie_clip(m_bar, names[i], 0x000000, QRectF(right - slot, 0, slot, top), 0, true);
    }

    const double colW = App::width / 3;
    const double headTop = top;
    Create::movie_clip(this, QStringLiteral("header_bg"), 0xF6F8F9, QRectF(0, headTop, App::width, headerHeight()), 1);
    for (int c = 0; c < 3; ++c) {
        const double x = c * colW;
        Create::text_field(this, QStringLiteral("header_title_txt"), kTitles[c], Theme::fontSize(-2),
                           platform::Label::Align::Center, Theme::boldFontName, kText,
                           QRectF(x, headTop + px(22), colW, px(40)), false);
        m_summary[c] = Create::text_field(this, QStringLiteral("header_summary_txt"), QString(), Theme::fontSize(6),
                                          platform::Label::Align::Center, Theme::boldFontName, kRing,
                                          QRectF(x, headTop + px(62), colW, px(50)), false);
    }

    const double gridTop = headTop + headerHeight();
    const double cellH = (bottom - gridTop) / 4;
    // The ring fits the shorter side of its cell with 24 design pixels to spare, but is never
    // under 40. A cell of 240 by 200 gives 176.
    const double ringSize = std::max(px(40), std::min(colW, cellH) - px(24));
    for (int r = 0; r < 4; ++r) {
        const double y = gridTop + r * cellH;
        Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, y, App::width, std::max(1.0, px(2))), 1);
        for (int c = 0; c < 3; ++c) {
            const double x = c * colW;
            const double cx = x + colW / 2;
            const double cy = y + cellH / 2;
            auto *track = Create::icon(this, QStringLiteral("ChartsLoaderBg"), QStringLiteral("ring_bg"), 1, QRectF(),
                                       false, true, false, kTrack);
            auto *ring = Create::icon(this, QStringLiteral("ChartsLoader"), QStringLiteral("ring"), 1, QRectF(), false,
                                      true, false, kRing);
            if (track && ring) {
                // The scale is worked out from the track's height and used for the ring as well,
                // so the two cover each other only while both symbols have the same natural size.
                const double k = ringSize / track->height();
                track->setScaleXY(k, k);
                track->setXY(cx - ringSize / 2, cy - ringSize / 2);
                // Mirrored, so that it fills the other way round.
                ring->setScaleXY(-k, k);
                // A negative horizontal scale draws leftwards from x, so the ring is placed by its
                // right edge. With a centre at 120 and a size of 176, the track runs from 32 to
                // 208, and the ring starts at 208 and reaches back to 32.
                ring->setXY(cx + ringSize / 2, cy - ringSize / 2);
                ring->gotoFrame(1);
            }
            m_ring[c][r] = ring;
            Create::text_field(this, QStringLiteral("ring_title_txt"), ROW_TITLES[r], Theme::fontSize(-6),
                               platform::Label::Align::Center, Theme::regularFontName, kSubText,
                               QRectF(x, cy - px(34), colW, px(30)), false);
            m_count[c][r] = Create::text_field(this, QStringLiteral("ring_count_txt"), QStringLiteral("0"),
                                               Theme::fontSize(4), platform::Label::Align::Center, Theme::boldFontName,
                                               kText, QRectF(x, cy - px(4), colW, px(40)), false);
            // Covers the whole cell, added after the ring and its labels, so a tap anywhere in the
            // cell carries this name.
            Create::movie_clip(this, kColumns[c] + QString::number(r) + QStringLiteral("_btn"), 0x000000,
                               QRectF(x, y, colW, cellH), 0, true);
        }
    }
    for (int c = 1; c < 3; ++c)
        Create::movie_clip(this, QStringLiteral("column_line"), kLine,
                           QRectF(c * colW, gridTop, std::max(1.0, px(2)), bottom - gridTop), 1);
    // The summary labels were created empty; this writes the held counts into them and sets the
    // rings to match.
    show(m_counts);
}

// The counts of the last load stay on view until the new answer replaces them.
void Dashboard::initialize()
{
    Screen::initialize();
    load();
}

void Dashboard::showHeld()
{
    Screen::initialize();
    show(m_counts);
}

void Dashboard::disposeTemporarily()
{
    Screen::disposeTemporarily();
}

void Dashboard::backClick()
{
    tell(QStringLiteral("ExitTaskManager"));
}

void Dashboard::load()
{
    m_load.send({{QStringLiteral("do"), QStringLiteral("get-dashboard")},
                 {QStringLiteral("user-id"), User_db::SICIL_NO},
                 {QStringLiteral("zone"), User_db::ZONE}},
                [this](const QString &answer) { loaded(answer); }, [this] { failed(); });
}

// An answer that cannot be parsed ends like a failed request: the alert appears and m_counts keeps
// its former numbers.
void Dashboard::loaded(const QString &answer)
{
    const std::optional<Sections> counts = TaskAnswer::dashboardCounts(answer, platform::Clock::nowMs());
    if (!counts) {
        failed();
        return;
    }
    m_counts = *counts;
    show(m_counts);
}

void Dashboard::failed()
{
    Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Veritabanı ile iletişim kurulamadı. Lütfen daha sonra tekrar deneyin."),
                QStringLiteral("Kapat"));
}

// The summaries are read from m_counts through summaryText(), while the counts and rings use the
// argument. Callers must therefore store new numbers in m_counts first and pass that same object.
// The null checks allow a call before the page is built.
void Dashboard::show(const Sections &counts)
{
    for (int c = 0; c < 3; ++c) {
        if (m_summary[c])
            m_summary[c]->setText(summaryText(c));
        for (int r = 0; r < 4; ++r) {
            const int n = counts[c].row(r);
            if (m_count[c][r])
                m_count[c][r]->setText(QString::number(n));
            if (m_ring[c][r])
                m_ring[c][r]->gotoFrame(ringFrame(n, counts[c].total));
        }
    }
}

void Dashboard::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("back_btn")) {
        backClick();
    } else if (name == QLatin1String("dashboard_working_btn")) {
        tell(QStringLiteral("ShowWorking"));
    } else if (name == QLatin1String("dashboard_project_btn")) {
        // The bar's icon uses a filter value that no ring has in ROW_FILTERS. As in the branches
        // below, it is stored before the message goes out, so a listener already finds it set.
        Task_db::PROJECT_FILTER = QStringLiteral("4");
        tell(QStringLiteral("ShowProject"));
    } else if (name == QLatin1String("dashboard_group_btn")) {
        tell(QStringLiteral("ShowGroup"));
    } else {
        static const QRegularExpression cell(QStringLiteral("^(project|gorev|atanan)_([0-3])_btn$"));
        // Accepting only rows 0 to 3 keeps the lookup in ROW_FILTERS within its four entries. The
        // row is not the filter itself: "gorev_3_btn" gives row 3, whose filter is "0", stored in
        // GOREVLERIM_FILTER before "DashboardMyTaskShow" is sent. Names that do not match are
        // ignored.
        const auto m = cell.match(name);
        if (!m.hasMatch())
            return;
        const QString filter = ROW_FILTERS.at(m.captured(2).toInt());
        if (m.captured(1) == QLatin1String("project")) {
            Task_db::PROJECT_FILTER = filter;
            tell(QStringLiteral("ShowProject"));
        } else if (m.captured(1) == QLatin1String("gorev")) {
            Task_db::GOREVLERIM_FILTER = filter;
            tell(QStringLiteral("DashboardMyTaskShow"));
        } else {
            // Only "atanan" can arrive here, as the pattern admits just three prefixes.
            Task_db::ATANANLAR_FILTER = filter;
            tell(QStringLiteral("DashboardAtananShow"));
        }
    }
}

void Dashboard::tell(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

// Redraws as well as resetting, so the former staff member's numbers do not remain in the labels.
void Dashboard::forget()
{
    m_counts = {};
    show(m_counts);
}
