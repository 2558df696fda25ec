#pragma once
// App-wide values fixed once at start: screen metrics, platform flags, bar heights,
// the app version and the service endpoints built on the configured host.

#include <QString>

struct SettingsValues;

class App {
public:
    enum class Orientation { Default, RotatedLeft };

    static inline double width = 0;
    static inline double height = 0;
    static inline double scale = 0;
    static inline Orientation orientation = Orientation::Default;
    static inline double navigation_height = 0;
    static inline double top_height = 0;
    static inline double bottom_height = 0;
    static inline QString platform;
    static inline bool ios = false;
    static inline bool android = false;
    static inline QString versiyon;

    static inline QString main_domain;
    static inline QString domain;
    static inline QString rerudaze_upload_image;
    // The back office's host (settings); "" when there is none.
    static inline QString backoffice_host;

    // Full-screen size in device pixels; the smaller of short/640 and long/1136 is the scale.
    static void setMetrics(double deviceWidth, double deviceHeight);
    // "android" when the manufacturer text names Android; ios is true on every device.
    static void setPlatform(const QString &manufacturer);
    // Endpoints and store links from the settings file.
    static void configure(const SettingsValues &settings);

    [[nodiscard]] static bool isLandscape() { return orientation == Orientation::RotatedLeft; }

    static void reset();
};

// Design pixels (of a 640x1136 portrait screen) to device pixels.
[[nodiscard]] inline double px(double design)
{
    return design * App::scale;
}
