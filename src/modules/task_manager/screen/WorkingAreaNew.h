#pragma once
// The new-plan form: fills new_workingarea (name and description through the text dialog),
// checks that the name is there and tells its owner "NewWorkingDataSuccess", or
// "NewWorkingAreaBackClose" when closed. It never hides itself and sends nothing.

#include "component/ListLoader.h"
#include "component/Screen.h"

#include <QPointer>

class NavigationBar;
namespace platform {
class TouchEvent;
}

class WorkingAreaNew : public Screen {
    Q_OBJECT
public:
    static inline const QString NAME_MISSING = QStringLiteral("Lütfen bir çalışma planı adı yazın.");

    WorkingAreaNew();

    // A fresh new_workingarea, the body drawn from it; then shown.
    void initialize() override;
    // Shown again with the record as it is (after a failed create).
    void reopen();
    // Tells the owner "NewWorkingAreaBackClose".
    void backClick() override;

    [[nodiscard]] ListLoader *body() const { return m_list; }

protected:
    void onAddedToStage() override;

private:
    void send(const QString &message);
    void onTouch(platform::TouchEvent &e);
    void rebuild();
    void editText(bool name);

    QPointer<NavigationBar> m_bar;
    QPointer<ListLoader> m_list;
};
