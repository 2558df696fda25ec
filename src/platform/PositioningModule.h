#pragma once
// What the positioning module gives the app: the machine's own fixes through Qt Positioning.
// Only the module links Qt Positioning, loaded when the location service is first asked for;
// it links nothing of the app.

#include <functional>

class QObject;

namespace platform::positioning {

inline constexpr int VERSION = 1;

struct Api {
    // True when Qt Positioning can make a source on this machine.
    bool (*hasSource)();
    // A stopped source owned by parent, reporting valid fixes only; nullptr where none can be made.
    QObject *(*makeSource)(QObject *parent, std::function<void(double latitude, double longitude)> fix);
    void (*start)(QObject *source, int intervalMs);
    void (*stop)(QObject *source);
};

using Entry = const Api *(*)(int version);
inline constexpr char ENTRY_NAME[] = "staffapp_positioning_api";

// The module's Api, loaded on the first call; nullptr (no positioning) where it cannot be loaded.
[[nodiscard]] const Api *api();

} // namespace platform::positioning
