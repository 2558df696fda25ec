/*
 * Searches members by name and hands the chosen record on to the details screen. A search goes
 * from the button through randevuService() to the server; its answer replaces Randevu_db::list_ar,
 * and rebuildRows() sizes the list to it. A tapped row comes back through listHandlerData(), which
 * fills Profile_db before it raises the event that opens the details. The text field has to be
 * hidden and shown by hand around alerts, the details and closing, which is why several methods
 * touch its visibility.
 */
#include "Randevu.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/User_db.h"
#include "data/VisitAnswers.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/RandevuListClip.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"

#include <QSignalBlocker>

namespace {

// The list starts kBarTop * 2 + kBarHeight under the navigation bar: 20 above the box, 80 for the
// box and 20 below it, 120 design pixels in all.
constexpr double kBarTop = 20;     // design pixels under the top bar
constexpr double kBarHeight = 80;
constexpr double kButtonWidth = 130;

} // namespace

Randevu::Randevu() : Screen(QStringLiteral("Randevu"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("search_btn"))
            randevuService();
    });
    // The forget callback is handed to User_db and may run after this screen is gone; the QPointer
    // then reads null and nothing is touched.
    QPointer<Randevu> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        if (self->m_list)
            self->m_list->disposeTemporarily();
        if (self->m_field) {
            // Setting the text would emit textChanged and run textChange(). The blocker prevents
            // that, and initialize() sets the hint and the button afresh at the next showing.
            const QSignalBlocker quiet(self->m_field);
            self->m_field->setText(QString());
        }
    });
}

void Randevu::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    m_info = new platform::Label(QStringLiteral("info_txt"));
    addChild(m_info);
    m_list = new ListLoader(App::navigation_height + px(kBarTop * 2 + kBarHeight), 0, rowClass<RandevuListClip>(), 1);
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &) { listHandlerData(); });
    m_searchBg = new platform::Node(QStringLiteral("search_bg"));
    addChild(m_searchBg);
    m_searchBg->setTapsEnabled(false);
    m_icon = new platform::Node(QStringLiteral("search_icon"));
    addChild(m_icon);
    m_icon->setTapsEnabled(false);
    m_hint = new platform::Label(QStringLiteral("hint_txt"));
    addChild(m_hint);
    m_button = new platform::Node(QStringLiteral("search_btn"));
    addChild(m_button);
    m_buttonLabel = new platform::Label(QStringLiteral("search_txt"));
    addChild(m_buttonLabel);
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Randevu Al"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);

    m_field = new platform::TextInput(platform::TextInput::Lines::Single, this);
    m_field->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    m_field->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    m_field->setAutoCorrect(true);
    m_field->setMaxChars(50);
    m_field->setVisible(false);
    connect(m_field, &platform::TextInput::textChanged, this, &Randevu::textChange);
    connect(m_field, &platform::TextInput::focusIn, this, [this] {
        m_focused = true;
        placeHint();
    });
    connect(m_field, &platform::TextInput::focusOut, this, [this] {
        m_focused = false;
        placeHint();
    });
    screenSizeUpdate();
}

void Randevu::screenSizeUpdate()
{
    if (!m_bg)
        return;
    DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    if (m_bar)
        m_bar->screenSizeUpdate();
    CreateTextField::action(m_info, QStringLiteral("Ulaşmak istediğiniz kişinin adını yazıp arama yapın"),
                            px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center, FontSettings::regular.fontName,
                            App::width - px(80), 0, px(40), App::navigation_height + px(kBarTop * 2 + kBarHeight + 60),
                            0x888A8B);
    layoutSearchBar();
    if (m_list)
        m_list->updateHeight(App::navigation_height + px(kBarTop * 2 + kBarHeight), 0);
    // Rows are rebuilt only when the list is on view, so a resize does not bring hidden rows back.
    // With no rows on view the prompt returns only if list_ar is empty.
    if (isVisible() && m_list && m_list->isVisible())
        rebuildRows();
    else if (isVisible() && Randevu_db::list_ar.isEmpty() && m_info)
        m_info->setVisible(true);
}

