#include "Takvim_db.h"

#include "data/Date_db.h"
#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "settings/App.h"

void Takvim_db::kisiListService()
{
    auto *php = new PhpData;
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-visit-list")},
                                {QStringLiteral("term"), QString::number(Date_db::SELECT_MONTH + 1)},
                                {QStringLiteral("id"), User_db::SICIL_NO}});
    // A failure changes nothing.
    QObject::connect(php, &PhpData::dataLoaded, [](const DataReturnEvent &e) { visit_list_answer = e.item; });
}

void Takvim_db::eventsLoader()
{
    auto *php = new PhpData;
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("eventlist")}});
    QObject::connect(php, &PhpData::dataLoaded, [](const DataReturnEvent &e) { events_answer = e.item; });
}

void Takvim_db::reset()
{
    not_ar.clear();
    visit_list_answer.clear();
    events_answer.clear();
}
