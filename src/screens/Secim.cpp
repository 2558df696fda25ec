/*
 * Leads from the choice of an event to the callers, then to one caller's contacts, and last to the
 * status editor of one contact; without the supervisor flag the callers are skipped. Loads go
 * through request, whose ticket lets only the newest answer count, and rows, selections and
 * filters are shared with the row classes through User_db. menuSelect is the common restart after
 * an event is chosen, a contact is added or removed, or the size changes. The nodes are built in
 * onAddedToStage, and most later steps use them untested, so it has to run first.
 */
#include "Secim.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "component/ListLoader.h"
#include "component/PageListLoader.h"
#include "data/Dialog_db.h"
#include "data/ElectionAnswers.h"
#include "data/SecimStatus.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "platform/TextInput.h"
#include "screens/LostAnswer.h"
#include "screens/ReferenceAdd.h"
#include "screens/ReferencePage.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerOptions.h"
#include "screens/listClip/ReferansSecimDuzenleClip.h"
#include "screens/listClip/ReferansSecimListClip.h"
#include "screens/listClip/SecimUserListClip.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "setup/AppScene.h"
#include "theme/color/ColorSettings.h"
#include "theme/navigationBar/NavigationBarLoader.h"
#include "utils/ServiceAnswer.h"

#include <QSignalBlocker>
#include <algorithm>
#include <optional>

namespace {

using ReferencePage::busy;

const QString kEditorTitle = QStringLiteral("Katılım Durumunu Düzenle");

} // namespace

// The values that tell this screen from another one built on the same class: names, service
// actions, row class and the list it fills.
Secim::Setup Secim::secimSetup()
{
    Setup s;
    s.name = QStringLiteral("Secim");
    s.closeId = QStringLiteral("SecimClose");
    s.title = QStringLiteral("Referanslar");
    s.eventAlert = QStringLiteral("Lütfen etkileşim yapmak istediğiniz etkinliği seçiniz.");
    s.callersAction = QStringLiteral("get-ref-persons");
    s.contactsAction = QStringLiteral("get-reflist");
    // Addresses, not copies: the flag and the records are read at each use, so a value that
    // changes after the screen is built still counts.
    s.supervisor = &User_db::REF_NO;
    s.records = &User_db::referans_secim_ar;
    s.contactRows = rowClass<ReferansSecimListClip>();
    s.contactListName = QStringLiteral("referans_list");
    s.ownListEdits = true;
    return s;
}

Secim::Secim() : Secim(secimSetup()) {}

// The base class is constructed before m_setup, so setup.name is read while setup is still whole,
// and only then is setup moved from.
Secim::Secim(Setup setup) : Screen(setup.name), m_setup(std::move(setup))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e.targetName()); });
    QPointer<Secim> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

// The picker is shared by the app, so a listener left on it would outlast this screen.
Secim::~Secim()
{
    stopPicker();
}

// Gives the counts in the order the filter sheet shows them. Whatever is not "1", "2" or "3", an
// empty type included, falls into the last place: the types "1", "3", "" and "7" give 1, 0, 1, 2.
std::array<int, 4> Secim::statusCounts(const QList<User_db::SecimContactRecord> &records)
{
    std::array<int, 4> n{0, 0, 0, 0};
    for (const auto &r : records) {
        if (r.durumType == QLatin1String("1"))
            ++n[0];
        else if (r.durumType == QLatin1String("2"))
            ++n[1];
        else if (r.durumType == QLatin1String("3"))
            ++n[2];
        else
            ++n[3];
    }
    return n;
}

// --- Building ------------------------------------------------------------------------------

