#pragma once
// The inventory screen: the items taken over and handed over in two tabs, an item's card with
// the QR code of its inventory page and its history, and the take-over of a scanned item, whose
// service page opens in the screen's web view after a note.

#include "component/Screen.h"
#include "data/User_db.h"

#include <QPointer>
#include <optional>

#include "component/ListLoader.h"
#include "screens/native/WebLoadControl.h"
#include "platform/Label.h"
class NavigationBarLoader;
#include "component/SelfServiceTabBar.h"
class TabMenuLoader;

class Envanter : public Screen {
    Q_OBJECT
public:
    Envanter();

    // Selects the current tab, which loads it, and shows the screen.
    void initialize() override;
    void disposeTemporarily() override;
    // The back icon: the take-over page, else the card, else the screen.
    void backClick() override;
    void screenSizeUpdate() override;
    // A scan is waiting in User_db::envanter_send_data: the note, then the take-over page.
    void envanterNotuEkle();

    // Draws the tab as selected and loads its list ("devral" or "devret").
    void menuSelect(const QString &name);

    // "devral" or "devret"; kept for the run.
    QString menu_screen = QStringLiteral("devral");

    // The address of an item's inventory page, as its card's QR code holds it.
    [[nodiscard]] static QString itemPageAddress(const QString &id, const QString &name);
    // The address of the card's QR picture for that page.
    [[nodiscard]] static QString qrPictureAddress(const QString &pageAddress);
    // The take-over page (without its note) for a waiting scan, or nothing when the scan is no
    // inventory page of the service, or carries keys of its own.
    [[nodiscard]] static std::optional<QString> takeOverAddress(const QString &pending);

    [[nodiscard]] ListLoader *itemList() const { return list_mc; }
    [[nodiscard]] ListLoader *historyList() const { return not_mc; }
    [[nodiscard]] platform::Node *card() const { return showQr; }
    [[nodiscard]] WebLoadControl *web() const { return web_wl; }
    [[nodiscard]] platform::Label *infoText() const { return info_txt; }
    [[nodiscard]] SelfServiceTabBar *tabBar() const { return menu_content; }

protected:
    void onAddedToStage() override;

private:
    void drawGame();
    void envanterService();
    // The answer of the list asked for the tab.
    void loginSuccess(const QString &answer, const QString &tab);
    void listFailed();
    void showRows();
    void listHandlarData(const QString &index);
    void envanterLogsService(const QString &id);
    void logsSuccess(const QString &answer);
    void closeCard();
    void kareKodClick();
    void notEkleHandler(bool confirmed, const QString &note, const QString &address);
    void forgetSession();

    QPointer<platform::Node> m_bg;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<ListLoader> list_mc;
    QPointer<ListLoader> not_mc;
    QPointer<platform::Node> showQr;
    QPointer<WebLoadControl> web_wl;
    QPointer<platform::Label> info_txt;
    QPointer<TabMenuLoader> tab_mc;
    QPointer<SelfServiceTabBar> menu_content;

    // The tab whose rows are shown; a failed load goes back to its look.
    QString m_shownTab;
    // A newer list request, a closed card or a sign-out drops the answers asked for before.
    int m_listRequest = 0;
    int m_card = 0;
};
