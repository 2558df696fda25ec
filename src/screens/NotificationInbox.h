#pragma once
// What the notifications inbox and its older twin share: the bar, the list of rows, the empty
// text, and the load of the notification list, whose first rows show as unread by the count of
// one home tile. Each twin names its store, its tile, its rows and its texts.

#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "component/Screen.h"
#include "data/NotificationRows.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class NotificationInbox : public Screen {
    Q_OBJECT
public:
    struct Setup {
        QString name;
        QString closeId;
        QString emptyText;
        QString emptyFontName;
        // The home tile whose count says how many rows are unread.
        int tileId = 0;
        QList<NotificationRecord> *records = nullptr;
        bool *refresh = nullptr;
        RowFactory rows;
    };

    explicit NotificationInbox(Setup setup);

    void initialize() override;
    void backClick() override;

    void uyariService();

    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] platform::Label *emptyText() const { return m_empty; }


protected:
    void onAddedToStage() override;
    void drawBackground();
    void showRows();
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }

private:
    void phpSuccess(QString answer);
    void phpError();

    Setup m_setup;
    QPointer<platform::Node> m_bg;
    QPointer<ListLoader> m_list;
    QPointer<platform::Label> m_empty;
    QPointer<NavigationBarLoader> m_bar;
};