void Secim::onAddedToStage()
{
    // A second arrival on the stage keeps the nodes and listeners already made; building again
    // would double them.
    if (m_bg)
        return;
    const double W = App::width;
    const double bar = App::navigation_height;
    m_bg = ReferencePage::addGround(this);
    m_info = ReferencePage::addInfo(this, 30 + FontSettings::LARGE_SIZE, 30);

    m_userList = new ListLoader(bar, 0, rowClass<SecimUserListClip>(), 1);
    m_userList->setName(QStringLiteral("user_list"));
    addChild(m_userList);
    m_userList->disposeTemporarily();
    // Rows report through one event type and the data names the action, so other actions pass by
    // here. The selected index does not travel in the event; userHandlerData reads it from
    // User_db.
    m_userList->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        if (static_cast<platform::DataEvent &>(e).data == QLatin1String("select"))
            userHandlerData();
    });

    m_contactList = new PageListLoader(bar, 0, m_setup.contactRows, 1, 50);
    m_contactList->setName(m_setup.contactListName);
    addChild(m_contactList);
    m_contactList->disposeTemporarily();
    m_contactList->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        if (static_cast<platform::DataEvent &>(e).data == QLatin1String("duzenle"))
            referansHandlerData();
    });

    QPointer<Secim> self(this);
    // The list makes the editor itself, so it is caught here in m_editor; without that,
    // closeOverlays could not be reached when the screen hides, goes back or forgets.
    m_durumList = new ListLoader(bar, 0, [self](int index, const QVariant &) -> ListRow * {
        auto *editor = new ReferansSecimDuzenleClip(index, [self] {
            if (self)
                self->durumHandlerData();
        });
        if (self)
            self->m_editor = editor;
        return editor;
    });
    m_durumList->setName(QStringLiteral("durum_list"));
    addChild(m_durumList);
    m_durumList->disposeTemporarily();

    m_bar = new NavigationBarLoader(bar, m_setup.title, QStringLiteral("BackIcon"), QStringLiteral("back_btn"),
                                    QStringLiteral("FilterIcon"), QStringLiteral("filter_btn"));
    addChild(m_bar);
    m_bar->btnShowControl(false, false);

    // Makes an icon and a wider tap area as two separate nodes, because the icon alone is a small
    // target. The references passed in are the members to fill, and both nodes must later be
    // shown, hidden and brought to front together.
    const auto barIcon = [this, bar](const QString &symbol, const QString &iconName, const QString &hitName,
                                     QPointer<platform::Node> &icon, QPointer<platform::Node> &hit) {
        icon = ImageLoader::movieClipLoader(this, symbol, iconName, 1, 0, 0, false, false, true, 0xFFFFFF);
        auto *area = new platform::Node(hitName);
        addChild(area);
        DrawRoundRect::Action(area, icon->width() + px(60), bar, 0, 0, 0, 0, 0, 0, ColorSettings::button_green, 0);
        area->setVisible(false);
        hit = area;
    };
    barIcon(QStringLiteral("delete_icon"), QStringLiteral("delete_icon"), QStringLiteral("delete_btn"), m_deleteIcon,
            m_deleteHit);
    barIcon(QStringLiteral("SearchIcon"), QStringLiteral("search_icon"), QStringLiteral("search_btn"), m_searchIcon,
            m_searchHit);

    // The search strip over the bar, with its placeholder, back-space icon and exit area.
    m_searchBg = new platform::Node(QStringLiteral("search_bg"));
    addChild(m_searchBg);
    DrawRoundRect::Action(m_searchBg, W, bar, 0, 0, 0, 0, 0, 0, ColorSettings::navigation_bar_bg, 1);
    auto *line = new platform::Node(QStringLiteral("search_line"));
    m_searchBg->addChild(line);
    DrawRoundRect::Action(line, W, 1, 0, 0, 0, 0, 0, 0, ColorSettings::navigation_bar_bottomLine, 1);
    line->setTapsEnabled(false);
    line->setY(bar - 1);
    m_searchHint = new platform::Label(QStringLiteral("search_hint"));
    m_searchBg->addChild(m_searchHint);
    CreateTextField::action(m_searchHint, QStringLiteral("Arama yapmak istediğiniz ismi yazın"),
                            px(25 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, W - px(150), 0, px(30), 0, 0x888A8B, false);
    m_searchHint->setY(bar / 2 - m_searchHint->textHeight() / 2);
    platform::Symbol *erase = ImageLoader::movieClipLoader(m_searchBg, QStringLiteral("BackSpaceIcon"),
                                                           QStringLiteral("backspace_icon"), 1, 0, 0, false, true, true,
                                                           0xFFFFFF);
    erase->setXY(W - px(30) - erase->width(), bar / 2 - erase->height() / 2);
    auto *exit = new platform::Node(QStringLiteral("searchExit_btn"));
    m_searchBg->addChild(exit);
    DrawRoundRect::Action(exit, px(100), bar, 0, 0, 0, 0, 0, 0, ColorSettings::button_green, 0);
    exit->setX(W - px(100));
    m_searchBg->setVisible(false);

    m_searchField = new platform::TextInput(platform::TextInput::Lines::Single, this);
    m_searchField->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    m_searchField->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    m_searchField->setAutoCorrect(true);
    m_searchField->setMaxChars(100);
    m_searchField->setFontFace(FontSettings::regular.fontName, px(30), 0xFFFFFF);
    const double fieldH = px(30) * 1.6;
    // The field ends exactly where the exit area begins: with px(1) equal to 1 and a width of 640
    // it runs from 30 to 540, and the exit takes 540 to 640. A wider field would lie over the exit
    // and take its taps.
    m_searchField->setViewPort(QRectF(px(30), bar / 2 - fieldH / 2, W - px(130), fieldH));
    m_searchField->setVisible(false);
    connect(m_searchField, &platform::TextInput::textChanged, this, &Secim::searchChange);

    layoutBarIcons();
}

