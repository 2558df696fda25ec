#pragma once
// The places of the day: the visits of the day chosen in the visit calendar, in the order the
// service sent the month; a row opens the member's profile over the list.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class Yerler : public Screen {
    Q_OBJECT
public:
    Yerler();

    void initialize() override { initialize(QString()); }
    // tag: who opened the screen; "takvim" collects the chosen day and returns to the calendar.
    void initialize(const QString &tag);
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;
    // The profile above has closed: the list is shown again, collected anew if it was not.
    void showMap();

    // The rows of the month's visits that fall on GOREV_DATE, in the month's order.
    static void collectDay();
    // A tapped row's member into Profile_db, then the profile; nothing without a record.
    void openProfile(const QString &sicilNo);

    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }
    [[nodiscard]] platform::Label *emptyText() const { return m_empty; }
    [[nodiscard]] bool listShown() const { return m_listShown; }

protected:
    void onAddedToStage() override;

private:
    void listDay();

    QPointer<platform::Node> m_bg;
    QPointer<ListLoader> m_list;
    QPointer<platform::Label> m_empty;
    QPointer<NavigationBarLoader> m_bar;
    QString m_tag;
    bool m_listShown = false;
};
