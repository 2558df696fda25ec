/*
 * Switches one screen between an items list, a forms list, a form builder and a new-expense form,
 * each held by its own ListLoader. Rows report back with short texts through ListRow::DATA, and
 * the handlers answer by hiding one holder, initializing another and setting the bar's title.
 * menu_screen remembers only the items or the forms tab, so the builder and the new-expense form
 * are told by the visibility of their holders. The static request carries the service calls made
 * for a view, and drops answers that no longer have a taker.
 */
#include "Harcamalar.h"

#include "component/DrawRoundRect.h"
#include "component/ListRow.h"
#include "data/SelfServiceAnswers.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "platform/Event.h"
#include "screens/listClip/HarcamalarCreateFormClip.h"
#include "screens/listClip/HarcamalarFormListClip.h"
#include "screens/listClip/HarcamalarListClip.h"
#include "screens/listClip/HarcamalarNewClip.h"
#include "settings/App.h"
#include "utils/ServiceAnswer.h"

#include <QDebug>

namespace {
// The first two are tab keys, and their buttons are named with "_btn" added. The third is no tab:
// menuSelect takes it to show the builder, but never stores it in menu_screen.
const QString kHarcama = QStringLiteral("harcama");
const QString kFormList = QStringLiteral("formlist");
const QString kCreateForm = QStringLiteral("createForm");
} // namespace

Harcamalar::Harcamalar() : Screen(QStringLiteral("Harcamalar"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e.targetName()); });
    QPointer<Harcamalar> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        // The next staff member starts on the items tab, and no unit answer of this one counts.
        self->menu_screen = kHarcama;
        // request calls neither callback once the session has changed, so a get-units still under
        // way would leave this flag set, and the next staff member's units would never be asked
        // for.
        self->m_unitsPending = false;
    });
}

void Harcamalar::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    drawBackground();

    // Makes a hidden holder with one row and passes the row's text on to the handler. The cast is
    // unchecked, so ListRow::DATA must always be raised as a platform::DataEvent.
    const auto holder = [this](RowFactory rows, double bottom, const std::function<void(const QString &)> &handler) {
        auto *list = new ListLoader(App::navigation_height, bottom, std::move(rows), 1);
        addChild(list);
        list->disposeTemporarily();
        list->addEventListener(ListRow::DATA, [handler](platform::Event &e) {
            handler(static_cast<platform::DataEvent &>(e).data);
        });
        return list;
    };
    list_mc = holder(rowClass<HarcamalarListClip>(), px(120), [this](const QString &t) { listHandlerData(t); });
    form_mc = holder(rowClass<HarcamalarFormListClip>(), px(120), [this](const QString &t) { formHandlerData(t); });
    // This view gets no bottom margin, because newClick hides the tab bar while it shows.
    new_mc = holder(rowClass<HarcamalarNewClip>(), 0, [this](const QString &t) { harcamaHandlerData(t); });
    // The builder shows over the tab bar's row like the lists, so that its send button never
    // scrolls under the tab bar.
    createForm_mc = holder(rowClass<HarcamalarCreateFormClip>(), px(120),
                           [this](const QString &t) { createFormHandlerData(t); });

    tab_mc = new SelfServiceTabBar({{kHarcama, QStringLiteral("Harcamalar"), QStringLiteral("HarcamaIcon"),
                                     QStringLiteral("HarcamaFillIcon")},
                                    {kFormList, QStringLiteral("Formlar"), QStringLiteral("FormIcon"),
                                     QStringLiteral("FormFillIcon")}});
    addChild(tab_mc);

    navi_bg = new NavigationBarLoader(App::navigation_height, QStringLiteral("Harcamalar"), QStringLiteral("BackIcon"),
                                      QStringLiteral("back_btn"), QStringLiteral("PlusFillIcon"),
                                      QStringLiteral("new_btn"));
    addChild(navi_bg);
}

void Harcamalar::drawBackground()
{
    if (m_bg)
        DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
}

void Harcamalar::initialize()
{
    // Shown first: the views measure their drawing only on a shown screen.
    Screen::initialize();
    harcamaBirimListesi();
    // An opening always lands on a tab, whatever the screen showed when it was last hidden.
    if (new_mc && new_mc->isVisible()) {
        // These three steps undo newClick. disposeTemporarily leaves the new-expense form as it
        // is, so it can still be marked visible here.
        new_mc->disposeTemporarily();
        tab_mc->setVisible(true);
        navi_bg->btnShowControl(false, true);
    }
    // menu_screen is never the builder's key, so an opening also closes a builder left open.
    menuSelect(menu_screen);
}

void Harcamalar::disposeTemporarily()
{
    Screen::disposeTemporarily();
    if (createForm_mc)
        createForm_mc->disposeTemporarily();
}