void Randevu::layoutSearchBar()
{
    const double x = px(20);
    const double y = App::navigation_height + px(kBarTop);
    const double w = App::width - 2 * x;
    const double h = px(kBarHeight);
    ColorSettings::textBackground(m_searchBg, w, h);
    m_searchBg->setXY(x, y);
    m_searchBg->setAlpha(0.5);

    const double bw = px(kButtonWidth);
    DrawRoundRect::Action(m_button, bw, h, 0, px(10), 0, px(10), 0, 0, ColorSettings::button_blue, 1);
    m_button->setXY(x + w - bw, y);
    CreateTextField::action(m_buttonLabel, QStringLiteral("ARA"), px(26 + FontSettings::LARGE_SIZE),
                            CreateTextField::Align::Center, FontSettings::bold.fontName, bw, 0, x + w - bw, 0, 0xFFFFFF,
                            false);
    m_buttonLabel->setY(y + h / 2 - m_buttonLabel->textHeight() / 2);
    // The label covers the button; were it to take taps, the target would be search_txt and the
    // tap handler would match nothing.
    m_buttonLabel->setTapsEnabled(false);
    setButtonBright(m_bright);

    // Each layout pass loads the icon again, so the earlier one is taken out first.
    m_icon->removeChildren();
    ImageLoader::movieClipLoader(m_icon, QStringLiteral("SearchIcon"), QStringLiteral("search_icon_mc"), 1, 0, 0, false, true,
                                 true, 0x888A8B);
    m_hint->setTapsEnabled(false);
    if (m_field) {
        const double fieldH = px(50);
        m_field->setFontFace(FontSettings::regular.fontName, px(28), 0x323232);
        // The field starts 70 right of the box's edge, leaving room for the icon, and ends 20
        // short of the button: 70 + (w - bw - 90) = w - bw - 20.
        m_field->setViewPort(QRectF(x + px(70), y + h / 2 - fieldH / 2, w - bw - px(90), fieldH));
    }
    placeHint();
}

// Runs on layout, focus changes and text changes, as all three can move the hint. The text shows
// only while the field is empty, but the icon is placed in either case and stays at the left
// beside typed text.
void Randevu::placeHint()
{
    if (!m_hint || !m_icon)
        return;
    const double x = px(20);
    const double y = App::navigation_height + px(kBarTop);
    const double w = App::width - 2 * x - px(kButtonWidth);
    const double h = px(kBarHeight);
    const bool empty = !m_field || m_field->text().isEmpty();
    // Centred while the field waits empty, at the box's left end once it is used.
    const bool left = m_focused || !empty;
    CreateTextField::action(m_hint, left ? QStringLiteral("Aramak istediğin ismi yaz") : QStringLiteral("Üye ara"),
                            px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left, FontSettings::regular.fontName,
                            w - px(90), 0, 0, 0, 0x888A8B, false);
    m_hint->setTapsEnabled(false);
    // Measured after the text has been set above, as the two wordings differ in width.
    const double iconW = m_icon->width();
    const double textW = m_hint->textWidth();
    // Icon, gap and text are centred as one block in the part of the box left of the button.
    // Taking px() as 1:1, with w 540, an icon of 30 and a text of 100, 540 - 30 - 10 - 100 leaves
    // 400; half of it goes before the block, so start is 20 + 200 = 220 and the text begins at
    // 260.
    const double start = left ? x + px(20) : x + (w - iconW - px(10) - textW) / 2;
    m_icon->setXY(start, y + h / 2 - m_icon->height() / 2);
    m_hint->setXY(start + iconW + px(10), y + h / 2 - m_hint->textHeight() / 2);
    m_hint->setVisible(empty);
}

void Randevu::setButtonBright(bool bright)
{
    m_bright = bright;
    const double alpha = bright ? 1.0 : 0.5;
    if (m_button)
        m_button->setAlpha(alpha);
    if (m_buttonLabel)
        m_buttonLabel->setAlpha(alpha);
}

void Randevu::textChange()
{
    // Lengths 1 and 2 leave the button as it is: from empty to "ab" it stays dim, at "abc" it
    // lights up, and deleting back to "ab" keeps it lit until the field is empty.
    const int n = int(m_field->text().size());
    placeHint();
    // A cue only: the button searches whatever the field holds.
    if (n > 2)
        setButtonBright(true);
    else if (n == 0)
        setButtonBright(false);
}

void Randevu::initialize()
{
    if (m_field) {
        {
            const QSignalBlocker quiet(m_field);
            m_field->setText(QString());
        }
        m_field->setVisible(true);
    }
    // Asked of the field itself, because focusIn and focusOut report changes only.
    m_focused = m_field && m_field->hasFocus();
    placeHint();
    if (m_info)
        m_info->setVisible(true);
    setButtonBright(false);
    // Rows of an earlier search stay hidden until the next answer.
    if (m_list)
        m_list->disposeTemporarily();
    Randevu_db::randevuyaGidilecekKisiListesi();
    Screen::initialize();
}

void Randevu::disposeTemporarily()
{
    if (m_field)
        m_field->setVisible(false);
    if (m_list)
        m_list->disposeTemporarily();
    Screen::disposeTemporarily();
}

void Randevu::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("RandevuClose"));
}

void Randevu::searchActivate()
{
    // An alert may be closed after the screen was left; showing the field then would put it over
    // another screen.
    if (m_field && isVisible())
        m_field->setVisible(true);
}

// Hides the field at once and returns the function that shows it again. Written as an argument of
// an alert call, it runs before that call, so the field is gone by the time the alert opens. The
// returned function holds a QPointer because the alert may outlive the screen.
std::function<void()> Randevu::fieldAside()
{
    if (m_field)
        m_field->setVisible(false);
    QPointer<Randevu> self(this);
    return [self] {
        if (self)
            self->searchActivate();
    };
}

