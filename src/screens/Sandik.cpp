#include "Sandik.h"

#include "component/DrawRoundRect.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/SandikListClip.h"
#include "settings/App.h"
#include "utils/ServiceAnswer.h"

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

QList<User_db::SandikUserRecord> Sandik::parseMatches(const QString &answer)
{
    QList<User_db::SandikUserRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 6)) {
        // An empty piece ("|" alone) is no member.
        if (f.join(QString()).isEmpty())
            continue;
        out.append({f.at(0), f.at(1), f.at(2), f.at(3).isEmpty() ? QStringLiteral("-") : f.at(3), f.at(4), f.at(5)});
    }
    return out;
}

bool Sandik::isGreen(const QString &answer)
{
    return answer.contains(QStringLiteral("kullanacaksınız"), Qt::CaseSensitive);
}

void Sandik::onAddedToStage()
{
    if (m_bg)
        return;
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    drawBackground();
    m_form = new SandikListClip;
    addChild(m_form);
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
    if (m_form && isVisible())
        m_form->initialize();
}
