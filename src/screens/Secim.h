#pragma once
// The election contact screen: the staff member picks an election event, then works through
// the own contacts, or as a supervisor through the callers and each caller's contacts, with a
// status filter and a name search, and records each contact's status in the editor. The
// assignment and key-member screens differ from it only in what their Setup names.

#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "component/PageListLoader.h"
#include "component/Screen.h"
#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "screens/LostAnswer.h"
#include "screens/listClip/ReferansSecimDuzenleClip.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>
#include <array>
#include <functional>


class Secim : public Screen {
    Q_OBJECT
public:
    // What one election contact screen is made of.
    struct Setup {
        QString name;
        QString closeId;
        QString title;
        // The alert over the event picker when the service offers more than one event.
        QString eventAlert;
        QString callersAction;
        QString contactsAction;
        // "1" in it marks a supervisor, who starts on the callers list.
        const QString *supervisor = nullptr;
        QList<User_db::SecimContactRecord> *records = nullptr;
        RowFactory contactRows;
        QString contactListName;
        // Adding to and removing from the own list.
        bool ownListEdits = false;
    };
    // The screen opened by the "Referanslar" tile in election mode.
    [[nodiscard]] static Setup secimSetup();

    Secim();
    explicit Secim(Setup setup);
    ~Secim() override;

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    // The filter sheet's counts: codes "1", "2", "3", and all others.
    [[nodiscard]] static std::array<int, 4> statusCounts(const QList<User_db::SecimContactRecord> &records);

    // For tests and tools.
    [[nodiscard]] const Setup &setup() const { return m_setup; }
    [[nodiscard]] ListLoader *userList() const { return m_userList; }
    [[nodiscard]] PageListLoader *contactList() const { return m_contactList; }
    [[nodiscard]] ListLoader *durumList() const { return m_durumList; }
    [[nodiscard]] ReferansSecimDuzenleClip *editor() const { return m_editor; }
    [[nodiscard]] platform::TextInput *searchField() const { return m_searchField; }
    [[nodiscard]] platform::Label *infoText() const { return m_info; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }
    [[nodiscard]] bool deleteShow() const { return delete_show; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(const QString &name);
    void layoutBarIcons();

    // Event choice and reloads.
    void eventTypeList();
    void eventListSuccess(const QString &answer);
    void eventPickerShow();
    void eventListShowControl(const QString &answer);
    void menuSelect();
    void referansService();
    void refPersonsListService();
    void refPersonsSuccess(const QString &answer);
    void userHandlerData();
    void refListService(const QString &callerSicilNo);
    void referansSuccess(const QString &answer);
    void showCallers();
    void showContacts();

    // Filter, search, adding and removing, the editor.
    void actionSheetStart();
    void pickerListShowControl(const QString &answer);
    void filterTypeStart();
    void searchShowClick();
    void searchChange();
    void searchList();
    void searchExitClick();
    void closeSearch();
    void referansEkleClick(const QString &typed = QString());
    void referanceEkleService(const QString &typed);
    void deleteBtn();
    void deleteAlertSuccess();
    void deleteRefSuccess(const QString &answer);
    // After a lost answer of an add or a removal: reads the own list back; done gets whether it
    // holds member and says whether the send was carried out.
    void readBackOwnList(LostAnswer::Kind kind, std::function<bool(bool listed)> done, const QString &member,
                         std::function<void()> onDone, std::function<void()> again = {});
    void readBackRemoval();
    void refRemoved();
    void referansHandlerData();
    void durumHandlerData();

    // The search field steps aside under alerts, pickers and dialogs and comes back after.
    void fieldAside();
    void fieldBack();
    // Sends one request of this screen; an answer to an older request or session is dropped.
    void request(const RequestPairs &pairs, std::function<void(const QString &)> loaded,
                 std::function<void()> failed);
    void listenPicker(std::function<void(const QString &)> answer);
    void stopPicker();
    void forget();

    Setup m_setup;
    bool delete_show = false;
    bool m_searchOpen = false;
    quint64 m_ticket = 0;
    int m_pickerListener = 0;

    QPointer<platform::Node> m_bg;
    QPointer<ListLoader> m_userList;
    QPointer<PageListLoader> m_contactList;
    QPointer<ListLoader> m_durumList;
    QPointer<ReferansSecimDuzenleClip> m_editor;
    QPointer<platform::Label> m_info;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<platform::Node> m_searchIcon;
    QPointer<platform::Node> m_searchHit;
    QPointer<platform::Node> m_deleteIcon;
    QPointer<platform::Node> m_deleteHit;
    QPointer<platform::Node> m_searchBg;
    QPointer<platform::Label> m_searchHint;
    QPointer<platform::TextInput> m_searchField;
};
