#pragma once
// The task module's request facade: one call sends a request through PhpData, keeps the touch
// shield up while it runs and calls back with the answer text or reports the failure.

#include "net/service/PhpData.h"
#include "platform/Node.h"

class Service : public platform::Node {
    Q_OBJECT
public:
    Service();

    // Note the order: pairs before the address. Each request carries its own callbacks and
    // shield flag, so overlapping requests never mix them up. Returns the request, until its
    // outcome (null without one).
    PhpData *sendData(const RequestPairs &pairs, const QString &url, bool showShield = true, SuccessFnc onSuccess = {},
                      ErrorFnc onError = {});
    // A request given up on: its outcome reaches nobody, and it holds the shield no more.
    static void abandon(PhpData *request);

    void onAddedToStage() override;

    // The arguments of the latest call.
    bool loaderShow = false;
    SuccessFnc successFnc;
    ErrorFnc errorFnc;

private:
    void loaded(PhpData *request, const QString &text);
    void failed(PhpData *request);
};
