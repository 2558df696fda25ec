#pragma once
// The loads of one screen under the busy dialog, of which only the latest of the session
// counts: the dialog comes down with every outcome, but an answer to an earlier load, or to one
// sent before a sign-out, reaches nothing. A refusal ("r=x") is a failure.

#include "net/service/PhpData.h"

#include <QPointer>
#include <functional>

namespace platform {
class Node;
}

class LatestRequest {
public:
    explicit LatestRequest(platform::Node *owner) : m_owner(owner) {}

    // Every load on its way is dropped (sign-out).
    void forget() { ++m_session; }
    // Sends to the service endpoint; the owner raises "DialogLoaderOn" now, "DialogLoaderOff" at
    // the outcome.
    void send(const RequestPairs &pairs, std::function<void(const QString &answer)> onAnswer,
              std::function<void()> onFailure);

private:
    QPointer<platform::Node> m_owner;
    int m_session = 0;
    int m_load = 0;
};
