#pragma once
// "Ajanda": a month grid in which the days with a chamber event or an own note are tinted,
// paged month by month (the visit calendar shares the month), and the day pane for a tapped
// day. It shows what the agenda store holds and sends no request.

#include "component/Screen.h"
#include "objects/Calendar.h"
#include "screens/AjandaOku.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class Ajanda : public Screen {
    Q_OBJECT
public:
    Ajanda();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;
    void prevMonthClick();
    void nextMonthClick();
    // The month header and the grid for the selected month, tinted from the store as it is now.
    void ajandaLoader();

    [[nodiscard]] Calendar *grid() const { return m_grid; }
    [[nodiscard]] AjandaOku *pane() const { return m_pane; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }

protected:
    void onAddedToStage() override;

private:
    QPointer<platform::Node> m_bg;
    QPointer<platform::Node> m_parts;
    QPointer<Calendar> m_grid;
    QPointer<platform::Label> m_title;
    QPointer<platform::Label> m_prev;
    QPointer<platform::Label> m_next;
    QPointer<AjandaOku> m_pane;
    QPointer<NavigationBarLoader> m_bar;
};
