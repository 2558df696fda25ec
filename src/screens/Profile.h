#pragma once
// A member's profile over the screen that opened it: the member's visit-form page of the
// service in a web view, a call button, and the map tab that gives the member coordinates and
// offers directions.

#include "component/Screen.h"
#include "screens/native/WebLoadControl.h"
#include "screens/profiles/Maps.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class Profile : public Screen {
    Q_OBJECT
public:
    Profile();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    // The signed page address for a member record's id.
    [[nodiscard]] static QString pageUrl(const QString &id, const QString &salt);
    // The directions link from the device's position to the member's.
    [[nodiscard]] static QString directionsUrl(const QString &mapsApp, const QString &fromLat, const QString &fromLon,
                                               double toLat, double toLon);

    // "form", "harita", or "" while hidden.
    [[nodiscard]] QString view() const { return m_view; }
    [[nodiscard]] WebLoadControl *web() const { return m_web; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }
    [[nodiscard]] profiles::Maps *maps() const { return m_maps; }
    [[nodiscard]] platform::Node *mapButton() const { return m_mapBtn; }

protected:
    void onAddedToStage() override;

private:
    void showView(const QString &view);
    void loadPage();
    void placeMapButton(bool besidePhone);
    void phoneCall();
    void directions();

    QPointer<platform::Node> m_bg;
    QPointer<WebLoadControl> m_web;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<platform::Node> m_mapBtn;
    QPointer<platform::Node> m_mapIcon;
    QPointer<profiles::Maps> m_maps;
    QString m_view;
    // Which right button the bar shows: "", "phone_btn" or "maps_btn".
    QString m_right;
};
