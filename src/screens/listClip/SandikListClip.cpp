/*
 * Runs a two-step search: typed text finds matching people, and picking one shows the answer about
 * that person's ballot box in a coloured panel. A tap reaches gonderClick through touched,
 * searchSuccess puts the matches in User_db::sandik_user_ar and opens the list, and a pick leads
 * through showBox to showBoxSuccess. Both steps send through request, which lets a newer ticket or
 * another session cancel an older answer. The input field is shown and hidden apart from the rest,
 * so each path that hides it for a request or an alert must bring it back.
 */
#include "SandikListClip.h"

#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/User_db.h"
#include "data/ElectionAnswers.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/SandikUserListClip.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"
#include "utils/ServiceAnswer.h"

#include <QSignalBlocker>

namespace {

const QString kBusy = QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz.");
const QString kNotFound = QStringLiteral("Kişi bulunamadı.");

// The form is stacked from here. In px units below the navigation bar, the input box starts at 20,
// the button at 140, the list at 250 and the result panel at 270.
double boxTop()
{
    return App::navigation_height + px(20);
}
// Leaves room for the px(100) input box and a px(20) gap.
double buttonTop()
{
    return boxTop() + px(100) + px(20);
}

} // namespace

SandikListClip::SandikListClip() : platform::Node(QStringLiteral("sandik_form"))
{
    build();
    QPointer<SandikListClip> self(this);
    // The callback is not withdrawn when the form is destroyed, so it checks the pointer first.
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

SandikListClip::~SandikListClip() = default;

void SandikListClip::build()
{
    m_box = new platform::Node(QStringLiteral("user_bg"));
    addChild(m_box);
    m_hint = new platform::Label(QStringLiteral("user_hint"));
    addChild(m_hint);
    // The hint lies over the input box; with taps off, a tap on it reaches "user_bg", which
    // touched answers by focusing the field.
    m_hint->setTapsEnabled(false);

    m_field = new platform::TextInput(platform::TextInput::Lines::Single, this);
    m_field->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    m_field->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    m_field->setAutoCorrect(true);
    m_field->setRestrict(QStringLiteral("a-zA-Z0-9 ĞğŞşİıçÇöÖüÜ"));
    m_field->setMaxChars(50);
    // Hidden until initialize shows it through resetScene.
    m_field->setVisible(false);
    connect(m_field, &platform::TextInput::textChanged, this, &SandikListClip::textChange);

    m_resultBg = new platform::Node(QStringLiteral("result_bg"));
    addChild(m_resultBg);
    m_resultBg->setTapsEnabled(false);
    m_resultText = new platform::Label(QStringLiteral("result_txt"));
    addChild(m_resultText);
    m_resultText->setTapsEnabled(false);

    m_list = new ListLoader(buttonTop() + px(90) + px(20), 0, rowClass<SandikUserListClip>(), 1);
    m_list->setName(QStringLiteral("sandik_list"));
    addChild(m_list);
    // Closed until a search has matches.
    m_list->disposeTemporarily();
    // Any message of the list is a pick.
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &) { showBox(); });
    layout();
}

// Places everything that depends on the screen width. build calls it once, and resetScene calls it
// again so that a changed width is picked up.
void SandikListClip::layout()
{
    const double W = App::width;
    // Drawn again only for a new screen width.
    if (m_button && W == m_layoutWidth)
        return;
    m_layoutWidth = W;
    const double boxW = W - px(40);
    ColorSettings::textBackground(m_box, boxW, px(100));
    m_box->setXY(px(20), boxTop());
    CreateTextField::action(m_hint, QStringLiteral("Sicil, TC No veya Ad Soyad"), px(30), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, boxW - px(20), 0, px(30), 0, 0x999999, false);
    m_hint->setY(boxTop() + px(50) - m_hint->textHeight() / 2);
    m_field->setFontFace(FontSettings::regular.fontName, px(32), 0x222222);
    // The field is centred on the middle of the box. At scale 1 it is 51.2 high and starts 24.4
    // below the top of the 100 high box.
    const double fieldH = px(32) * 1.6;
    m_field->setViewPort(QRectF(px(30), boxTop() + px(50) - fieldH / 2, boxW - px(20), fieldH));

    // The button gets its size when it is created, so a new width needs a new button. On the first
    // layout the pointer is null and the delete does nothing.
    delete m_button.data();
    m_button = new ButtonLoader(QStringLiteral("giris_btn"), QStringLiteral("Sandık Sorgula"),
                                QRectF(px(20), buttonTop(), boxW, px(90)), 0, ColorSettings::button_blue);
    addChild(m_button);
    m_list->updateHeight(buttonTop() + px(90) + px(20), 0);
}

