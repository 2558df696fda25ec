#pragma once
// Leave: the balances per year and the requests with their approval state, in two tabs, and
// the forms of a new request and of a revision, which the screen hosts over its tabs and
// closes when they report back.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "data/User_db.h"
#include "screens/listClip/VacationNewClip.h"
#include "screens/listClip/VacationRevizyonClip.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class Vacation : public Screen {
    Q_OBJECT
public:
    Vacation();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    void menuSelect(const QString &tab);
    void izinClick();
    void izinlerService();
    void talepService();


    [[nodiscard]] QString menuScreen() const { return menu_screen; }
    [[nodiscard]] ListLoader *balanceList() const { return list_mc; }
    [[nodiscard]] ListLoader *requestList() const { return talep_mc; }
    [[nodiscard]] ListLoader *newList() const { return new_mc; }
    [[nodiscard]] ListLoader *revizyonList() const { return revizyon_mc; }
    [[nodiscard]] VacationNewClip *newForm() const { return m_newForm; }
    [[nodiscard]] VacationRevizyonClip *revizyonForm() const { return m_revizyonForm; }
    [[nodiscard]] platform::Label *infoText() const { return info_txt; }
    [[nodiscard]] NavigationBarLoader *bar() const { return navi_bg; }
    [[nodiscard]] platform::Node *headerRow() const { return tab_mc; }
    [[nodiscard]] platform::Node *tabBar() const { return bottomTab_mc; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void drawBackground();
    void drawHeader();
    void bottomTabMenuLoader();
    void paintTabs(const QString &selected);
    void load(const QString &action, bool balances);
    void loginSuccess(const QString &answer);
    void talepSuccess(const QString &answer);
    void loginError();
    void showInfo(bool empty);
    void talepHandlerData();
    void izinHandlerData();
    void revizyonHandlerData();
    // Hides the open form and brings back the tabs; afterMessage shows the info text as well.
    void closeForm(bool afterMessage);
    [[nodiscard]] VacationFormClip *openForm() const;
    void forget();

    QString menu_screen;
    QPointer<platform::Node> m_bg;
    QPointer<NavigationBarLoader> navi_bg;
    QPointer<platform::Node> tab_mc;
    QPointer<platform::Node> bottomTab_mc;
    QPointer<platform::Label> info_txt;
    QPointer<ListLoader> list_mc;
    QPointer<ListLoader> talep_mc;
    QPointer<ListLoader> new_mc;
    QPointer<ListLoader> revizyon_mc;
    QPointer<VacationNewClip> m_newForm;
    QPointer<VacationRevizyonClip> m_revizyonForm;
    // Bumped at sign-out and at every load of a tab: an older answer is dropped.
    int m_izinLoad = 0;
    int m_talepLoad = 0;
};
