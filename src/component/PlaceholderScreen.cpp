/*
 * Draws a blank page with a titled bar and turns its back control into a close event. A tap on the
 * hit area reaches the screen's listener, which goes through backControl and, by default,
 * backClick to raiseClose. Each contract call is recorded before it acts, so the log keeps the
 * order of arrival.
 */
#include "PlaceholderScreen.h"

#include "events/NavigationEvent.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"

PlaceholderScreen::PlaceholderScreen(const QString &name, const QString &title, const QString &closeId)
    : Screen(name), m_title(title), m_closeId(closeId)
{
    // Matches the name given to the hit area in onAddedToStage; the two strings must stay equal or
    // the back control goes dead.
    addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
        if (static_cast<platform::TouchEvent &>(e).targetName() == QLatin1String("back_btn"))
            backControl();
    });
}

void PlaceholderScreen::onAddedToStage()
{
    const double s = App::scale;
    const double bar = 100 * s;
    // The page takes every tap, so nothing beneath it can be reached.
    auto *page = new platform::Node(QStringLiteral("bg"), this);
    QPainterPath full;
    full.addRect(0, 0, App::width, App::height);
    page->addShape(full, QColor(0xF4, 0xF6, 0xF8));
    page->setTapsEnabled(true);

    auto *barNode = new platform::Node(QStringLiteral("bar"), this);
    QPainterPath barPath;
    barPath.addRect(0, 0, App::width, bar);
    barNode->addShape(barPath, QColor::fromRgb(0x01295A));

    auto *title = new platform::Label(QStringLiteral("title"), this);
    title->setFormat(platform::Fonts::SEMIBOLD, 30 * s, 0xFFFFFF, platform::Label::Align::Center);
    // Leaves 100 * s free on each side, so the centred title stays clear of the back control's hit
    // area.
    title->setLabelWidth(App::width - 200 * s);
    title->setText(m_title);
    title->setXY(100 * s, bar / 2 - title->textHeight() / 2);

    if (!m_closeId.isEmpty()) {
        auto *icon = new platform::Symbol(QStringLiteral("BackIcon"), QStringLiteral("back_icon"), this);
        icon->setScaleXY(s, s);
        icon->setXY(25 * s, bar / 2 - icon->height() / 2);
        auto *hit = new platform::Node(QStringLiteral("back_btn"), this);
        QPainterPath area;
        area.addRect(0, 0, 100 * s, bar);
        // Fully transparent: it draws nothing but gives the small icon a tap area as tall as the
        // bar.
        hit->addShape(area, QColor(0, 0, 0, 0));
        hit->setTapsEnabled(true);
    }
}

void PlaceholderScreen::initialize()
{
    record(QStringLiteral("initialize"));
    Screen::initialize();
}

void PlaceholderScreen::disposeTemporarily()
{
    record(QStringLiteral("disposeTemporarily"));
    Screen::disposeTemporarily();
}

void PlaceholderScreen::backClick()
{
    record(QStringLiteral("backClick"));
    raiseClose();
}

void PlaceholderScreen::raiseClose()
{
    // With an empty id nothing is raised, though backClick has still recorded the call.
    if (!m_closeId.isEmpty())
        NavigationEvent::raise(this, m_closeId);
}
