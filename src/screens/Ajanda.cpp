/*
 * Drives the month grid, its header and the day pane. Staging creates the lasting parts, and
 * screenSizeUpdate() then rebuilds header, grid and pane for the current size. The month lives in
 * Date_db, not here, so paging steps it through MonthHeader and redraws with ajandaLoader(). A
 * DATA event from the grid makes the pane show the day held in Date_db.
 */
#include "Ajanda.h"

#include "component/DrawRoundRect.h"
#include "data/Date_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "objects/MonthHeader.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "settings/App.h"

Ajanda::Ajanda() : Screen(QStringLiteral("Ajanda"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("prev_btn"))
            prevMonthClick();
        else if (name == QLatin1String("next_btn"))
            nextMonthClick();
    });
    // User_db keeps this callback without the screen withdrawing it, so the guarded pointer turns
    // it into a no-op once the screen is gone.
    QPointer<Ajanda> self(this);
    // The pane lists the events of the signed-out session.
    User_db::registerForget([self] {
        if (self && self->m_pane)
            self->m_pane->disposeTemporarily();
    });
}

void Ajanda::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    m_parts = new platform::Node(QStringLiteral("agenda_parts"));
    addChild(m_parts);
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Ajanda"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);
    screenSizeUpdate();
}

void Ajanda::screenSizeUpdate()
{
    if (!m_parts)
        return;
    DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    m_parts->removeChildren();
    // The pane is a child of the screen, not of m_parts, so removeChildren() above does not reach
    // it.
    if (m_pane) {
        removeChild(m_pane);
        m_pane->deleteLater();
    }
    const MonthHeader::Geometry g = MonthHeader::geometry();
    const MonthHeader::Labels labels = MonthHeader::draw(m_parts, g);
    m_prev = labels.prev;
    m_title = labels.title;
    m_next = labels.next;

    m_grid = new Calendar(g.cell, g.cell, 2, 0, 0, Calendar::Mode::Not);
    m_parts->addChild(m_grid);
    m_grid->setY(g.gridTop);
    // m_pane is read when the event comes, so the handler finds the pane created further down, not
    // the one just discarded.
    m_grid->addEventListener(ListRow::DATA, [this](platform::Event &) {
        if (m_pane)
            m_pane->initialize();
    });

    // Portrait: the pane covers the header and the grid; landscape: it lies beside the grid.
    const double paneWidth = g.landscape ? App::width - g.gridWidth : App::width;
    m_pane = new AjandaOku(paneWidth, App::height - g.bar);
    addChild(m_pane);
    m_pane->setX(g.landscape ? g.gridWidth : 0);
    // A fresh pane starts hidden, so a size change closes the day that was open.
    m_pane->disposeTemporarily();
    if (m_bar)
        bringToFront(m_bar);
    ajandaLoader();
}

void Ajanda::ajandaLoader()
{
    if (!m_grid)
        return;
    MonthHeader::show({m_prev, m_title, m_next});
    m_grid->updateMonth(Date_db::SELECT_YEAR, Date_db::SELECT_MONTH);
}

void Ajanda::initialize()
{
    ajandaLoader();
    Screen::initialize();
}

void Ajanda::disposeTemporarily()
{
    Screen::disposeTemporarily();
}

void Ajanda::backClick()
{
    // In landscape the pane hides nothing, so back leaves the screen even while a day is shown.
    if (!App::isLandscape() && m_pane && m_pane->isVisible()) {
        // Days whose notes changed in the pane are tinted anew.
        ajandaLoader();
        m_pane->disposeTemporarily();
        return;
    }
    NavigationEvent::raise(this, QStringLiteral("AjandaClose"));
}

void Ajanda::prevMonthClick()
{
    MonthHeader::step(false);
    ajandaLoader();
}

void Ajanda::nextMonthClick()
{
    MonthHeader::step(true);
    ajandaLoader();
}
