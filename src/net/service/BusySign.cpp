#include "BusySign.h"

namespace BusySign {

namespace {
struct State {
    std::function<void(bool)> presenter;
    bool dialog = false;
    bool shield = false;
    bool shown = false;
    int changes = 0;
    quint64 loads = 0;
};

State &state()
{
    static State s;
    return s;
}

void update()
{
    State &s = state();
    const bool want = s.dialog || s.shield;
    if (want == s.shown)
        return;
    s.shown = want;
    if (s.presenter)
        s.presenter(want);
}
} // namespace

void setPresenter(std::function<void(bool)> presenter)
{
    state().presenter = std::move(presenter);
    state().shown = false;
}

void dialogRaised()
{
    state().dialog = true;
    // Shown again even when the shield already had it up: the screen's own "On" must show.
    state().shown = false;
    update();
}

void dialogLowered()
{
    state().dialog = false;
    update();
}

bool dialogUp()
{
    return state().dialog;
}

void shieldHolds(bool holds)
{
    state().shield = holds;
    update();
}

bool shieldHolding()
{
    return state().shield;
}

std::shared_ptr<void> change()
{
    ++state().changes;
    return std::shared_ptr<void>(new int(0), [](void *p) {
        delete static_cast<int *>(p);
        if (state().changes > 0)
            --state().changes;
    });
}

bool changing()
{
    return state().changes > 0;
}

quint64 loadMark()
{
    return state().loads;
}

bool sameLoad(quint64 mark)
{
    return mark == state().loads;
}

void dropLoads()
{
    ++state().loads;
}

void reset()
{
    State &s = state();
    s.dialog = false;
    s.shield = false;
    s.shown = false;
    s.changes = 0;
    // Never back: a load of an earlier test stays dropped.
    ++s.loads;
}

} // namespace BusySign
