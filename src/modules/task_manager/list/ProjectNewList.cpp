/*
 * Draws the project form's body as a stack of bands from one NewProjectRecord. draw() serves both
 * forms: onAddedToStage() here passes Task_db::new_project and a prompt, while ProjectEditList
 * passes its own record. Each band starts at the y where the previous one ended, lets a content
 * function draw and report its end, and then adds its icon, rule and hit area. The last y sizes
 * the white ground, so the order of the calls is the order on screen.
 */
#include "ProjectNewList.h"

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
} // namespace

ProjectNewList::ProjectNewList(int index) : TaskNewList(index)
{
    // Replaces any name set by the base constructor; ProjectEditList's constructor sets its own
    // after this.
    setName(QStringLiteral("project_new_body"));
}

void ProjectNewList::onAddedToStage()
{
    draw(Task_db::new_project, QStringLiteral("Projenin İsmini Yaz"));
}

void ProjectNewList::draw(const NewProjectRecord &p, const QString &namePrompt)
{
    const double w = App::width;
    const double left = px(kColumn);
    // Must come before the bands, whose chipFlow() calls draw the chips anew.
    clearChips();

    // The rectangle has no height of its own; callers read textHeight() to learn where the text
    // ends.
    const auto label = [&](const QString &name, const QString &text, double size, quint32 colour, double x, double y,
                           double width) {
        return Create::text_field(this, name, text, size, platform::Label::Align::Left, Theme::regularFontName, colour,
                                  QRectF(x, y, width, 0), false);
    };
    // A band from the rule above: its icon centred in the left column beside what it holds, its
    // rule below and a hit area between the two rules.
    const auto band = [&](double top, const QString &symbol, quint32 tint, const QString &hitName, auto &&content) {
        // At a scale of 1, a band from 200 starts its content at 230; if that ends at 300, the
        // rule lies at 325 and the result is 326. The hit area covers 200 to 326, so the next
        // band's area begins exactly where this one stops.
        const double start = top + px(30);
        // Run before the icon and the rule, since both are placed from the end it returns.
        const double end = content(start);
        const double bottom = end + px(25);
        // The suffix of the symbol's name chooses the size: "icon_user_50" is drawn at NORMAL,
        // "icon_calendar_32" at SMALL.
        const int frame = symbol.endsWith(QLatin1String("_50")) ? IconSize::NORMAL : IconSize::SMALL;
        platform::Symbol *s =
            Create::icon(this, symbol, QStringLiteral("band_icon"), 1, QRectF(), false, true, true, tint, frame);
        // The icon's middle follows the content's middle, but at most 40 units below its start.
        // Content 70 high puts it 35 down; content 170 high puts it 40 down, so it stays near the
        // heading of a long description.
        if (s)
            s->setXY(left / 2 - s->width() / 2, start + std::min(px(40), (end - start) / 2) - s->height() / 2);
        Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(left, bottom, w - left, 1), 1);
        Create::movie_clip(this, hitName, 0x000000, QRectF(0, top, w, bottom + 1 - top), 0, true);
        return bottom + 1;
    };
    // Returns the y just under the heading, or y itself if no label was made.
    const auto title = [&](const QString &text, double y) {
        platform::Label *l = label(QStringLiteral("title_txt"), text, Theme::fontSize(-4), kGrey, left, y, w - left - px(20));
        return y + (l ? l->textHeight() : 0);
    };
    // Title, then the text below it; or the grey prompt alone when there is no text.
    const auto textBand = [&](const QString &heading, const QString &text, const QString &prompt,
                              const QString &name, double width) {
        // band() calls this lambda after textBand() has returned, so the parameters are captured
        // by value. The rest, such as label and left, belongs to draw(), which is still running,
        // and may be held by reference.
        return [&, heading, text, prompt, name, width](double y) {
            if (text.isEmpty()) {
                platform::Label *l = label(QStringLiteral("placeholder_txt"), prompt, Theme::fontSize(0), kGrey, left, y,
                                           w - left - px(20));
                return y + (l ? l->textHeight() : 0);
            }
            const double c = title(heading, y) + px(10);
            platform::Label *l = label(name, text, Theme::fontSize(0), kDark, left, c, width);
            return c + (l ? l->textHeight() : 0);
        };
    };
    // Works like textBand(), with the chips starting 20 units under the heading; the value
    // chipFlow() returns becomes the end of the content.
    const auto chipBand = [&](const QString &heading, const QString &band, const QString &list, bool grey,
                              const QString &addText) {
        return [&, heading, band, list, grey, addText](double y) {
            return chipFlow(band, list, title(heading, y) + px(20), grey, addText);
        };
    };

    // Name.
    double y = 0;
    {
        const bool empty = p.projectName.isEmpty();
        platform::Label *l = label(QStringLiteral("name_txt"), empty ? namePrompt : p.projectName,
                                   Theme::fontSize(6), kDark, px(20), px(25), w - px(40));
        // The name has no icon and its rule spans the whole width, so it is laid out here and not
        // through band(). The 1 added to y below steps past the rule.
        const double bottom = px(25) + (l ? l->textHeight() : 0) + px(30);
        Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(0, bottom, w, 1), 1);
        Create::movie_clip(this, QStringLiteral("editName_btn"), 0x000000, QRectF(0, 0, w, bottom + 1), 0, true);
        y = bottom + 1;
    }
    // The icon is paler while the project has no people.
    y = band(y, QStringLiteral("icon_user_50"), p.projectUser.isEmpty() ? kIconOff : kIcon,
             QStringLiteral("editAssigned_btn"),
             chipBand(QStringLiteral("Projeye Bağlı Kişiler"), QStringLiteral("assigned"), p.projectUser, false,
                      QStringLiteral("+ Kişi Ekle")));
    y = band(y, QStringLiteral("icon_calendar_32"), kIcon, QStringLiteral("editDate_btn"),
             textBand(QStringLiteral("Tarih"), p.date, QStringLiteral("Projeye Tarih Ekle"), QStringLiteral("date_txt"),
                      w - left - px(20)));
    y = band(y, QStringLiteral("icon_align_32"), kIcon, QStringLiteral("editDsc_btn"),
             textBand(QStringLiteral("Açıklama"), p.dsc, QStringLiteral("Projeye Açıklama Ekle"),
                      QStringLiteral("dsc_txt"), w - px(110)));
    // One target at most: its add chip only while there is none.
    y = band(y, QStringLiteral("icon_target_50"), kIcon, QStringLiteral("editTarget_btn"),
             chipBand(QStringLiteral("Projeye Bağlı Hedef"), QStringLiteral("target"), p.projectTarget, true,
                      p.projectTarget.isEmpty() ? QStringLiteral("+ Hedef Ekle") : QString()));
    // The add text is passed however many groups there are, whereas the target's depends on its
    // list being empty.
    y = band(y, QStringLiteral("icon_group_user_50"), kIcon, QStringLiteral("editProject_btn"),
             chipBand(QStringLiteral("Projeye Bağlı Gruplar"), QStringLiteral("group"), p.projectGroup, true,
                      QStringLiteral("+ Grup Ekle")));

    // A white ground under it all, which also gives the row its height.
    QPainterPath ground;
    // y already lies past the last rule, so this leaves 30 units of white beneath it.
    ground.addRect(0, 0, w, y + px(30));
    addShape(ground, QColor(0xFFFFFF));
}
