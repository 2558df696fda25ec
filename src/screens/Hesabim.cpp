/*
 * Shows the signed-in staff member's account as a header band above a settings list, and lets them
 * change phone, e-mail and photo. User_db holds the record: service answers are written there
 * first, then rebuildList or profileUpdate draws from it again. Each request notes
 * User_db::SESSION before it goes out, and its answer counts only while that session lasts. Phone
 * and e-mail run the same course, from a click through an input dialog and a handler to an update
 * request. On sign-out forget clears the typed values, takes the band away and rebuilds the list.
 */
#include "Hesabim.h"

#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ListLoader.h"
#include "data/AccountAnswers.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "platform/TextInput.h"
#include "screens/dialog/ActionSheet.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/AyarlarListClip.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "settings/FontSettings.h"
#include "theme/navigationBar/NavigationBarLoader.h"
#include "utils/ServiceAnswer.h"
#include "utils/ImageUpload.h"
#include "utils/PhotoCapture.h"
#include "utils/ios_PhotoCapture.h"

namespace {

// Used both for the band's height and for the top of the list, so that the list begins where the
// band ends.
double headerHeight()
{
    return px(160);
}

} // namespace

Hesabim::Hesabim() : Screen(QStringLiteral("Hesabim"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<Hesabim> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void Hesabim::onAddedToStage()
{
    auto *bg = new platform::Node(QStringLiteral("bg"));
    addChild(bg);
    DrawRoundRect::Action(bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xF4F6F8, 1);

    // Built now from the record as it stands, then again at each opening, from the record of the
    // staff member signed in then.
    m_list = new ListLoader(App::navigation_height + headerHeight(), 0, rowClass<AyarlarListClip>(), 1);
    addChild(m_list);
    m_list->initialize(1);
    m_list->disposeTemporarily();

    // Added after the list, so it lies over it; profileUpdate looks up the bar's index to slip the
    // band between the two.
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Hesabım"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);

    // Both kinds report through PhotoSource::DATA and take the same calls, so the platform matters
    // only here.
    if (App::ios)
        m_photo = new ios_PhotoCapture;
    else
        m_photo = new PhotoCapture;
    addChild(m_photo);
    m_photo->addEventListener(PhotoSource::DATA, [this](platform::Event &e) {
        if (auto *message = dynamic_cast<platform::DataEvent *>(&e))
            photoCaptureHandler(message->data);
    });
}

void Hesabim::initialize()
{
    // With the details already loaded this rebuilds the list at once; otherwise the list follows
    // with the answer. The band is built at every opening, since forget takes it away.
    getAccountService();
    profileUpdate();
    Screen::initialize();
}

void Hesabim::disposeTemporarily()
{
    if (m_list)
        m_list->disposeTemporarily();
    Screen::disposeTemporarily();
}

void Hesabim::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("HesabimClose"));
}

void Hesabim::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("back_btn")) {
        backClick();
        return;
    }
    // Back and sign-out stand before the drag test below because their buttons lie outside the
    // list: a list still moving must not swallow them.
    if (name == QLatin1String("cikis_btn")) {
        // The question may be answered after this screen is gone, so the event is raised only
        // through the guarded pointer.
        QPointer<Hesabim> self(this);
        Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Oturumu kapatmak istediğinizden emin misiniz?"),
                         QStringLiteral("Oturumu Kapat"), QStringLiteral("Vazgeç"), [self] {
                             if (self)
                                 NavigationEvent::raise(self, QStringLiteral("OturumuKapat"));
                         });
        return;
    }
    // A drag of the list is no tap on what it ends over.
    if (m_list && m_list->scrollListMoving())
        return;
    // Tap names count only within a screen: giris_btn leads to the password change here, while on
    // the attendance screen it chooses a tab.
    if (name == QLatin1String("profilePhoto_btn"))
        actionSheetStart();
    else if (name == QLatin1String("giris_btn"))
        NavigationEvent::raise(this, QStringLiteral("PasswordChangeSuccess"));
    else if (name == QLatin1String("telefon_mc"))
        telefonDegistirClick();
    else if (name == QLatin1String("posta_mc"))
        postaDegistirClick();
    else if (name == QLatin1String("ip_btn"))
        NavigationEvent::raise(this, QStringLiteral("IpChangeSuccess"));
}

// --- Header band ------------------------------------------------------------------------------

