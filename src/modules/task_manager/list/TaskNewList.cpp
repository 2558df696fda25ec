#include "TaskNewList.h"

#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QPainterPath>

namespace {
constexpr quint32 kDark = 0x151B26;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kIcon = 0x646F79;
constexpr quint32 kIconOff = 0xB7BFC6;
constexpr quint32 kRule = 0xC8C7CC;
constexpr double kColumn = 100; // the icons' column
constexpr double kBand = 100;   // the least height of a band
constexpr double kChipH = 35;
constexpr double kGap = 10;
} // namespace

TaskNewList::TaskNewList(int index) : ListRow(index)
{
    setName(QStringLiteral("task_new_body"));
}

double TaskNewList::chipFlow(const QString &band, const QString &list, double y, bool groups, const QString &addText)
{
    const double left = px(kColumn);
    double x = left;
    QList<Chip> &drawn = m_chips[band];
    const auto place = [&](platform::Node *chip, const QString &text) {
        if (!chip)
            return;
        const double w = chip->metaData.value(QStringLiteral("width")).toDouble();
        if (x > left && x + w > App::width - px(kGap)) {
            x = left;
            y += px(kChipH + kGap);
        }
        chip->setXY(x, y);
        drawn.append({text, QRectF(x, y, w, px(kChipH))});
        x += w + px(kGap);
    };
    for (const NameEntry &e : Task_db::nameEntries(list)) {
        QString text = e.name;
        if (groups && text.size() > GROUP_NAME_MAX)
            text = text.left(GROUP_NAME_MAX) + QStringLiteral("...");
        platform::Node *chip =
            groups ? Create::text_field_background(this, band + QStringLiteral("_chip"), text, 0, 0xEDF1F2, 0xBEC1C2,
                                                   0x222B37)
                   : Create::text_field_background(this, band + QStringLiteral("_chip"), text, 0, 0xFD9A00, 0xF2970A,
                                                   0xFFFFFF);
        place(chip, text);
    }
    if (!addText.isEmpty())
        place(Create::text_field_background(this, band + QStringLiteral("_add_chip"), addText, 0, 0xFFFFFF, kGrey, kGrey),
              addText);
    return y + px(kChipH);
}

