/*
 * Each call creates one PhpData child, starts it and then listens for its outcome. The callbacks
 * and shield flag used at the end are read back from that request, so the members here serve no
 * running request. A shielded request raises the preloader's count at the start and lowers it in
 * loaded, failed or abandon, whichever comes first.
 */
#include "Service.h"

#include "net/service/Preloader.h"
#include "setup/Scn.h"

#include <QDebug>

Service::Service() : platform::Node(QStringLiteral("service")) {}

void Service::onAddedToStage()
{
    Scn::SERVICE = this;
}

PhpData *Service::sendData(const RequestPairs &pairs, const QString &url, bool showShield, SuccessFnc onSuccess,
                           ErrorFnc onError)
{
    loaderShow = showShield;
    // Copied here, before the std::move below empties the parameters.
    successFnc = onSuccess;
    errorFnc = onError;
    if (showShield && Scn::PRELOADER)
        Scn::PRELOADER->requestStarted();

    auto *request = new PhpData(this);
    request->sendData(url, pairs, std::move(onSuccess), std::move(onError), showShield);
    // Connecting after the start loses nothing, since the outcome comes from the event loop and
    // not inside sendData.
    connect(request, &PhpData::dataLoaded, this,
            [this, request](const DataReturnEvent &e) { loaded(request, e.item); });
    connect(request, &PhpData::dataError, this, [this, request](const DataReturnEvent &) { failed(request); });
    return request;
}

void Service::abandon(PhpData *request)
{
    if (!request)
        return;
    if (request->loaderShow && Scn::PRELOADER)
        Scn::PRELOADER->requestEnded();
    // Cleared so that the outcome still to come neither lowers the count again nor calls anyone.
    request->loaderShow = false;
    request->successFnc = {};
    request->errorFnc = {};
}

void Service::loaded(PhpData *request, const QString &text)
{
    qDebug().noquote() << "SERVICE SUCCESS √√√";
    qDebug().noquote() << "SEND DATA:" << PhpData::describePairs(request->loaderData);
    qDebug().noquote() << "GET DATA:" << PhpData::describeAnswer(text);
    qDebug().noquote() << "----------------------------------------";
    if (request->loaderShow && Scn::PRELOADER)
        Scn::PRELOADER->requestEnded();
    if (request->successFnc)
        request->successFnc(text);
}

void Service::failed(PhpData *request)
{
    qDebug().noquote() << "SERVICE ERROR !!!";
    qDebug().noquote() << "SEND DATA:" << PhpData::describePairs(request->loaderData);
    qDebug().noquote() << "GET DATA:";
    qDebug().noquote() << "----------------------------------------";
    if (request->loaderShow && Scn::PRELOADER)
        Scn::PRELOADER->requestEnded();
    if (request->errorFnc)
        request->errorFnc();
}