void Hesabim::profileUpdate()
{
    // The old band goes first, so that there is never more than one and the bar's index below is
    // taken without it.
    if (m_header)
        removeChild(m_header);
    // Inserting at the bar's own index pushes the bar up by one. With background, list and bar at
    // 0, 1 and 2, the band takes 2 and the bar moves to 3.
    auto *band = new platform::Node(QStringLiteral("header_mc"));
    // Above the list, under the bar.
    addChildAt(band, m_bar ? children().indexOf(m_bar) : numChildren());
    m_header = band;
    band->setY(App::navigation_height);

    const double h = headerHeight();
    auto *bg = new platform::Node(QStringLiteral("header_bg"));
    band->addChild(bg);
    DrawRoundRect::Action(bg, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    // In design pixels the photo is 110 high in a band of 160, so centring it leaves 80 - 55 = 25
    // above and below.
    const double side = px(110);
    // The photo may have changed since the last band: no cached copy.
    auto *photo = new ImageUpload(QStringLiteral("UserIcon"), px(30), h / 2 - side / 2, side, side, 1,
                                  Domain::rerudazeImagePath(User_db::ID), true, true, false, 0xB8BBBC);
    photo->setName(QStringLiteral("user_photo"));
    band->addChild(photo);

    const double buttonW = px(130);
    const double buttonH = px(60);
    auto *name = new platform::Label(QStringLiteral("name_txt"));
    band->addChild(name);
    // In design pixels the name starts at 30 + 110 + 25 = 165 and is 350 narrower than the screen.
    // It thus ends 185 from the right edge, 25 short of the button, which begins 160 from that
    // edge.
    CreateTextField::action(name, User_db::NAME, px(30), CreateTextField::Align::Left, FontSettings::bold.fontName,
                            App::width - px(30) - side - px(30) - buttonW - px(50), 0, px(30) + side + px(25), 0,
                            0x303131);
    // Centred only now, because the text's height is known once the text and its font are set.
    name->setY(h / 2 - name->textHeight() / 2);

    auto *cikis = new ButtonLoader(QStringLiteral("cikis_btn"), QStringLiteral("Çıkış"),
                                   QRectF(App::width - px(30) - buttonW, h / 2 - buttonH / 2, buttonW, buttonH), 8,
                                   ButtonColor::WHITE, false, 1, ButtonColor::RED);
    band->addChild(cikis);

    auto *line = new platform::Node(QStringLiteral("header_line"));
    band->addChild(line);
    DrawRoundRect::Action(line, App::width, 1, 0, 0, 0, 0, 0, 0, 0xD9DCDE, 1);
    line->setTapsEnabled(false);
    // The line is 1 high, so at h - 1 it covers the last row of the band and does not reach into
    // the list.
    line->setY(h - 1);
}

// --- Account details --------------------------------------------------------------------------

void Hesabim::rebuildList()
{
    // The list is null until the screen is on the stage, and forget, registered in the
    // constructor, may call this earlier.
    if (m_list)
        m_list->initialize(1);
}

void Hesabim::getAccountService()
{
    // SUBE serves as the mark that the details are loaded, since getAccountSuccess fills it along
    // with the other fields. If the service returns it empty, the next opening asks again.
    if (!User_db::SUBE.isEmpty()) {
        rebuildList();
        return;
    }
    // Until the answer the list built last stays: this staff member's, or the empty one of the
    // last sign-out. Built now, it would be thrown away at the answer, and its QR picture with it.
    if (m_list)
        m_list->setVisible(true);
    auto *php = new PhpData;
    const QString userId = User_db::ID;
    const quint64 session = User_db::SESSION;
    QPointer<Hesabim> self(this);
    // With this as context the connection ends with the screen. The session is compared as well,
    // because the screen can outlive a sign-out.
    connect(php, &PhpData::dataLoaded, this, [self, session](const DataReturnEvent &e) {
        // An answer for a staff member who has signed out since is nobody's now.
        if (self && User_db::sameSession(session))
            self->getAccountSuccess(e.item);
    });
    // On failure the list is still rebuilt, from whatever the record holds, and no alert is shown.
    connect(php, &PhpData::dataError, this, [self, session](const DataReturnEvent &) {
        if (self && User_db::sameSession(session))
            self->rebuildList();
    });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-account")}, {QStringLiteral("usr-id"), userId}});
}

void Hesabim::getAccountSuccess(const QString &answer)
{
    // The positions are fixed by AccountAnswers::account, which has to deliver at least six values
    // in this order. An answer it can't read leaves the record as it was, and the list is rebuilt
    // all the same.
    if (const auto d = AccountAnswers::account(answer)) {
        User_db::E_POSTA = d->at(0);
        User_db::TELEFON = d->at(1);
        User_db::ISE_GIRIS = d->at(2);
        User_db::GOREV = d->at(3);
        User_db::BIRIM = d->at(4);
        User_db::SUBE = d->at(5);
    }
    rebuildList();
}

// --- Phone and e-mail -------------------------------------------------------------------------

void Hesabim::telefonDegistirClick()
{
    QPointer<Hesabim> self(this);
    // A number whose change has not gone through is offered again in place of the stored one, so
    // that it need not be typed twice.
    Dialog_db::inputShow(QStringLiteral("Telefon"), QStringLiteral("Lütfen güncel telefon numaranızı yazınız."),
                         m_phoneTyped.isEmpty() ? User_db::TELEFON : m_phoneTyped, QStringLiteral("Kaydet"),
                         QStringLiteral("Vazgeç"),
                         [self](bool ok, const QString &text) {
                             if (self)
                                 self->telefonHandler(ok, text);
                         },
                         platform::TextInput::KEYBOARD_NUMBER, QStringLiteral("0-9"), true);
}

void Hesabim::telefonHandler(bool ok, const QString &text)
{
    // Cancelling and an empty text both end here without a request, so a number can be replaced
    // but not removed.
    if (ok && !text.isEmpty())
        phoneUpdate(text);
}

void Hesabim::phoneUpdate(const QString &phone)
{
    // Kept before sending, so it survives a failure; only a confirmed change or forget clears it.
    m_phoneTyped = phone;
    auto *php = new PhpData;
    const QString userId = User_db::ID;
    const quint64 session = User_db::SESSION;
    QPointer<Hesabim> self(this);
    // An alert only over the account screen that asked.
    auto failed = [self] {
        if (!self || !self->isVisible())
            return;
        Alert::show(QStringLiteral("Hata"), QStringLiteral("Telefon numarası değiştirilemedi. Daha sonra tekrar deneyin."),
                    QStringLiteral("Kapat"));
    };
    connect(php, &PhpData::dataLoaded, this, [self, session, phone, failed](const DataReturnEvent &e) {
        if (!self || !User_db::sameSession(session))
            return;
        // An answer that arrives is not yet a success: the service may have refused the number,
        // and then the record must keep the old one.
        if (!AccountAnswers::accountUpdated(e.item)) {
            failed();
            return;
        }
        // The record takes the number once the service holds it.
        User_db::TELEFON = phone;
        // Another number may have been typed while this one was under way. If A is confirmed after
        // B was entered, the record takes A and B stays as the next suggestion.
        if (self->m_phoneTyped == phone)
            self->m_phoneTyped.clear();
        if (self->isVisible())
            Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Telefon numarası başarıyla değiştirildi."),
                        QStringLiteral("Kapat"));
        // Done even when the screen is hidden and no alert is shown, so that the list agrees with
        // the record.
        self->rebuildList();
    });
    connect(php, &PhpData::dataError, this, [self, session, failed](const DataReturnEvent &) {
        if (self && User_db::sameSession(session))
            failed();
    });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-phone-update")},
                                {QStringLiteral("usr-id"), userId},
                                {QStringLiteral("phone"), phone}});
}

