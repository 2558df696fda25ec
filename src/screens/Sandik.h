#pragma once
// The ballot-box lookup: a member is searched by registration number, national identity number
// or name, picked among the matches, and the service's word on the member's ballot box shows
// in a green or red box. For a ballot-box-only account it is the whole app: the back key never
// leaves it, and the bar's arrow offers the sign-out.

#include "component/Screen.h"
#include "data/User_db.h"
#include "screens/listClip/SandikListClip.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class Sandik : public Screen {
    Q_OBJECT
public:
    Sandik();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    // For tests and tools.
    [[nodiscard]] SandikListClip *form() const { return m_form; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }

protected:
    void onAddedToStage() override;

private:
    void drawBackground();
    // The bar's arrow: as the back key, but a ballot-box-only account is asked to sign out.
    void barBackClick();

    QPointer<platform::Node> m_bg;
    QPointer<SandikListClip> m_form;
    QPointer<NavigationBarLoader> m_bar;
};