// Places the search and delete icons with their tap areas. The result depends on whether the
// contact list is visible, so it has to be called after that list is shown or put away, not
// before.
void Secim::layoutBarIcons()
{
    if (!m_searchIcon || !m_deleteIcon)
        return;
    const double W = App::width;
    const double bar = App::navigation_height;
    // Over a contact list the magnifier stands left of the filter icon.
    const bool besideFilter = m_contactList && m_contactList->isVisible();
    const double right = besideFilter ? W - px(90) : W - px(20);
    m_searchIcon->setXY(right - m_searchIcon->width(), bar / 2 - m_searchIcon->height() / 2);
    // The area reaches 30 left of the icon but may not leave the screen. With px(1) equal to 1, a
    // width of 640 and an icon 40 wide, the area is 100 wide: beside the filter the icon stands at
    // 510 and the area at 480, while at the edge the icon stands at 580 and the area is held at
    // 540 instead of 550.
    m_searchHit->setX(std::min(W - m_searchHit->width(), m_searchIcon->x() - px(30)));
    m_deleteIcon->setXY(W - px(20) - m_deleteIcon->width(), bar / 2 - m_deleteIcon->height() / 2);
    m_deleteHit->setX(W - m_deleteHit->width());
}

// --- Screen contract -----------------------------------------------------------------------

void Secim::initialize()
{
    // The text is cleared before the flag and the strip are reset, because a text change can run
    // searchChange, which opens the strip; the lines below undo that.
    if (m_searchField)
        m_searchField->setText(QString());
    User_db::secim_user_search.clear();
    m_searchOpen = false;
    for (platform::Node *n : {m_searchIcon.data(), m_searchHit.data(), m_searchBg.data(), m_deleteIcon.data(),
                              m_deleteHit.data()}) {
        if (n)
            n->setVisible(false);
    }
    if (m_searchField)
        m_searchField->setVisible(false);
    setVisible(true);
    eventTypeList();
}

void Secim::disposeTemporarily()
{
    for (platform::Node *n : {m_searchIcon.data(), m_searchHit.data(), m_searchBg.data(), m_deleteIcon.data(),
                              m_deleteHit.data()}) {
        if (n)
            n->setVisible(false);
    }
    m_searchOpen = false;
    if (m_searchField)
        m_searchField->setVisible(false);
    // Nothing of a hidden screen may take the shared picker's next answer.
    stopPicker();
    // The editor's overlays are closed before its list is put away, and they are not left standing
    // over the screen that follows.
    if (m_editor)
        m_editor->closeOverlays();
    if (m_durumList)
        m_durumList->disposeTemporarily();
    setVisible(false);
}

// A visible screen starts again from menuSelect, which loads from the service at the new size. An
// open editor or a caller's contact list is therefore left, and the filter is reset.
void Secim::screenSizeUpdate()
{
    ReferencePage::drawGround(m_bg);
    if (isVisible()) {
        if (m_durumList)
            m_durumList->disposeTemporarily();
        menuSelect();
    }
    if (m_bar)
        m_bar->screenSizeUpdate();
    layoutBarIcons();
}

// Goes up one level at a time: from the editor to the contacts, from the contacts to the callers
// for a supervisor, and otherwise out of the screen. The callers are drawn from the rows still
// held, without a new request.
void Secim::backClick()
{
    if (m_durumList && m_durumList->isVisible()) {
        durumHandlerData();
        return;
    }
    if (m_contactList && m_contactList->isVisible() && *m_setup.supervisor == QLatin1String("1")) {
        closeSearch();
        m_contactList->disposeTemporarily();
        layoutBarIcons();
        m_bar->btnShowControl(false, false);
        showCallers();
        return;
    }
    NavigationEvent::raise(this, m_setup.closeId);
}

void Secim::onTouch(const QString &name)
{
    if (!isVisible())
        return;
    if (name == QLatin1String("back_btn"))
        backClick();
    else if (name == QLatin1String("filter_btn"))
        actionSheetStart();
    else if (name == QLatin1String("delete_btn"))
        deleteBtn();
    else if (name == QLatin1String("search_btn"))
        searchShowClick();
    else if (name == QLatin1String("searchExit_btn"))
        searchExitClick();
}