void Hesabim::postaDegistirClick()
{
    QPointer<Hesabim> self(this);
    // Works as the phone dialog does, but with the e-mail keyboard and the default set of
    // characters instead of digits only.
    Dialog_db::inputShow(QStringLiteral("E-Posta"), QStringLiteral("Lütfen güncel e-posta adresinize yazınız."),
                         m_mailTyped.isEmpty() ? User_db::E_POSTA : m_mailTyped, QStringLiteral("Kaydet"),
                         QStringLiteral("Vazgeç"),
                         [self](bool ok, const QString &text) {
                             if (self)
                                 self->postaHandler(ok, text);
                         },
                         platform::TextInput::KEYBOARD_EMAIL, Dialog_db::DEFAULT_RESTRICT, true);
}

void Hesabim::postaHandler(bool ok, const QString &text)
{
    // The address is checked only for being non-empty; anything else about it is left to the
    // service's answer.
    if (ok && !text.isEmpty())
        mailUpdate(text);
}

void Hesabim::mailUpdate(const QString &mail)
{
    // Has the same life as m_phoneTyped: set before sending, offered again after a failure,
    // cleared on success.
    m_mailTyped = mail;
    auto *php = new PhpData;
    const QString userId = User_db::ID;
    const quint64 session = User_db::SESSION;
    QPointer<Hesabim> self(this);
    // An alert only over the account screen that asked.
    auto failed = [self] {
        if (!self || !self->isVisible())
            return;
        Alert::show(QStringLiteral("Hata"), QStringLiteral("E-posta adresi değiştirilemedi. Daha sonra tekrar deneyin."),
                    QStringLiteral("Kapat"));
    };
    connect(php, &PhpData::dataLoaded, this, [self, session, mail, failed](const DataReturnEvent &e) {
        if (!self || !User_db::sameSession(session))
            return;
        // A refusal takes the same way as a failed connection: the alert is shown, E_POSTA stays
        // and the typed address is kept.
        if (!AccountAnswers::accountUpdated(e.item)) {
            failed();
            return;
        }
        User_db::E_POSTA = mail;
        // Cleared only if it is still the address just confirmed, so a newer entry made in the
        // meantime is not lost.
        if (self->m_mailTyped == mail)
            self->m_mailTyped.clear();
        if (self->isVisible())
            Alert::show(QStringLiteral("Bilgi"), QStringLiteral("E-posta adresi başarıyla değiştirildi."),
                        QStringLiteral("Kapat"));
        self->rebuildList();
    });
    connect(php, &PhpData::dataError, this, [self, session, failed](const DataReturnEvent &) {
        if (self && User_db::sameSession(session))
            failed();
    });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-mail-update")},
                                {QStringLiteral("usr-id"), userId},
                                {QStringLiteral("mail"), mail}});
}

