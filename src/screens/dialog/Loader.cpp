/*
 * Builds its parts once, when the overlay joins the stage, and afterwards only changes their
 * visibility, text and position. The two-argument initialize and logoInit each set the visibility
 * of all five parts, so either can follow the other without leaving anything behind. Until the
 * parts exist, both return without effect, with bg_mc standing for the whole set.
 */
#include "Loader.h"

#include "LoaderSpinner.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

Loader::Loader() : Screen(QStringLiteral("Loader")) {}

void Loader::onAddedToStage()
{
    // The backdrop is added first so that the parts added after it lie above it.
    bg_mc = new platform::Node(QStringLiteral("bg_mc"));
    addChild(bg_mc);
    load_mc = new LoaderSpinner(QStringLiteral("load_mc"));
    addChild(load_mc);
    logo_mc = new platform::Symbol(QStringLiteral("LogoIcon"), QStringLiteral("logo_mc"));
    addChild(logo_mc);
    logo_mc->setVisible(false);
    m_logoText = new platform::Label(QStringLiteral("logo_txt"));
    addChild(m_logoText);
    m_logoText->setVisible(false);
    m_message = new platform::Label(QStringLiteral("msg_txt"));
    addChild(m_message);
    layout();
}

void Loader::layout()
{
    if (!bg_mc)
        return;
    const double W = App::width;
    const double H = App::height;
    // Dark enough for white text; drawn, so it takes the taps meant for what lies below.
    DrawRoundRect::Action(bg_mc, W, H, 0, 0, 0, 0, 0, 0, 0x000000, 0.75);

    load_mc->setScaleXY(App::scale, App::scale);
    // The scale is set before width and height are read for the centring.
    load_mc->setXY(W / 2 - load_mc->width() / 2, H / 2 - load_mc->height() / 2);

    logo_mc->setScaleXY(App::scale, App::scale);
    logo_mc->setXY(W / 2 - logo_mc->width() / 2, H / 2 - logo_mc->height() / 2);

    CreateTextField::action(m_logoText, QStringLiteral("YÜKLENİYOR"), px(30), platform::Label::Align::Center,
                            FontSettings::bold.fontName, W, 0, 0, logo_mc->y() + logo_mc->height() + px(30), 0xFFFFFF);
    // The label's present text is passed back in, so a size change during a showing keeps the
    // message.
    CreateTextField::action(m_message, m_message->text(), px(26), platform::Label::Align::Center,
                            FontSettings::regular.fontName, W, 0, 0, load_mc->y() + load_mc->height() + px(30),
                            0xFFFFFF);
}

void Loader::initialize()
{
    // Both arguments are present, though null, so the defaults for absent ones do not apply.
    initialize(QString(), QString());
}

void Loader::initialize(std::optional<QString> msg, std::optional<QString> load)
{
    if (!bg_mc)
        return;
    m_logoState = false;
    bg_mc->setVisible(true);
    m_message->setVisible(true);
    logo_mc->setVisible(false);
    m_logoText->setVisible(false);

    m_message->setText(msg ? *msg : DEFAULT_MESSAGE);
    const bool spin = !load || *load == QLatin1String("1");
    load_mc->setVisible(spin);
    // The stop matters when a showing with a spinner is replaced by one without: hiding alone
    // would leave the frame callback running.
    if (spin)
        load_mc->start();
    else
        load_mc->stop();
    setVisible(true);
}

void Loader::disposeTemporarily()
{
    if (load_mc)
        load_mc->stop();
    setVisible(false);
}

// Swaps the parts only and leaves the overlay's own visibility as it is; the next initialize swaps
// them back.
void Loader::logoInit()
{
    if (!bg_mc)
        return;
    m_logoState = true;
    bg_mc->setVisible(false);
    load_mc->setVisible(false);
    load_mc->stop();
    m_message->setVisible(false);
    logo_mc->setVisible(true);
    m_logoText->setVisible(true);
}

void Loader::screenSizeUpdate()
{
    layout();
}

QString Loader::message() const
{
    return m_message ? m_message->text() : QString();
}

bool Loader::spinnerShown() const
{
    return load_mc && load_mc->isVisible();
}
