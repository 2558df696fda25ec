/*
 * Shows leave balances and leave requests in two tabs and hosts the two forms over them. Choosing
 * a tab sets menu_screen and starts a load; the answer replaces the matching list in User_db, ends
 * the busy dialog and fills the rows only if that tab is still selected and no form is open. A
 * form counts as open while its holder is visible, which openForm() tests for the other methods.
 * Closing a form goes back through menuSelect(), so the tab it was opened from is loaded again.
 * Sign-out runs forget(), which hides the lists and clears the chosen tab.
 */
#include "Vacation.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/User_db.h"
#include "data/SelfServiceAnswers.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/VacationListClip.h"
#include "screens/listClip/VacationNewClip.h"
#include "screens/listClip/VacationRevizyonClip.h"
#include "screens/listClip/VacationTalepListClip.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/ServiceAnswer.h"

namespace {

// These values also build node names: "izinler" becomes "izinler_btn" in paintTabs(), and
// onTouch() compares with that literal. Change both together or the tab stops reacting.
const QString kIzinler = QStringLiteral("izinler");
const QString kTalep = QStringLiteral("talep");
const QString kLoading = QStringLiteral("Liste yükleniyor.\n\nLütfen bekleyiniz.");
const QString kEmpty = QStringLiteral("Kayıt bulunamadı.");

constexpr quint32 kCellLine = 0xE8E8E8;
constexpr quint32 kTabFill = 0xF8F8F8;
constexpr quint32 kTabSelected = 0x007CFF;
constexpr quint32 kTabText = 0x848484;

} // namespace