// Registered in the constructor for the moment User_db forgets its data. It empties the view, so
// no row drawn from the old data remains, but it neither hides the screen nor starts a load.
void Secim::forget()
{
    stopPicker();
    if (m_editor)
        m_editor->closeOverlays();
    // The element type is written out because the three members are of different classes and no
    // common type could be deduced from them.
    for (ListLoaderBase *list : std::initializer_list<ListLoaderBase *>{m_userList, m_contactList, m_durumList}) {
        if (list)
            list->disposeTemporarily();
    }
    if (m_bar) {
        m_bar->btnShowControl(false, false);
        m_bar->titleUpdate(m_setup.title);
    }
    ReferencePage::showInfo(m_info, ReferencePage::LOADING);
    delete_show = false;
}

// --- Requests ------------------------------------------------------------------------------

void Secim::request(const RequestPairs &pairs, std::function<void(const QString &)> loaded, std::function<void()> failed)
{
    // Each request takes the next number and is current only while no later one exists. If the
    // callers go out as 4 and the contacts as 5, a late answer to 4 finds 5 in m_ticket and is
    // dropped.
    const quint64 ticket = ++m_ticket;
    QPointer<Secim> self(this);
    // The page is used untested in this check because send calls it only after making sure the
    // page lives. The false leaves the busy dialog to the loaded callback, so each success handler
    // has to end it; at a failure send has already done so.
    ReferencePage::send(
        this, pairs, [self, ticket] { return ticket == self->m_ticket; }, false, std::move(loaded), std::move(failed));
}

// Waits for one answer of the shared picker and then opens it. PickerOptions must be filled before
// the call, and an earlier wait of this screen is given up first.
void Secim::listenPicker(std::function<void(const QString &)> answer)
{
    stopPicker();
    PickerList *picker = AppScene::PICKER_LIST;
    if (!picker)
        return;
    QPointer<Secim> self(this);
    m_pickerListener = picker->addEventListener(PickerList::DATA, [self, answer](platform::Event &e) {
        if (!self)
            return;
        const QString text = static_cast<platform::DataEvent &>(e).data;
        // The listener goes before the answer is handled. If handling it opened the picker again,
        // stopping afterwards would remove the new listener instead of this one.
        self->stopPicker();
        answer(text);
    });
    NavigationEvent::raise(this, QStringLiteral("PickerListStart"));
}

void Secim::stopPicker()
{
    if (m_pickerListener && AppScene::PICKER_LIST)
        AppScene::PICKER_LIST->removeEventListener(m_pickerListener);
    // Zero stands for no listener, so calling this twice does no harm.
    m_pickerListener = 0;
}

// The native search field would lie over a dialog or picker, so it is hidden while one is up.
// m_searchOpen is left as it is, which is how fieldBack knows whether there is a field to bring
// back.
void Secim::fieldAside()
{
    if (m_searchField)
        m_searchField->setVisible(false);
}

void Secim::fieldBack()
{
    if (m_searchField && m_searchOpen && isVisible())
        m_searchField->setVisible(true);
}

// --- Event choice --------------------------------------------------------------------------

void Secim::eventTypeList()
{
    // Events once loaded are kept in User_db, so a later opening goes straight to the picker
    // without a request.
    if (!User_db::event_secim_ar.isEmpty()) {
        eventPickerShow();
        return;
    }
    busy(this, true);
    request({{QStringLiteral("do"), QStringLiteral("eventlistdata")}, {QStringLiteral("id"), User_db::SICIL_NO}},
            [this](const QString &answer) { eventListSuccess(answer); },
            [] { Alert::connectionFailed(); });
}

void Secim::eventListSuccess(const QString &answer)
{
    busy(this, false);
    const std::optional<QList<User_db::EventRecord>> read = ElectionAnswers::events(answer);
    // An answer that does not read is a failed load: no picker opens, and the next opening asks
    // again.
    if (!read) {
        Alert::connectionFailed();
        return;
    }
    const QList<User_db::EventRecord> &events = *read;
    if (events.isEmpty()) {
        // No event to choose: nothing is kept, so the next opening asks again.
        for (ListLoaderBase *list : std::initializer_list<ListLoaderBase *>{m_userList, m_contactList, m_durumList})
            list->disposeTemporarily();
        m_bar->btnShowControl(false, false);
        m_bar->titleUpdate(m_setup.title);
        ReferencePage::showInfo(m_info, ReferencePage::EMPTY);
        Alert::show(QStringLiteral("Bilgi"), ReferencePage::EMPTY, QStringLiteral("Tamam"));
        return;
    }
    // Stored before the picker opens, since both the labels and the reading of the answer work on
    // this list.
    User_db::event_secim_ar = events;
    eventPickerShow();
    if (events.size() > 1)
        Alert::show(QStringLiteral("Uyarı"), m_setup.eventAlert, QStringLiteral("Tamam"));
}

