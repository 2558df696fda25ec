#pragma once
// The own reference list outside election mode: the members the staff member added, in the
// service's order; a member is added by registration number, removed after a question, and
// called with the number the service gives at the moment of the call.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "platform/Label.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>
#include <functional>

class Referanslar : public Screen {
    Q_OBJECT
public:
    Referanslar();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    // For tests and tools.
    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] platform::Label *infoText() const { return m_info; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(const QString &name);
    void referansService();
    void referansSuccess(const QString &answer);
    void referansEkleClick(const QString &typed = QString());
    void referanceEkleService(const QString &typed);
    // After a lost answer: added when the references list read back holds the number typed.
    void readBackAdd(const QString &typed, std::function<void()> again);
    void forget();
    // Sends one request of this screen; an answer to an older request or session is dropped.
    void request(const RequestPairs &pairs, std::function<void(const QString &)> loaded,
                 std::function<void()> failed);

    quint64 m_ticket = 0;
    QPointer<platform::Node> m_bg;
    QPointer<platform::Label> m_info;
    QPointer<ListLoader> m_list;
    QPointer<NavigationBarLoader> m_bar;
};
