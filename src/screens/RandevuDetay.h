#pragma once
// The appointment details over the search: the chosen member's name in the bar and three tabs
// along the foot, the contact data, the member's place and the appointment form, which is the
// tab shown at every opening. The bar's right button dials the member or opens directions.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "component/SelfServiceTabBar.h"
#include "screens/profiles/Maps.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

namespace randevu {
class Adres;
class Form;
}

class RandevuDetay : public Screen {
    Q_OBJECT
public:
    RandevuDetay();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    // "adres", "harita" or "form".
    void menuSelect(const QString &tab);

    [[nodiscard]] QString currentTab() const { return m_tab; }
    // Which right button the bar shows: "", "phone_btn" or "maps_btn".
    [[nodiscard]] QString rightButton() const { return m_right; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }
    [[nodiscard]] randevu::Form *form() const;
    [[nodiscard]] randevu::Adres *adres() const;
    [[nodiscard]] ListLoader *formList() const { return m_formList; }
    [[nodiscard]] ListLoader *adresList() const { return m_adresList; }
    [[nodiscard]] profiles::Maps *maps() const { return m_maps; }

protected:
    void onAddedToStage() override;

private:
    void rebuildTabs();
    void telefonAra();
    void mapsApplicationStart();

    QPointer<platform::Node> m_bg;
    QPointer<ListLoader> m_adresList;
    QPointer<ListLoader> m_formList;
    QPointer<profiles::Maps> m_maps;
    QPointer<SelfServiceTabBar> m_tabs;
    QPointer<NavigationBarLoader> m_bar;
    QString m_tab;
    QString m_right;
};