// Clears before showing, so the text and result of an earlier visit do not appear.
void SandikListClip::initialize()
{
    resetScene();
    setVisible(true);
}

void SandikListClip::disposeTemporarily()
{
    m_field->setVisible(false);
    m_resultBg->setVisible(false);
    m_resultText->setVisible(false);
    m_list->disposeTemporarily();
    setVisible(false);
}

// Returns false when the step back was spent on closing a result or the list, and true when there
// was nothing to close. With a result open, the first call gives false and the next one true.
bool SandikListClip::backStatus()
{
    if (m_resultBg->isVisible() || m_list->isVisible()) {
        resetScene();
        return false;
    }
    return true;
}

void SandikListClip::touched(const QString &name)
{
    if (name == QLatin1String("user_bg")) {
        // A hidden field means a request or an alert is in progress, so it gets no focus.
        if (m_field->isVisible())
            m_field->assignFocus();
    } else if (name == QLatin1String("giris_btn")) {
        gonderClick();
    }
}

void SandikListClip::resetScene()
{
    {
        // Keeps textChanged from firing, so textChange does not run in the middle of the reset;
        // the hint and the result are set by hand below.
        const QSignalBlocker quiet(m_field);
        m_field->setText(QString());
    }
    m_field->setVisible(true);
    m_hint->setVisible(true);
    layout();
    m_resultBg->setVisible(false);
    m_resultText->setVisible(false);
    m_list->disposeTemporarily();
}

// Runs when User_db forgets its data, and wipes what was typed and found.
void SandikListClip::forget()
{
    resetScene();
    // Must follow resetScene, which turns the field on.
    m_field->setVisible(false);
}

// Typing hides the last result, since it no longer belongs to the text. Emptying the field just
// brings the hint back and leaves the result alone.
void SandikListClip::textChange()
{
    const bool empty = m_field->text().isEmpty();
    m_hint->setVisible(empty);
    if (!empty) {
        m_resultBg->setVisible(false);
        m_resultText->setVisible(false);
    }
}

// Hides the field at once and returns the callback that shows it again when the alert closes. The
// callback does nothing if the form was destroyed or hidden meanwhile.
std::function<void()> SandikListClip::fieldAside()
{
    m_field->setVisible(false);
    QPointer<SandikListClip> self(this);
    return [self] {
        if (self && self->isVisible())
            self->m_field->setVisible(true);
    };
}

// Callers raise LoaderOn first; this method lowers it when the answer or the error arrives. Of
// loaded and failed, at most one runs for an answer, and neither runs for an outdated one.
void SandikListClip::request(const RequestPairs &pairs, std::function<void(const QString &)> loaded,
                             std::function<void()> failed)
{
    // Each request takes the next number. If request 2 is sent while request 1 is open, the answer
    // to 1 finds m_ticket at 2 and is dropped.
    const quint64 ticket = ++m_ticket;
    const quint64 session = User_db::SESSION;
    // A search the back key left has its overlay down already.
    const quint64 mark = BusySign::loadMark();
    QPointer<SandikListClip> self(this);
    // Reads through self, so the handlers must test self before calling it.
    auto current = [self, ticket, session] { return ticket == self->m_ticket && User_db::sameSession(session); };
    auto *php = new PhpData;
    connect(php, &PhpData::dataLoaded, this, [self, current, mark, loaded](const DataReturnEvent &e) {
        if (!self || !BusySign::sameLoad(mark))
            return;
        // Raised before the check of ticket and session, so an answer that is dropped still takes
        // the overlay down.
        NavigationEvent::raise(self, QStringLiteral("LoaderOff"));
        if (current())
            loaded(e.item);
    });
    connect(php, &PhpData::dataError, this, [self, current, mark, failed](const DataReturnEvent &) {
        if (!self || !BusySign::sameLoad(mark))
            return;
        NavigationEvent::raise(self, QStringLiteral("LoaderOff"));
        if (current())
            failed();
    });
    php->sendData(App::domain, pairs);
}

