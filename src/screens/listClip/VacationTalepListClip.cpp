/*
 * Draws one leave request and turns a tap on it into the selection. The row's index travels in the
 * hit area's name, "<index>_btn", which the tap handler parses back, so naming and parsing belong
 * together. The texts are stacked by their measured heights; the row's height follows from the
 * last one, and the hit area, bottom line and icons are fitted to it afterwards. revizyonKontrol
 * decides both the pencil and whether a tap reaches the screen.
 */
#include "VacationTalepListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/User_db.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace {

constexpr quint32 kGrey = 0x6E6E6E;

} // namespace

VacationTalepListClip::VacationTalepListClip(int index) : ListRow(index)
{
    setName(QStringLiteral("talep_row_%1").arg(index));
    onTap([this](platform::TouchEvent &touch) {
        // "12_btn" gives row 12. Names such as "12_st_1", with three parts, or "12_kalem", with
        // another ending, are ignored.
        const QString name = touch.targetName();
        const QStringList parts = name.split(QLatin1Char('_'));
        if (parts.size() != 2 || parts.at(1) != QLatin1String("btn"))
            return;
        bool ok = false;
        const int row = parts.at(0).toInt(&ok);
        if (!ok)
            return;
        // The selection moves before the check below, so tapping a request that cannot be revised
        // also selects it; just the message to the screen is held back.
        User_db::talep_selected = row;
        if (row >= 0 && row < User_db::talep_ar.size() && revizyonKontrol(User_db::talep_ar.at(row).cdate))
            send(QString());
    });
}

// Needs three whole numbers in the order year, month, day. If today is 2024-05-10, "2024-05-11" is
// revisable and "2024-05-10" is not, since the comparison is strict.
bool VacationTalepListClip::revizyonKontrol(const QString &date)
{
    const QStringList parts = date.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    int ymd[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        ymd[i] = parts.at(i).toInt(&ok);
        if (!ok)
            return false;
    }
    // Three numbers need not make a day: "2024-02-30" gets this far and is turned down by isValid.
    const QDate day(ymd[0], ymd[1], ymd[2]);
    // Today is the local date of the platform clock's time.
    const QDate today = QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    return day.isValid() && today < day;
}

// The two colours belong to the first and second approval tick. Code "1" is green then grey and
// still under review; "4" is green then red and refused. Codes are matched as exact text, so "01"
// counts as unknown.
VacationTalepListClip::Status VacationTalepListClip::statusOf(const QString &code)
{
    const QString review = QStringLiteral("İNCELENİYOR");
    const QString approved = QStringLiteral("ONAYLANDI");
    const QString refused = QStringLiteral("RED EDİLDİ");
    if (code == QLatin1String("0"))
        return {review, GREY, GREY, false};
    if (code == QLatin1String("1"))
        return {review, GREEN, GREY, false};
    if (code == QLatin1String("2"))
        return {approved, GREEN, GREEN, false};
    if (code == QLatin1String("3"))
        return {refused, RED, RED, false};
    if (code == QLatin1String("4"))
        return {refused, GREEN, RED, false};
    if (code == QLatin1String("5"))
        return {approved, 0, 0, true};
    if (code == QLatin1String("6"))
        return {QStringLiteral("REVİZYONDA"), GREY, GREY, false};
    // Unknown codes: white ticks, unseen on the white row.
    return {QString(), 0xFFFFFF, 0xFFFFFF, false};
}

void VacationTalepListClip::onAddedToStage()
{
    const User_db::TalepRecord r = User_db::talep_ar.value(index());
    const QString prefix = QString::number(index());
    const double size = FontSettings::LARGE_SIZE;

    // The hit area goes first, under everything else of the row.
    auto *hit = new platform::Node(prefix + QStringLiteral("_btn"));
    // It is added now for its place in the stack but drawn further down, once the row's height is
    // known.
    addChild(hit);

    const bool revisable = revizyonKontrol(r.cdate);
    double left = px(20);
    if (revisable) {
        ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"), prefix + QStringLiteral("_kalem"), 1, px(20),
                                     px(20), false, true, true, 0xCCCCCC);
        // The pencil moves the dates from 20 to 62, and their width below shrinks by the same 42,
        // so their right edge stays where it was.
        left = px(62);
    }
    auto *dates = new platform::Label(prefix + QStringLiteral("_dates_txt"));
    addChild(dates);
    CreateTextField::action(dates, QStringLiteral("Çıkış T. ") + r.gdate + QStringLiteral("   /   Dönüş T. ") + r.cdate,
                            px(27 + size), CreateTextField::Align::Left, FontSettings::bold.fontName,
                            App::width - px(100) - (left - px(20)), 0, left, px(20), 0x000000);

    auto *gun = new platform::Label(prefix + QStringLiteral("_gun_txt"));
    addChild(gun);
    // Each text starts 20 below the measured end of the one before, so a taller text pushes the
    // rest down.
    CreateTextField::action(gun, r.gun + QStringLiteral("   /   ") + r.izin, px(26 + size), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, App::width - px(100), 0, px(20),
                            dates->y() + dates->textHeight() + px(20), kGrey);

    const Status st = statusOf(r.status);
    auto *status = new platform::Label(prefix + QStringLiteral("_status_txt"));
    addChild(status);
    // An explanation in the record replaces the state's text, while the ticks still follow the
    // status code.
    CreateTextField::action(status, r.aciklama.isEmpty() ? st.text : r.aciklama, px(26 + size),
                            CreateTextField::Align::Left, FontSettings::regular.fontName, App::width - px(120), 0,
                            px(20), gun->y() + gun->textHeight() + px(20), kGrey);

    const double height = status->y() + status->textHeight() + px(20);
    DrawRoundRect::Action(hit, App::width, height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, App::width, 1, 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
    line->setTapsEnabled(false);
    line->setY(height - 1);

    // Small ticks side by side, their left edges 80 and 60 from the right; the mark's right
    // edge 25 from it.
    auto place = [&](const QString &symbol, const QString &name, double design, double x, quint32 tint, bool visible) {
        platform::Symbol *icon = ImageLoader::movieClipLoader(this, symbol, name, 1, 0, 0, false, visible, false, tint);
        if (!icon)
            return;
        // The icon is scaled to the design width: one 56 wide with a target of 28 gets 0.5. The
        // lower bound of 1 keeps the division defined for an icon of zero width.
        const double k = px(design) / std::max(1.0, icon->width());
        icon->setScaleXY(k, k);
        // A negative x asks for alignment to the right edge. The position comes after the scaling
        // because it is worked out from the icon's size.
        icon->setXY(x < 0 ? App::width - px(25) - icon->width() : x, height / 2 - icon->height() / 2);
    };
    // All three icons are requested for each row, and st.leaves decides whether the ticks or the
    // leave mark are visible. The ticks are 28 wide but start 20 apart, so they overlap by 8.
    place(QStringLiteral("tickIcon"), prefix + QStringLiteral("_st_1"), 28, App::width - px(80), st.first, !st.leaves);
    place(QStringLiteral("tickIcon"), prefix + QStringLiteral("_st_2"), 28, App::width - px(60), st.second, !st.leaves);
    place(QStringLiteral("leavesIcon"), prefix + QStringLiteral("_leaves"), 34, -1, GREEN, st.leaves);
}
