/*
 * Draws the whole inventory as a stack of equally high nodes inside one list row and reports which
 * of them was tapped. Each node keeps its record's position in its metaData, and the tap handler
 * reads it from the touched node and sends it as text. The list row's own index plays no part in
 * this.
 */
#include "EnvanterListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/User_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

EnvanterListClip::EnvanterListClip(int index) : ListRow(index)
{
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        // Only a touch whose target name starts with "btn" is reported, which matches the names
        // given to the rows below.
        if (!name.startsWith(QLatin1String("btn")) || !touch.target())
            return;
        const QVariant row = touch.target()->metaData.value(QStringLiteral("index"));
        // The validity test separates a missing index from row 0, since an invalid value would
        // also convert to 0.
        if (row.isValid())
            send(QString::number(row.toInt()));
    });
}

void EnvanterListClip::onAddedToStage()
{
    const double h = px(ROW_HEIGHT);
    // At least one pixel, so the separator does not vanish at a small scale.
    const double line = std::max(1.0, px(2));
    // The name column takes 60 percent of the width: of 750, the date is centred in the 300 from
    // 450 on.
    const double left = App::width * 0.6;
    for (int i = 0; i < User_db::envanter_ar.size(); ++i) {
        const User_db::EnvanterRecord &r = User_db::envanter_ar.at(i);
        auto *row = new platform::Node(QStringLiteral("btn_%1").arg(i));
        addChild(row);
        row->metaData.insert(QStringLiteral("index"), i);
        DrawRoundRect::Action(row, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
        row->setXY(0, i * h);

        platform::Symbol *icon = ImageLoader::movieClipLoader(row, QStringLiteral("barcodeIcon"), QStringLiteral("item_icon"),
                                                              1, 0, 0, false, true, true, 0x848484);
        if (icon)
            icon->setXY(px(24), h / 2 - icon->height() / 2);
        // Without an icon the text moves left into its place, keeping both gaps.
        const double textX = px(24) + (icon ? icon->width() : 0) + px(16);

        auto *name = new platform::Label(QStringLiteral("name_txt"));
        row->addChild(name);
        CreateTextField::action(name, r.name, px(24 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                FontSettings::bold.fontName, left - textX - px(10), 0, textX, 0, 0x4B4946);
        name->setY(h / 2 - name->textHeight() / 2);

        auto *date = new platform::Label(QStringLiteral("date_txt"));
        row->addChild(date);
        CreateTextField::action(date, r.date, px(22 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                FontSettings::regular.fontName, App::width - left, 0, left, 0, 0x848484, false);
        date->setY(h / 2 - date->textHeight() / 2);

        auto *under = new platform::Node(QStringLiteral("row_line"));
        row->addChild(under);
        DrawRoundRect::Action(under, App::width, line, 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
        under->setTapsEnabled(false);
        // The line lies inside the row's own height, so the next row, which starts at (i + 1) * h,
        // does not cover it.
        under->setY(h - line);
    }
}
