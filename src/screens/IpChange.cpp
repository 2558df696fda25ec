#include "IpChange.h"

#include "component/DrawRoundRect.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/listClip/IpChangeListClip.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBarLoader.h"

IpChange::IpChange() : Screen(QStringLiteral("IpChange"))
{
    onTap([this](platform::TouchEvent &e) {
        if (e.targetName() == QLatin1String("back_btn"))
            backClick();
    });
}

void IpChange::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    drawBackground();
    m_form = new IpChangeListClip;
    addChild(m_form);
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("IP Kayıt"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);
}

void IpChange::drawBackground()
{
    if (m_bg)
        DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
}

void IpChange::initialize()
{
    if (m_form)
        m_form->initialize();
    Screen::initialize();
}

void IpChange::disposeTemporarily()
{
    Screen::disposeTemporarily();
    if (m_form)
        m_form->disposeTemporarily();
}

void IpChange::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("IpChangeClose"));
}

void IpChange::screenSizeUpdate()
{
    drawBackground();
    if (m_bar)
        m_bar->screenSizeUpdate();
    if (isVisible() && m_form)
        m_form->initialize();
}
