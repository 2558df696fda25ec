#pragma once
// For drawings made again and again as screens fill (the rings of a list's rows): while a
// KeptFirstFrame lives, a KeptDrawing painted for the first time at a scale and offset paints
// directly and makes its picture only when painted so again, unless one that says the same has
// one already. Elsewhere the picture is made on the first paint, as the pixels of a first frame
// then match every later one.

namespace platform {

class KeptFirstFrame {
public:
    KeptFirstFrame();
    ~KeptFirstFrame();
    KeptFirstFrame(const KeptFirstFrame &) = delete;
    KeptFirstFrame &operator=(const KeptFirstFrame &) = delete;

    [[nodiscard]] static bool active();
};

} // namespace platform
