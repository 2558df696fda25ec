#pragma once
// The requests of one screen to the task endpoint, under the touch shield. A load counts only
// while it is the latest: a later load, drop() or a sign-out makes its outcome
// reach nothing. A request sent in the session (a create, a change) counts until sign-out. The
// screen holds this as a member, so nothing reaches a screen that is gone either. Every answer
// goes to onAnswer as it came ("r=x" included); without the service nothing is sent.

#include "net/service/PhpData.h"

#include <functional>
#include <memory>

class LatestLoad {
public:
    using Answer = std::function<void(const QString &answer)>;
    using Failure = std::function<void()>;
    // True while its request still counts.
    using Guard = std::function<bool()>;

    LatestLoad() = default;
    LatestLoad(const LatestLoad &) = delete;
    LatestLoad &operator=(const LatestLoad &) = delete;

    // A new load; any earlier one still on its way is dropped.
    void send(const RequestPairs &pairs, Answer onAnswer, Failure onFailure);
    // Leaves the loads on their way be; only a sign-out drops it.
    void sendInSession(const RequestPairs &pairs, Answer onAnswer, Failure onFailure);
    // Every load on its way is dropped; what was sent in the session still counts.
    void drop() { ++*m_load; }
    // For requests through another sender: holds while this lives and no sign-out came.
    [[nodiscard]] Guard session() const { return guard(false); }

private:
    // Holds while the session and (when latest) the load stand as they are now.
    [[nodiscard]] Guard guard(bool latest) const;
    static void request(const RequestPairs &pairs, Guard live, Answer onAnswer, Failure onFailure);

    std::shared_ptr<int> m_load = std::make_shared<int>(0);
};