// --- Profile photo ----------------------------------------------------------------------------

void Hesabim::actionSheetStart()
{
    QPointer<Hesabim> self(this);
    // The choice comes back as the entry's position in text form, counted from 1: "1" is the
    // camera and "2" the library. Moving an entry means changing the comparisons below; cancelling
    // matches neither and does nothing.
    ActionSheet::show(QStringLiteral("Profil resmini düzenle"), QString(),
                      {{QStringLiteral("Yeni fotoğraf çek")},
                       {QStringLiteral("Kütüphaneden seç")},
                       {QStringLiteral("Vazgeç"), ActionSheet::STYLE_CANCEL}},
                      [self](const QString &chosen) {
                          if (!self || !self->m_photo)
                              return;
                          if (chosen == QLatin1String("1"))
                              self->m_photo->captureImage();
                          else if (chosen == QLatin1String("2"))
                              self->m_photo->chooseImage();
                      });
}

void Hesabim::photoCaptureHandler(const QString &message)
{
    // A picture taken or chosen arrives as IMAGE_SHOW and is sent on at once. Its success comes
    // back through this same handler and redraws the band, which loads the photo afresh. Messages
    // not named here are ignored.
    if (message == PhotoSource::IMAGE_SHOW && m_photo) {
        m_photo->rerudazeSendServicePhoto();
    } else if (message == PhotoSource::UPLOAD_SUCCESS) {
        profileUpdate();
    } else if (message == PhotoSource::NO_CAMERA) {
        // As the QR scanner does: say so, and offer a picture instead.
        QPointer<Hesabim> self(this);
        Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Bu cihazda kamera bulunamadı."),
                         QStringLiteral("Resim Seç"), QStringLiteral("Vazgeç"), [self] {
                             if (self && self->m_photo)
                                 self->m_photo->chooseImage();
                         });
    }
}

void Hesabim::forget()
{
    // Typed values take precedence over the record in the dialogs, so left in place they would be
    // offered to the next staff member.
    m_phoneTyped.clear();
    m_mailTyped.clear();
    // The band carries the name and photo of the one signing out; the next initialize builds a new
    // one.
    if (m_header)
        removeChild(m_header);
    // Draws from the record as it stands at this moment. getAccountService shows this list again
    // while it waits for the next staff member's details.
    rebuildList();
}