void SandikListClip::gonderClick()
{
    const QString typed = m_field->text();
    // One character is refused and two are enough: "7" gives the alert, "Al" is sent.
    if (typed.size() < 2) {
        Alert::show(QStringLiteral("Bilgi!"), QStringLiteral("Lütfen Sicil, TC No veya Ad Soyad yazınız."),
                    QStringLiteral("Tamam"), fieldAside());
        return;
    }
    // Hidden while the overlay is up; searchSuccess or the closing of the failure alert shows it
    // again.
    m_field->setVisible(false);
    NavigationEvent::raise(this, QStringLiteral("LoaderOn"), {{QStringLiteral("msg"), kBusy}, {QStringLiteral("load"), QStringLiteral("1")}});
    request({{QStringLiteral("do"), QStringLiteral("search-box")}, {QStringLiteral("reg-id"), typed}},
            [this](const QString &answer) { searchSuccess(answer); },
            [this] { Alert::connectionFailed(fieldAside()); });
}

// An empty answer and a list without matches both end in the not-found panel. An unreadable answer
// ends in the connection alert instead.
void SandikListClip::searchSuccess(const QString &answer)
{
    if (answer.isEmpty()) {
        alertShow(kNotFound);
        m_list->disposeTemporarily();
    } else {
        std::optional<QList<User_db::SandikUserRecord>> read = ElectionAnswers::ballotBoxMatches(answer);
        // An answer that does not read is a failed search: the rows shown stay.
        if (!read) {
            m_field->setVisible(true);
            Alert::connectionFailed(fieldAside());
            return;
        }
        // Replaced after the answer has proved readable, because showBox looks up the pick by its
        // position here and the rows shown must match it.
        User_db::sandik_user_ar = std::move(*read);
        if (User_db::sandik_user_ar.isEmpty()) {
            m_list->disposeTemporarily();
            alertShow(kNotFound);
        } else {
            m_list->initialize(int(User_db::sandik_user_ar.size()));
        }
    }
    m_field->setVisible(true);
}

void SandikListClip::showBox()
{
    const int i = User_db::sandik_user_select;
    // A pick outside the current list is ignored; with 3 matches, 0 to 2 are taken.
    if (i < 0 || i >= User_db::sandik_user_ar.size())
        return;
    // The list stays closed if the request fails; what comes back then is the field.
    m_list->disposeTemporarily();
    m_field->setVisible(false);
    NavigationEvent::raise(this, QStringLiteral("LoaderOn"), {{QStringLiteral("msg"), kBusy}, {QStringLiteral("load"), QStringLiteral("1")}});
    // reg-id is the picked person's number, while id is the SICIL_NO held by User_db itself.
    request({{QStringLiteral("do"), QStringLiteral("show-box")},
             {QStringLiteral("reg-id"), User_db::sandik_user_ar.at(i).sicil_no},
             {QStringLiteral("id"), User_db::SICIL_NO}},
            [this](const QString &answer) { showBoxSuccess(answer); },
            [this] { Alert::connectionFailed(fieldAside()); });
}

void SandikListClip::showBoxSuccess(const QString &answer)
{
    // A refusal or nothing is no word on the box: as a failed request, the typed text stays.
    if (ServiceAnswer::isRefusal(answer)) {
        Alert::connectionFailed(fieldAside());
        return;
    }
    // The answer is shown as it came; ballotBoxIsGreen just decides the colour of the panel.
    boxShow(answer, ElectionAnswers::ballotBoxIsGreen(answer));
    {
        // The field is emptied for the next search without running textChange, so the hint is set
        // by hand afterwards.
        const QSignalBlocker quiet(m_field);
        m_field->setText(QString());
    }
    m_hint->setVisible(true);
    m_field->setVisible(true);
    m_list->disposeTemporarily();
}

// Shows a red panel inside the form, not a dialog, so the field can stay in use.
void SandikListClip::alertShow(const QString &text)
{
    boxShow(text, false);
}

void SandikListClip::boxShow(const QString &text, bool green)
{
    const double boxW = App::width - px(40);
    const double top = buttonTop() + px(90) + px(40);
    // The text is laid out first because the panel takes its height from it: at scale 1, text 40
    // high gives a panel of 100, with 30 above and 30 below.
    CreateTextField::action(m_resultText, text, px(32), CreateTextField::Align::Center, FontSettings::regular.fontName,
                            boxW - px(40), 0, px(40), top + px(30), 0x4B4946);
    const double height = m_resultText->textHeight() + px(60);
    m_resultFill = green ? 0xB9FFB6 : 0xFFCACA;
    DrawRoundRect::Action(m_resultBg, boxW, height, 0, 0, 0, 0, 1, green ? 0x8CD796 : 0xEB9699, m_resultFill, 0.8);
    m_resultBg->setXY(px(20), top);
    m_resultBg->setVisible(true);
    m_resultText->setVisible(true);
    // Keeps the text above the panel, whose fill would otherwise tint it.
    bringToFront(m_resultText);
}