void Harcamalar::onTouch(const QString &name)
{
    if (name == QLatin1String("back_btn"))
        backClick();
    else if (name == QLatin1String("new_btn"))
        newClick();
    else if (name == QLatin1String("harcama_btn"))
        menuSelect(kHarcama);
    else if (name == QLatin1String("formlist_btn"))
        menuSelect(kFormList);
}

void Harcamalar::menuSelect(const QString &tab)
{
    // The new-expense form is not hidden here; callers close it first, as backClick and initialize
    // do. A tab other than the forms list or the builder falls through to the items list.
    if (!list_mc || !tab_mc)
        return;
    // The builder has no tab of its own and is shown under the items tab.
    tab_mc->select(tab == kCreateForm ? kHarcama : tab);
    list_mc->disposeTemporarily();
    form_mc->disposeTemporarily();
    createForm_mc->disposeTemporarily();
    if (tab == kFormList) {
        menu_screen = kFormList;
        form_mc->initialize();
        navi_bg->titleUpdate(QStringLiteral("Formlar"));
    } else if (tab == kCreateForm) {
        // The items tab is stored, not the builder, so that a later return lands on the items
        // list.
        menu_screen = kHarcama;
        createForm_mc->initialize();
        navi_bg->titleUpdate(QStringLiteral("Harcamalar"));
    } else {
        menu_screen = kHarcama;
        list_mc->initialize();
        navi_bg->titleUpdate(QStringLiteral("Harcamalar"));
    }
}

void Harcamalar::newClick()
{
    if (!new_mc)
        return;
    // menu_screen is left alone on purpose of the way back: backClick and harcamaHandlerData read
    // from it which tab the form was opened over.
    createForm_mc->disposeTemporarily();
    navi_bg->titleUpdate(QStringLiteral("Harcama Ekle"));
    list_mc->disposeTemporarily();
    form_mc->disposeTemporarily();
    tab_mc->setVisible(false);
    new_mc->initialize();
    navi_bg->btnShowControl(false, false);
}

void Harcamalar::backClick()
{
    // One press closes one view: first the builder, then the new-expense form, and only with
    // neither open does the screen itself close. The builder is opened from the items list, so
    // that list comes back.
    if (shows(createForm_mc)) {
        createForm_mc->disposeTemporarily();
        list_mc->initialize();
        navi_bg->titleUpdate(QStringLiteral("Harcamalar"));
        return;
    }
    if (shows(new_mc)) {
        tab_mc->setVisible(true);
        new_mc->disposeTemporarily();
        navi_bg->btnShowControl(false, true);
        menuSelect(menu_screen);
        return;
    }
    NavigationEvent::raise(this, QStringLiteral("HarcamalarClose"));
}

void Harcamalar::screenSizeUpdate()
{
    drawBackground();
    if (navi_bg)
        navi_bg->screenSizeUpdate();
    if (tab_mc)
        tab_mc->screenSizeUpdate();
    if (!isVisible() || !list_mc)
        return;
    for (ListLoader *l : {list_mc.data(), form_mc.data(), createForm_mc.data()})
        l->updateHeight(App::navigation_height, px(120));
    new_mc->updateHeight(App::navigation_height, 0);
    // The view on show is initialized again at the new height. The two forms are tested first
    // because menu_screen names only the tab behind them.
    if (shows(new_mc))
        new_mc->initialize();
    else if (shows(createForm_mc))
        menuSelect(kCreateForm);
    else
        menuSelect(menu_screen);
}

void Harcamalar::listHandlerData(const QString &text)
{
    if (text != QLatin1String("create-form"))
        return;
    // The tab bar stays in view over the builder, unlike with the new-expense form, so only the
    // list has to give way.
    list_mc->disposeTemporarily();
    createForm_mc->initialize();
    navi_bg->titleUpdate(QStringLiteral("Harcama Formu Gönder"));
}

void Harcamalar::createFormHandlerData(const QString &text)
{
    if (text != QLatin1String("send-success"))
        return;
    createForm_mc->disposeTemporarily();
    // Initialized and not just made visible, so the items are built anew after the form has been
    // sent.
    list_mc->initialize();
    navi_bg->titleUpdate(QStringLiteral("Harcamalar"));
}

void Harcamalar::harcamaHandlerData(const QString &text)
{
    if (text != QLatin1String("success"))
        return;
    new_mc->disposeTemporarily();
    navi_bg->btnShowControl(false, true);
    tab_mc->setVisible(true);
    // The form closes onto the tab it was opened over. Over the items the list is initialized,
    // since the new expense belongs in it.
    if (menu_screen == kFormList) {
        navi_bg->titleUpdate(QStringLiteral("Formlar"));
        // The forms list comes back as it was: a new item changes no form.
        form_mc->setVisible(true);
    } else {
        navi_bg->titleUpdate(QStringLiteral("Harcamalar"));
        list_mc->initialize();
    }
}

