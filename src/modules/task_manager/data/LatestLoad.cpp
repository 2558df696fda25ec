/*
 * Sends a screen's requests and wraps both callbacks in a guard that is asked when the outcome
 * arrives, not when the request leaves.
 */
#include "LatestLoad.h"

#include "data/User_db.h"
#include "net/service/Service.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"

void LatestLoad::send(const RequestPairs &pairs, Answer onAnswer, Failure onFailure)
{
    if (!Scn::SERVICE)
        return;
    // Raised before guard(true) copies it: if load 4 is on its way, this one becomes 5, and the
    // outcome of 4 then finds 5 and is dropped. Without a service the number stays as it was.
    ++*m_load;
    request(pairs, guard(true), std::move(onAnswer), std::move(onFailure));
}

void LatestLoad::sendInSession(const RequestPairs &pairs, Answer onAnswer, Failure onFailure)
{
    if (Scn::SERVICE)
        request(pairs, guard(false), std::move(onAnswer), std::move(onFailure));
}

LatestLoad::Guard LatestLoad::guard(bool latest) const
{
    // Weak: the guard outlives this once its screen is gone, and then holds no more.
    return [load = std::weak_ptr<const int>(m_load), at = *m_load, session = User_db::SESSION, latest] {
        const auto l = load.lock();
        return l && User_db::sameSession(session) && (!latest || *l == at);
    };
}

void LatestLoad::request(const RequestPairs &pairs, Guard live, Answer onAnswer, Failure onFailure)
{
    // The callbacks capture the guard and no this, so they may run after the LatestLoad is gone.
    Scn::SERVICE->sendData(
        pairs, Domain::app, true,
        [live, onAnswer = std::move(onAnswer)](const QString &answer) {
            if (live() && onAnswer)
                onAnswer(answer);
        },
        [live, onFailure = std::move(onFailure)] {
            if (live() && onFailure)
                onFailure();
        });
}