// The labels are in the order of event_secim_ar, because the picker answers with a position and
// not with an event's id.
void Secim::eventPickerShow()
{
    QStringList labels;
    for (const auto &e : std::as_const(User_db::event_secim_ar))
        labels.append(e.name);
    PickerOptions::ARRAY_DATA = labels;
    PickerOptions::SELECT_DATA = QStringLiteral("0");
    PickerOptions::BUTTON_CLOSE = QString();
    listenPicker([this](const QString &answer) { eventListShowControl(answer); });
}

// Takes the answer as an index into the events. A cancelled, non-numeric or out-of-range answer
// leaves the event chosen before in place, and the lists are loaded for it all the same. With
// three events, "2" takes the last and "3" is ignored.
void Secim::eventListShowControl(const QString &answer)
{
    bool ok = false;
    const int i = answer.toInt(&ok);
    if (answer != PickerList::CANCELLED && ok && i >= 0 && i < User_db::event_secim_ar.size()) {
        const User_db::EventRecord &e = User_db::event_secim_ar.at(i);
        User_db::event_secim_id = e.id;
        User_db::event_term_id = e.term;
        User_db::event_type = e.type;
    }
    PickerOptions::clearData();
    menuSelect();
}

// Returns the screen to its start for the current event: the filter goes back to "-1", all three
// lists are put away, and the bar loses its icons and takes its own title again. It then loads
// afresh, so whatever was added or removed shows as the service has it.
void Secim::menuSelect()
{
    User_db::secim_filter_type = QStringLiteral("-1");
    for (ListLoaderBase *list : std::initializer_list<ListLoaderBase *>{m_userList, m_contactList, m_durumList})
        list->disposeTemporarily();
    m_bar->btnShowControl(false, false);
    m_bar->titleUpdate(m_setup.title);
    m_deleteIcon->setVisible(false);
    m_deleteHit->setVisible(false);
    referansService();
}

void Secim::referansService()
{
    if (*m_setup.supervisor == QLatin1String("1")) {
        refPersonsListService();
        return;
    }
    // Without the supervisor flag the signed-in member is the caller, so the choice is filled in
    // here and the contacts load at once.
    User_db::secim_select_caller_id = User_db::SICIL_NO;
    refListService(User_db::SICIL_NO);
}

// --- Callers -------------------------------------------------------------------------------

void Secim::refPersonsListService()
{
    busy(this, true);
    request({{QStringLiteral("do"), m_setup.callersAction},
             {QStringLiteral("id"), User_db::SICIL_NO},
             {QStringLiteral("event-id"), User_db::event_secim_id},
             {QStringLiteral("term-id"), User_db::event_term_id},
             {QStringLiteral("event-type"), User_db::event_type}},
            [this](const QString &answer) { refPersonsSuccess(answer); }, [] { Alert::connectionFailed(); });
}

void Secim::refPersonsSuccess(const QString &answer)
{
    busy(this, false);
    std::optional<QList<User_db::SecimUserRecord>> read = ElectionAnswers::callers(answer, User_db::SICIL_NO);
    // An answer that does not read is a failed load: the rows shown stay.
    if (!read) {
        Alert::connectionFailed();
        return;
    }
    User_db::secim_user_ar = std::move(*read);
    showCallers();
}

// Draws from User_db::secim_user_ar and sends nothing, so the loading, the search and the back key
// can all use it. The icons are laid out before they are shown, as their place differs from the
// one over the contacts.
void Secim::showCallers()
{
    m_bar->btnShowControl(false, false);
    if (User_db::secim_user_ar.isEmpty()) {
        m_userList->disposeTemporarily();
        m_searchIcon->setVisible(false);
        m_searchHit->setVisible(false);
        ReferencePage::showInfo(m_info, ReferencePage::EMPTY);
        return;
    }
    m_info->setVisible(false);
    m_userList->initialize(int(User_db::secim_user_ar.size()));
    layoutBarIcons();
    m_searchIcon->setVisible(true);
    m_searchHit->setVisible(true);
    bringToFront(m_searchIcon);
    bringToFront(m_searchHit);
    // Each keystroke draws the callers again: an open strip stays over the magnifier's hit
    // area, or its exit takes a second tap.
    if (m_searchOpen)
        bringToFront(m_searchBg);
}

void Secim::userHandlerData()
{
    closeSearch();
    User_db::secim_filter_type = QStringLiteral("-1");
    m_userList->disposeTemporarily();
    // The index was left in User_db by another class and is not bound to the present rows, so its
    // range is tested before at, which requires a valid index.
    const int i = User_db::secim_user_select;
    if (i < 0 || i >= User_db::secim_user_ar.size())
        return;
    refListService(User_db::secim_user_ar.at(i).sicil_no);
}

