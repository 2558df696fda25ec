#pragma once
// The attendance screen "PDKS": entries and exits, excuses and open warnings in three tabs,
// each a list that loads itself anew at every choice of its tab; it opens on the warnings when
// the home screen last counted any. Its QR icon opens the scanner in attendance mode.

#include "component/Screen.h"

#include <QPointer>

#include "component/ListLoader.h"
class NavigationBarLoader;
#include "component/SelfServiceTabBar.h"

class GirisCikis : public Screen {
    Q_OBJECT
public:
    GirisCikis();

    // Chooses the tab (the warnings when any are counted, else the last one), which reloads it.
    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    // Draws the tab as selected, hides the three lists and builds that tab's list anew.
    void menuSelect(const QString &name);

    // "giris", "mazaret" or "uyari"; kept for the run.
    QString menu_screen = QStringLiteral("giris");

    // The list of a tab ("giris", "mazaret", "uyari").
    [[nodiscard]] ListLoader *list(const QString &tab) const;
    [[nodiscard]] SelfServiceTabBar *tabBar() const { return m_tabs; }

protected:
    void onAddedToStage() override;

private:
    void drawGame();
    void kareKodClick();

    QPointer<platform::Node> m_bg;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<SelfServiceTabBar> m_tabs;
    QPointer<ListLoader> giris_mc;
    QPointer<ListLoader> mazaret_mc;
    QPointer<ListLoader> uyari_mc;
};
