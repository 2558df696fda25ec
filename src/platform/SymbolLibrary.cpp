/*
 * Looks up drawable symbols by name and turns icon names into characters of the icon font. The
 * first lookup builds the table: builtIn makes the definitions, table copies them into a list
 * whose entries stay put, and find hands out pointers into it, which Symbol keeps. Symbol then
 * draws a frame by a fixed order: draw if set, else drawFrame, else the frame's glyph, else its
 * text. Only a glyph needs codepoint, whose map is parsed from the embedded stylesheet on first
 * use. No lock guards the tables when they change, so lookups and define belong on one thread.
 */
#include "SymbolLibrary.h"

#include <QDebug>
#include <QFile>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <QSet>

namespace platform {

namespace {

SymbolDef glyph(const QString &glyphName, double size, QRgb color = 0x444444)
{
    SymbolDef d;
    // The fields are glyph, text and size. Symbol draws the text only where the glyph is empty,
    // and uses the size as its bounds, its tap area and the glyph's font size.
    d.frames.append({glyphName, QString(), QSizeF(size, size)});
    // Shows only while the symbol has no tint. Symbol's constructor sets a white one, so an icon
    // placed and left alone is white, not this colour.
    d.color = color;
    return d;
}

// The task module's icons hold one frame per size code: 16, 32, 50, 64 and 96 design pixels.
SymbolDef sized(const QString &glyphName)
{
    // Frames are chosen by position, so the order of the sizes must stay: gotoFrame(2) gives 32
    // pixels and gotoFrame(5) gives 96. A new symbol stands on frame 1, so icon_close_32 is 16
    // pixels until its frame is set, whatever number its name ends in.
    SymbolDef d;
    for (double s : {16.0, 32.0, 50.0, 64.0, 96.0})
        d.frames.append({glyphName, QString(), QSizeF(s, s)});
    d.color = 0x9CA6AF;
    return d;
}

// The chamber's emblem: a blue disc with a cog and hub cut out of it. The mark is a hole, not
// white paint, so a tinted emblem is still a flat silhouette of one colour with the mark showing.
void drawLogo(QPainter &p, const QRectF &box, std::optional<QRgb> tint)
{
    // The shorter side sets the radius, so the emblem stays round and centred in a box that is not
    // square.
    const double r = std::min(box.width(), box.height()) / 2;
    const QPointF c = box.center();
    QPainterPath emblem;
    // A point is painted when an odd number of outlines enclose it. With r = 100, the band between
    // cog and rim has one and is painted; from the cog in to 32 there are two, a hole; from 32 to
    // 12 three, painted; inside 12 four, a hole again.
    emblem.setFillRule(Qt::OddEvenFill);
    emblem.addEllipse(c, r, r);
    const int teeth = 12;
    QPainterPath cog;
    for (int i = 0; i < teeth * 2; ++i) {
        // The 24 points lie 15 degrees apart and alternate between 0.62 r and 0.52 r, which gives
        // 12 pointed teeth. Both radii must stay between the hub's 0.32 r and the rim, or the
        // outlines would cross and the fill would flip there.
        const double a = i * M_PI / teeth;
        const double rr = (i % 2 == 0) ? r * 0.62 : r * 0.52;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i == 0 ? cog.moveTo(pt) : cog.lineTo(pt);
    }
    cog.closeSubpath();
    emblem.addPath(cog);
    emblem.addEllipse(c, r * 0.32, r * 0.32);
    emblem.addEllipse(c, r * 0.12, r * 0.12);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(emblem, QColor::fromRgb(tint.value_or(0x004B8D)));
}

// The home screen's logo: a white tab hanging from the top edge with the emblem on it.
void drawHomeLogo(QPainter &p, const QRectF &box, std::optional<QRgb> tint)
{
    // Only the two lower corners are rounded, each by a curve with the box's corner as its control
    // point. In a 170 by 150 box they start 20.4 pixels from the corner.
    const double r = box.width() * 0.12;
    QPainterPath tab;
    tab.moveTo(box.topLeft());
    tab.lineTo(box.topRight());
    tab.lineTo(box.right(), box.bottom() - r);
    tab.quadTo(box.bottomRight(), QPointF(box.right() - r, box.bottom()));
    tab.lineTo(box.left() + r, box.bottom());
    tab.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - r));
    tab.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(tab, QColor::fromRgb(tint.value_or(0xFFFFFF)));
    // The emblem is centred across and kept a tenth of the height above the bottom edge. In a 170
    // by 150 box it is 108 pixels wide, starts at x 31 and y 27, and leaves 15 below.
    const double side = std::min(box.width(), box.height()) * 0.72;
    const QRectF emblem(box.center().x() - side / 2, box.bottom() - side - box.height() * 0.1, side, side);
    drawLogo(p, emblem, tint);
}

