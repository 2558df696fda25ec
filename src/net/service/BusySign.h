#pragma once
// The shared busy indicator and what waits under it. The screens raise it by id for their loads
// and changes; the touch shield raises it once it has been up for a while. It goes when neither
// wants it any more. The back key drops the loads under it and waits for the changes.

#include <QtGlobal>
#include <functional>
#include <memory>

namespace BusySign {

// How long the shield stays up before the indicator shows.
inline constexpr qint64 SHIELD_DELAY_MS = 400;

// The shell shows (true) or hides (false) the indicator.
void setPresenter(std::function<void(bool shown)> presenter);
// The screens' "On" and "Off" ids; the first "Off" ends every "On" before it.
void dialogRaised();
void dialogLowered();
[[nodiscard]] bool dialogUp();
// The touch shield wants the indicator / no longer does.
void shieldHolds(bool holds);
[[nodiscard]] bool shieldHolding();

// A change (create, change, delete) in flight under the indicator, held while the returned token
// lives: a request keeps it in its outcome handlers. The back key waits while any is held.
[[nodiscard]] std::shared_ptr<void> change();
[[nodiscard]] bool changing();

// A load under the indicator keeps the number it was sent at; the back key moves it on, so its
// answer and its alert apply no more.
[[nodiscard]] quint64 loadMark();
[[nodiscard]] bool sameLoad(quint64 mark);
void dropLoads();

// Start values, for tests.
void reset();

} // namespace BusySign
