#include "StatusRow.h"

#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Bitmap.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kLine = 0xE0E6E8;
constexpr double kColumn = 80;
constexpr double kFade = 80;
constexpr int kFadeSteps = 8;

QImage coverPicture(double fade, double block, double h)
{
    static QHash<QPair<int, int>, QImage> made;
    const QSize size(qCeil(fade + block), qCeil(h));
    QImage &picture = made[{size.width(), size.height()}];
    if (!picture.isNull())
        return picture;
    picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    for (int i = 0; i < kFadeSteps; ++i)
        p.fillRect(QRectF(i * fade / kFadeSteps, 0, fade / kFadeSteps + 1, h),
                   QColor(255, 255, 255, qRound(255 * (i + 1) / double(kFadeSteps + 1))));
    p.fillRect(QRectF(fade, 0, block + 1, h), Qt::white);
    return picture;
}
} // namespace

void StatusRow::drawRow(const QString &background, const Face &face, double indent)
{
    const double h = px(HEIGHT);
    const double w = App::width;
    const double in = px(indent);
    Create::movie_clip(this, background, 0xFFFFFF, QRectF(0, 0, w, h), 1, true);
    QString symbol;
    quint32 tint = 0;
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
    platform::Label *name = Create::text_field(this, QStringLiteral("name_txt"), QString(), Theme::fontSize(0),
                                               platform::Label::Align::Left, Theme::regularFontName, kText,
                                               QRectF(x, 0, w - x, h));
    if (name) {
        FormatUtil::textLength(name, face.name, w - px(50) - x);
        name->setY(h / 2 - name->textHeight() / 2);
    }

    drawCreatorAndDate(face.createdBy, face.date);
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(in, h - px(2), w - in, px(2)), 1);
}

void StatusRow::drawCreatorAndDate(const QString &createdBy, const QString &date)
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
    // The backing goes under the two texts, so the name fades out beneath them: one picture per
    // backing width, shared by the rows; drawn as strips each row cost most of a list frame.
    const double backing = px(50) + (creator ? creator->textWidth() : 0);
    auto *cover = new platform::Bitmap(coverPicture(px(kFade), backing, h), QStringLiteral("fade_block"));
    addChild(cover);
    cover->setX(w - backing - px(kFade));
    // Texts above the backing.
    for (platform::Label *l : {creator, due}) {
        if (l)
            bringToFront(l);
    }
}