void TaskNewList::onAddedToStage()
{
    const NewTaskRecord &t = Task_db::new_task;
    const double w = App::width;
    const double left = px(kColumn);
    m_chips.clear();

    const auto rule = [&](double y, double x) {
        Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(x, y, w - x, 1), 1);
    };
    const auto hit = [&](const QString &name, double top, double bottom) {
        Create::movie_clip(this, name, 0x000000, QRectF(0, top, w, bottom - top), 0, true);
    };
    const auto icon = [&](const QString &symbol, quint32 tint, double top) {
        const int frame = symbol.endsWith(QLatin1String("_50")) ? IconSize::NORMAL : IconSize::SMALL;
        platform::Symbol *s = Create::icon(this, symbol, QStringLiteral("band_icon"), 1, QRectF(), false, true, true,
                                           tint, frame);
        if (s)
            s->setXY(left / 2 - s->width() / 2, top + px(kBand) / 2 - s->height() / 2);
    };
    const auto label = [&](const QString &name, const QString &text, double size, quint32 colour, double x, double y,
                           double width) {
        return Create::text_field(this, name, text, size, platform::Label::Align::Left, Theme::regularFontName, colour,
                                  QRectF(x, y, width, 0), false);
    };
    // A grey text beside the icon, in place of title and content.
    const auto placeholder = [&](const QString &text, double top) {
        return Create::text_field(this, QStringLiteral("placeholder_txt"), text, Theme::fontSize(0),
                                  platform::Label::Align::Left, Theme::regularFontName, kGrey,
                                  QRectF(left, top, w - left - px(20), px(kBand)));
    };
    // A band: icon, grey title, content from contentTop; its rule and hit area close it.
    const auto band = [&](double top, double contentBottom, const QString &hitName) {
        const double bottom = std::max(contentBottom + px(20), top + px(kBand));
        rule(bottom, left);
        hit(hitName, top, bottom + 1);
        return bottom + 1;
    };
    const auto titled = [&](const QString &title, double top) {
        platform::Label *l = label(QStringLiteral("title_txt"), title, Theme::fontSize(-6), kGrey, left, top + px(20),
                                   w - left - px(20));
        return top + px(20) + (l ? l->textHeight() : 0) + px(8);
    };

    // Name.
    double y = 0;
    {
        const bool empty = t.taskName.isEmpty();
        platform::Label *l = label(QStringLiteral("name_txt"),
                                   empty ? QStringLiteral("Görevin adını yazmak için buraya tıkla") : t.taskName,
                                   Theme::fontSize(empty ? 0 : 6), empty ? kGrey : kDark, px(20), px(30), w - px(40));
        const double bottom = std::max(px(30) + (l ? l->textHeight() : 0) + px(30), px(kBand));
        rule(bottom, 0);
        hit(QStringLiteral("editName_btn"), 0, bottom + 1);
        y = bottom + 1;
    }
    // People.
    {
        icon(QStringLiteral("icon_user_50"), t.taskAssigned.isEmpty() ? kIconOff : kIcon, y);
        const double c = titled(QStringLiteral("Görevdeki Kişiler"), y);
        y = band(y, chipFlow(QStringLiteral("assigned"), t.taskAssigned, c, false, QStringLiteral("+ Kişi Ekle")),
                 QStringLiteral("editAssigned_btn"));
    }
    // Due date.
    {
        icon(QStringLiteral("icon_calendar_32"), kIcon, y);
        double bottom = y;
        if (t.taskDate.isEmpty()) {
            placeholder(QStringLiteral("Göreve Tarih Ekle"), y);
        } else {
            const double c = titled(QStringLiteral("Tarih"), y);
            platform::Label *l = label(QStringLiteral("date_txt"), t.taskDate, Theme::fontSize(-2), kDark, left, c,
                                       w - left - px(20));
            bottom = c + (l ? l->textHeight() : 0);
        }
        y = band(y, bottom, QStringLiteral("editDate_btn"));
    }
    // Description.
    {
        icon(QStringLiteral("icon_align_32"), kIcon, y);
        double bottom = y;
        if (t.taskDsc.isEmpty()) {
            placeholder(QStringLiteral("Göreve Açıklama Ekle"), y);
        } else {
            const double c = titled(QStringLiteral("Açıklama"), y);
            platform::Label *l = label(QStringLiteral("dsc_txt"), t.taskDsc, Theme::fontSize(-2), kDark, left, c,
                                       w - left - px(20));
            bottom = c + (l ? l->textHeight() : 0);
        }
        y = band(y, bottom, QStringLiteral("editDsc_btn"));
    }
    // Groups.
    {
        icon(QStringLiteral("icon_group_user_32"), kIcon, y);
        const double c = titled(QStringLiteral("Grup"), y);
        y = band(y, chipFlow(QStringLiteral("group"), t.taskGroup, c, true, QStringLiteral("+ Grup Ekle")),
                 QStringLiteral("editGroup_btn"));
    }
    // Copied people.
    {
        icon(QStringLiteral("icon_info_user_32"), t.taskCC.isEmpty() ? kIconOff : kIcon, y);
        const double c = titled(QStringLiteral("Bilgi (CC)"), y);
        y = band(y, chipFlow(QStringLiteral("cc"), t.taskCC, c, false, QStringLiteral("+ Kişi Ekle")),
                 QStringLiteral("editCC_btn"));
    }

    // A white ground under it all, which also gives the row its height.
    QPainterPath ground;
    ground.addRect(0, 0, w, y);
    addShape(ground, QColor(0xFFFFFF));
}
