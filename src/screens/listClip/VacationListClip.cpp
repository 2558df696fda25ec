/*
 * Draws one row of balances when it reaches the stage: a white background first, then the three
 * centred texts with a line at the left of the second and third columns, and the bottom line last.
 * The running offset x carries the shares in COLUMNS from one column to the next, so texts and
 * lines stay aligned.
 */
#include "VacationListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/User_db.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

namespace {

constexpr quint32 kLine = 0xE8E8E8;
constexpr quint32 kGrey = 0x6E6E6E;

} // namespace

VacationListClip::VacationListClip(int index) : ListRow(index)
{
    setName(QStringLiteral("izin_row_%1").arg(index));
}

void VacationListClip::onAddedToStage()
{
    // An index outside the list gives a default record here, not a read past the end.
    const User_db::IzinRecord record = User_db::izin_ar.value(index());
    const double h = px(ROW_HEIGHT);
    auto *bg = new platform::Node(QStringLiteral("row_bg"));
    addChild(bg);
    DrawRoundRect::Action(bg, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    bg->setTapsEnabled(false);

    const QString texts[] = {record.yil, record.izin, record.mazaret};
    const char *names[] = {"yil_txt", "izin_txt", "mazaret_txt"};
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        // For a width of 1000 the columns are 300, 350 and 350 wide and start at 0, 300 and 650.
        const double w = App::width * COLUMNS[i];
        auto *label = new platform::Label(QStringLiteral("%1_%2").arg(index()).arg(QLatin1String(names[i])));
        addChild(label);
        CreateTextField::action(label, texts[i], px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                i == 0 ? FontSettings::bold.fontName : FontSettings::regular.fontName, w - px(20), 0,
                                x + px(10), 0, i == 0 ? 0x000000 : kGrey);
        // The label has to be filled before this, because centring needs its text height.
        label->setY(h / 2 - label->textHeight() / 2);
        if (i > 0) {
            auto *line = new platform::Node(QStringLiteral("column_line"));
            addChild(line);
            DrawRoundRect::Action(line, 1, h, 0, 0, 0, 0, 0, 0, kLine, 1);
            line->setTapsEnabled(false);
            line->setX(x);
        }
        x += w;
    }
    auto *bottom = new platform::Node(QStringLiteral("row_line"));
    addChild(bottom);
    DrawRoundRect::Action(bottom, App::width, 1, 0, 0, 0, 0, 0, 0, kLine, 1);
    bottom->setTapsEnabled(false);
    bottom->setY(h - 1);
}
