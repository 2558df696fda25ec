/*
 * Draws the name and description bands shared by the plan bodies, working down the row: each band
 * measures its text, settles its bottom and hands the next band its top. drawPlanBands returns the
 * last of these tops, from which a derived body goes on with bandIcon and caption; with nothing to
 * follow, it goes straight to ground. A label that could not be made counts as zero height.
 */
#include "WorkingAreaEditList.h"

#include "component/Create.h"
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
constexpr quint32 kRule = 0xC8C7CC;
constexpr double kColumn = 100;
constexpr double kBand = 100;
} // namespace

// Data that holds no WorkingPlanRecord leaves a default one, which WorkingAreaNewList relies on by
// passing an empty QVariant.
WorkingAreaEditList::WorkingAreaEditList(int index, const QVariant &data)
    : TaskNewList(index), m_record(data.value<WorkingPlanRecord>())
{
    setName(QStringLiteral("working_edit_body"));
}

void WorkingAreaEditList::onAddedToStage()
{
    ground(drawPlanBands(m_record.workingAreaName, QString(), m_record.dsc));
}

void WorkingAreaEditList::bandIcon(const QString &symbol, double top)
{
    // The symbol name's ending picks the frame: icon_target_50 takes NORMAL, icon_align_32 takes
    // SMALL.
    const int frame = symbol.endsWith(QLatin1String("_50")) ? IconSize::NORMAL : IconSize::SMALL;
    platform::Symbol *s =
        Create::icon(this, symbol, QStringLiteral("band_icon"), 1, QRectF(), false, true, true, kIcon, frame);
    if (s)
        s->setXY(px(kColumn) / 2 - s->width() / 2, top + px(kBand) / 2 - s->height() / 2);
}

double WorkingAreaEditList::caption(const QString &text, double top)
{
    const double left = px(kColumn);
    platform::Label *l = Create::text_field(this, QStringLiteral("title_txt"), text, Theme::fontSize(-6),
                                            platform::Label::Align::Left, Theme::regularFontName, kGrey,
                                            QRectF(left, top + px(20), App::width - left - px(20), 0), false);
    // With px at 1, top at 101 and a caption 24 high, the content starts at 101 + 20 + 24 + 8 =
    // 153.
    return top + px(20) + (l ? l->textHeight() : 0) + px(8);
}

void WorkingAreaEditList::ground(double bottom)
{
    QPainterPath path;
    path.addRect(0, 0, App::width, bottom);
    addShape(path, QColor(0xFFFFFF));
}

double WorkingAreaEditList::drawPlanBands(const QString &name, const QString &namePrompt, const QString &dsc, bool hits)
{
    const double w = App::width;
    const double left = px(kColumn);
    // Chips kept from an earlier drawing go first, so a body must flow its own chips after this
    // call, as WorkingAreaDetailsList does.
    clearChips();
    // The rule is 1 high and belongs to the band above it: a band from 0 to 100 gets a hit area
    // 101 high, and the next band starts at 101.
    const auto closeBand = [&](double top, double bottom, double ruleX, const QString &hitName) {
        Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(ruleX, bottom, w - ruleX, 1), 1);
        if (hits)
            Create::movie_clip(this, hitName, 0x000000, QRectF(0, top, w, bottom + 1 - top), 0, true);
        return bottom + 1;
    };

    double y = 0;
    {
        // Without a prompt an empty name is drawn as an empty label, and its band still gets the
        // minimum height.
        const bool prompt = name.isEmpty() && !namePrompt.isEmpty();
        platform::Label *l = Create::text_field(this, QStringLiteral("name_txt"), prompt ? namePrompt : name,
                                                Theme::fontSize(6), platform::Label::Align::Left,
                                                Theme::regularFontName, prompt ? kGrey : kDark,
                                                QRectF(px(20), px(30), w - px(40), 0), false);
        // With px at 1, a text 36 high gives 96 and is raised to 100, while one 50 high gives 110.
        const double bottom = std::max(px(30) + (l ? l->textHeight() : 0) + px(30), px(kBand));
        y = closeBand(0, bottom, 0, QStringLiteral("editName_btn"));
    }
    {
        const double top = y;
        bandIcon(QStringLiteral("icon_align_32"), top);
        double bottom = top + px(kBand);
        if (dsc.isEmpty()) {
            Create::text_field(this, QStringLiteral("placeholder_txt"), QStringLiteral("Çalışma Planına Açıklama Ekle"),
                               Theme::fontSize(0), platform::Label::Align::Left, Theme::regularFontName, kGrey,
                               QRectF(left, top, w - left - px(20), px(kBand)));
        } else {
            const double c = caption(QStringLiteral("Açıklama"), top);
            platform::Label *l = Create::text_field(this, QStringLiteral("dsc_txt"), dsc, Theme::fontSize(-2),
                                                    platform::Label::Align::Left, Theme::regularFontName, kDark,
                                                    QRectF(left, c, w - left - px(20), 0), false);
            bottom = std::max(bottom, c + (l ? l->textHeight() : 0) + px(20));
        }
        y = closeBand(top, bottom, left, QStringLiteral("editDsc_btn"));
    }
    return y;
}