// --- Contacts ------------------------------------------------------------------------------

void Secim::refListService(const QString &callerSicilNo)
{
    // Decided when the list is asked for: if member 100 opens caller 205, nothing can be added or
    // removed, but on the row of 100 itself it can, provided the setup allows edits. The sheet and
    // the editor's delete icon both follow this flag.
    delete_show = m_setup.ownListEdits && callerSicilNo == User_db::SICIL_NO;
    busy(this, true);
    request({{QStringLiteral("do"), m_setup.contactsAction},
             {QStringLiteral("id"), callerSicilNo},
             {QStringLiteral("event-id"), User_db::event_secim_id},
             {QStringLiteral("term-id"), User_db::event_term_id},
             {QStringLiteral("event-type"), User_db::event_type}},
            [this](const QString &answer) { referansSuccess(answer); }, [] { Alert::connectionFailed(); });
}

// Replaces the records only when the answer reads; otherwise the old ones stay. The list is shown
// before the icons are laid out, because the magnifier has to move aside for the filter icon.
void Secim::referansSuccess(const QString &answer)
{
    busy(this, false);
    std::optional<QList<User_db::SecimContactRecord>> read = ElectionAnswers::contacts(answer);
    if (!read) {
        Alert::connectionFailed();
        return;
    }
    *m_setup.records = std::move(*read);
    if (m_setup.records->isEmpty()) {
        m_contactList->disposeTemporarily();
        m_searchIcon->setVisible(false);
        m_searchHit->setVisible(false);
        ReferencePage::showInfo(m_info, ReferencePage::EMPTY);
        // The own list keeps its sheet, from which its first contact is added.
        m_bar->btnShowControl(false, delete_show);
        return;
    }
    m_info->setVisible(false);
    showContacts();
    layoutBarIcons();
    m_searchIcon->setVisible(true);
    m_searchHit->setVisible(true);
    bringToFront(m_searchIcon);
    bringToFront(m_searchHit);
    m_bar->btnShowControl(false, true);
}

void Secim::showContacts()
{
    // An empty list is hidden: a count of 0 would keep the rows of the last build.
    if (m_setup.records->isEmpty())
        m_contactList->disposeTemporarily();
    else
        m_contactList->initialize(int(m_setup.records->size()), 1);
}

// --- Filter sheet --------------------------------------------------------------------------

void Secim::actionSheetStart()
{
    // Counted over all records, not over the rows left by a filter or a search, so the numbers
    // stay the same whichever filter is on.
    const std::array<int, 4> n = statusCounts(*m_setup.records);
    QStringList labels;
    if (delete_show)
        labels.append(QStringLiteral("Yeni Kişi Ekle"));
    // These four labels must keep the order of the filters in pickerListShowControl, which knows
    // them by position only.
    labels.append(QStringLiteral("Geliyor - %1 kişi").arg(n[0]));
    labels.append(QStringLiteral("Gelmiyor - %1 kişi").arg(n[1]));
    labels.append(QStringLiteral("Belki - %1 kişi").arg(n[2]));
    labels.append(QStringLiteral("Diğer - %1 kişi").arg(n[3]));
    PickerOptions::ARRAY_DATA = labels;
    PickerOptions::SELECT_DATA = QStringLiteral("0");
    fieldAside();
    listenPicker([this](const QString &answer) { pickerListShowControl(answer); });
}

