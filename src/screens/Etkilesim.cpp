/*
 * Holds one web view with the signed-in member's interaction page and decides at each opening
 * whether to show it again or load a new one. Leaving the screen only hides the view; signing out
 * removes it along with the number it was made for.
 */
#include "Etkilesim.h"

#include "component/DrawRoundRect.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/native/WebLoadControl.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QUrl>

Etkilesim::Etkilesim() : Screen(QStringLiteral("Etkilesim"))
{
    onTap([this](platform::TouchEvent &e) {
        if (e.targetName() == QLatin1String("back_btn"))
            backClick();
    });
    // The page shows the staff member's own records: the next one to sign in must not see it.
    QPointer<Etkilesim> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void Etkilesim::onAddedToStage()
{
    auto *bg = new platform::Node(QStringLiteral("bg"));
    addChild(bg);
    DrawRoundRect::Action(bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    m_web = new WebLoadControl(QStringLiteral("web_mc"));
    addChild(m_web);
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Etkileşim"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);
}

QString Etkilesim::pageUrl(const QString &sicilNo)
{
    // The number is percent-encoded so that no character in it can end the parameter early.
    return App::main_domain + QStringLiteral("rerudaze.api/interaction.php?id=") +
           QString::fromLatin1(QUrl::toPercentEncoding(sicilNo));
}

void Etkilesim::initialize()
{
    webLoader();
    Screen::initialize();
}

void Etkilesim::webLoader()
{
    if (!m_web)
        return;
    // The view is reused only if it still exists and was made for the current number. If the page
    // was made for 12 and 15 is signed in, a new one is created.
    if (web_start && m_pageSicilNo == User_db::SICIL_NO && m_web->holdsView()) {
        m_web->show();
        return;
    }
    const double bar = App::navigation_height;
    // The screen shows in the tap's frame; the view, which may load the engine, comes after it.
    m_web->createAfterFrame(QRectF(0, bar, App::width, App::height - bar), pageUrl(User_db::SICIL_NO));
    web_start = true;
    // Remembers whose page was asked for, so the next opening can compare.
    m_pageSicilNo = User_db::SICIL_NO;
}

void Etkilesim::disposeTemporarily()
{
    if (m_web)
        m_web->hide();
    Screen::disposeTemporarily();
}

void Etkilesim::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("EtkilesimClose"));
}

void Etkilesim::forget()
{
    if (m_web)
        m_web->remove();
    // Flag and number are reset together, which sends the next opening down the creating path.
    web_start = false;
    m_pageSicilNo.clear();
}
