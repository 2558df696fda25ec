#pragma once
// The appointment search over the visit calendar: a member's name typed into the native field,
// "ARA" sends get-persons, one row per member found; a row copies the member into Profile_db and
// opens the appointment details.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "data/Randevu_db.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class Randevu : public Screen {
    Q_OBJECT
public:
    Randevu();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;
    // The details above have closed: the field comes back with its text.
    void searchActivate();

    // get-persons with the field's text exactly as typed.
    void randevuService();
    // The record into Profile_db, as a pick from the search does.
    static void pick(const Randevu_db::Record &record);

    [[nodiscard]] platform::TextInput *field() const { return m_field; }
    [[nodiscard]] platform::Label *hint() const { return m_hint; }
    [[nodiscard]] platform::Node *searchIcon() const { return m_icon; }
    [[nodiscard]] platform::Label *infoText() const { return m_info; }
    [[nodiscard]] platform::Node *searchButton() const { return m_button; }
    [[nodiscard]] ListLoader *list() const { return m_list; }

protected:
    void onAddedToStage() override;

private:
    void layoutSearchBar();
    void placeHint();
    void textChange();
    void listHandlerData();
    void rebuildRows();
    void setButtonBright(bool bright);
    // Native fields lie above everything drawn: the field steps aside under an alert.
    std::function<void()> fieldAside();

    QPointer<platform::Node> m_bg;
    QPointer<platform::Node> m_searchBg;
    QPointer<platform::Node> m_button;
    QPointer<platform::Label> m_buttonLabel;
    QPointer<platform::Label> m_hint;
    QPointer<platform::Node> m_icon;
    QPointer<platform::Label> m_info;
    QPointer<platform::TextInput> m_field;
    QPointer<ListLoader> m_list;
    QPointer<NavigationBarLoader> m_bar;
    bool m_focused = false;
    bool m_bright = false;
    int m_load = 0;
};
