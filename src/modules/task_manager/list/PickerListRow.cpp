#include "PickerListRow.h"

#include "component/Create.h"
#include "component/DrawRoundRect.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "utils/SearchFold.h"

#include <algorithm>

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kIcon = 0x8A939D;
constexpr quint32 kLine = 0xE4E8EB;
} // namespace

PickerListRow::PickerListRow(int index, const QVariant &data, const QString &icon, int frame)
    : ListRow(index), m_entry(data.value<QList<PickerEntry>>().value(index)), m_icon(icon), m_frame(frame)
{
    setName(QStringLiteral("picker_row"));
    addEventListener(platform::TouchEvent::END, [this](platform::Event &) {
        send(m_entry.id + QLatin1Char('~') + m_entry.name);
    });
}

void PickerListRow::onAddedToStage()
{
    if (m_label)
        return;
    const double left = px(ICON_COLUMN);
    const QString text = m_entry.label.isEmpty() ? m_entry.name : m_entry.label;
    // Drawn once the text is measured; first in the row, so that it lies under the rest.
    platform::Node *bg = Create::movie_clip(this, QStringLiteral("picker_row_bg"), 0xFFFFFF, std::nullopt, 0, true);
    m_label = Create::text_field(this, QStringLiteral("name_txt"), text, Theme::fontSize(0),
                                 platform::Label::Align::Left, Theme::regularFontName, kText,
                                 QRectF(left, 0, App::width - px(180), px(HEIGHT)), false);
    // Folded per character, so a dotted or dotless i never moves a mark off its letters.
    QList<std::pair<qsizetype, qsizetype>> marks;
    for (const SearchFold::Range &r : SearchFold::ranges(text, m_entry.selectLetter))
        marks.append({r.start, r.length});
    // A name long enough to wrap past two lines makes its row taller rather than spill over the next.
    const double h = std::max(px(HEIGHT), m_label ? m_label->textHeight() + px(20) : 0.0);
    if (m_label) {
        m_label->setMarks(marks, MARK_COLOR);
        m_label->setY(h / 2 - m_label->textHeight() / 2);
    }

    DrawRoundRect::Action(bg, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    platform::Symbol *icon = Create::icon(this, m_icon, QStringLiteral("row_icon"), 1, QRectF(), false, true, true,
                                          kIcon, m_frame);
    if (icon)
        icon->setXY(left / 2 - icon->width() / 2, h / 2 - icon->height() / 2);
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, h - 1, App::width, 1), 1);
}
