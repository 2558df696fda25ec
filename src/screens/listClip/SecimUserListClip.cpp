/*
 * Shows a caller only when the name matches the search current at the time the row reaches the
 * stage; otherwise it stays empty and ignores taps. The counts are laid out first because their
 * measured width decides how much room the name gets, and the taller of the two then sets the row
 * height, from which the arrow, backing and line are placed. A tap stores the index and the
 * caller's number in User_db before it sends "select".
 */
#include "SecimUserListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/SearchFold.h"

#include <algorithm>

namespace {

// Converts the search ranges to the start and length pairs that setMarks() takes; without ranges
// the list is empty and nothing is marked.
QList<std::pair<qsizetype, qsizetype>> hits(const QString &name, const QString &search)
{
    QList<std::pair<qsizetype, qsizetype>> out;
    for (const SearchFold::Range &r : SearchFold::ranges(name, search))
        out.append({r.start, r.length});
    return out;
}

} // namespace

SecimUserListClip::SecimUserListClip(int index) : ListRow(index), m_record(User_db::secim_user_ar.value(index))
{
    onTap([this](platform::TouchEvent &) {
        if (!m_drawn)
            return;
        // Stored even while the list moves; only the message is the list's to drop.
        User_db::secim_user_select = this->index();
        User_db::secim_select_caller_id = m_record.sicil_no;
        send(QStringLiteral("select"));
    });
}

void SecimUserListClip::onAddedToStage()
{
    if (m_name || m_drawn)
        return;
    const QString search = User_db::secim_user_search;
    if (!SearchFold::matches(m_record.name, search))
        return;
    m_drawn = true;
    const double W = App::width;
    const double size = FontSettings::LARGE_SIZE;

    // Added first so that it lies behind the labels; its shape is drawn further down, once the row
    // height is known.
    auto *hit = new platform::Node(QStringLiteral("user_btn"));
    addChild(hit);

    auto *counts = new platform::Label(QStringLiteral("count_txt"));
    addChild(counts);
    CreateTextField::action(counts, m_record.toplam + QStringLiteral(" / ") + m_record.geliyor + QStringLiteral(" / ") +
                                        m_record.geldi,
                            px(22 + size), CreateTextField::Align::Right, FontSettings::regular.fontName, W - px(70), 0,
                            0, 0, 0x313233, false);
    const double height = counts->textHeight() + px(50);

    m_name = new platform::Label(QStringLiteral("name_txt"));
    addChild(m_name);
    // The name keeps clear of the counts on its right.
    const double nameWidth = std::min(W - px(150), W - px(70) - counts->textWidth() - px(40) - px(20));
    // With W 750, counts 180 wide and px taken as 1:1, the name gets min(600, 440) = 440. It runs
    // from 20 to 460 and the counts start at 500, which leaves the gap of 40. The floor of px(100)
    // keeps the width positive when the counts are very long.
    CreateTextField::action(m_name, m_record.name, px(24 + size), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, std::max(px(100), nameWidth), 0, px(20), 0, 0x000000);
    m_name->setMarks(hits(m_record.name, search), 0xFF0000);
    const double rowHeight = std::max(height, m_name->textHeight() + px(30));
    m_name->setY(rowHeight / 2 - m_name->textHeight() / 2);
    counts->setY(rowHeight / 2 - counts->textHeight() / 2);

    platform::Symbol *arrow = ImageLoader::movieClipLoader(this, QStringLiteral("ForwardIcon"), QStringLiteral("arrow_icon"),
                                                           1, 0, 0, false, true, false, 0xE8E8E8);
    // The width check avoids a division by zero. Each axis is scaled on its own to px(32), so the
    // placement below uses px(32) and its half instead of the symbol's own size.
    if (arrow && arrow->width() > 0) {
        arrow->setScaleXY(px(32) / arrow->width(), px(32) / arrow->height());
        arrow->setXY(W - px(20) - px(32), rowHeight / 2 - px(16));
    }

    DrawRoundRect::Action(hit, W, rowHeight, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, W, 1, 0, 0, 0, 0, 0, 0, 0xC8C7CC, 1);
    line->setTapsEnabled(false);
    line->setY(rowHeight - 1);
}
