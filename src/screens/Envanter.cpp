/*
 * Shows the staff member's inventory in two tabs, opens a card over the list for a tapped item,
 * and leads a scanned item through a note to its take-over page. Every tab choice goes through
 * menuSelect, which sends a new list request; the answer fills User_db::envanter_ar and showRows
 * draws from there. Replies arrive later, so each is checked against the request or card number
 * and the session it was asked under before it touches the screen. The card, its history list and
 * the web view are stacked over the list, and the back key takes them down from the top.
 */
#include "Envanter.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ListLoader.h"
#include "component/SelfServiceTabBar.h"
#include "component/TabMenuLoader.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "data/SelfServiceAnswers.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/EnvanterListClip.h"
#include "screens/listClip/EnvanterNotListClip.h"
#include "screens/native/WebLoadControl.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/navigationBar/NavigationBarLoader.h"
#include "utils/FormatUtil.h"
#include "utils/ImageUpload.h"
#include "utils/ServiceAnswer.h"

#include <QUrl>

namespace {

const QString kLoading = QStringLiteral("Liste yükleniyor.\n\nLütfen bekleyiniz.");
const QString kEmpty = QStringLiteral("Kayıt bulunamadı.");

// Percent-encodes a value for use inside an address: "A&B" becomes "A%26B". The result is plain
// ASCII, so the Latin-1 conversion loses nothing.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The service's filter value for a tab: "devret" gives "1", anything else "0".
QString filterOf(const QString &tab)
{
    return tab == QLatin1String("devret") ? QStringLiteral("1") : QStringLiteral("0");
}

// "127.0.0.1:8780" of "http://127.0.0.1:8780/".
QString serviceHost()
{
    const QUrl url(App::main_domain);
    // QUrl::port() gives -1 when the address names no port, and then the host stands alone.
    return url.port() > 0 ? url.host() + QLatin1Char(':') + QString::number(url.port()) : url.host();
}

} // namespace

Envanter::Envanter() : Screen(QStringLiteral("Envanter"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("karekod_btn"))
            kareKodClick();
        else if (name == QLatin1String("devral_btn") || name == QLatin1String("devret_btn"))
            menuSelect(name.chopped(4));
    });
    // The registered callback can outlive the screen, so it holds a weak pointer and does nothing
    // once the screen is gone.
    QPointer<Envanter> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forgetSession();
    });
}

void Envanter::onAddedToStage()
{
    drawGame();
}

void Envanter::drawGame()
{
    const double W = App::width;
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    DrawRoundRect::Action(m_bg, W, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    // The list starts under both the navigation bar and the column header; screenSizeUpdate
    // repeats this sum and must stay in step with it.
    const double listTop = App::navigation_height + px(TabMenuLoader::HEIGHT);
    info_txt = new platform::Label(QStringLiteral("info_txt"));
    addChild(info_txt);
    CreateTextField::action(info_txt, kLoading, px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::regular.fontName, W - px(60), 0, px(30), listTop + px(60), 0x848484);

    list_mc = new ListLoader(listTop, px(100), rowClass<EnvanterListClip>(), 1);
    list_mc->setName(QStringLiteral("list_mc"));
    addChild(list_mc);
    list_mc->disposeTemporarily();
    list_mc->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        listHandlarData(static_cast<platform::DataEvent &>(e).data);
    });

    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Envanter"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"), QStringLiteral("KareKodIcon"), QStringLiteral("karekod_btn"));
    addChild(m_bar);

    menu_content = new SelfServiceTabBar({{QStringLiteral("devral"), QStringLiteral("Devir Alınan"), QStringLiteral("toolsIcon"),
                                           QStringLiteral("toolsFillIcon")},
                                          {QStringLiteral("devret"), QStringLiteral("Devir Edilen"),
                                           QStringLiteral("checklistIcon"), QStringLiteral("checklistFillIcon")}},
                                          QStringLiteral("menu_content"));
    addChild(menu_content);

    tab_mc = new TabMenuLoader({{QStringLiteral("Zimmet Adı"), 0.6}, {QStringLiteral("Zimmet Tarihi"), 0.4}});
    addChild(tab_mc);
    tab_mc->setY(App::navigation_height);

    // The card and its history lie over the list, the header and the tab bar.
    not_mc = new ListLoader(App::height, 0, rowClass<EnvanterNotListClip>(), 1);
    // Its top is only a starting value at the screen's lower edge; listHandlarData moves it under
    // the card's date once a card exists.
    not_mc->setName(QStringLiteral("not_mc"));
    addChild(not_mc);
    not_mc->disposeTemporarily();

    web_wl = new WebLoadControl(QStringLiteral("web_wl"));
    addChild(web_wl);
}

