/*
 * Shows the visit rows through a ListLoader over a white backdrop and passes each row's data
 * message on to the panel's own listeners. Both children are created when the panel enters the
 * stage, so an initialize() before that returns without any effect.
 */
#include "BugunList.h"

#include "component/DrawRoundRect.h"
#include "data/Bugun_db.h"
#include "platform/Event.h"
#include "screens/listClip/BugunListClip.h"
#include "settings/App.h"

BugunList::BugunList() : platform::Node(QStringLiteral("bugun_list")) {}

void BugunList::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bugun_bg"));
    addChild(m_bg);
    DrawRoundRect::Action(m_bg, App::width, App::height - App::navigation_height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    m_bg->setY(App::navigation_height);
    m_list = new ListLoader(App::navigation_height, 0, rowClass<BugunListClip>(), 1);
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        platform::DataEvent event(ListRow::DATA, static_cast<platform::DataEvent &>(e).data);
        dispatchEvent(event);
    });
}

void BugunList::initialize()
{
    if (!m_list)
        return;
    setVisible(true);
    // With no records the list is put away instead of being initialised with zero rows, while the
    // panel and its backdrop stay visible.
    if (Bugun_db::list_ar.isEmpty()) {
        m_list->disposeTemporarily();
        return;
    }
    m_list->initialize(int(Bugun_db::list_ar.size()));
}

void BugunList::disposeTemporarily()
{
    setVisible(false);
}
