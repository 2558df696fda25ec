/*
 * Finds coordinates for the selected member and switches the map with the tab. When Profile_db has
 * a latitude, initialize shows the map at once; otherwise lookup geocodes the address, fills
 * Profile_db, stores the result with the service and then shows the map. Both answers come later,
 * so each callback first checks that the tab and the session still stand.
 */
#include "Maps.h"

#include "data/Geocoding.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/User_db.h"
#include "screens/maps/MapsControl.h"
#include "settings/App.h"

#include <QPointer>

namespace profiles {

Maps::Maps() : platform::Node(QStringLiteral("maps_tab"))
{
    setVisible(false);
}

QString Maps::lookupAddress()
{
    return Profile_db::ADRES + QLatin1Char(' ') + Profile_db::ILCE;
}

void Maps::initialize()
{
    // A latitude of exactly 0 stands for no coordinates.
    if (Profile_db::LAT == 0)
        lookup();
    else
        MapsControl::showMap();
    setVisible(true);
}

void Maps::disposeTemporarily()
{
    MapsControl::hideMap();
    setVisible(false);
}

void Maps::screenSizeUpdate()
{
    const double bar = App::navigation_height;
    // The map lies below the bar: a height of 1000 and a bar of 100 give it y 100 and height 900.
    MapsControl::setLayout(0, bar, App::width, App::height - bar);
}

void Maps::lookup()
{
    // The answers apply to the member asked for, never to one selected since.
    const QString sicilNo = Profile_db::SICIL_NO;
    const QString id = Profile_db::ID;
    const quint64 session = User_db::SESSION;
    QPointer<Maps> self(this);
    auto current = [self, session] { return self && User_db::sameSession(session); };
    Geocoding::lookup(lookupAddress(), [current, sicilNo, id](std::optional<Geocoding::Coordinates> found) {
        if (!current() || !found)
            return;
        const double lat = Profile_db::coordinate(found->lat);
        const double lon = Profile_db::coordinate(found->lon);
        // Guards only the profile on display; the store below still goes out for the member asked
        // for.
        if (Profile_db::SICIL_NO == sicilNo) {
            Profile_db::LAT = lat;
            Profile_db::LON = lon;
        }
        Geocoding::store(id, sicilNo, *found, [current, sicilNo, lat, lon](bool stored) {
            if (!current())
                return;
            // The member's own record changes only after the service has confirmed the store.
            if (stored) {
                if (auto person = Kisiler_db::load(sicilNo)) {
                    person->setLatitude(Geocoding::numberText(lat));
                    person->setLongitude(Geocoding::numberText(lon));
                }
            }
            // Reached whether or not the store succeeded.
            MapsControl::showMap();
        });
    });
}

} // namespace profiles
