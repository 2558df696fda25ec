/*
 * Draws one two-line row per excuse, field 3 over field 4 counting from 0. Each row starts where
 * the one before ends, since wrapped text makes their heights differ.
 */
#include "MazaretListClip.h"

#include "data/User_db.h"
#include "settings/App.h"

MazaretListClip::MazaretListClip(int index)
    : PdksListClip(index, QStringLiteral("pdks-getexcuse"), QStringLiteral("1"), &User_db::pdks_1_log, 5)
{
}

void MazaretListClip::drawRecords(const QList<QStringList> &records)
{
    double y = 0;
    for (int i = 0; i < records.size(); ++i) {
        platform::Node *row = twoLineRow(i, y, records.at(i).value(3), records.at(i).value(4), App::width - px(60));
        y += row->height();
    }
}
