#include "Yerler.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/Date_db.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/Takvim_db.h"
#include "data/Yerler_db.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "screens/listClip/YerlerListClip.h"
#include "screens/maps/MapsControl.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"

Yerler::Yerler() : Screen(QStringLiteral("Yerler"))
{
    onTap([this](platform::TouchEvent &e) {
        if (e.targetName() == QLatin1String("back_btn"))
            backClick();
    });
}

void Yerler::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    m_empty = new platform::Label(QStringLiteral("empty_txt"));
    addChild(m_empty);
    m_empty->setVisible(false);
    m_list = new ListLoader(App::navigation_height, 0, rowClass<YerlerListClip>(), 1);
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        openProfile(static_cast<platform::DataEvent &>(e).data);
    });
    m_bar = new NavigationBarLoader(App::navigation_height, QString(), QStringLiteral("BackIcon"), QStringLiteral("back_btn"));
    addChild(m_bar);
    screenSizeUpdate();
}

void Yerler::screenSizeUpdate()
{
    if (!m_bg)
        return;
    DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    CreateTextField::action(m_empty, QStringLiteral("Bu güne ait ziyaret yok."), px(28 + FontSettings::LARGE_SIZE),
                            CreateTextField::Align::Center, FontSettings::regular.fontName, App::width - px(60), 0,
                            px(30), App::navigation_height + px(80), 0x888A8B);
    if (m_bar)
        m_bar->screenSizeUpdate();
    if (isVisible() && m_listShown)
        listDay();
}

void Yerler::initialize(const QString &tag)
{
    m_tag = tag;
    if (tag == QLatin1String("takvim")) {
        if (m_bar)
            m_bar->titleUpdate(FormatUtil::tarihReturnString(Date_db::GOREV_DATE, true, false));
        collectDay();
        listDay();
    }
    Screen::initialize();
}

void Yerler::collectDay()
{
    Yerler_db::list_ar.clear();
    const QStringList parts = Date_db::GOREV_DATE.split(QLatin1Char('-'));
    const int month = parts.value(1).toInt() + 1;
    const int day = parts.value(2).toInt();
    for (const VisitRecord &r : std::as_const(Takvim_db::list_ar)) {
        if (r.fallsOn(month, day))
            Yerler_db::list_ar.append({r.sicil_no, r.name, r.r_tarih, r.durum, r.firma, r.ilce});
    }
}

void Yerler::listDay()
{
    m_listShown = true;
    if (!m_list)
        return;
    // The list would rebuild its previous count when asked for none.
    const bool empty = Yerler_db::list_ar.isEmpty();
    m_empty->setVisible(empty);
    if (empty)
        m_list->disposeTemporarily();
    else
        m_list->initialize(int(Yerler_db::list_ar.size()));
}

void Yerler::disposeTemporarily()
{
    if (m_list)
        m_list->disposeTemporarily();
    if (m_empty)
        m_empty->setVisible(false);
    m_listShown = false;
    Screen::disposeTemporarily();
}

void Yerler::backClick()
{
    NavigationEvent::raise(this, m_tag == QLatin1String("takvim") ? QStringLiteral("YerlerTakvimClose")
                                                                : QStringLiteral("YerlerClose"));
}

void Yerler::showMap()
{
    if (m_listShown)
        return;
    const double bar = App::navigation_height;
    MapsControl::viewStart(0, bar, App::width, App::height - bar, false);
    if (m_tag == QLatin1String("takvim")) {
        collectDay();
        listDay();
    }
}

void Yerler::openProfile(const QString &sicilNo)
{
    const auto person = Kisiler_db::load(sicilNo);
    if (!person)
        return;
    Profile_db::pickPerson(*person);
    NavigationEvent::raise(this, QStringLiteral("ProfileStart"));
}
