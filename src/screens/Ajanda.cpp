#include "Ajanda.h"

#include "component/Create.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Date_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"

namespace {

constexpr quint32 kHeaderFill = 0xF7F7F7;
constexpr quint32 kGridLines = 0xE2E2E2;
constexpr quint32 kGrey = 0x888A8B;

} // namespace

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
    if (m_pane) {
        removeChild(m_pane);
        m_pane->deleteLater();
    }
    const bool landscape = App::isLandscape();
    const double bar = App::navigation_height;
    const double header = landscape ? px(120) : px(130);
    const double cell = landscape ? (App::height - bar - header) / 6 : App::width / 7;
    const double gridWidth = 7 * cell;
    const double gridTop = bar + header;

    auto *band = new platform::Node(QStringLiteral("header_bg"));
    m_parts->addChild(band);
    DrawRoundRect::Action(band, gridWidth, header, 0, 0, 0, 0, 0, 0, kHeaderFill, 1);
    band->setTapsEnabled(false);
    band->setY(bar);
    auto *lines = new platform::Node(QStringLiteral("grid_bg"));
    m_parts->addChild(lines);
    DrawRoundRect::Action(lines, gridWidth, 6 * cell, 0, 0, 0, 0, 0, 0, kGridLines, 1);
    lines->setTapsEnabled(false);
    lines->setY(gridTop);

    const double monthSize = px(28 + FontSettings::LARGE_SIZE);
    const double rowY = bar + px(18);
    if (platform::Symbol *back = ImageLoader::movieClipLoader(m_parts, QStringLiteral("BackIcon"), QStringLiteral("prev_icon"),
                                                              0.8, px(15), rowY, false, true, true, kGrey))
        back->setScaleXY(App::scale * 0.7, App::scale * 0.7);
    m_prev = new platform::Label(QStringLiteral("prev_month_txt"));
    m_parts->addChild(m_prev);
    CreateTextField::action(m_prev, QString(), monthSize, CreateTextField::Align::Left, FontSettings::regular.fontName,
                            gridWidth / 3 - px(45), 0, px(45), rowY, kGrey, false);
    m_title = new platform::Label(QStringLiteral("month_txt"));
    m_parts->addChild(m_title);
    CreateTextField::action(m_title, QString(), px(32 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::bold.fontName, gridWidth / 3 + px(40), 0, gridWidth / 3 - px(20), rowY - px(2),
                            0x323232, false);
    m_next = new platform::Label(QStringLiteral("next_month_txt"));
    m_parts->addChild(m_next);
    CreateTextField::action(m_next, QString(), monthSize, CreateTextField::Align::Right, FontSettings::regular.fontName,
                            gridWidth / 3 - px(45), 0, gridWidth * 2 / 3, rowY, kGrey, false);
    if (platform::Symbol *forward = ImageLoader::movieClipLoader(m_parts, QStringLiteral("ForwardIcon"),
                                                                 QStringLiteral("next_icon"), 0.8, 0, rowY, false, true, true,
                                                                 kGrey)) {
        forward->setScaleXY(App::scale * 0.7, App::scale * 0.7);
        forward->setX(gridWidth - px(15) - forward->width() * 0.7);
    }
    Create::movie_clip(m_parts, QStringLiteral("prev_btn"), 0x000000, QRectF(0, bar, gridWidth / 3, header - px(45)), 0, true);
    Create::movie_clip(m_parts, QStringLiteral("next_btn"), 0x000000,
                       QRectF(gridWidth * 2 / 3, bar, gridWidth / 3, header - px(45)), 0, true);
    Calendar::drawWeekdays(m_parts, 0, bar + header - px(40), cell, px(22 + FontSettings::LARGE_SIZE));

    m_grid = new Calendar(cell, cell, 2, 0, 0, Calendar::Mode::Not);
    m_parts->addChild(m_grid);
    m_grid->setY(gridTop);
    m_grid->addEventListener(ListRow::DATA, [this](platform::Event &) {
        if (m_pane)
            m_pane->initialize();
    });

    // Portrait: the pane covers the header and the grid; landscape: it lies beside the grid.
    const double paneWidth = landscape ? App::width - gridWidth : App::width;
    m_pane = new AjandaOku(paneWidth, App::height - bar);
    addChild(m_pane);
    m_pane->setX(landscape ? gridWidth : 0);
    m_pane->disposeTemporarily();
    if (m_bar)
        bringToFront(m_bar);
    ajandaLoader();
}

void Ajanda::ajandaLoader()
{
    if (!m_grid)
        return;
    const int m = Date_db::SELECT_MONTH;
    m_prev->setText(FormatUtil::monthText(QString::number(m == 0 ? 11 : m - 1)));
    m_next->setText(FormatUtil::monthText(QString::number(m == 11 ? 0 : m + 1)));
    m_title->setText(FormatUtil::monthText(QString::number(m)) + QLatin1Char(' ') + QString::number(Date_db::SELECT_YEAR));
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
    if (Date_db::SELECT_MONTH == 0) {
        Date_db::SELECT_MONTH = 11;
        --Date_db::SELECT_YEAR;
    } else {
        --Date_db::SELECT_MONTH;
    }
    ajandaLoader();
}

void Ajanda::nextMonthClick()
{
    if (Date_db::SELECT_MONTH == 11) {
        Date_db::SELECT_MONTH = 0;
        ++Date_db::SELECT_YEAR;
    } else {
        ++Date_db::SELECT_MONTH;
    }
    ajandaLoader();
}
