/*
 * Draws the attendance records as a table: a header with two titles, then one row of fixed height
 * per record, its entry and exit each centred in half the width. The base class sends the request,
 * empties m_rows and calls drawRecords with the records of an accepted answer. The header is a
 * child of the object itself, so it has to be replaced here.
 */
#include "GirisListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/TabMenuLoader.h"
#include "data/SelfServiceAnswers.h"
#include "data/User_db.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

GirisListClip::GirisListClip(int index)
    : PdksListClip(index, QStringLiteral("pdks-log"), QStringLiteral("0"), &User_db::pdks_0_log, 5)
{
}

void GirisListClip::drawRecords(const QList<QStringList> &records)
{
    // Clearing m_rows does not reach the header. Left in place, an old one would lie under each
    // new one, or stand over an empty list.
    if (tab_mc) {
        removeChild(tab_mc);
        tab_mc = nullptr;
    }
    if (records.isEmpty() || !m_rows)
        return;
    auto *header = new TabMenuLoader({{QStringLiteral("Giriş Tarihi"), 0.5}, {QStringLiteral("Çıkış Tarihi"), 0.5}});
    addChild(header);
    tab_mc = header;

    const double rowH = px(80);
    const double half = App::width / 2;
    // At least 1, so the lines stay visible where px(2) comes out smaller.
    const double line = std::max(1.0, px(2));
    // Rows start below the header; the row with i = 2 sits two row heights further down.
    double y = px(TabMenuLoader::HEIGHT);
    for (int i = 0; i < records.size(); ++i) {
        const auto [entry, exit] = SelfServiceAnswers::entryExit(records.at(i));
        auto *row = new platform::Node(QStringLiteral("row%1").arg(i));
        m_rows->addChild(row);
        row->setXY(0, y);
        DrawRoundRect::Action(row, App::width, rowH, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
        row->setTapsEnabled(false);
        int cell = 0;
        for (const QString &text : {entry, exit}) {
            auto *label = new platform::Label(cell == 0 ? QStringLiteral("giris_txt") : QStringLiteral("cikis_txt"));
            row->addChild(label);
            CreateTextField::action(label, text, px(24 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                    FontSettings::regular.fontName, half, 0, cell * half, 0, 0x848484, false);
            // Centred only now, because the label's height is known once its text is set.
            label->setY(rowH / 2 - label->textHeight() / 2);
            ++cell;
        }
        auto *between = new platform::Node(QStringLiteral("cell_line"));
        row->addChild(between);
        DrawRoundRect::Action(between, line, rowH, 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
        between->setTapsEnabled(false);
        // Half the line's thickness falls on each side of the boundary between the cells.
        between->setX(half - line / 2);
        auto *under = new platform::Node(QStringLiteral("row_line"));
        row->addChild(under);
        DrawRoundRect::Action(under, App::width, line, 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
        under->setTapsEnabled(false);
        under->setY(rowH - line);
        y += rowH;
    }
}