void Randevu::randevuService()
{
    if (!m_field)
        return;
    if (m_info)
        m_info->setVisible(false);
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    const quint64 session = User_db::SESSION;
    // Two searches in a row take numbers 1 and 2; when the answer to 1 arrives, m_load is 2 and
    // current() is false, so only the second can reach the list.
    const int load = ++m_load;
    QPointer<Randevu> self(this);
    // Only the newest search of the same session is shown.
    auto current = [self, session, load] { return self && User_db::sameSession(session) && self->m_load == load; };
    // A search the back key left has its dialog down already.
    const quint64 mark = BusySign::loadMark();
    auto *php = new PhpData;
    connect(php, &PhpData::dataLoaded, this, [self, current, mark](const DataReturnEvent &e) {
        if (!self || !BusySign::sameLoad(mark))
            return;
        // Raised before current() is asked, so an outdated answer whose dialog is still up does
        // not leave it standing.
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (!current())
            return;
        // No value means the answer could not be read; an empty list means it was read and nobody
        // matched. The two end in different alerts, and only the second replaces list_ar.
        std::optional<QList<Randevu_db::Record>> persons = VisitAnswers::persons(e.item);
        // An answer that does not read is a failed search: the rows shown stay.
        if (!persons) {
            Alert::connectionFailed(self->fieldAside());
            return;
        }
        Randevu_db::list_ar = std::move(*persons);
        for (const Randevu_db::Record &r : std::as_const(Randevu_db::list_ar)) {
            // The coordinates as received: the record's "0" stands for an empty field.
            const QString lat = r.lat == QLatin1String("0") ? QString() : r.lat;
            const QString lon = r.lon == QLatin1String("0") ? QString() : r.lon;
            Kisiler_db::add(r.id, r.sicil_no, r.name, r.tel, r.adres, r.ilce, r.firma, lat, lon, r.lastVisit, r.lastCall,
                            QStringLiteral("0"));
        }
        if (!Randevu_db::list_ar.isEmpty()) {
            self->rebuildRows();
            return;
        }
        // A rebuild with no rows would keep the earlier count on view.
        self->m_list->disposeTemporarily();
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Aradığınız isme uygun kişi bulunamadı."),
                    QStringLiteral("Kapat"), self->fieldAside());
    });
    connect(php, &PhpData::dataError, this, [self, current, mark](const DataReturnEvent &) {
        if (!self || !BusySign::sameLoad(mark))
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (current())
            Alert::connectionFailed(self->fieldAside());
    });
    // Sent after both handlers are connected, so that neither outcome can be missed.
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-persons")},
                                {QStringLiteral("agent"), User_db::TEMSILCILIK},
                                {QStringLiteral("kw"), m_field->text()}});
}

// Fits the list to the records its rows read. With 40 records in list_ar and a filter that leaves
// 3 in search_ar, n is 3; a count of 40 would send rows past the end of search_ar.
void Randevu::rebuildRows()
{
    if (!m_list)
        return;
    // In filter mode the rows read the filtered records: the list ends at the last of them.
    const qsizetype n = Randevu_db::search.isEmpty() ? Randevu_db::list_ar.size() : Randevu_db::search_ar.size();
    if (n == 0) {
        m_list->disposeTemporarily();
        return;
    }
    if (m_info)
        m_info->setVisible(false);
    m_list->initialize(int(n));
}

void Randevu::pick(const Randevu_db::Record &r)
{
    Profile_db::ID = r.id;
    Profile_db::SICIL_NO = r.sicil_no;
    Profile_db::NAME = r.name;
    Profile_db::IMG = r.img;
    Profile_db::TEL = r.tel;
    Profile_db::ADRES = r.adres;
    // The record keeps coordinates as text, "0" for none. Profile_db takes the converted value,
    // and RandevuDetay treats a LAT of 0 as no known place.
    Profile_db::LAT = Profile_db::coordinate(r.lat);
    Profile_db::LON = Profile_db::coordinate(r.lon);
    Profile_db::FIRMA = r.firma;
    Profile_db::POSTA = r.posta;
    Profile_db::LAST_VISIT = r.lastVisit;
    Profile_db::LAST_CALL = r.lastCall;
    Profile_db::IL = r.il;
    Profile_db::ILCE = r.ilce;
}

void Randevu::listHandlerData()
{
    // The selected index counts within the list the rows were read from, so the choice between
    // list_ar and search_ar has to be the same as in rebuildRows().
    const QList<Randevu_db::Record> &source = Randevu_db::search.isEmpty() ? Randevu_db::list_ar : Randevu_db::search_ar;
    const int i = Randevu_db::list_selected;
    if (i < 0 || i >= source.size())
        return;
    // Copied before the clearing below: source may refer to search_ar itself, whose records go
    // with clear().
    pick(source.at(i));
    if (m_field)
        m_field->setVisible(false);
    Randevu_db::search.clear();
    Randevu_db::search_ar.clear();
    // Raised last, as RandevuDetay reads the name and phone number from Profile_db when it opens.
    NavigationEvent::raise(this, QStringLiteral("RandevuDetayStart"));
}
