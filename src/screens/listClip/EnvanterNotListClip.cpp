/*
 * Draws one log record as three texts under each other, a bold name and then the date and the
 * note, on a white background. The texts come first, because their measured heights decide how
 * high the background and the row are.
 */
#include "EnvanterNotListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/User_db.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

EnvanterNotListClip::EnvanterNotListClip(int index) : ListRow(index) {}

void EnvanterNotListClip::onAddedToStage()
{
    // An index outside the log leaves the row without content.
    if (index() < 0 || index() >= User_db::envanter_logs.size())
        return;
    const User_db::EnvanterLogRecord &r = User_db::envanter_logs.at(index());
    const double w = App::width - px(60);
    double y = px(20);
    int n = 0;
    for (const auto &[text, bold] : {std::pair{r.name, true}, std::pair{r.date, false}, std::pair{r.not_, false}}) {
        auto *label = new platform::Label(QStringLiteral("line%1_txt").arg(n++));
        addChild(label);
        CreateTextField::action(label, text, px((bold ? 24 : 22) + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                bold ? FontSettings::bold.fontName : FontSettings::regular.fontName, w, 0, px(30), y,
                                bold ? 0x4B4946 : 0x848484);
        y += label->textHeight() + px(6);
    }
    // The last text has already added px(6), so px(14) more makes the bottom margin px(20), the
    // same as at the top.
    const double h = y + px(14);
    auto *bg = new platform::Node(QStringLiteral("bg"));
    // The labels are already in place, so the background is inserted at position 0; added last, it
    // would cover them.
    addChildAt(bg, 0);
    DrawRoundRect::Action(bg, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    bg->setTapsEnabled(false);
    const double line = std::max(1.0, px(2));
    auto *under = new platform::Node(QStringLiteral("row_line"));
    addChild(under);
    DrawRoundRect::Action(under, App::width, line, 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
    under->setTapsEnabled(false);
    under->setY(h - line);
}