void Envanter::initialize()
{
    setVisible(true);
    menuSelect(menu_screen);
}

void Envanter::disposeTemporarily()
{
    Screen::disposeTemporarily();
    // Removed rather than hidden, so a take-over page does not survive leaving the screen and
    // backClick finds no web address at the next opening.
    if (web_wl)
        web_wl->remove();
    if (list_mc)
        list_mc->disposeTemporarily();
}

void Envanter::menuSelect(const QString &name)
{
    // Other names are ignored, which keeps menu_screen on one of the two keys the bar and the
    // filter understand.
    if (name != QLatin1String("devral") && name != QLatin1String("devret"))
        return;
    if (menu_content)
        menu_content->select(name);
    // Must be set before the request, because envanterService reads the tab from here.
    menu_screen = name;
    envanterService();
}

void Envanter::envanterService()
{
    // Numbers the requests so that only the newest counts. If a second tab is tapped while request
    // 1 is under way, the counter stands at 2 and the answer to 1 is dropped.
    const int request = ++m_listRequest;
    const quint64 session = User_db::SESSION;
    // Copied now, since menu_screen may name the other tab by the time the answer arrives.
    const QString tab = menu_screen;
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    auto *php = new PhpData;
    QPointer<Envanter> self(this);
    // A load the back key left has its dialog down already.
    auto current = [self, request, session, mark = BusySign::loadMark()] {
        return self && self->m_listRequest == request && User_db::sameSession(session) && BusySign::sameLoad(mark);
    };
    connect(php, &PhpData::dataLoaded, this, [self, current, tab](const DataReturnEvent &e) {
        // An outdated answer returns without raising DialogLoaderOff, because the dialog showing
        // by then may belong to a newer load.
        if (!current())
            return;
        self->loginSuccess(e.item, tab);
    });
    connect(php, &PhpData::dataError, this, [self, current](const DataReturnEvent &) {
        if (!current())
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        self->listFailed();
    });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("inventory-list")},
                                {QStringLiteral("reg-id"), User_db::SICIL_NO},
                                {QStringLiteral("filter"), filterOf(tab)}});
}

void Envanter::loginSuccess(const QString &answer, const QString &tab)
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    // No value means the answer could not be read, which counts as a failed load; an empty list is
    // a valid answer and leads to the empty text.
    const auto list = SelfServiceAnswers::inventoryItems(answer);
    if (!list) {
        listFailed();
        return;
    }
    User_db::envanter_ar = *list;
    // Recorded only after the rows were stored, so it names the tab the stored rows belong to,
    // which listFailed relies on.
    m_shownTab = tab;
    showRows();
}

void Envanter::listFailed()
{
    // The rows shown are still those of the tab loaded last: the bar says so again.
    if (!m_shownTab.isEmpty() && m_shownTab != menu_screen) {
        // With "devral" shown and a failed load of "devret", both the key and the bar return to
        // "devral". The bar is set directly, because menuSelect would send yet another request.
        menu_screen = m_shownTab;
        if (menu_content)
            menu_content->select(m_shownTab);
    }
    // A list hidden with the screen shows its rows again.
    if (list_mc && !m_shownTab.isEmpty())
        list_mc->setVisible(true);
    Alert::connectionFailed();
}

void Envanter::showRows()
{
    if (!list_mc || !info_txt)
        return;
    list_mc->initialize();
    const bool any = !User_db::envanter_ar.isEmpty();
    // The loading text gives way to the empty text with the first readable answer; only
    // forgetSession puts it back.
    info_txt->setText(kEmpty);
    info_txt->setVisible(!any);
}

// Builds the address that the card's QR code carries; takeOverAddress accepts a scan only if it
// starts with this same page and operation.
QString Envanter::itemPageAddress(const QString &id, const QString &name)
{
    // The values are encoded inside the op value, so a name with "&" or "#" stays a name.
    return App::main_domain + QStringLiteral("rerudaze.api/qrreader/?op=inventory~id=") + encoded(id) +
           QStringLiteral("~name=") + encoded(name);
}

// The whole page address is encoded once more as a single parameter. A "%26" already in it becomes
// "%2526", so one decoding gives back the page address with its own encoding intact.
QString Envanter::qrPictureAddress(const QString &pageAddress)
{
    return App::main_domain + QStringLiteral("qr/uret.php?data=") + encoded(pageAddress);
}

