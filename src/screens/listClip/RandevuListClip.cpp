/*
 * Draws one appointment record as two lines of text and an arrow, and notes which record was
 * tapped. The arrow is placed first because its width decides how much room both texts have. Each
 * text is then measured and shortened until it fits, and the matches are marked on the name. The
 * row's index counts in whichever list the search text selects at the time of drawing.
 */
#include "RandevuListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Randevu_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"
#include "utils/SearchFold.h"

RandevuListClip::RandevuListClip(int index) : ListRow(index)
{
    onTap([this](platform::TouchEvent &) {
        // The selection is stored before the event goes out, so a listener can already read it.
        // While a filter is on, the number is a position in the filtered list.
        Randevu_db::list_selected = this->index();
        send(QString());
    });
}

void RandevuListClip::onAddedToStage()
{
    const bool filtering = !Randevu_db::search.isEmpty();
    const QList<Randevu_db::Record> &source = filtering ? Randevu_db::search_ar : Randevu_db::list_ar;
    if (index() < 0 || index() >= source.size())
        return;
    // This reference points into the shared list, so it must not be kept beyond this method.
    const Randevu_db::Record &r = source.at(index());
    const double w = App::width;
    const double h = px(140);
    auto *hit = new platform::Node(QStringLiteral("randevu_row_btn"));
    addChild(hit);
    DrawRoundRect::Action(hit, w, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    platform::Symbol *arrow = ImageLoader::movieClipLoader(this, QStringLiteral("ForwardIcon"), QStringLiteral("arrow_icon"), 1,
                                                           0, 0, false, true, true, 0xB8BBBC);
    const double arrowWidth = arrow ? arrow->width() : 0;
    if (arrow)
        arrow->setXY(w - px(25) - arrowWidth, h / 2 - arrow->height() / 2);
    const double textWidth = w - px(60) - arrowWidth - px(25);

    m_name = new platform::Label(QStringLiteral("name_txt"));
    addChild(m_name);
    CreateTextField::action(m_name, r.name, px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, textWidth, 0, px(30), px(30), 0x323232, false);
    // Long names and firms end in "..." before the arrow, as on the visit list.
    FormatUtil::textLength(m_name, r.name, textWidth);
    if (filtering) {
        // The ranges are computed on the full name, not on the shortened text in the label.
        QList<std::pair<qsizetype, qsizetype>> marks;
        for (const SearchFold::Range &range : SearchFold::ranges(r.name, Randevu_db::search))
            marks.append({range.start, range.length});
        m_name->setMarks(marks, 0xFF0000);
    }
    auto *info = new platform::Label(QStringLiteral("info_txt"));
    addChild(info);
    CreateTextField::action(info, r.firma + QStringLiteral(" / ") + r.ilce, px(24 + FontSettings::LARGE_SIZE),
                            CreateTextField::Align::Left, FontSettings::regular.fontName, textWidth, 0, px(30), px(80),
                            0x888A8B, false);
    // The firm gives way first, so that the district stays in view.
    if (!(info->textWidth() < textWidth)) {
        // The firm loses one letter at a time: "ABC / X" becomes "AB... / X", then "A... / X" and
        // at last "... / X".
        const QString tail = QStringLiteral(" / ") + r.ilce;
        qsizetype k = r.firma.size();
        while (k > 0 && !(info->textWidth() < textWidth)) {
            --k;
            info->setText(r.firma.left(k).trimmed() + QStringLiteral("...") + tail);
        }
        // If even an empty firm is too wide, mid(3) drops the " / " and the district alone is
        // shortened.
        if (!(info->textWidth() < textWidth))
            FormatUtil::textLength(info, tail.mid(3), textWidth);
    }

    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, w, 1, 0, 0, 0, 0, 0, 0, 0xDDDDDD, 1);
    line->setTapsEnabled(false);
    line->setY(h - 1);
}
