#pragma once
// The IP address registration over the account screen: the bar and the form that registers an
// address with the service.

#include "component/Screen.h"
#include "screens/listClip/IpChangeListClip.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class IpChange : public Screen {
    Q_OBJECT
public:
    IpChange();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    [[nodiscard]] IpChangeListClip *form() const { return m_form; }

protected:
    void onAddedToStage() override;

private:
    void drawBackground();

    QPointer<platform::Node> m_bg;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<IpChangeListClip> m_form;
};