std::optional<QString> Envanter::takeOverAddress(const QString &pending)
{
    // A waiting scan must end with the signed-in member's own number. For number 42 the ending is
    // "~reg-id=42"; a scan made under another number, or with nobody signed in, yields nothing.
    const QString own = QStringLiteral("~reg-id=") + User_db::SICIL_NO;
    if (User_db::SICIL_NO.isEmpty() || !pending.endsWith(own))
        return std::nullopt;
    // The ending is taken off so that the checks below see only what the scan itself brought; it
    // is added again at the return.
    QString address = pending.chopped(own.size());
    // A code that names the back office's host and folder is rewritten to the service's own before
    // the prefix check, which would otherwise refuse it.
    if (!App::backoffice_host.isEmpty())
        address = FormatUtil::replaceString(address, App::backoffice_host + QStringLiteral("/kwz/"),
                                            serviceHost() + QStringLiteral("/rerudaze.api/"));
    const QString page = App::main_domain + QStringLiteral("rerudaze.api/qrreader/?op=inventory~");
    // The scan names the item only: the staff member and the note are the app's to add.
    if (!address.startsWith(page) || address.contains(QLatin1String("reg-id="), Qt::CaseInsensitive) ||
        address.contains(QLatin1String("~not="), Qt::CaseInsensitive) || address.contains(QLatin1Char('&')) ||
        address.contains(QLatin1Char('#')) || address.contains(QLatin1Char('|')))
        return std::nullopt;
    return address + own;
}

// --- The item card -------------------------------------------------------------------------------

void Envanter::listHandlarData(const QString &index)
{
    bool ok = false;
    const int i = index.toInt(&ok);
    if (!ok || i < 0 || i >= User_db::envanter_ar.size())
        return;
    // A copy, so the card's texts do not depend on envanter_ar, which a list answer may replace.
    const User_db::EnvanterRecord item = User_db::envanter_ar.at(i);
    if (m_bar)
        m_bar->btnShowControl(false, false);
    if (showQr)
        removeChild(showQr);
    // From here on a history answer asked for by an earlier card no longer matches and is dropped.
    ++m_card;

    const double W = App::width;
    const double top = App::navigation_height;
    auto *card = new platform::Node(QStringLiteral("showQr"));
    addChild(card);
    DrawRoundRect::Action(card, W, App::height - top, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    card->setY(top);
    showQr = card;

    const double side = px(320);
    auto *qr = new ImageUpload(QString(), W / 2 - side / 2, px(40), side, side, 1,
                               qrPictureAddress(itemPageAddress(item.id, item.name)), false, false, true);
    qr->setName(QStringLiteral("qr_picture"));
    card->addChild(qr);

    auto *name = new platform::Label(QStringLiteral("name_txt"));
    card->addChild(name);
    // The name is laid out before the date because the date's position is taken from the name's
    // measured height, so a taller name pushes it down.
    CreateTextField::action(name, item.name, px(34 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::bold.fontName, W - px(60), 0, px(30), px(40) + side + px(30), 0x4B4946);
    auto *date = new platform::Label(QStringLiteral("date_txt"));
    card->addChild(date);
    CreateTextField::action(date, item.date, px(24 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::regular.fontName, W - px(60), 0, px(30), name->y() + name->textHeight() + px(10),
                            0x848484);

    if (not_mc) {
        // The date's y counts from the card, while the history list is a child of the screen, so
        // the card's own top is added.
        not_mc->updateHeight(top + date->y() + date->textHeight() + px(30), 0);
        not_mc->disposeTemporarily();
        // The card was added last and so covers the earlier children. The history list is raised
        // above it, and then the web view above both.
        bringToFront(not_mc);
    }
    if (web_wl)
        bringToFront(web_wl);
    // Sent after m_card was raised, since the request remembers that number.
    envanterLogsService(item.id);
}

void Envanter::envanterLogsService(const QString &id)
{
    const int cardNo = m_card;
    const quint64 session = User_db::SESSION;
    auto *php = new PhpData;
    QPointer<Envanter> self(this);
    connect(php, &PhpData::dataLoaded, this, [self, cardNo, session](const DataReturnEvent &e) {
        // The history is used only while the card it was asked for is still open and the same
        // session lasts.
        if (self && self->showQr && self->m_card == cardNo && User_db::sameSession(session))
            self->logsSuccess(e.item);
    });
    // The card simply stays without its history.
    connect(php, &PhpData::dataError, this, [](const DataReturnEvent &) { qDebug("inventory-logs failed"); });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("inventory-logs")}, {QStringLiteral("i-id"), id}});
}

