/*
 * Builds the top bar's background, bottom line, title and icon buttons under one content node from
 * the values kept in fields. draw() replaces that node as a whole, on entering the stage and on a
 * screen size change, so whatever must outlast a redraw has to be in a field. The setters store
 * their value first and touch nodes only once a draw has made them, which lets them be called
 * before the bar is on the stage. Title changes end in fitTitle(), icon changes in addButton().
 */
#include "NavigationBarLoader.h"

#include "component/Create.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"

namespace {

// Text other than "left" and "right" is centred.
platform::Label::Align alignOf(const QString &align)
{
    if (align == QLatin1String("left"))
        return platform::Label::Align::Left;
    if (align == QLatin1String("right"))
        return platform::Label::Align::Right;
    return platform::Label::Align::Center;
}

} // namespace

NavigationBarLoader::NavigationBarLoader(double height, const QString &title, const QString &leftIcon,
                                         const QString &leftName, const QString &rightIcon, const QString &rightName)
    : platform::Node(QStringLiteral("NavigationBarLoader")), titleBgHeight(height), title(title),
      leftIconName(leftName), rightIconName(rightName)
{
    m_left.icon = leftIcon;
    m_right.icon = rightIcon;
}

void NavigationBarLoader::onAddedToStage()
{
    draw();
}

void NavigationBarLoader::draw()
{
    // The old background, title and buttons leave with their parent, so a redraw never stacks two
    // bars.
    if (m_content)
        removeChild(m_content);
    m_content = new platform::Node(QStringLiteral("content"));
    addChild(m_content);

    auto *bg = new platform::Node(QStringLiteral("bg"));
    m_content->addChild(bg);
    DrawRoundRect::Action(bg, App::width, titleBgHeight, 0, 0, 0, 0, 0, 0, ColorSettings::navigation_bar_bg, 1);
    // The background and the line are decoration; only the hit areas are there to be tapped.
    bg->setTapsEnabled(false);
    auto *line = new platform::Node(QStringLiteral("bottom_line"));
    m_content->addChild(line);
    DrawRoundRect::Action(line, App::width, 1, 0, 0, 0, 0, 0, 0, ColorSettings::navigation_bar_bottomLine, 1);
    line->setTapsEnabled(false);
    // The line is 1 high, so this puts it on the bar's last row instead of below it.
    line->setXY(0, titleBgHeight - 1);

    m_title = new platform::Label(QStringLiteral("title_txt"));
    m_content->addChild(m_title);
    placeTitle();

    // A side without an icon gets no new nodes from addButton(), so its pointers must not go on
    // naming those of the former content.
    m_left.container = nullptr;
    m_left.hit = nullptr;
    m_right.container = nullptr;
    m_right.hit = nullptr;
    addButton(true);
    addButton(false);
}

void NavigationBarLoader::placeTitle()
{
    // Starting at px(100) with a width px(200) short of the screen leaves px(100) free on each
    // side for the buttons. The y of 0 is provisional: fitTitle() sets the final one.
    CreateTextField::action(m_title, title, FontSettings::NAVIGATION_TEXT_SIZE, alignOf(align),
                            FontSettings::NAVIGATION_FONT_NAME, App::width - px(200), 0, px(100), 0,
                            ColorSettings::navigation_bar_text);
    fitTitle();
}

