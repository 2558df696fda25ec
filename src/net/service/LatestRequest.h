#pragma once
// The loads of one screen under the busy dialog, of which only the latest of the session
// counts: the dialog comes down with every outcome, but an answer to an earlier load, to one
// sent before a sign-out, or to one the back key dropped, reaches nothing. A refusal ("r=x")
// is a failure.

#include "net/service/PhpData.h"

#include <QPointer>
#include <functional>

namespace platform {
class Node;
}

class LatestRequest {
public:
    explicit LatestRequest(platform::Node *owner) : m_owner(owner) {}

    // Sends to the service endpoint; the owner raises "DialogLoaderOn" now, "DialogLoaderOff" at
    // the outcome (not for a load the back key dropped: its dialog is down already).
    void send(const RequestPairs &pairs, std::function<void(const QString &answer)> onAnswer,
              std::function<void()> onFailure);

private:
    QPointer<platform::Node> m_owner;
    int m_load = 0;
};