void Envanter::logsSuccess(const QString &answer)
{
    // An answer that does not read leaves the card without its history, as a failure does.
    std::optional<QList<User_db::EnvanterLogRecord>> logs = SelfServiceAnswers::inventoryLogs(answer);
    if (!logs) {
        qDebug("inventory-logs: no history in the answer");
        return;
    }
    User_db::envanter_logs = std::move(*logs);
    // An empty history leaves the list hidden, as listHandlarData left it.
    if (!User_db::envanter_logs.isEmpty() && not_mc)
        not_mc->initialize(int(User_db::envanter_logs.size()));
}

void Envanter::closeCard()
{
    if (showQr)
        removeChild(showQr);
    // Cleared at once, since backClick, kareKodClick and the history answer take a set pointer to
    // mean an open card.
    showQr = nullptr;
    // A history answer still under way must not bring the list back after the card is gone.
    ++m_card;
    if (m_bar)
        m_bar->btnShowControl(false, true);
    if (not_mc)
        not_mc->disposeTemporarily();
}

// --- Back and take-over --------------------------------------------------------------------------

void Envanter::backClick()
{
    // Goes from the topmost layer down: an open web page first, then the card, then the screen.
    // Each press undoes one layer.
    if (web_wl && !web_wl->url().isEmpty()) {
        web_wl->remove();
        // Selecting the tab loads the list again, so the rows are fresh after the take-over page
        // was open.
        menuSelect(QStringLiteral("devral"));
    } else if (showQr) {
        closeCard();
    } else {
        NavigationEvent::raise(this, QStringLiteral("EnvanterClose"));
    }
}

void Envanter::kareKodClick()
{
    // No take-over starts over an open card.
    if (showQr)
        return;
    NavigationEvent::raise(this, QStringLiteral("KareKodStart"), {{QStringLiteral("msg"), QStringLiteral("envanter")}});
}

void Envanter::envanterNotuEkle()
{
    const std::optional<QString> address = takeOverAddress(User_db::envanter_send_data);
    if (!address) {
        // An unusable scan is forgotten and the screen opens as usual on its current tab.
        User_db::envanter_send_data.clear();
        setVisible(true);
        menuSelect(menu_screen);
        return;
    }
    // Shown directly and not through initialize, so no list load starts behind the note dialog.
    setVisible(true);
    QPointer<Envanter> self(this);
    const QString page = *address;
    Dialog_db::inputShow(QStringLiteral("Envanter"), QStringLiteral("Zimmete geçirmeden önce bir not ekle"), QString(),
                         QStringLiteral("Zimmete Geçir"), QStringLiteral("İptal Et"),
                         [self, page](bool confirmed, const QString &note) {
                             if (self)
                                 self->notEkleHandler(confirmed, note, page);
                         }, QStringLiteral("default"), Dialog_db::FREE_TEXT);
}

void Envanter::notEkleHandler(bool confirmed, const QString &note, const QString &address)
{
    // Cleared before the reply is looked at, so a cancelled note drops the scan as well.
    User_db::envanter_send_data.clear();
    if (!confirmed || !web_wl || !isVisible())
        return;
    const double top = App::navigation_height;
    // The note comes last and encoded: "a & b" is sent as "a%20%26%20b" and cannot add a parameter
    // to the address.
    web_wl->create(QRectF(0, top, App::width, App::height - top), address + QStringLiteral("~not=") + encoded(note));
}

void Envanter::screenSizeUpdate()
{
    if (m_bg)
        DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    // The card is placed once from the width at its opening, so a size change closes it instead of
    // laying it out again.
    if (isVisible() && showQr)
        closeCard();
    if (m_bar)
        m_bar->screenSizeUpdate();
    if (tab_mc)
        tab_mc->layout();
    if (menu_content)
        menu_content->screenSizeUpdate();
    if (list_mc)
        list_mc->updateHeight(App::navigation_height + px(TabMenuLoader::HEIGHT), px(100));
    if (info_txt)
        info_txt->setLabelWidth(App::width - px(60));
    if (isVisible()) {
        // The stored rows are redrawn at the new size first, then the tab is loaded again; a
        // hidden screen waits for initialize to load.
        showRows();
        menuSelect(menu_screen);
    }
}

void Envanter::forgetSession()
{
    if (web_wl)
        web_wl->remove();
    if (showQr)
        closeCard();
    // With no shown tab, a failed first load of the next session neither returns to the old tab
    // nor makes the hidden list visible.
    m_shownTab.clear();
    // Nothing of the last staff member's items stays drawn for the next one.
    if (list_mc) {
        list_mc->initialize();
        list_mc->disposeTemporarily();
    }
    if (info_txt) {
        info_txt->setText(kLoading);
        info_txt->setVisible(true);
    }
}