// A side tab of the home screen: a pale box whose outer end is square (it runs off the screen's
// edge) and whose inner end is rounded.
void drawSideTab(QPainter &p, const QRectF &box, std::optional<QRgb> tint, bool roundedRight)
{
    // Half the height makes the inner end a full half circle. The box must be wider than that, or
    // the straight edge would run backwards; 260 by 80 gives r = 40.
    const double r = box.height() / 2;
    QPainterPath tab;
    if (roundedRight) {
        tab.moveTo(box.topLeft());
        tab.lineTo(box.right() - r, box.top());
        // Qt counts angles counter-clockwise from three o'clock, so this starts at the top and
        // sweeps clockwise round the right side. In a 260 by 80 box it runs from (220, 0) to (220,
        // 80).
        tab.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -180);
        tab.lineTo(box.bottomLeft());
    } else {
        tab.moveTo(box.topRight());
        tab.lineTo(box.left() + r, box.top());
        // The sweep is positive here, so the arc bulges to the left. A negative one would end at
        // the same point but cut a notch into the tab.
        tab.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 90, 180);
        tab.lineTo(box.bottomRight());
    }
    tab.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A tinted tab is one flat, opaque colour; the slight transparency and the outline belong to
    // the untinted form only.
    if (tint) {
        p.fillPath(tab, QColor::fromRgb(*tint));
        return;
    }
    p.fillPath(tab, QColor(0xFF, 0xFF, 0xFF, 235));
    p.setPen(QPen(QColor(0x34, 0x68, 0xA3, 90), 1.5));
    p.drawPath(tab);
}