// Turns the chosen position into a filter value. With delete_show on, the first entry is the add
// entry and the rest move down by one: "2" then means position 1 and filter "2", while without it
// "2" means filter "3". The add entry itself becomes -1, which fails the range test and leaves the
// filter alone.
void Secim::pickerListShowControl(const QString &answer)
{
    static const QStringList filters{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")};
    bool ok = false;
    int i = answer.toInt(&ok);
    bool adding = false;
    if (answer != PickerList::CANCELLED && ok) {
        if (delete_show) {
            adding = i == 0;
            --i;
        }
        if (i >= 0 && i < filters.size())
            User_db::secim_filter_type = filters.at(i);
    }
    if (adding)
        referansEkleClick();
    PickerOptions::clearData();
    filterTypeStart();
    // When adding, the input dialog is now up, so the field has to stay hidden; referansEkleClick
    // brings it back if the dialog is cancelled.
    if (!adding)
        fieldBack();
}

void Secim::filterTypeStart()
{
    // With no records and no list on screen there is nothing to draw again, and the text saying so
    // stays as it is.
    if (m_contactList->isVisible() || !m_setup.records->isEmpty())
        showContacts();
}

// --- Search --------------------------------------------------------------------------------

void Secim::searchShowClick()
{
    m_searchOpen = true;
    bringToFront(m_searchBg);
    m_searchBg->setVisible(true);
    // The text from an earlier opening may still be in the field, and the hint would then be drawn
    // behind it.
    m_searchHint->setVisible(m_searchField->text().isEmpty());
    m_searchField->setVisible(true);
    m_searchField->assignFocus();
}

void Secim::searchChange()
{
    const QString text = m_searchField->text();
    m_searchHint->setVisible(text.isEmpty());
    // A focused field shows its strip.
    if (!m_searchOpen) {
        m_searchOpen = true;
        m_searchBg->setVisible(true);
    }
    // The text has to be in User_db before the list is drawn again, as the redraw itself passes no
    // search text.
    User_db::secim_user_search = text;
    searchList();
}

// One search text serves both lists and only the visible one is drawn again; with the editor open
// neither is, and nothing happens.
void Secim::searchList()
{
    if (m_userList->isVisible())
        showCallers();
    else if (m_contactList->isVisible())
        showContacts();
}

// closeSearch only clears the search, since its other callers go on to change the list themselves;
// here the same list stays and must be drawn again without the search.
void Secim::searchExitClick()
{
    closeSearch();
    searchList();
}

void Secim::closeSearch()
{
    m_searchOpen = false;
    {
        // Clearing the field would otherwise run searchChange, which opens the strip again and
        // redraws the list that is about to be left.
        const QSignalBlocker quiet(m_searchField);
        m_searchField->setText(QString());
    }
    m_searchField->setVisible(false);
    m_searchBg->setVisible(false);
    m_searchHint->setVisible(true);
    User_db::secim_user_search.clear();
}

// --- Adding and removing -------------------------------------------------------------------

void Secim::referansEkleClick(const QString &typed)
{
    // Once the number is confirmed the field stays hidden through the request; it returns when the
    // member is added or when the dialog is cancelled.
    fieldAside();
    QPointer<Secim> self(this);
    ReferenceAdd::ask(typed, [self](bool confirmed, const QString &text) {
        if (!self)
            return;
        if (confirmed)
            self->referanceEkleService(text);
        else
            self->fieldBack();
    });
}

void Secim::referanceEkleService(const QString &typed)
{
    busy(this, true);
    QPointer<Secim> self(this);
    // After a failure the dialog comes back with what was typed.
    const auto again = [self, typed] {
        if (self)
            self->referansEkleClick(typed);
    };
    request(
        ReferenceAdd::request(typed),
        [this, typed, again](const QString &answer) {
            // The blank answer is caught before added sees it, because added would report an error
            // although the change may have reached the service. Any other answer is left to added,
            // and on success menuSelect loads the list again.
            busy(this, false);
            // Nothing came back: the member may have been added all the same.
            if (answer.trimmed().isEmpty()) {
                readBackOwnList(LostAnswer::Kind::Create, [](bool listed) { return listed; }, typed, [this] {
                    Alert::toast(QStringLiteral("Kişi referanslarınıza başarıyla eklendi."));
                    fieldBack();
                    menuSelect();
                }, again);
                return;
            }
            if (ReferenceAdd::added(answer, again)) {
                fieldBack();
                menuSelect();
            }
        },
        [this, typed, again] {
            readBackOwnList(LostAnswer::Kind::Create, [](bool listed) { return listed; }, typed, [this] {
                Alert::toast(QStringLiteral("Kişi referanslarınıza başarıyla eklendi."));
                fieldBack();
                menuSelect();
            }, again);
        });
}

// Settles an add or a removal whose answer was lost by loading the member's own list and looking
// for the number in it. The done callback says which finding means success: for an add of 123 a
// row starting with 123 is success, for a removal the same row means it did not happen. Anything
// but success goes to LostAnswer::alert, with again for the repeat.
void Secim::readBackOwnList(LostAnswer::Kind kind, std::function<bool(bool listed)> done, const QString &member,
                            std::function<void()> onDone, std::function<void()> again)
{
    busy(this, true);
    // Both ends of the request come here, with a null pointer standing for a failed one, so that a
    // list that could not be loaded is not taken for a list without the member.
    const auto decide = [this, kind, done, member, onDone, again](const QString *answer) {
        busy(this, false);
        const auto outcome = LostAnswer::outcomeOf(answer, [&](const QString &list) -> std::optional<bool> {
            // The number stands in the first column, and asking for at least one column keeps
            // at(0) valid.
            const QList<QStringList> rows = ServiceAnswer::rows(list, 1);
            return done(std::any_of(rows.cbegin(), rows.cend(), [&](const QStringList &row) { return row.at(0) == member; }));
        });
        if (outcome == LostAnswer::Outcome::Done)
            onDone();
        else
            LostAnswer::alert(kind, outcome, again);
    };
    request({{QStringLiteral("do"), m_setup.contactsAction},
             {QStringLiteral("id"), User_db::SICIL_NO},
             {QStringLiteral("event-id"), User_db::event_secim_id},
             {QStringLiteral("term-id"), User_db::event_term_id},
             {QStringLiteral("event-type"), User_db::event_type}},
            [decide](const QString &answer) { decide(&answer); }, [decide] { decide(nullptr); });
}

void Secim::deleteBtn()
{
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Bu kişiyi referanslarından silmek istiyormusun?"),
                     QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"), [this] { deleteAlertSuccess(); });
}

void Secim::deleteAlertSuccess()
{
    // The member to remove is the one in User_db::secim_select_reg_id, and the read-back after a
    // lost answer uses the same value; it must not change until the removal is settled.
    busy(this, true);
    request({{QStringLiteral("do"), QStringLiteral("remove-user-reference-list")},
             {QStringLiteral("userId"), User_db::SICIL_NO},
             {QStringLiteral("removeId"), User_db::secim_select_reg_id}},
            [this](const QString &answer) { deleteRefSuccess(answer); },
            [this] {
                busy(this, false);
                readBackRemoval();
            });
}

void Secim::readBackRemoval()
{
    // No repeat callback is handed over here, unlike for an add, where there is a typed number to
    // bring back into the dialog.
    readBackOwnList(LostAnswer::Kind::Delete, [](bool listed) { return !listed; }, User_db::secim_select_reg_id,
                    [this] { refRemoved(); });
}

void Secim::deleteRefSuccess(const QString &answer)
{
    busy(this, false);
    // Tested before the comparison with "ok": a lost answer says nothing about the removal, so the
    // list is asked instead of reporting an error.
    if (LostAnswer::isLost(answer, QStringLiteral("ok"))) {
        readBackRemoval();
        return;
    }
    if (answer != QLatin1String("ok")) {
        Alert::show(QStringLiteral("Hata!"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                    QStringLiteral("Tamam"));
        return;
    }
    refRemoved();
}

// Common end of a confirmed removal and one found by reading back. The editor still shows the
// removed contact, so it is closed before menuSelect loads again; a supervisor therefore lands on
// the callers and not on the own list.
void Secim::refRemoved()
{
    Alert::toast(QStringLiteral("Silme işlemi başarıyla gerçekleşti."));
    m_bar->titleUpdate(m_setup.title);
    if (m_editor)
        m_editor->closeOverlays();
    m_durumList->disposeTemporarily();
    m_deleteIcon->setVisible(false);
    m_deleteHit->setVisible(false);
    menuSelect();
}

// --- The status editor ---------------------------------------------------------------------

void Secim::referansHandlerData()
{
    // Opens the editor in place of the contacts. The records stay in memory, which lets
    // durumHandlerData build the list again without a request.
    closeSearch();
    m_searchIcon->setVisible(false);
    m_searchHit->setVisible(false);
    m_bar->titleUpdate(kEditorTitle);
    m_contactList->disposeTemporarily();
    m_durumList->initialize(1);
    // The order decides what covers what: the editor comes up first, the bar over it, and the
    // delete icon with its area last, or the bar would hide them.
    bringToFront(m_durumList);
    bringToFront(m_bar);
    m_bar->btnShowControl(false, false);
    if (delete_show) {
        m_deleteIcon->setVisible(true);
        m_deleteHit->setVisible(true);
        bringToFront(m_deleteIcon);
        bringToFront(m_deleteHit);
    }
}

// Leaves the editor, whether the editor itself reports that it is done or the back key is pressed.
// The delete icon goes first, as it belongs to the editor alone, and the filter chosen earlier is
// kept because nothing here resets it.
void Secim::durumHandlerData()
{
    m_deleteIcon->setVisible(false);
    m_deleteHit->setVisible(false);
    closeSearch();
    if (m_editor)
        m_editor->closeOverlays();
    m_bar->titleUpdate(m_setup.title);
    m_durumList->disposeTemporarily();
    // The contacts must be visible again before the icons are laid out, or the magnifier would be
    // placed where the filter icon is about to appear.
    showContacts();
    layoutBarIcons();
    m_searchIcon->setVisible(true);
    m_searchHit->setVisible(true);
    bringToFront(m_searchIcon);
    bringToFront(m_searchHit);
    m_bar->btnShowControl(false, true);
}