// Needs the font and width set by placeTitle(), since the measured height depends on where the
// text wraps.
void NavigationBarLoader::fitTitle()
{
    // A title wraps; one that would need more lines than the bar holds ends in "…" on the last
    // line that fits, rather than running past the bar's edges.
    m_title->setText(title);
    // A single line is left uncut even if it is too tall, because dropping letters would not make
    // it lower.
    if (m_title->textHeight() > titleBgHeight && m_title->lineCount() > 1) {
        const QString dots = QStringLiteral("…");
        // Binary search for the longest beginning that fits with the dots: `fits` is the length
        // taken to fit, `over` one that is too tall. For 20 letters the first try is 10; if that
        // fits the next is 15, and if 15 is too tall the next is 12. It stops when the two lengths
        // are neighbours.
        qsizetype fits = 0;
        qsizetype over = title.size();
        while (over - fits > 1) {
            const qsizetype k = (fits + over) / 2;
            m_title->setText(title.left(k).trimmed() + dots);
            (m_title->textHeight() > titleBgHeight ? over : fits) = k;
        }
        // The last length tried may have been one that was too tall, so the label is set once
        // more.
        m_title->setText(title.left(fits).trimmed() + dots);
    }
    // Comes last, as the height to centre is known only when the text is final.
    m_title->setY(titleBgHeight / 2 - m_title->textHeight() / 2);
}

// The icon's container and the hit area are siblings under the content, so hiding or removing a
// button has to deal with both.
void NavigationBarLoader::addButton(bool left)
{
    Side &s = side(left);
    if (s.icon.isEmpty() || !m_content)
        return;
    const QString name = left ? leftIconName : rightIconName;
    s.container = new platform::Node(QStringLiteral("icon_container"));
    m_content->addChild(s.container);
    platform::Symbol *icon =
        ImageLoader::movieClipLoader(s.container, s.icon, name, 1, 0, 0, false, true, true, 0xFFFFFF);
    ImageLoader::movieClipColorChange(s.container, ColorSettings::navigation_bar_icon_color);
    const double w = icon->width();
    const double h = icon->height();
    // Both icons keep px(20) from their screen edge. With a width of 640, an icon of 40 and px(20)
    // equal to 20, the right icon starts at 580 and its hit area runs from 560 to 680.
    const double x = left ? px(20) : App::width - (w + px(20));
    s.container->setXY(x, titleBgHeight / 2 - h / 2);

    // The hit area is wider than the icon, so a thumb need not be exact; the right one
    // reaches past the screen's edge.
    const QRectF area = left ? QRectF(0, 0, 2 * w, titleBgHeight) : QRectF(App::width - 2 * w, 0, 3 * w, titleBgHeight);
    // The area bears the button's name, and changeIcon() finds it again by that name.
    s.hit = Create::movie_clip(m_content, name, 0x000000, area, 0, true);
}

void NavigationBarLoader::btnShowControl(bool left, bool visible)
{
    Side &s = side(left);
    if (s.icon.isEmpty())
        return;
    if (s.container)
        s.container->setVisible(visible);
    if (s.hit)
        s.hit->setVisible(visible);
}

// An empty icon takes the button away: the old nodes go and addButton() returns at once.
void NavigationBarLoader::changeIcon(bool left, const QString &icon, const QString &name)
{
    Side &s = side(left);
    if (!s.icon.isEmpty() && m_content) {
        if (s.container)
            m_content->removeChild(s.container);
        // Must run before the name is overwritten below, because the old area is looked up under
        // the old name.
        if (platform::Node *old = m_content->getChildByName(left ? leftIconName : rightIconName))
            m_content->removeChild(old);
    }
    s.container = nullptr;
    s.hit = nullptr;
    s.icon = icon;
    (left ? leftIconName : rightIconName) = name;
    addButton(left);
}

void NavigationBarLoader::titleUpdate(const QString &text)
{
    // Stored even when there is no label yet, so the first draw shows the new text.
    title = text;
    if (!m_title)
        return;
    fitTitle();
}

void NavigationBarLoader::titleAlign(const QString &align)
{
    // The parameter hides the field of the same name, hence `this->`.
    this->align = align;
    if (!m_title)
        return;
    // Alignment is part of the label's format, so the whole format is applied again, not just the
    // text.
    placeTitle();
}

void NavigationBarLoader::screenSizeUpdate()
{
    // Widths and positions are computed from App::width while drawing, so a new size needs a full
    // rebuild.
    draw();
}
