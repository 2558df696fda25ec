#pragma once
// A list page of the main app: a white ground, the rows, a grey text in their place when there
// are none and a bar whose back key closes the page. At sign-out the loads on their way are
// dropped and the rows, the signed-out staff member's, hidden.

#include "component/Screen.h"
#include "net/service/LatestRequest.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

namespace platform {
class Label;
}

class ListPage : public Screen {
    Q_OBJECT
public:
    [[nodiscard]] platform::Label *emptyText() const { return m_empty; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }

protected:
    explicit ListPage(const QString &name);

    virtual void hideRows() = 0;
    void addGround();
    // The text, hidden until a load finds no rows.
    void addEmpty();
    // The bar with the back key, titled title.
    void addBar(const QString &title);
    // Draws the ground and lays out the empty text at the screen's size.
    void drawGround(const QString &emptyText);

    QPointer<platform::Node> m_bg;
    QPointer<platform::Label> m_empty;
    QPointer<NavigationBarLoader> m_bar;
    // An older answer, one of an earlier session or one the back key dropped reaches nothing.
    LatestRequest m_load{this};
};
