/*
 * Lays out the header above a month grid and moves the selected month. The sizes from geometry
 * feed draw, which creates the parts and returns month labels that are still empty; show fills
 * them from Date_db. Since step changes only Date_db, the caller has to run show and repaint its
 * grid afterwards.
 */
#include "MonthHeader.h"

#include "component/Create.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Date_db.h"
#include "objects/Calendar.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"

namespace {
constexpr quint32 kHeaderFill = 0xF7F7F7;
constexpr quint32 kGridLines = 0xE2E2E2;
constexpr quint32 kText = 0x323232;
constexpr quint32 kGrey = 0x888A8B;

platform::Label *label(platform::Node *parts, const char *name)
{
    auto *l = new platform::Label(QString::fromLatin1(name));
    parts->addChild(l);
    return l;
}
} // namespace

namespace MonthHeader {

Geometry geometry()
{
    Geometry g;
    g.landscape = App::isLandscape();
    g.bar = App::navigation_height;
    g.header = g.landscape ? px(120) : px(130);
    // In landscape the six rows share the height left under the bar and header; in portrait the
    // seven columns share the width. A height of 1000 with a bar of 100 and a header of 120 gives
    // cells of 780 / 6 = 130 and a grid 910 wide.
    g.cell = g.landscape ? (App::height - g.bar - g.header) / 6 : App::width / 7;
    g.gridWidth = 7 * g.cell;
    g.gridTop = g.bar + g.header;
    return g;
}

Labels draw(platform::Node *parts, const Geometry &g)
{
    auto *band = new platform::Node(QStringLiteral("header_bg"));
    parts->addChild(band);
    DrawRoundRect::Action(band, g.gridWidth, g.header, 0, 0, 0, 0, 0, 0, kHeaderFill, 1);
    band->setTapsEnabled(false);
    band->setY(g.bar);
    auto *lines = new platform::Node(QStringLiteral("grid_bg"));
    parts->addChild(lines);
    // One solid area behind all six rows. Calendar cells are drawn smaller than their spacing by
    // the gap, so this colour shows between them as the grid lines.
    DrawRoundRect::Action(lines, g.gridWidth, 6 * g.cell, 0, 0, 0, 0, 0, 0, kGridLines, 1);
    lines->setTapsEnabled(false);
    lines->setY(g.gridTop);

    const double monthSize = px(28 + FontSettings::LARGE_SIZE);
    const double rowY = g.bar + px(18);
    const double w = g.gridWidth;
    // The loader's result may be null; the header is then completed without the icon.
    if (platform::Symbol *back = ImageLoader::movieClipLoader(parts, QStringLiteral("BackIcon"), QStringLiteral("prev_icon"),
                                                              0.8, px(15), rowY, false, true, true, kGrey))
        back->setScaleXY(App::scale * 0.7, App::scale * 0.7);
    Labels out;
    out.prev = label(parts, "prev_month_txt");
    CreateTextField::action(out.prev, QString(), monthSize, CreateTextField::Align::Left, FontSettings::regular.fontName,
                            w / 3 - px(45), 0, px(45), rowY, kGrey, false);
    out.title = label(parts, "month_txt");
    CreateTextField::action(out.title, QString(), px(32 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::bold.fontName, w / 3 + px(40), 0, w / 3 - px(20), rowY - px(2), kText, false);
    out.next = label(parts, "next_month_txt");
    CreateTextField::action(out.next, QString(), monthSize, CreateTextField::Align::Right, FontSettings::regular.fontName,
                            w / 3 - px(45), 0, w * 2 / 3, rowY, kGrey, false);
    if (platform::Symbol *forward = ImageLoader::movieClipLoader(parts, QStringLiteral("ForwardIcon"),
                                                                 QStringLiteral("next_icon"), 0.8, 0, rowY, false, true,
                                                                 true, kGrey)) {
        forward->setScaleXY(App::scale * 0.7, App::scale * 0.7);
        // Right-aligned only now, because the width is known once the icon is loaded.
        forward->setX(w - px(15) - forward->width() * 0.7);
    }
    // Each button spans a whole outer third, which makes the target larger than the icon and text.
    // It ends px(45) above the header's bottom, clear of the weekday row that starts at px(40).
    Create::movie_clip(parts, QStringLiteral("prev_btn"), 0x000000, QRectF(0, g.bar, w / 3, g.header - px(45)), 0, true);
    Create::movie_clip(parts, QStringLiteral("next_btn"), 0x000000, QRectF(w * 2 / 3, g.bar, w / 3, g.header - px(45)), 0,
                       true);
    Calendar::drawWeekdays(parts, 0, g.bar + g.header - px(40), g.cell, px(22 + FontSettings::LARGE_SIZE));
    return out;
}

void show(const Labels &labels)
{
    // Does nothing unless all three labels exist.
    if (!labels.prev || !labels.title || !labels.next)
        return;
    const int m = Date_db::SELECT_MONTH;
    // The neighbours wrap around the year: for January (0) the previous month is 11, and for
    // December (11) the next is 0.
    labels.prev->setText(FormatUtil::monthText(QString::number(m == 0 ? 11 : m - 1)));
    labels.next->setText(FormatUtil::monthText(QString::number(m == 11 ? 0 : m + 1)));
    labels.title->setText(FormatUtil::monthText(QString::number(m)) + QLatin1Char(' ') +
                          QString::number(Date_db::SELECT_YEAR));
}

// Carries into the year at both ends: forward from month 11 of 2017 gives month 0 of 2018, and
// back from month 0 of 2017 gives month 11 of 2016.
void step(bool forward)
{
    if (forward && Date_db::SELECT_MONTH == 11) {
        Date_db::SELECT_MONTH = 0;
        ++Date_db::SELECT_YEAR;
    } else if (!forward && Date_db::SELECT_MONTH == 0) {
        Date_db::SELECT_MONTH = 11;
        --Date_db::SELECT_YEAR;
    } else {
        Date_db::SELECT_MONTH += forward ? 1 : -1;
    }
}

} // namespace MonthHeader
