/*
 * Draws one tile of the home menu: a disc with an icon and a name, a tap area over the whole cell,
 * and a badge with a count. The tile finds its entry in Menu_db::list_ar by index. The drawing is
 * done once, when the tile is added to the stage; afterwards countUpdate() can be called to bring
 * the badge in line with the stored count.
 */
#include "MenuListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/DrawingLine.h"
#include "component/ImageLoader.h"
#include "data/Menu_db.h"
#include "platform/Clock.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"

#include <QDateTime>
#include <QPainterPath>

MenuListClip::MenuListClip(int index, double width, double height)
    : platform::Node(QStringLiteral("menu") + QString::number(index)), m_index(index), m_width(width), m_height(height)
{
    // An index outside the list leaves m_id at its initial value, and no entry is read.
    if (index >= 0 && index < Menu_db::list_ar.size())
        m_id = Menu_db::list_ar.at(index).id;
}

void MenuListClip::onAddedToStage()
{
    // With a negative id nothing is built, so the list access below is not reached.
    if (m_id < 0)
        return;
    const Menu_db::Item &item = Menu_db::list_ar.at(m_index);
    const double W = m_width;
    const double H = m_height;
    // A cell 200 wide gets a radius of 80: a disc 160 across with 20 free on each side.
    const double radius = W / 2.5;
    const QPointF centre(W / 2, H / 2);

    auto *disc = new platform::Node(QStringLiteral("circle"));
    addChild(disc);
    DrawingLine::createCircle(disc, centre.x(), centre.y(), radius, TILE_COLOR, 1, 0xFFFFFF, 0.7);
    disc->setTapsEnabled(false);

    // The agenda tile shows today's day number where the others show their icon.
    const bool agenda = m_id == 1;
    auto *icon = ImageLoader::movieClipLoader(this, agenda ? QStringLiteral("DaysIconBg") : QStringLiteral("menuIcon"),
                                              QStringLiteral("icon_mc"), 1, 0, 0, false, true);
    if (agenda)
        icon->gotoFrame(QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date().day());
    else
        icon->gotoFrame(item.bg);
    icon->setScaleXY(App::scale / 1.3, App::scale / 1.3);
    FormatUtil::movieClipColorChange(icon, TILE_COLOR);
    // The icon's lower edge lies on the centre line of the cell, and the name starts 10 units
    // below it.
    icon->setXY(centre.x() - icon->width() / 2, centre.y() - icon->height());
    m_icon = icon;

    auto *name = new platform::Label(QStringLiteral("name_txt"));
    addChild(name);
    CreateTextField::action(name, item.name, px(22 + FontSettings::LARGE_SIZE), platform::Label::Align::Center,
                            FontSettings::regular.fontName, 2 * radius, 0, centre.x() - radius, centre.y() + px(10),
                            TILE_COLOR);

    // The whole cell takes the tap, not only the disc.
    auto *hit = new platform::Node(QStringLiteral("menu_btn"));
    addChild(hit);
    DrawRoundRect::Action(hit, W, H, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    QPainterPath cell;
    cell.addRect(0, 0, W, H);
    // The node itself also gets a fully transparent shape of the cell's size, so its own area
    // matches the tap area.
    addShape(cell, QColor(0, 0, 0, 0));
    setTapsEnabled(true);

    const double side = px(50);
    m_badge = new platform::Node(QStringLiteral("badge"));
    addChild(m_badge);
    DrawRoundRect::Action(m_badge, side, side, 8, 8, 8, 8, 0, 0, BADGE_COLOR, 1);
    m_badge->setTapsEnabled(false);
    // Leaves a gap as wide as the badge itself between it and the right edge.
    m_badge->setXY(W - 2 * side, px(30));
    m_count = new platform::Label(QStringLiteral("count_txt"));
    addChild(m_count);
    // The label has the badge's width and x position, so centred text stands in the middle of the
    // badge.
    CreateTextField::action(m_count, QString(), px(22 + FontSettings::LARGE_SIZE), platform::Label::Align::Center,
                            FontSettings::bold.fontName, side, 0, m_badge->x(), 0, 0xFFFFFF, false);
    m_badge->setVisible(false);
    m_count->setVisible(false);
    // Counts come and go over the home screen's kept picture.
    m_badge->setStagePicture(StagePicture::Live);
    m_count->setStagePicture(StagePicture::Live);
    // Both parts were hidden above; this shows them at once if the entry already has a count.
    countUpdate();
}

void MenuListClip::countUpdate()
{
    if (!m_badge || !m_count)
        return;
    // Read anew at each call and checked against the present list; an index that no longer fits
    // counts as 0.
    const int count = (m_index >= 0 && m_index < Menu_db::list_ar.size()) ? Menu_db::list_ar.at(m_index).count : 0;
    const bool shown = count > 0;
    if (shown) {
        m_count->setText(QString::number(count));
        // Placed after the text is set, since the centring uses the measured text height.
        m_count->setY(m_badge->y() + px(50) / 2 - m_count->textHeight() / 2);
    }
    m_badge->setVisible(shown);
    m_count->setVisible(shown);
}

bool MenuListClip::badgeShown() const
{
    return m_badge && m_badge->isVisible();
}

// The text is not cleared when the badge is hidden: after a count falls from 3 to 0 this still
// gives "3", so badgeShown() tells whether it is on view.
QString MenuListClip::badgeText() const
{
    return m_count ? m_count->text() : QString();
}
