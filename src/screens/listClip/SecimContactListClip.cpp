/*
 * Draws a contact row only if its record passes the status filter and the search when it reaches
 * the stage, and keeps that result in m_drawn, which gates both the tap and thisClick(). The tap
 * merely sends CLICK; the edit message comes from thisClick(), which first stores the selection.
 * After a save, updateText() changes the row's own copy of the record, the shared list behind it
 * and the visible label together.
 */
#include "SecimContactListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/SecimStatus.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/SearchFold.h"

#include <QColor>
#include <QPainterPath>
#include <algorithm>

// The list is not owned and must outlive the row, because updateText() writes through the pointer.
// A null list or an index outside it gives a default record.
SecimContactListClip::SecimContactListClip(int index, QList<User_db::SecimContactRecord> *records, double nameLeft)
    : ListRow(index), m_records(records), m_record(records ? records->value(index) : User_db::SecimContactRecord{}),
      m_nameLeft(nameLeft)
{
    onTap([this](platform::TouchEvent &) {
        if (!m_drawn)
            return;
        send(CLICK);
    });
}

void SecimContactListClip::onAddedToStage()
{
    if (m_drawn)
        return;
    const QString search = User_db::secim_user_search;
    // A row left out here keeps m_drawn false, so adding it to the stage again tests it against
    // the filter and search of that moment.
    if (!SecimStatus::passes(User_db::secim_filter_type, m_record.durumType) ||
        !SearchFold::matches(m_record.name, search))
        return;
    m_drawn = true;
    const double W = App::width;
    const double size = FontSettings::LARGE_SIZE;

    // The row's own drawing is its backing and takes its taps.
    m_status = new platform::Label(QStringLiteral("durum_txt"));
    addChild(m_status);
    CreateTextField::action(m_status, QString(), px(18 + size), CreateTextField::Align::Right,
                            FontSettings::regular.fontName, W - px(20), 0, 0, 0, 0x313233, false);
    m_status->setText(m_record.durum + QStringLiteral(" / ") + m_record.date);
    m_status->setColor(SecimStatus::colorOf(m_record.durum));

    m_name = new platform::Label(QStringLiteral("name_txt"));
    addChild(m_name);
    // The name keeps clear of the status line on its right.
    const double nameWidth = std::min(W - px(100), W - px(20) - m_status->textWidth() - px(30)) - m_nameLeft;
    // With W 750, a status 200 wide, a left margin of 20 and px taken as 1:1, the width is
    // min(650, 500) - 20 = 480. A very long status cannot squeeze the name below px(100).
    CreateTextField::action(m_name, m_record.name, px(21 + size), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, std::max(px(100), nameWidth), 0, m_nameLeft, 0, 0x000000);
    QList<std::pair<qsizetype, qsizetype>> marks;
    for (const SearchFold::Range &r : SearchFold::ranges(m_record.name, search))
        marks.append({r.start, r.length});
    m_name->setMarks(marks, 0xFF0000);

    m_height = std::max(m_status->textHeight() + px(60), m_name->textHeight() + px(30));
    m_name->setY(m_height / 2 - m_name->textHeight() / 2);
    placeStatus();

    QPainterPath bg;
    bg.addRect(0, 0, W, m_height);
    addShape(bg, QColor(0xFF, 0xFF, 0xFF));
    QPainterPath line;
    line.addRect(0, m_height - 1, W, 1);
    addShape(line, QColor::fromRgb(0xC8C7CC));
    setTapsEnabled(true);
}

void SecimContactListClip::placeStatus()
{
    if (m_status)
        m_status->setY(m_height / 2 - m_status->textHeight() / 2);
}

void SecimContactListClip::thisClick()
{
    if (!m_drawn)
        return;
    // Row and registration number are stored before the message, since its handler may read them
    // at once.
    User_db::secim_select_clip = this;
    User_db::secim_select_reg_id = m_record.sicil_no;
    send(QStringLiteral("duzenle"));
}

// The code is derived from the name, so the two cannot disagree. The filter is not tested again: a
// drawn row stays visible even if its new status would now be left out.
void SecimContactListClip::updateText(const QString &durum)
{
    m_record.durum = durum;
    m_record.durumType = SecimStatus::codeOf(durum);
    // The record in the store is this row's only while it still holds the same member.
    if (m_records && index() >= 0 && index() < m_records->size() && (*m_records)[index()].sicil_no == m_record.sicil_no) {
        (*m_records)[index()].durum = m_record.durum;
        (*m_records)[index()].durumType = m_record.durumType;
    }
    // A row that was never drawn has no label, yet its record and the store have been updated by
    // this point.
    if (!m_status)
        return;
    m_status->setText(m_record.durum + QStringLiteral(" / ") + m_record.date);
    m_status->setColor(SecimStatus::colorOf(m_record.durum));
    placeStatus();
}