// Runs once, from table. Inserting a name again replaces its earlier entry, so the order of
// statements counts: toolsIcon goes in at 44 pixels and again at 40 in the tab bar list, and 40 is
// what find returns. Names are case sensitive, so BackIcon and backIcon are two entries.
QHash<QString, SymbolDef> builtIn()
{
    QHash<QString, SymbolDef> t;
    // Bars and screens.
    t.insert(QStringLiteral("BackIcon"), glyph(QStringLiteral("arrow_back_ios"), 44));
    t.insert(QStringLiteral("ForwardIcon"), glyph(QStringLiteral("arrow_forward_ios"), 44));
    // The time picker's steps.
    t.insert(QStringLiteral("UpIcon"), glyph(QStringLiteral("expand_less"), 44));
    t.insert(QStringLiteral("DownIcon"), glyph(QStringLiteral("expand_more"), 44));
    t.insert(QStringLiteral("CloseIcon"), glyph(QStringLiteral("close"), 44));
    t.insert(QStringLiteral("KalemIcon"), glyph(QStringLiteral("edit"), 40));
    t.insert(QStringLiteral("PhoneIcon"), glyph(QStringLiteral("phone"), 40));
    t.insert(QStringLiteral("UserIcon"), glyph(QStringLiteral("person"), 44));
    t.insert(QStringLiteral("PlusFillIcon"), glyph(QStringLiteral("add_circle"), 60));
    t.insert(QStringLiteral("TreasureMapIcon"), glyph(QStringLiteral("map"), 44));
    t.insert(QStringLiteral("MapMarkerIcon"), glyph(QStringLiteral("location_on"), 44));
    t.insert(QStringLiteral("ListIcon"), glyph(QStringLiteral("list"), 44));
    t.insert(QStringLiteral("NaviTakvimIcon"), glyph(QStringLiteral("calendar_today"), 44));
    t.insert(QStringLiteral("TakvimIcon"), glyph(QStringLiteral("calendar_today"), 44));
    t.insert(QStringLiteral("KareKodIcon"), glyph(QStringLiteral("qr_code_scanner"), 44));
    t.insert(QStringLiteral("SearchIcon"), glyph(QStringLiteral("search"), 40));
    t.insert(QStringLiteral("search_icon"), glyph(QStringLiteral("search"), 40));
    t.insert(QStringLiteral("NotificationIcon"), glyph(QStringLiteral("notifications"), 44));
    t.insert(QStringLiteral("ChatIcon"), glyph(QStringLiteral("chat"), 44));
    t.insert(QStringLiteral("BackSpaceIcon"), glyph(QStringLiteral("backspace"), 44));
    t.insert(QStringLiteral("CheckedIcon"), glyph(QStringLiteral("check_circle"), 40));
    t.insert(QStringLiteral("tickIcon"), glyph(QStringLiteral("check"), 40));
    t.insert(QStringLiteral("checkedRadioIcon"), glyph(QStringLiteral("radio_button_checked"), 40));
    t.insert(QStringLiteral("unCheckedRadioIcon"), glyph(QStringLiteral("radio_button_unchecked"), 40));
    t.insert(QStringLiteral("delete_icon"), glyph(QStringLiteral("delete"), 40));
    t.insert(QStringLiteral("FilterIcon"), glyph(QStringLiteral("filter_list"), 44));
    t.insert(QStringLiteral("deleteRightIcon"), glyph(QStringLiteral("delete"), 40));
    t.insert(QStringLiteral("LogoutIcon"), glyph(QStringLiteral("logout"), 44));
    // The leave screen's tabs (outline and filled forms) and the mark of a leave taken.
    t.insert(QStringLiteral("toolsIcon"), glyph(QStringLiteral("build"), 44));
    t.insert(QStringLiteral("toolsFillIcon"), glyph(QStringLiteral("build_circle"), 44));
    t.insert(QStringLiteral("checklistIcon"), glyph(QStringLiteral("checklist"), 44));
    t.insert(QStringLiteral("checklistFillIcon"), glyph(QStringLiteral("fact_check"), 44));
    t.insert(QStringLiteral("leavesIcon"), glyph(QStringLiteral("eco"), 40));
    // The expense screen's tabs and the approval ticks of its forms.
    t.insert(QStringLiteral("HarcamaIcon"), glyph(QStringLiteral("receipt"), 44));
    t.insert(QStringLiteral("HarcamaFillIcon"), glyph(QStringLiteral("receipt_long"), 44));
    t.insert(QStringLiteral("FormIcon"), glyph(QStringLiteral("article"), 44));
    t.insert(QStringLiteral("FormFillIcon"), glyph(QStringLiteral("description"), 44));
    t.insert(QStringLiteral("HarcamaTickIcon"), glyph(QStringLiteral("check_circle"), 18));
    // The visit screens.
    t.insert(QStringLiteral("RightFillIcon"), glyph(QStringLiteral("arrow_circle_right"), 60));
    // The appointment details' tabs and the titles of its contact items, one frame an item.
    t.insert(QStringLiteral("HomeIcon"), glyph(QStringLiteral("home"), 44));
    t.insert(QStringLiteral("HomeFillIcon"), glyph(QStringLiteral("home_filled"), 44));
    t.insert(QStringLiteral("MapsIcon"), glyph(QStringLiteral("place"), 44));
    t.insert(QStringLiteral("MapsFillIcon"), glyph(QStringLiteral("pin_drop"), 44));
    {
        // Callers pick a title by frame number, so the order must hold: 1 is phone, 2 is place, 6
        // is event. gotoFrame clamps, so 7 shows event too.
        SymbolDef titles;
        for (const char *name : {"phone", "place", "business", "location_city", "phone_callback", "event"})
            titles.frames.append({QString::fromLatin1(name), QString(), QSizeF(36, 36)});
        titles.color = 0x444444;
        t.insert(QStringLiteral("ProfileAdresTitleIcon"), titles);
    }
    // The registration and reminder forms.
    t.insert(QStringLiteral("backIcon"), glyph(QStringLiteral("arrow_back_ios"), 44));
    t.insert(QStringLiteral("registerIcon"), glyph(QStringLiteral("person_add"), 120));
    t.insert(QStringLiteral("forgotIcon"), glyph(QStringLiteral("lock_reset"), 120));

    SymbolDef logo;
    // A drawn symbol still needs a frame, though glyph and text are empty: the frame carries the
    // size, and Symbol draws nothing for a definition without frames.
    logo.frames.append({QString(), QString(), QSizeF(200, 200)});
    // Symbol reads this colour only for glyphs and text. A drawn shape falls back on the colour
    // written in its own function, so a new untinted blue has to be set in drawLogo.
    logo.color = 0x004B8D;
    logo.draw = drawLogo;
    t.insert(QStringLiteral("LogoIcon"), logo);

    // The sign-in screen's chamber logo and the home screen's.
    SymbolDef dorsan = logo;
    t.insert(QStringLiteral("dorsanLogo"), dorsan);
    SymbolDef homeLogo;
    homeLogo.frames.append({QString(), QString(), QSizeF(170, 150)});
    homeLogo.color = 0xFFFFFF;
    homeLogo.draw = drawHomeLogo;
    t.insert(QStringLiteral("home_logo_icon"), homeLogo);

    // The home screen's side tabs and their icons.
    SymbolDef leftTab;
    leftTab.frames.append({QString(), QString(), QSizeF(260, 80)});
    leftTab.color = 0xFFFFFF;
    leftTab.draw = [](QPainter &p, const QRectF &box, std::optional<QRgb> tint) { drawSideTab(p, box, tint, true); };
    t.insert(QStringLiteral("home_menu_left"), leftTab);
    // A copy, so size and colour follow the left tab; only the drawing is replaced.
    SymbolDef rightTab = leftTab;
    rightTab.draw = [](QPainter &p, const QRectF &box, std::optional<QRgb> tint) { drawSideTab(p, box, tint, false); };
    t.insert(QStringLiteral("home_menu_right"), rightTab);
    t.insert(QStringLiteral("home_profil_icon"), glyph(QStringLiteral("event_note"), 56, 0x3468A3));
    t.insert(QStringLiteral("home_notification_icon"), glyph(QStringLiteral("notifications"), 56, 0x3468A3));

    // The home tiles' icons, frame = the tile's icon number.
    SymbolDef menu;
    // Add new icons at the end, since one put in the middle shifts the number of those after it.
    // Frame 1 is account_circle and frame 14 is key.
    menu.color = 0x3468A3;
    for (const char *g : {"account_circle", "event_note", "event", "insights", "checklist", "touch_app", "notifications",
                          "inventory_2", "beach_access", "fingerprint", "payments", "how_to_reg", "how_to_vote", "key"})
        menu.frames.append({QString::fromLatin1(g), QString(), QSizeF(80, 80)});
    t.insert(QStringLiteral("menuIcon"), menu);

    // The self-service tab bars: an outline form for a tab at rest and a filled one for the
    // selected tab; the item rows' mark.
    for (const auto &[name, g] : std::initializer_list<std::pair<const char *, const char *>>{
             {"cardIcon", "credit_card"},   {"cardFillIcon", "badge"},
             {"penIcon", "edit_note"},      {"penFillIcon", "edit"},
             {"alertTimeIcon", "alarm"},    {"alertTimeFillIcon", "alarm_on"},
             {"toolsIcon", "build"},        {"toolsFillIcon", "build_circle"},
             {"checklistIcon", "checklist"}, {"checklistFillIcon", "fact_check"},
             {"barcodeIcon", "qr_code_2"}})
        t.insert(QString::fromLatin1(name), glyph(QString::fromLatin1(g), 40));

    // Day numbers 1 to 31 for the agenda tile.
    SymbolDef days;
    days.color = 0x3468A3;
    // Day d lands at index d - 1 and Symbol subtracts one from its frame number, so gotoFrame(17)
    // shows 17. With no glyph the text is drawn, at 0.55 of the 80 pixel height, which is 44.
    for (int d = 1; d <= 31; ++d)
        days.frames.append({QString(), QString::number(d), QSizeF(80, 80)});
    t.insert(QStringLiteral("DaysIconBg"), days);

    // The task module's icons.
    for (const auto &[name, g] : std::initializer_list<std::pair<const char *, const char *>>{
             {"icon_close_32", "close"},          {"icon_back_32", "arrow_back_ios"},
             {"icon_home_32", "home"},            {"icon_group_user_32", "group"},
             {"icon_group_user_50", "group"},     {"icon_status_success_32", "check_circle"},
             {"icon_status_islemde_32", "autorenew"}, {"icon_status_acikta_32", "hourglass_empty"},
             {"icon_info_user_32", "info"},       {"icon_filter_32", "filter_list"},
             {"icon_delete_32", "delete"},        {"icon_circle_check_32", "check_circle"},
             {"icon_calendar_32", "calendar_today"}, {"icon_align_32", "format_align_left"},
             {"icon_user_50", "person"},          {"icon_user_32", "person"},
             {"icon_plus_64", "add_circle"},      {"icon_plus_32", "add"},
             {"icon_target_50", "flag"},          {"icon_project_50", "folder"},
             {"icon_project_32", "folder"},       {"icon_edit_50", "edit"},
             {"icon_edit_32", "edit"},            {"icon_avatar_32", "account_circle"},
             {"icon_working_area_50", "work"}, {"icon_working_area_32", "work"},
             {"icon_menu_32", "menu"},            {"icon_send_32", "send"},
             {"icon_next_32", "arrow_forward_ios"}, {"icon_logout_filled_32", "logout"},
             {"icon_plus_circle_stroke_50", "add_circle_outline"}, {"icon_desc_sort_50", "arrow_downward"},
             {"icon_asc_sort_50", "arrow_upward"}, {"icon_change_user_50", "switch_account"},
             {"icon_calendar_50", "calendar_today"}, {"icon_subtask_32", "subdirectory_arrow_right"},
             {"icon_double_right_16", "keyboard_double_arrow_right"}, {"icon_dots_32", "more_horiz"}})
        t.insert(QString::fromLatin1(name), sized(QString::fromLatin1(g)));
    // Has a single frame, so unlike the entries of the list above it takes no size code.
    t.insert(QStringLiteral("icon_up_right_24"), glyph(QStringLiteral("north_east"), 24, 0x9CA6AF));

    // A task's status on the details bar, in its own colours: frame 1 open, 2 done, 3 in progress.
    SymbolDef status;
    // The frames are alike and serve to give the symbol its size and frame count; the function
    // below tells them apart by number.
    for (int f = 0; f < 3; ++f)
        status.frames.append({QString(), QString(), QSizeF(50, 50)});
    status.drawFrame = [](QPainter &p, const QRectF &box, std::optional<QRgb> tint, int frame) {
        static const QRgb colours[] = {0xF0A030, 0x3CB371, 0x3C8DDE};
        // The clamp keeps the index inside the array for any frame number; frame 2 reads index 1.
        // A tint replaces the disc's colour but not the white of the mark.
        const QRgb c = tint.value_or(colours[std::clamp(frame, 1, 3) - 1]);
        p.setRenderHint(QPainter::Antialiasing, true);
        // In a 50 pixel box the inset is 4 on each side, so the disc is 42 wide with r = 21, and
        // the mark's pen is 4.5 wide.
        const QRectF disc = box.adjusted(box.width() * 0.08, box.height() * 0.08, -box.width() * 0.08, -box.height() * 0.08);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(c));
        p.drawEllipse(disc);
        QPen mark(Qt::white, box.width() * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(mark);
        p.setBrush(Qt::NoBrush);
        const QPointF o = disc.center();
        const double r = disc.width() / 2;
        // The points of each mark are fractions of the disc's radius, so it scales with the box.
        // Since y grows downwards, the tick's low point adds to y and its end subtracts.
        if (frame == 2) {
            p.drawPolyline(QPolygonF{QPointF(o.x() - r * 0.42, o.y()), QPointF(o.x() - r * 0.1, o.y() + r * 0.32),
                                     QPointF(o.x() + r * 0.45, o.y() - r * 0.3)});
        } else if (frame == 3) {
            // Angles are in sixteenths of a degree. The arc starts 30 degrees above three o'clock
            // and turns 270 counter-clockwise, which leaves a quarter open at the lower right.
            p.drawArc(QRectF(o.x() - r * 0.45, o.y() - r * 0.45, r * 0.9, r * 0.9), 30 * 16, 270 * 16);
        } else {
            // Two clock hands from the centre, the longer pointing up and the shorter to the
            // right.
            p.drawLine(o, QPointF(o.x(), o.y() - r * 0.45));
            p.drawLine(o, QPointF(o.x() + r * 0.35, o.y()));
        }
    };
    t.insert(QStringLiteral("icon_task_status_50"), status);

    // The dashboard's rings: frame n is the ring filled to n per cent clockwise from the top
    // (frame 1 shows nothing filled), over a full track.
    SymbolDef ring;
    // All hundred frames have one size, so stepping through the percentages changes neither the
    // bounds nor the tap area.
    for (int n = 1; n <= 100; ++n)
        ring.frames.append({QString(), QString(), QSizeF(200, 200)});
    ring.color = 0x3CB371;
    ring.drawFrame = [](QPainter &p, const QRectF &box, std::optional<QRgb> tint, int frame) {
        // This must return before drawing, because the round caps would show as a blob even on a
        // very short arc.
        if (frame <= 1)
            return;
        const double w = box.width() * 0.09;
        p.setPen(QPen(QColor::fromRgb(tint.value_or(0x3CB371)), w, Qt::SolidLine, Qt::RoundCap));
        // The inset of half the pen keeps the stroke's outer edge on the box. The arc starts at
        // the top and the minus sign turns it clockwise: frame 25 gives 25 * 3.6 * 16 = 1440, a
        // quarter turn. The caps reach half a pen width past both ends, so in a 200 pixel box they
        // already meet at frame 97.
        p.drawArc(box.adjusted(w / 2, w / 2, -w / 2, -w / 2), 90 * 16, -int(std::lround(frame * 3.6 * 16)));
    };
    t.insert(QStringLiteral("ChartsLoader"), ring);
    SymbolDef track;
    track.frames.append({QString(), QString(), QSizeF(200, 200)});
    track.color = 0xE4E8EB;
    track.draw = [](QPainter &p, const QRectF &box, std::optional<QRgb> tint) {
        // Width and inset match the ring's, so that the two lie exactly on each other at equal
        // size. Change them together.
        const double w = box.width() * 0.09;
        p.setPen(QPen(QColor::fromRgb(tint.value_or(0xE4E8EB)), w));
        p.drawEllipse(box.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    };
    t.insert(QStringLiteral("ChartsLoaderBg"), track);
    return t;
}

// Called only to fill the static map in codepoint, so a failure is reported once and the empty map
// then stays for the rest of the run.
QHash<QString, char32_t> loadCodepoints()
{
    QFile css(QStringLiteral(":/fonts/material-design-icons.css"));
    if (!css.open(QIODevice::ReadOnly)) {
        qWarning() << "icon font glyph list not embedded";
        return {};
    }
    // The bytes live until the call returns, which is long enough as the parser copies the names
    // it keeps.
    return SymbolLibrary::parseCodepoints(css.readAll());
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting bit 0x20 turns an upper-case letter into its lower-case form, so B and b both give
    // 11.
    if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
        return (c | 0x20) - 'a' + 10;
    // No digit has this value, so the parser uses it to find the end of a number.
    return -1;
}

bool isSpace(char c)
{
    // Compares plain characters, so the result does not depend on the locale and bytes above 127
    // are simply not spaces.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

// Every definition of the run, never moved and never dropped (a name defined again keeps its
// old definition for the symbols placed with it), so placed symbols may keep a pointer. Held
// here rather than loose on the heap, so they go with the other statics at exit.
std::deque<SymbolDef> &SymbolLibrary::definitions()
{
    // A deque leaves its elements in place when one is added at the end; a vector would move them
    // and break the pointers held by the table and by placed symbols.
    static std::deque<SymbolDef> defs;
    return defs;
}

QHash<QString, const SymbolDef *> &SymbolLibrary::table()
{
    // The initialiser is the first to call definitions, so that list is complete before this table
    // is and is destroyed after it. Each definition is stored first and its address taken from the
    // stored copy, as the hash from builtIn is gone when the initialiser ends.
    static QHash<QString, const SymbolDef *> t = [] {
        QHash<QString, const SymbolDef *> out;
        const auto defs = builtIn();
        for (auto it = defs.begin(); it != defs.end(); ++it) {
            definitions().push_back(it.value());
            out.insert(it.key(), &definitions().back());
        }
        return out;
    }();
    return t;
}

const SymbolDef *SymbolLibrary::find(const QString &name)
{
    const auto it = table().constFind(name);
    if (it != table().constEnd())
        return it.value();
    // Remembers the names already warned about, so a list that places the same unknown symbol in
    // many rows logs it once. Symbol accepts the null result: it takes a 32 by 32 box with one
    // frame and draws no artwork.
    static QSet<QString> reported;
    if (!reported.contains(name)) {
        reported.insert(name);
        qWarning() << "unknown library symbol" << name;
    }
    return nullptr;
}

void SymbolLibrary::define(const QString &name, SymbolDef def)
{
    // The table has to be fetched before the new definition is stored. If this call were the first
    // use and came later, the built-in definitions would be added behind the new one and back()
    // would point at one of them. Symbols already placed keep the definition they found; later
    // ones get this.
    QHash<QString, const SymbolDef *> &t = table();
    definitions().push_back(std::move(def));
    t.insert(name, &definitions().back());
}

// Reads one rule per match and skips a rule that departs from the expected form. For the name home
// and the digits e88a, code goes 14, 232, 3720, 59530 and is stored under home. In a list of
// selectors only the last name counts, as the others are followed by a comma instead of a brace. A
// repeated name keeps its last value.
QHash<QString, char32_t> SymbolLibrary::parseCodepoints(QByteArrayView css)
{
    // The stylesheet lists every glyph as ".material-icons.NAME:before { content: "\eXXX"; }";
    // scanned by hand, as a pattern over the whole sheet took milliseconds at the first icon.
    static constexpr QByteArrayView kPrefix(".material-icons.");
    QHash<QString, char32_t> map;
    const char *const end = css.data() + css.size();
    qsizetype from = 0;
    for (qsizetype at; (at = css.indexOf(kPrefix, from)) >= 0;) {
        // Set before the rule is checked, so that each continue below resumes just past this match
        // and cannot skip a rule that begins inside the text already read.
        from = at + 1;
        const char *p = css.data() + at + kPrefix.size();
        const char *name = p;
        while (p < end && ((*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_'))
            ++p;
        const char *nameEnd = p;
        // Steps past the word when it comes next and otherwise leaves p where it was. The view
        // ends at end, so a sheet cut off in the middle of a rule is not read beyond its last
        // byte.
        auto take = [&](QByteArrayView word) {
            if (QByteArrayView(p, end - p).startsWith(word)) {
                p += word.size();
                return true;
            }
            return false;
        };
        auto spaces = [&] {
            while (p < end && isSpace(*p))
                ++p;
        };
        // The name stops at the first character outside a to z, 0 to 9 and underscore. A selector
        // ending in md-18 thus stops at the hyphen, fails here and is left out.
        if (nameEnd == name || !take(":before"))
            continue;
        spaces();
        if (!take("{"))
            continue;
        spaces();
        if (!take("content:"))
            continue;
        spaces();
        if (!take("\"\\"))
            continue;
        quint64 code = 0;
        const char *hex = p;
        // Capping at 2 to the 32nd on each step keeps the product far below the 64-bit limit
        // however many digits follow. Once reached, the cap stays, and the shift below sees it as
        // 1.
        for (; p < end && hexDigit(*p) >= 0; ++p)
            code = std::min<quint64>(code * 16 + quint64(hexDigit(*p)), quint64(1) << 32);
        if (p == hex || !take("\""))
            continue;
        // A number past 32 bits reads as no glyph.
        map.insert(QString::fromLatin1(name, nameEnd - name), code >> 32 ? 0 : char32_t(code));
        // The rule is accepted, so the search goes on after its closing quote.
        from = p - css.data();
    }
    return map;
}

char32_t SymbolLibrary::codepoint(const QString &glyphName)
{
    // Parsed once and then only read. An unknown name gives 0 with no warning, unlike an unknown
    // symbol in find.
    static const QHash<QString, char32_t> map = loadCodepoints();
    return map.value(glyphName, 0);
}

} // namespace platform
