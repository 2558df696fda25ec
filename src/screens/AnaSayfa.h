#pragma once
// The home screen: the bar with sign-out, the own photo leading to the account, the agenda and
// notification tabs, the grid of the account's menu tiles with the attendance-warning badge,
// and the picture of the staff member's zone. Its first show after a sign-in starts the
// location reports.

#include "component/FlatLayers.h"
#include "component/Screen.h"
#include "platform/Label.h"

#include <QList>
#include <QPointer>
#include <memory>
#include <optional>

class ImageUpload;
class MenuList;
class NavigationBarLoader;
namespace platform { class LocationSource; }

class AnaSayfa : public Screen {
    Q_OBJECT
public:
    AnaSayfa();
    ~AnaSayfa() override;

    // Photo, zone picture, badge request, grid, location start, then the screen.
    void initialize() override;
    // Hides the screen only; what it loads and reports goes on.
    void disposeTemporarily() override;

    // The navigation id of a tile's id, "" for an unknown one.
    [[nodiscard]] static QString menuNavigationId(int tileId);

    [[nodiscard]] MenuList *menuList() const;
    [[nodiscard]] bool locationStarted() const { return m_locationStarted; }
    // The zone the current zone picture was asked for; null before the first.
    [[nodiscard]] QString zonePictureZone() const { return m_zoneFor; }
    [[nodiscard]] ImageUpload *zonePicture() const;
    // The zone picture with its veil and fade, kept as one picture.
    [[nodiscard]] FlatLayers *zoneLayer() const { return m_zoneLayer; }
    // The photo views, oldest first: at most the one shown and the one loading.
    [[nodiscard]] QList<ImageUpload *> photos() const;


protected:
    void onAddedToStage() override;

private:
    void drawGame();
    void drawSideTabs();
    void loadPhoto();
    void backgroundImage();
    void pdksUyariService();
    void pdksUyariServiceSuccess(const QString &answer);
    void geoStart();
    void connectGeo();
    void geoUpdateHandler(double latitude, double longitude);
    void listClipHandler(const QString &tileId);
    void oturumuKapatSoru();
    // Sign-out: the reports stop and the photo goes, so nothing of this staff member remains.
    void forgetSession();

    QPointer<FlatLayers> m_zoneLayer;
    QPointer<ImageUpload> m_zonePicture;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<MenuList> m_menu;
    QPointer<platform::Node> m_photoLayer;

    QString m_zoneFor;
    bool m_gridBuilt = false;
    QList<int> m_gridTiles;

    bool m_locationStarted = false;
    bool m_permissionPending = false;
    std::unique_ptr<platform::LocationSource> m_source;
    int m_interval = 0;
    // Counts sign-outs, so that an answer asked for by an earlier session is dropped.
};
