/*
 * Draws one picker row in two stages. The constructor only stores values, and the lines, label and
 * first redraw come when the row joins the stage. Later changes go through selectUpdate, which
 * repaints the background and replaces the radio mark.
 */
#include "PickerListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

namespace {

constexpr quint32 kChosenFill = 0xF4F4F4;
constexpr quint32 kLine = 0xD7D7D7;
constexpr quint32 kChosenMark = 0x009900;
constexpr quint32 kOpenMark = 0xCCCCCC;

double rowWidth()
{
    // Matches the width of the picker's white panel, inside which the rows are placed at px(40).
    return App::width - px(80);
}

} // namespace

PickerListClip::PickerListClip(int id, const QString &label, double rowHeight, bool last)
    : platform::Node(PREFIX + QString::number(id)), id(id), m_text(label), m_height(rowHeight), m_last(last)
{
}

void PickerListClip::onAddedToStage()
{
    m_lines = new platform::Node(QStringLiteral("row_lines"));
    addChild(m_lines);
    QPainterPath lines;
    lines.addRect(0, 0, rowWidth(), 1);
    // Each row draws only its top line, so neighbours share one; the last row adds the line that
    // closes the list.
    if (m_last)
        lines.addRect(0, m_height - 1, rowWidth(), 1);
    m_lines->addShape(lines, QColor::fromRgb(kLine));

    m_label = new platform::Label(QStringLiteral("row_txt"));
    addChild(m_label);
    CreateTextField::action(m_label, m_text, px(25), platform::Label::Align::Left, FontSettings::regular.fontName,
                            rowWidth() - px(120), 0, px(30), 0, 0x444444);
    m_label->setY(m_height / 2 - m_label->textHeight() / 2);
    redraw();
}

void PickerListClip::selectUpdate(bool chosen)
{
    selectSecim = chosen;
    // Before the row is on the stage only the flag is kept, and the first redraw picks it up.
    if (m_label)
        redraw();
}

void PickerListClip::redraw()
{
    // The row's own drawing is what takes its taps; label and mark let them through.
    DrawRoundRect::Action(this, rowWidth(), m_height, 0, 0, 0, 0, 0, 0, selectSecim ? kChosenFill : 0xFFFFFF, 1);
    // The two states use different icons, so the old mark is removed instead of recoloured.
    if (m_radio)
        removeChild(m_radio);
    m_radio = ImageLoader::movieClipLoader(this, selectSecim ? QStringLiteral("checkedRadioIcon")
                                                             : QStringLiteral("unCheckedRadioIcon"),
                                           QStringLiteral("radio_icon"), 1, 0, 0, false, true, true,
                                           selectSecim ? kChosenMark : kOpenMark);
    m_radio->setXY(rowWidth() - px(50) - m_radio->width(), m_height / 2 - m_radio->height() / 2);
}
