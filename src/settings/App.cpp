/*
 * Fills the static App values from the screen size, the manufacturer text and the settings, and
 * passes the endpoints and store links on to GeneralSettings and Domain. setMetrics has to run
 * before px() is used, since scale is 0 until then. reset clears all three classes together.
 */
#include "App.h"

#include "Domain.h"
#include "GeneralSettings.h"
#include "SettingsFile.h"

#include <algorithm>

void App::setMetrics(double deviceWidth, double deviceHeight)
{
    width = deviceWidth;
    height = deviceHeight;
    orientation = width > height ? Orientation::RotatedLeft : Orientation::Default;
    const double shortSide = std::min(width, height);
    const double longSide = std::max(width, height);
    // The smaller ratio makes the design fit both ways: 1080x1920 gives min(1.6875, 1.690) =
    // 1.6875, in either orientation.
    scale = std::min(shortSide / 640.0, longSide / 1136.0);
}

void App::setPlatform(const QString &manufacturer)
{
    android = manufacturer.contains(QLatin1String("Android"));
    ios = true;
    platform = android ? QStringLiteral("android") : QStringLiteral("ios");
}

void App::configure(const SettingsValues &settings)
{
    main_domain = settings.host;
    // Paths are appended without a separator, so the configured host has to end in a slash.
    domain = main_domain + QStringLiteral("rerudaze.api/service/index.php");
    rerudaze_upload_image = main_domain + QStringLiteral("images/rerudaze/addprofile.php");
    GeneralSettings::DOMAIN = domain;
    GeneralSettings::ANDROID_STORE = settings.androidStore;
    GeneralSettings::APPLE_STORE = settings.appleStore;
    Domain::app = main_domain + QStringLiteral("rerudaze.api/taskman/index.php");
    Domain::pictureRoot = settings.pictureHost;
    backoffice_host = settings.backofficeHost;
}

void App::reset()
{
    width = height = scale = 0;
    orientation = Orientation::Default;
    navigation_height = top_height = bottom_height = 0;
    platform.clear();
    ios = android = false;
    versiyon.clear();
    main_domain.clear();
    domain.clear();
    rerudaze_upload_image.clear();
    backoffice_host.clear();
    GeneralSettings::reset();
    Domain::reset();
}