void Harcamalar::formHandlerData(const QString &)
{
}

void Harcamalar::harcamaBirimListesi()
{
    // A filled harcama_birim means the units are loaded, and the flag stops a second request while
    // the first is under way. Opening the screen twice in a row therefore sends one get-units.
    if (!User_db::harcama_birim.isEmpty() || m_unitsPending)
        return;
    m_unitsPending = true;
    const quint64 session = User_db::SESSION;
    QPointer<Harcamalar> self(this);
    request(
        this, {{QStringLiteral("do"), QStringLiteral("get-units")}}, false,
        [self, session](const QString &answer) {
            if (!self || !User_db::sameSession(session))
                return;
            self->m_unitsPending = false;
            self->harcamaBirimSuccess(answer);
        },
        [self, session] {
            // Nothing to show: the next opening asks again.
            if (self && User_db::sameSession(session))
                self->m_unitsPending = false;
        });
}

void Harcamalar::harcamaBirimSuccess(const QString &answer)
{
    // Every answer replaces the units, so a second one never doubles them; only an answer
    // with a unit counts as loaded, so an empty or refused one is asked for again.
    const std::optional<SelfServiceAnswers::Units> read = SelfServiceAnswers::units(answer);
    // An answer that can't be read leaves the stored units untouched.
    if (!read)
        return;
    const SelfServiceAnswers::Units &units = *read;
    User_db::harcama_birim_id = units.ids;
    User_db::harcama_birim_ar = units.names;
    // The raw answer doubles as the loaded mark that harcamaBirimListesi tests; with no ids it
    // stays empty.
    User_db::harcama_birim = units.ids.isEmpty() ? QString() : answer;
}

void Harcamalar::request(platform::Node *view, const RequestPairs &pairs, bool busy,
                         std::function<void(const QString &)> onAnswer, std::function<void()> onError)
{
    // The busy dialog goes down from the screen, which stays when the view is thrown away.
    platform::Node *anchor = view;
    // Walks up from the view to the Harcamalar around it. A view outside such a screen serves as
    // its own anchor.
    for (platform::Node *n = view; n; n = n->parentNode()) {
        if (qobject_cast<Harcamalar *>(n)) {
            anchor = n;
            break;
        }
    }
    QPointer<platform::Node> self(view);
    QPointer<platform::Node> stable(anchor);
    const quint64 session = User_db::SESSION;
    // Under the dialog, the back key drops a load and waits for a change.
    static const QStringList loads{QStringLiteral("expense-forms"), QStringLiteral("get-expense-list"),
                                   QStringLiteral("get-units")};
    // The command is read from the first pair, so "do" has to come first. {"do", "get-units"}
    // counts as a load; a command not in the list counts as a change.
    const bool load = loads.contains(pairs.value(0).second);
    // Taken before sending and compared when the answer comes: a different mark by then means the
    // load was dropped.
    const quint64 mark = BusySign::loadMark();
    std::shared_ptr<void> change;
    // The token is captured by finish, so it lives at least as long as the connections below that
    // hold a copy.
    if (busy) {
        NavigationEvent::raise(view, QStringLiteral("DialogLoaderOn"));
        if (!load)
            change = BusySign::change();
    }
    auto finish = [self, stable, session, busy, load, mark, change, onAnswer = std::move(onAnswer),
                   onError = std::move(onError)](const QString *answer) {
        // Only a load under the dialog can be dropped; a quiet one, such as get-units, never is.
        // The dialog is taken down even when the view is gone or the session has ended, as long as
        // the anchor lives.
        const bool dropped = busy && load && !BusySign::sameLoad(mark);
        if (busy && stable && !dropped)
            NavigationEvent::raise(stable, QStringLiteral("DialogLoaderOff"));
        // A view thrown away, a session ended since or a load left by the back key: nobody's answer.
        if (!self || !User_db::sameSession(session) || dropped)
            return;
        // A null answer stands for failure, so an empty answer text still goes to onAnswer.
        if (answer) {
            if (onAnswer)
                onAnswer(*answer);
        } else if (onError) {
            onError();
        }
    };
    auto *php = new PhpData;
    // The context object is php and not the view, so finish runs, and can take the dialog down,
    // after the view is destroyed. The pointer to e.item is good only during the call; a handler
    // that needs the text later must copy it.
    QObject::connect(php, &PhpData::dataLoaded, php, [finish](const DataReturnEvent &e) { finish(&e.item); });
    QObject::connect(php, &PhpData::dataError, php, [finish](const DataReturnEvent &) { finish(nullptr); });
    php->sendData(App::domain, pairs);
}
