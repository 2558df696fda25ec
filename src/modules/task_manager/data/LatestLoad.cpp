#include "LatestLoad.h"

#include "net/service/Service.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"

void LatestLoad::send(const RequestPairs &pairs, Answer onAnswer, Failure onFailure)
{
    if (!Scn::SERVICE)
        return;
    ++m_counters->load;
    request(pairs, guard(true), std::move(onAnswer), std::move(onFailure));
}

void LatestLoad::sendInSession(const RequestPairs &pairs, Answer onAnswer, Failure onFailure)
{
    if (Scn::SERVICE)
        request(pairs, guard(false), std::move(onAnswer), std::move(onFailure));
}

void LatestLoad::forget()
{
    ++m_counters->session;
    ++m_counters->load;
}

LatestLoad::Guard LatestLoad::guard(bool latest) const
{
    // Weak: the guard outlives this once its screen is gone, and then holds no more.
    return [counters = std::weak_ptr<const Counters>(m_counters), at = *m_counters, latest] {
        const auto c = counters.lock();
        return c && c->session == at.session && (!latest || c->load == at.load);
    };
}

void LatestLoad::request(const RequestPairs &pairs, Guard live, Answer onAnswer, Failure onFailure)
{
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
