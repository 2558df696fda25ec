/*
 * Keeps the run's one session in static members, sends the device's token and position to the
 * service, and wipes the session at sign-out. forgetSession and reset both raise SESSION and then
 * share clearSession; after that forgetSession runs the registered forgets, while reset drops
 * those of the screens. SESSION goes up before anything is cleared, so code holding the earlier
 * number finds sameSession false from then on.
 */
#include "User_db.h"

#include "net/service/PhpData.h"
#include "settings/App.h"

#include <QDebug>

void User_db::tokenUpdate(const QString &sicilNo, const QString &zone)
{
    if (sicilNo.isEmpty())
        return;
    qDebug("tokenUpdate ");
    auto *request = new PhpData;
    // Sent after a sign-out too: the session variables are the ones given, not the forgotten ones.
    request->setSession(sicilNo, zone);
    request->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("update-token")},
                                    {QStringLiteral("id"), sicilNo},
                                    {QStringLiteral("token"), TOKEN}});
}

void User_db::locationUpdate()
{
    auto *request = new PhpData;
    // The request is also the context object of both connections, so they end with it. They are
    // made before sendData, so that no outcome can come ahead of them.
    QObject::connect(request, &PhpData::dataLoaded, request, [](const DataReturnEvent &event) {
        qDebug().noquote() << "gelen data update-info :" << PhpData::describeAnswer(event.item);
    });
    QObject::connect(request, &PhpData::dataError, request, [](const DataReturnEvent &event) {
        qDebug().noquote() << "error update-info : " + event.item;
    });
    request->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("update-info")},
                                    {QStringLiteral("id"), ID},
                                    {QStringLiteral("lat"), LATITUDE},
                                    {QStringLiteral("long"), LONGITUDE}});
}

void User_db::forgetSession()
{
    ++SESSION;
    clearSession();
    // Has to follow clearSession, which empties IDENT_ID: after a sign-out it reads "0", after
    // reset "".
    IDENT_ID = QStringLiteral("0");

    // Copies, so that a forget that registers another cannot invalidate the loop.
    for (const auto &forgets : {storeForgets(), m_forgets}) {
        for (const auto &forget : forgets) {
            // An empty std::function may have been registered, and calling one throws.
            if (forget)
                forget();
        }
    }
}

void User_db::registerForget(std::function<void()> forget, Forgetter who)
{
    (who == Forgetter::Store ? storeForgets() : m_forgets).push_back(std::move(forget));
}

std::vector<std::function<void()>> &User_db::storeForgets()
{
    // Built on the first call, so a header that registers during static initialisation finds a
    // ready vector, whatever the order of the source files.
    static std::vector<std::function<void()>> forgets;
    return forgets;
}

void User_db::reset()
{
    // Never back to an earlier number: an answer of the last test stays dropped.
    ++SESSION;
    clearSession();
    TOKEN.clear();
    TOKEN_SUCCESS = QStringLiteral("0");
    LATITUDE.clear();
    LONGITUDE.clear();
    m_forgets.clear();
}

// Puts the session fields back to their start values in the header; a new session field needs its
// line here. The token and the position are left alone, since forgetSession must keep them.
void User_db::clearSession()
{
    ID.clear();
    NAME.clear();
    SICIL_NO.clear();
    TEMSILCILIK.clear();
    ZONE.clear();
    IDENT_ID.clear();
    PASS.clear();

    IP_NO.clear();
    REF_NO.clear();
    ZIMMET_NO.clear();
    SADECE_SANDIK = false;

    E_POSTA.clear();
    TELEFON.clear();
    ISE_GIRIS.clear();
    GOREV.clear();
    BIRIM.clear();
    SUBE.clear();

    izin_ar.clear();
    izin_refresh = true;
    talep_ar.clear();
    talep_refresh = true;
    talep_selected = -1;
    envanter_ar.clear();
    envanter_logs.clear();
    envanter_send_data.clear();
    envanter_refresh = true;
    harcama_ar.clear();
    harcama_refresh = true;
    // Goes together with the two lists below: the units are asked for while this is "", so a text
    // left here would keep the emptied lists from being filled again.
    harcama_birim.clear();
    harcama_birim_ar.clear();
    harcama_birim_id.clear();
    pdks_0_log.clear();
    pdks_1_log.clear();
    pdks_2_log.clear();

    referans_ar.clear();
    referans_refresh = true;
    secim_user_ar.clear();
    secim_user_select = -1;
    secim_user_search.clear();
    secim_filter_type = QStringLiteral("-1");
    referans_secim_ar.clear();
    zimmet_secim_ar.clear();
    referans_secim_refresh = true;
    zimmet_secim_refresh = true;
    referans_secim_select = -1;
    zimmet_secim_select = -1;
    event_secim_ar.clear();
    event_secim_id.clear();
    event_term_id.clear();
    event_type.clear();
    secim_select_reg_id.clear();
    secim_select_caller_id.clear();
    // Drops the pointer; the row object itself is not deleted.
    secim_select_clip = nullptr;
    sandik_user_ar.clear();
    sandik_user_select = -1;
}
