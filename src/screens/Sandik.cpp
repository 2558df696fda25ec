/*
 * Wraps the lookup form in a screen with a ground and a bar, and passes taps and the back key on
 * to it. The form gets the first say on going back: while its backStatus returns false, the screen
 * stays. After that User_db::SADECE_SANDIK decides between closing the screen, staying, and asking
 * to sign out.
 */
#include "Sandik.h"

#include "component/DrawRoundRect.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/SandikListClip.h"
#include "settings/App.h"

Sandik::Sandik() : Screen(QStringLiteral("Sandik"))
{
    onTap([this](platform::TouchEvent &e) {
        if (!isVisible())
            return;
        const QString name = e.targetName();
        if (name == QLatin1String("back_btn"))
            barBackClick();
        else if (m_form)
            m_form->touched(name);
    });
}

void Sandik::onAddedToStage()
{
    // Being put on the stage again must not build a second set of nodes.
    if (m_bg)
        return;
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    drawBackground();
    m_form = new SandikListClip;
    addChild(m_form);
    // The form stays put away until initialize opens it with the screen.
    m_form->disposeTemporarily();
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Sandık Yerleri"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);
}

void Sandik::drawBackground()
{
    if (m_bg)
        DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
}

void Sandik::initialize()
{
    setVisible(true);
    if (m_form)
        m_form->initialize();
}

void Sandik::disposeTemporarily()
{
    if (m_form)
        m_form->disposeTemporarily();
    setVisible(false);
}

void Sandik::backClick()
{
    // A shown result or list is cleared first.
    if (m_form && !m_form->backStatus())
        return;
    // In ballot-box-only mode this screen is the whole app: nothing leads away.
    if (!User_db::SADECE_SANDIK)
        NavigationEvent::raise(this, QStringLiteral("SandikClose"));
}

void Sandik::barBackClick()
{
    if (!User_db::SADECE_SANDIK) {
        backClick();
        return;
    }
    // The question comes only when the form has nothing left to step back from, so the first tap
    // may just clear a result.
    if (m_form && !m_form->backStatus())
        return;
    // The only way off this screen, or nobody else could sign in on the phone.
    QPointer<Sandik> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Oturumu kapatmak istiyor musunuz?"), QStringLiteral("Evet"),
                     QStringLiteral("Hayır"), [self] {
                         if (self)
                             NavigationEvent::raise(self, QStringLiteral("OturumuKapat"));
                     });
}

void Sandik::screenSizeUpdate()
{
    drawBackground();
    if (m_bar)
        m_bar->screenSizeUpdate();
    // A hidden form is left alone, since initialize lays it out at the next opening anyway.
    if (m_form && isVisible())
        m_form->initialize();
}
