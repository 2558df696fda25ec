#pragma once
// The expense screen: the bar, the two tabs (items, forms) and the four views it switches
// between, each the one row of a list holder: the items list, the forms list, the form
// builder and the new-expense form. It also loads the expense units for the new-expense form.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "component/SelfServiceTabBar.h"
#include "net/service/PhpData.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>
#include <functional>
#include <utility>

class Harcamalar : public Screen {
    Q_OBJECT
public:
    Harcamalar();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    void menuSelect(const QString &tab);
    void newClick();
    void harcamaBirimListesi();

    // One request of the expense views: the busy dialog while it is under way (when busy), and
    // the answer or the failure handed to the view only while the view is still there and the
    // same staff member is signed in.
    static void request(platform::Node *view, const RequestPairs &pairs, bool busy,
                        std::function<void(const QString &)> onAnswer, std::function<void()> onError);

    [[nodiscard]] QString menuScreen() const { return menu_screen; }
    [[nodiscard]] NavigationBarLoader *bar() const { return navi_bg; }
    [[nodiscard]] SelfServiceTabBar *tabs() const { return tab_mc; }
    [[nodiscard]] ListLoader *itemsHolder() const { return list_mc; }
    [[nodiscard]] ListLoader *formsHolder() const { return form_mc; }
    [[nodiscard]] ListLoader *newHolder() const { return new_mc; }
    [[nodiscard]] ListLoader *builderHolder() const { return createForm_mc; }
    // The view a holder shows now, or nullptr.
    template <class View>
    [[nodiscard]] View *viewOf(ListLoader *holder) const
    {
        return holder ? findView<View>(holder) : nullptr;
    }

protected:
    void onAddedToStage() override;

private:
    template <class View>
    static View *findView(platform::Node *node)
    {
        for (platform::Node *child : node->children()) {
            if (auto *v = qobject_cast<View *>(child))
                return v;
            if (View *v = findView<View>(child))
                return v;
        }
        return nullptr;
    }
    void drawBackground();
    void onTouch(const QString &name);
    void listHandlerData(const QString &text);
    void createFormHandlerData(const QString &text);
    void harcamaHandlerData(const QString &text);
    void formHandlerData(const QString &text);
    void harcamaBirimSuccess(const QString &answer);
    [[nodiscard]] bool shows(ListLoader *holder) const { return holder && holder->isVisible(); }

    QPointer<platform::Node> m_bg;
    QPointer<NavigationBarLoader> navi_bg;
    QPointer<SelfServiceTabBar> tab_mc;
    QPointer<ListLoader> list_mc;
    QPointer<ListLoader> form_mc;
    QPointer<ListLoader> new_mc;
    QPointer<ListLoader> createForm_mc;
    QString menu_screen = QStringLiteral("harcama");
    // get-units goes once at a time; an answer of another session is dropped.
    bool m_unitsPending = false;
};