Vacation::Vacation() : Screen(QStringLiteral("Vacation"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // The registered callback holds a QPointer, so a sign-out after the screen has been destroyed
    // does nothing.
    QPointer<Vacation> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void Vacation::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    drawBackground();

    info_txt = new platform::Label(QStringLiteral("info_txt"));
    addChild(info_txt);
    CreateTextField::action(info_txt, kLoading, px(30 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::regular.fontName, App::width, 0, 0, App::navigation_height + px(150),
                            0x4B4946);

    const double bar = App::navigation_height;
    // The balances start px(100) lower than the requests because the header row, px(100) high, is
    // shown only on their tab. The second number matches the height of the bottom tabs, and is 0
    // for the forms because the tabs are hidden while one is open.
    list_mc = new ListLoader(bar + px(100), px(100), rowClass<VacationListClip>(), 1);
    talep_mc = new ListLoader(bar, px(100), rowClass<VacationTalepListClip>(), 1);
    // The forms are made by their holders; the screen keeps a handle on the one built last.
    new_mc = new ListLoader(bar, 0, [this](int index, const QVariant &) -> ListRow * {
        auto *form = new VacationNewClip(index);
        m_newForm = form;
        return form;
    });
    revizyon_mc = new ListLoader(bar, 0, [this](int index, const QVariant &) -> ListRow * {
        auto *form = new VacationRevizyonClip(index);
        m_revizyonForm = form;
        return form;
    });
    // The holders start out hidden, so openForm() finds nothing and the loading text stands alone
    // until the first answer.
    for (ListLoader *holder : {list_mc.data(), talep_mc.data(), new_mc.data(), revizyon_mc.data()}) {
        addChild(holder);
        holder->disposeTemporarily();
    }
    // DATA means different things by sender: from the request list it opens the revision form,
    // from either form it closes that form.
    talep_mc->addEventListener(ListRow::DATA, [this](platform::Event &) { talepHandlerData(); });
    new_mc->addEventListener(ListRow::DATA, [this](platform::Event &) { izinHandlerData(); });
    revizyon_mc->addEventListener(ListRow::DATA, [this](platform::Event &) { revizyonHandlerData(); });

    tab_mc = new platform::Node(QStringLiteral("tab_mc"));
    addChild(tab_mc);
    drawHeader();

    bottomTab_mc = new platform::Node(QStringLiteral("bottomTab_mc"));
    addChild(bottomTab_mc);
    bottomTabMenuLoader();

    navi_bg = new NavigationBarLoader(bar, QStringLiteral("İzinler"), QStringLiteral("BackIcon"),
                                      QStringLiteral("back_btn"), QStringLiteral("PlusFillIcon"),
                                      QStringLiteral("izin_btn"));
    addChild(navi_bg);
}

void Vacation::drawBackground()
{
    if (m_bg)
        DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
}

void Vacation::drawHeader()
{
    if (!tab_mc)
        return;
    // The cells are rebuilt from nothing, so a repeated call after a size change leaves no
    // duplicates. The visibility of tab_mc itself is not touched, and the row stays hidden on the
    // requests tab.
    tab_mc->removeChildren();
    tab_mc->setY(App::navigation_height);
    const QString titles[] = {QStringLiteral("Yıl"), QStringLiteral("Yıllık İzin"), QStringLiteral("Mazaret İzni")};
    const double h = px(100);
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        // Widths come from the COLUMNS of the row class, which must hold at least three entries; x
        // adds them up, so each cell begins where the one before it ended.
        const double w = App::width * VacationListClip::COLUMNS[i];
        auto *cell = new platform::Node(QStringLiteral("header_cell"));
        tab_mc->addChild(cell);
        DrawRoundRect::Action(cell, w, h, 0, 0, 0, 0, px(2), kCellLine, 0xFFFFFF, 1);
        cell->setX(x);
        auto *label = new platform::Label(QStringLiteral("header_txt"));
        tab_mc->addChild(label);
        CreateTextField::action(label, titles[i], px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                FontSettings::bold.fontName, w - px(10), 0, x + px(5), 0, 0x000000);
        // Centres the label by its measured height, so the text has to be set first: with h = 100
        // and text 30 high, y is 50 - 15 = 35.
        label->setY(h / 2 - label->textHeight() / 2);
        x += w;
    }
}

void Vacation::bottomTabMenuLoader()
{
    paintTabs(menu_screen);
}

void Vacation::paintTabs(const QString &selected)
{
    if (!bottomTab_mc)
        return;
    // Selection is not stored in the nodes; both tabs are drawn anew with the colours and icons
    // for the given selection.
    bottomTab_mc->removeChildren();
    const double h = px(100);
    // Two equal halves: at a screen width of 1000 the cells are 500 wide and start at x = 0 and x
    // = 500.
    const double w = App::width / 2;
    bottomTab_mc->setY(App::height - h);
    const struct {
        QString tab, label, icon, selectedIcon;
    } tabs[] = {
        {kIzinler, QStringLiteral("İzinler"), QStringLiteral("toolsIcon"), QStringLiteral("toolsFillIcon")},
        {kTalep, QStringLiteral("İzin Talebi"), QStringLiteral("checklistIcon"), QStringLiteral("checklistFillIcon")},
    };
    for (int i = 0; i < 2; ++i) {
        const bool on = tabs[i].tab == selected;
        const double x = i * w;
        auto *cell = new platform::Node(tabs[i].tab + QStringLiteral("_cell"));
        bottomTab_mc->addChild(cell);
        DrawRoundRect::Action(cell, w, h, 0, 0, 0, 0, px(2), kCellLine, on ? kTabSelected : kTabFill, 1);
        // Taps are left to the "_btn" node added last for this tab, whose name onTouch() knows.
        cell->setTapsEnabled(false);
        cell->setX(x);
        auto *label = new platform::Label(tabs[i].tab + QStringLiteral("_txt"));
        bottomTab_mc->addChild(label);
        CreateTextField::action(label, tabs[i].label, px(22 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                                FontSettings::regular.fontName, w, 0, x, px(8), on ? 0xFFFFFF : kTabText, false);
        platform::Symbol *icon = ImageLoader::movieClipLoader(bottomTab_mc, on ? tabs[i].selectedIcon : tabs[i].icon,
                                                              tabs[i].tab + QStringLiteral("_icon"), 1, 0, 0, false,
                                                              true, true, on ? 0xFFFFFF : kTabText);
        if (icon) {
            const double top = label->y() + label->textHeight() + px(2);
            // Shrinks the icon to the room left under the label but never enlarges it. Taking
            // px(n) as n, with top = 50 the room is 100 - 50 - 6 = 44: an icon 88 high gets k =
            // 0.5, one 40 high keeps k = 1. The inner max avoids a division by zero for an icon
            // without height.
            const double k = std::min(1.0, (h - top - px(6)) / std::max(1.0, icon->height()));
            icon->setScaleXY(App::scale * k, App::scale * k);
            // The width is read after scaling, since centring depends on the final size.
            icon->setXY(x + w / 2 - icon->width() / 2, top);
        }
        auto *hit = new platform::Node(tabs[i].tab + QStringLiteral("_btn"));
        bottomTab_mc->addChild(hit);
        DrawRoundRect::Action(hit, w, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        hit->setX(x);
    }
}

void Vacation::initialize()
{
    // Every opening starts on the balances, with no form left over from the last one.
    if (new_mc)
        new_mc->disposeTemporarily();
    if (revizyon_mc)
        revizyon_mc->disposeTemporarily();
    if (navi_bg)
        navi_bg->btnShowControl(false, true);
    if (bottomTab_mc)
        bottomTab_mc->setVisible(true);
    // Must follow the hiding of the form holders: with a form still open, the answer would be
    // stored but not shown.
    menuSelect(kIzinler);
    Screen::initialize();
}

void Vacation::disposeTemporarily()
{
    // The picker is cancelled while the holder is still visible; afterwards openForm() might no
    // longer find the form.
    if (VacationFormClip *form = openForm())
        form->cancelPicker();
    Screen::disposeTemporarily();
}

void Vacation::backClick()
{
    // With a form open, back only leaves the form; the screen itself is left on the next press.
    if (openForm())
        closeForm(false);
    else
        NavigationEvent::raise(this, QStringLiteral("IzinClose"));
}

void Vacation::screenSizeUpdate()
{
    drawBackground();
    drawHeader();
    // An open form is left as it is, so nothing typed into it is lost.
    if (isVisible() && !openForm())
        menuSelect(menu_screen.isEmpty() ? kIzinler : menu_screen);
    if (info_txt) {
        info_txt->setLabelWidth(App::width);
        info_txt->setXY(0, App::navigation_height + px(150));
    }
    if (navi_bg)
        navi_bg->screenSizeUpdate();
}

void Vacation::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("back_btn"))
        backClick();
    else if (name == QLatin1String("izin_btn"))
        izinClick();
    else if (name == QLatin1String("izinler_btn"))
        menuSelect(kIzinler);
    else if (name == QLatin1String("talep_btn"))
        menuSelect(kTalep);
}

// --- Tabs and their loads ---------------------------------------------------------------------

void Vacation::menuSelect(const QString &tab)
{
    // A value other than the two tabs paints both as unselected and goes no further: menu_screen
    // stays and nothing is loaded.
    paintTabs(tab);
    if (tab == kIzinler) {
        if (talep_mc)
            talep_mc->disposeTemporarily();
        if (tab_mc)
            tab_mc->setVisible(true);
        // Set before the load starts, because the answer handler compares menu_screen to decide
        // whether its rows may be shown.
        menu_screen = kIzinler;
        izinlerService();
        if (navi_bg)
            navi_bg->titleUpdate(QStringLiteral("İzinler"));
    } else if (tab == kTalep) {
        if (list_mc)
            list_mc->disposeTemporarily();
        if (tab_mc)
            tab_mc->setVisible(false);
        menu_screen = kTalep;
        talepService();
        if (navi_bg)
            navi_bg->titleUpdate(QStringLiteral("İzin Talebi"));
    }
}

void Vacation::izinlerService()
{
    load(QStringLiteral("get-leaves"), true);
}

void Vacation::talepService()
{
    load(QStringLiteral("get-leaves-reqs"), false);
}

void Vacation::load(const QString &action, bool balances)
{
    const quint64 session = User_db::SESSION;
    // Each tab counts its own loads, so loading one never outdates the other. If the balances are
    // requested twice, as attempts 4 and 5, the answer to 4 no longer equals m_izinLoad and is
    // dropped, while 5 is used.
    const int attempt = balances ? ++m_izinLoad : ++m_talepLoad;
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    auto *php = new PhpData;
    QPointer<Vacation> self(this);
    // Dropped: answers of a session ended since, answers overtaken by a newer load of the same
    // tab (which ends the busy dialog itself) and loads the back key left (the dialog went with it).
    auto current = [self, session, attempt, balances, mark = BusySign::loadMark()] {
        // self is tested first, as the counters at the end are read through it.
        return self && User_db::sameSession(session) && BusySign::sameLoad(mark) &&
               attempt == (balances ? self->m_izinLoad : self->m_talepLoad);
    };
    connect(php, &PhpData::dataLoaded, this, [self, current, balances](const DataReturnEvent &e) {
        if (!current())
            return;
        if (balances)
            self->loginSuccess(e.item);
        else
            self->talepSuccess(e.item);
    });
    connect(php, &PhpData::dataError, this, [self, current](const DataReturnEvent &) {
        if (current())
            self->loginError();
    });
    php->sendData(App::domain, {{QStringLiteral("do"), action}, {QStringLiteral("reg-id"), User_db::SICIL_NO}});
}

void Vacation::loginSuccess(const QString &answer)
{
    // No value means the answer could not be read; an empty list is a valid answer and leads to
    // the "no records" text instead.
    std::optional<QList<User_db::IzinRecord>> read = SelfServiceAnswers::leaves(answer);
    // An answer that does not read is a failed load: the rows shown stay.
    if (!read) {
        loginError();
        return;
    }
    User_db::izin_ar = std::move(*read);
    User_db::izin_refresh = false;
    // Raised before the check below, so the busy dialog also ends when the user has changed tab or
    // opened a form in the meantime. The data is kept in either case.
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    if (menu_screen != kIzinler || openForm() || !list_mc)
        return;
    // Three records build three rows and hide the info text; none hides the list and shows the
    // text.
    if (User_db::izin_ar.isEmpty())
        list_mc->disposeTemporarily();
    else
        list_mc->initialize(int(User_db::izin_ar.size()));
    showInfo(User_db::izin_ar.isEmpty());
}

void Vacation::talepSuccess(const QString &answer)
{
    std::optional<QList<User_db::TalepRecord>> read = SelfServiceAnswers::leaveRequests(answer);
    if (!read) {
        loginError();
        return;
    }
    User_db::talep_ar = std::move(*read);
    User_db::talep_refresh = false;
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    if (menu_screen != kTalep || openForm() || !talep_mc)
        return;
    if (User_db::talep_ar.isEmpty())
        talep_mc->disposeTemporarily();
    else
        talep_mc->initialize(int(User_db::talep_ar.size()));
    showInfo(User_db::talep_ar.isEmpty());
}

void Vacation::loginError()
{
    // Shared by both tabs and by unreadable answers. It touches neither the stored lists nor the
    // rows.
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    Alert::connectionFailed();
}

void Vacation::showInfo(bool empty)
{
    if (!info_txt)
        return;
    // The text is written only when it will be seen, so the loading text stays in place until a
    // first empty result replaces it.
    if (empty)
        info_txt->setText(kEmpty);
    info_txt->setVisible(empty);
}

// --- The forms ----------------------------------------------------------------------------------

VacationFormClip *Vacation::openForm() const
{
    // The handle alone is not enough, since it can still point to a form whose holder has been
    // hidden; visibility decides.
    if (revizyon_mc && revizyon_mc->isVisible() && m_revizyonForm)
        return m_revizyonForm;
    if (new_mc && new_mc->isVisible() && m_newForm)
        return m_newForm;
    return nullptr;
}

void Vacation::izinClick()
{
    // A second tap while a form is open must not build a new one and lose what was typed.
    if (openForm())
        return;
    list_mc->disposeTemporarily();
    talep_mc->disposeTemporarily();
    // One row is requested, and the holder's factory makes it the form and stores it in m_newForm.
    // menu_screen is left unchanged, so closing returns to the tab behind.
    new_mc->initialize(1);
    navi_bg->btnShowControl(false, false);
    navi_bg->titleUpdate(QStringLiteral("İzin Talebi"));
    tab_mc->setVisible(false);
    bottomTab_mc->setVisible(false);
    info_txt->setVisible(false);
}

void Vacation::talepHandlerData()
{
    if (openForm())
        return;
    list_mc->disposeTemporarily();
    talep_mc->disposeTemporarily();
    revizyon_mc->initialize(1);
    navi_bg->btnShowControl(false, false);
    navi_bg->titleUpdate(QStringLiteral("Revizyon Talebi"));
    tab_mc->setVisible(false);
    bottomTab_mc->setVisible(false);
    info_txt->setVisible(false);
}

void Vacation::izinHandlerData()
{
    closeForm(true);
}

void Vacation::revizyonHandlerData()
{
    closeForm(true);
}

void Vacation::closeForm(bool afterMessage)
{
    // Has to come before the holders are hidden, because openForm() returns null from then on.
    if (VacationFormClip *form = openForm())
        form->cancelPicker();
    new_mc->disposeTemporarily();
    revizyon_mc->disposeTemporarily();
    navi_bg->btnShowControl(false, true);
    bottomTab_mc->setVisible(true);
    // With no balances stored, the info text hidden on opening the form returns with its last
    // wording until the reload below is answered.
    if (afterMessage && User_db::izin_ar.isEmpty())
        info_txt->setVisible(true);
    // The holders are hidden by now, so the answer to this load is allowed to fill the list. An
    // empty menu_screen, as forget() leaves it, falls back to the balances.
    menuSelect(menu_screen.isEmpty() ? kIzinler : menu_screen);
}

void Vacation::forget()
{
    if (VacationFormClip *form = openForm())
        form->cancelPicker();
    // Sign-out can come before onAddedToStage() has made the children, hence the null checks here
    // and below.
    for (ListLoader *holder : {list_mc.data(), talep_mc.data(), new_mc.data(), revizyon_mc.data()}) {
        if (holder)
            holder->disposeTemporarily();
    }
    // With no tab selected, an answer handler that still runs finds no match and shows no rows.
    menu_screen.clear();
    if (navi_bg)
        navi_bg->btnShowControl(false, true);
    if (bottomTab_mc)
        bottomTab_mc->setVisible(true);
    if (info_txt) {
        // showInfo() may have left the "no records" text here, so the loading text is put back for
        // the next opening.
        info_txt->setText(kLoading);
        info_txt->setVisible(true);
    }
}
