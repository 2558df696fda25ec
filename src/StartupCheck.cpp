#include "StartupCheck.h"

#include "data/Menu_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "net/service/PhpData.h"
#include "settings/App.h"
#include "utils/AppSharedObject.h"
#include "utils/ServiceAnswer.h"

StartupCheck::StartupCheck(Exits exits, QObject *parent) : QObject(parent), m_exits(std::move(exits)) {}

void StartupCheck::loadSharedObject()
{
    const QString id = AppSharedObject::load(AppSharedObject::user_id).toString();
    // A stored id without its registration number is no sign-in: every request would go out
    // as nobody's, or as an earlier staff member's.
    if (!id.isEmpty() && !AppSharedObject::load(AppSharedObject::user_sicil_no).toString().isEmpty()) {
        User_db::ID = id;
        User_db::NAME = AppSharedObject::load(AppSharedObject::user_name).toString();
        User_db::SICIL_NO = AppSharedObject::load(AppSharedObject::user_sicil_no).toString();
        User_db::TEMSILCILIK = AppSharedObject::load(AppSharedObject::user_temsilci).toString();
        User_db::ZONE = AppSharedObject::load(AppSharedObject::user_zone).toString();
    } else {
        User_db::ID.clear();
        User_db::NAME.clear();
        User_db::SICIL_NO.clear();
        User_db::TEMSILCILIK.clear();
        User_db::ZONE.clear();
    }
    const QString preview = AppSharedObject::load(AppSharedObject::task_preview).toString();
    Task_db::TASK_PREVIEW = preview.isEmpty() ? QStringLiteral("0") : preview;
    Takvim_db::openNotes(User_db::SICIL_NO);

    if (User_db::ID.isEmpty())
        m_exits.login();
    else
        menuService();
}

void StartupCheck::menuService()
{
    auto *php = new PhpData;
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-ip")}, {QStringLiteral("id"), User_db::SICIL_NO}});
    connect(php, &PhpData::dataLoaded, this, [this](const DataReturnEvent &e) { applyCheck(e.item); });
    connect(php, &PhpData::dataError, this, [this](const DataReturnEvent &) { m_exits.failed(); });
}

std::optional<StartupCheck::CheckAnswer> StartupCheck::parseCheck(const QString &answer)
{
    // Only the six fields read; the rest of a long answer is not split.
    const QList<QStringView> f = ServiceAnswer::firstFields(answer, 6);
    // An empty or refused answer, or one without the flag string, grants nothing; only an
    // explicit "0" from the service ends the stored sign-in.
    if (answer.isEmpty() || answer == QLatin1String("r=x") || (f.size() < 2 && f.value(0) != QLatin1String("0")))
        return std::nullopt;
    // A field longer than any code or zone can be makes no answer (the zone is stored).
    for (QStringView field : f) {
        if (field.size() > ServiceAnswer::maxFieldChars)
            return std::nullopt;
    }
    CheckAnswer check;
    check.ipNo = f.value(0).toString();
    check.flags = f.value(1).toString();
    check.refNo = f.value(2).toString();
    check.zimmetNo = f.value(3).toString();
    if (f.size() > 4)
        check.zone = f.value(4).toString();
    if (f.size() > 5)
        check.sadeceSandik = f.value(5) == QLatin1String("5");
    return check;
}

void StartupCheck::applyCheck(const QString &answer)
{
    const auto check = parseCheck(answer);
    if (!check) {
        m_exits.failed();
        return;
    }
    User_db::IP_NO = check->ipNo;
    Menu_db::updateMenu(check->flags);
    User_db::REF_NO = check->refNo;
    User_db::ZIMMET_NO = check->zimmetNo;
    if (check->zone) {
        User_db::ZONE = *check->zone;
        AppSharedObject::save(AppSharedObject::user_zone, User_db::ZONE);
    }
    if (check->sadeceSandik)
        User_db::SADECE_SANDIK = *check->sadeceSandik;

    // A sign-out below forgets the session; the token still goes with this staff member's number
    // and zone.
    const QString sicilNo = User_db::SICIL_NO;
    const QString zone = User_db::ZONE;
    if (User_db::IP_NO == QLatin1String("0"))
        m_exits.signOut();
    else if (User_db::SADECE_SANDIK)
        m_exits.sandik();
    else
        m_exits.home();

    if (User_db::TOKEN_SUCCESS == QLatin1String("0"))
        User_db::TOKEN_SUCCESS = QStringLiteral("2");
    else if (User_db::TOKEN_SUCCESS == QLatin1String("1"))
        User_db::tokenUpdate(sicilNo, zone);
}

void StartupCheck::registerSuccessHandler(const QString &token)
{
    User_db::TOKEN = token;
    if (User_db::TOKEN_SUCCESS == QLatin1String("0"))
        User_db::TOKEN_SUCCESS = QStringLiteral("1");
    else if (User_db::TOKEN_SUCCESS == QLatin1String("2"))
        User_db::tokenUpdate();
}
