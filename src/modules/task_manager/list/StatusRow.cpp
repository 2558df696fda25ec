/*
 * Lays out a status row for its subclasses: icon column, name, and creator over due date at the
 * right edge. drawRow() has the right-hand texts drawn first, because drawCreatorAndDate()
 * measures them and returns the edge up to which the name may run. Sizes are design pixels turned
 * into screen units by px(), and the width is always the full App::width.
 */
#include "StatusRow.h"

#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

#include <algorithm>

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kLine = 0xE0E6E8;
constexpr double kColumn = 80;
} // namespace

void StatusRow::drawRow(const QString &background, const Face &face, double indent)
{
    const double h = px(HEIGHT);
    const double w = App::width;
    const double in = px(indent);
    Create::movie_clip(this, background, 0xFFFFFF, QRectF(0, 0, w, h), 1, true);
    QString symbol;
    quint32 tint = 0;
    // A status other than "0", "1" or "2" leaves symbol empty: no icon is drawn, but its column
    // stays reserved, so names still line up.
    if (face.status == QLatin1String("0")) {
        symbol = QStringLiteral("icon_status_acikta_32");
        tint = 0xF0A030;
    } else if (face.status == QLatin1String("1")) {
        symbol = QStringLiteral("icon_status_success_32");
        tint = 0x3CB371;
    } else if (face.status == QLatin1String("2")) {
        symbol = QStringLiteral("icon_status_islemde_32");
        tint = 0x3C8DDE;
    }
    if (!symbol.isEmpty()) {
        platform::Symbol *icon = Create::icon(this, symbol, QStringLiteral("status_icon"), 1, QRectF(), false, true,
                                              true, tint, IconSize::SMALL);
        if (icon)
            icon->setXY(in + px(kColumn) / 2 - icon->width() / 2, h / 2 - icon->height() / 2);
    }
    const double x = in + px(kColumn);
    // Created empty, since the room for the text is known after the creator and date have been
    // measured.
    platform::Label *name = Create::text_field(this, QStringLiteral("name_txt"), QString(), Theme::fontSize(0),
                                               platform::Label::Align::Left, Theme::regularFontName, kText,
                                               QRectF(x, 0, w - x, h));
    const double column = drawCreatorAndDate(face.createdBy, face.date);
    if (name) {
        // At scale 1, width 750 and no indent, texts 120 wide give column 600, so the name gets
        // 600 - 20 - 80 = 500.
        FormatUtil::textLength(name, face.name, column - px(20) - x);
        name->setY(h / 2 - name->textHeight() / 2);
    }
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(in, h - px(2), w - in, px(2)), 1);
}

double StatusRow::drawCreatorAndDate(const QString &createdBy, const QString &date)
{
    const double h = px(HEIGHT);
    const double w = App::width;
    // The creator above the middle, the due date below, right-aligned 30 from the edge.
    const QString creatorName = Task_db::personObjName(createdBy);
    const QRectF top(0, px(10), w - px(30), h / 2 - px(10));
    const QRectF bottom(0, h / 2, w - px(30), h / 2 - px(10));
    platform::Label *creator = Create::text_field(this, QStringLiteral("creator_txt"), creatorName, Theme::fontSize(-6),
                                                  platform::Label::Align::Right, Theme::regularFontName, kGrey, top);
    const bool undated = date.isEmpty() || date == QLatin1String("-") || date == QLatin1String("0000-00-00");
    platform::Label *due = Create::text_field(this, QStringLiteral("date_txt"),
                                              undated ? QStringLiteral("-") : FormatUtil::tarihTaskString(date),
                                              Theme::fontSize(-6), platform::Label::Align::Right,
                                              Theme::regularFontName, kGrey, bottom);
    // The wider of the two texts sets the edge. A label that could not be made counts as zero, so
    // with neither the result is simply the right margin.
    double widest = 0;
    for (platform::Label *l : {creator, due}) {
        if (l)
            widest = std::max(widest, l->textWidth());
    }
    return w - px(30) - widest;
}
