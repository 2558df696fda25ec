#include "Login.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Takvim_db.h"
#include "data/AccountAnswers.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/Symbol.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "settings/AnalyticsHelper.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"
#include "utils/AppSharedObject.h"
#include "utils/FormatUtil.h"
#include "utils/ServiceAnswer.h"

#include <QPainterPath>
#include <cmath>

namespace {

double textSize(double design)
{
    return px(design + FontSettings::LARGE_SIZE);
}

const QString kOk = QStringLiteral("Tamam");

} // namespace

Login::Login() : Screen(QStringLiteral("Login"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("user_bg")) {
            if (m_user)
                m_user->assignFocus();
        } else if (name == QLatin1String("parola_bg")) {
            if (m_pass)
                m_pass->assignFocus();
        } else if (name == QLatin1String("login_giris_btn")) {
            girisClick();
        }
    });
}

void Login::onAddedToStage()
{
    drawGame();
}

void Login::drawGame()
{
    const double W = App::width;
    const double H = App::height;

    // The page takes every tap, so nothing beneath the sign-in can be reached.
    auto *bg = new platform::Node(QStringLiteral("bg"));
    addChild(bg);
    DrawRoundRect::Action(bg, W, H, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    const double band = px(100);
    auto *title = new platform::Label(QStringLiteral("title_txt"));
    addChild(title);
    CreateTextField::action(title, QStringLiteral("Üye Girişi"), textSize(48), platform::Label::Align::Center,
                            FontSettings::bold.fontName, W, 0, 0, 0, ColorSettings::logo_color);
    title->setY(band / 2 - title->textHeight() / 2);

    const double logoTop = band + px(25);
    const double L = px(128);
    auto *logo = ImageLoader::movieClipLoader(this, QStringLiteral("dorsanLogo"), QStringLiteral("logo_mc"), 1, 0, 0,
                                              false, true, false, 0);
    // The artwork is drawn at its own size; the box decides what it is shown at.
    if (logo->width() > 0 && logo->height() > 0)
        logo->setScaleXY(L / logo->width(), L / logo->height());
    auto *chamber = new platform::Label(QStringLiteral("logo_txt"));
    addChild(chamber);
    CreateTextField::action(chamber, QStringLiteral("DELPA\nDORSAN MÜHENDİSLERİ\nODASI"), textSize(35),
                            platform::Label::Align::Left, FontSettings::bold.fontName, W, 0, 0, 0,
                            ColorSettings::logo_color, false);
    const double T = chamber->textWidth();
    const double logoX = T + L > W ? px(20) : (W - (T + L)) / 2;
    logo->setXY(logoX, logoTop);
    chamber->setXY(logoX + L + px(5), logoTop + L / 2 - chamber->textHeight() / 2);

    const double boxW = W - px(140);
    const double boxH = px(100);
    const double boxX = (W - boxW) / 2;
    const double userTop = logoTop + L + (App::isLandscape() ? px(50) : px(100));
    const double passTop = userTop + boxH + px(20);

    m_userBg = new platform::Node(QStringLiteral("user_bg"));
    addChild(m_userBg);
    ColorSettings::textBackground(m_userBg, boxW, boxH);
    m_userBg->setXY(boxX, userTop);
    m_passBg = new platform::Node(QStringLiteral("parola_bg"));
    addChild(m_passBg);
    ColorSettings::textBackground(m_passBg, boxW, boxH);
    m_passBg->setXY(boxX, passTop);

    const auto hint = [&](const QString &name, const QString &text, double boxTop) {
        auto *label = new platform::Label(name);
        addChild(label);
        CreateTextField::action(label, text, textSize(30), platform::Label::Align::Left, FontSettings::regular.fontName,
                                boxW - px(20), 0, boxX + px(10), 0, 0x888A8B, false);
        label->setY(boxTop + boxH / 2 - label->textHeight() / 2);
        return label;
    };
    m_userHint = hint(QStringLiteral("user_hint_txt"), QStringLiteral("Kullanıcı Adı"), userTop);
    m_passHint = hint(QStringLiteral("parola_hint_txt"), QStringLiteral("Parola"), passTop);

    const double btnTop = passTop + boxH + px(40);
    auto *button = new platform::Node(QStringLiteral("login_giris_btn"));
    addChild(button);
    DrawRoundRect::Action(button, boxW, px(90), 0, 0, 0, 0, 0, 0, ColorSettings::logo_color, 1);
    button->setXY(boxX, btnTop);
    auto *buttonText = new platform::Label(QStringLiteral("login_giris_txt"));
    addChild(buttonText);
    CreateTextField::action(buttonText, QStringLiteral("Giriş Yap"), textSize(28), platform::Label::Align::Center,
                            FontSettings::bold.fontName, boxW, 0, boxX, 0, 0xFFFFFF);
    buttonText->setY(btnTop + px(90) / 2 - buttonText->textHeight() / 2);

    m_user = new platform::TextInput(platform::TextInput::Lines::Single, this);
    m_user->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    m_user->setReturnKeyLabel(platform::TextInput::RETURN_NEXT);
    m_user->setMaxChars(USER_MAX_CHARS);
    m_user->setAutoCorrect(true);
    m_pass = new platform::TextInput(platform::TextInput::Lines::Single, this);
    m_pass->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    m_pass->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    m_pass->setMaxChars(PASSWORD_MAX_CHARS);
    m_pass->setDisplayAsPassword(true);
    m_pass->setAutoCorrect(true);
    for (platform::TextInput *field : {m_user.data(), m_pass.data()}) {
        field->setFontFace(FontSettings::regular.fontName, textSize(32), 0x303131);
        connect(field, &platform::TextInput::textChanged, this, &Login::updatePlaceholders);
    }
    placeField(m_user, m_userBg);
    placeField(m_pass, m_passBg);
    // The password's own return key does not sign in.
    connect(m_user, &platform::TextInput::returnReleased, this, [this] {
        if (m_pass)
            m_pass->assignFocus();
    });
}

void Login::placeField(platform::TextInput *field, const platform::Node *box)
{
    const double fontSize = textSize(32);
    const double lineHeight = FormatUtil::getTotalFontHeight(FontSettings::regular.fontName, fontSize);
    const double boxH = box->height();
    const QPointF at = mapToScene(QPointF(box->x() + px(10), box->y() + (boxH - lineHeight) / 2));
    field->setViewPort(QRectF(at.x(), at.y(), box->width() - px(25), std::round(2 * lineHeight - fontSize)));
}

void Login::initialize()
{
    if (m_user && m_pass) {
        m_user->setText(QString());
        m_pass->setText(QString());
    }
    updatePlaceholders();
    setVisible(true);
    showFields();
    AnalyticsHelper::trackScreenView(QStringLiteral("Login"));
}

void Login::disposeTemporarily()
{
    hideFields();
    setVisible(false);
}

void Login::showFields()
{
    if (!isVisible())
        return;
    for (platform::TextInput *field : {m_user.data(), m_pass.data()}) {
        if (field)
            field->setVisible(true);
    }
}

void Login::hideFields()
{
    for (platform::TextInput *field : {m_user.data(), m_pass.data()}) {
        if (field)
            field->setVisible(false);
    }
}

void Login::updatePlaceholders()
{
    if (m_userHint && m_user)
        m_userHint->setVisible(m_user->text().isEmpty());
    if (m_passHint && m_pass)
        m_passHint->setVisible(m_pass->text().isEmpty());
}

std::function<void()> Login::fieldsAside()
{
    hideFields();
    QPointer<Login> self(this);
    return [self] {
        if (self)
            self->showFields();
    };
}

void Login::alert(const QString &title, const QString &message)
{
    Alert::show(title, message, kOk, fieldsAside());
}

void Login::showConnectionFailed()
{
    updatePlaceholders();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Login"));
    Alert::connectionFailed(fieldsAside());
}

void Login::girisClick()
{
    if (!m_user || !m_pass || m_sending)
        return;
    const QString user = m_user->text();
    const QString password = m_pass->text();
    // Blanks count as text: a name of spaces is the service's to refuse.
    if (user.isEmpty() || password.isEmpty()) {
        alert(QStringLiteral("Bilgi!"), QStringLiteral("Lütfen bilgileri doğru girdiğinizden emin olunuz."));
        return;
    }
    User_db::IDENT_ID = user;
    User_db::PASS = password;
    hideFields();
    NavigationEvent::raise(this, QStringLiteral("LoaderOn"),
                           {{QStringLiteral("msg"), QStringLiteral("Giriş Yapılıyor\n\nLütfen Bekleyiniz.")},
                            {QStringLiteral("load"), QStringLiteral("1")}});

    m_sending = true;
    auto *request = new PhpData;
    connect(request, &PhpData::dataLoaded, this, [this](const DataReturnEvent &e) { phpSuccess(e.item); });
    connect(request, &PhpData::dataError, this, [this](const DataReturnEvent &) { phpError(); });
    request->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("login")},
                                    {QStringLiteral("usr"), user},
                                    {QStringLiteral("pwd"), password}});
}

void Login::phpSuccess(const QString &answer)
{
    m_sending = false;
    const Answer read = AccountAnswers::login(answer);
    if (read.kind == Answer::Kind::Wrong) {
        NavigationEvent::raise(this, QStringLiteral("LoaderOff"));
        alert(QStringLiteral("Uyarı"),
              QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. Lütfen kontrol edip tekrar giriş yapınız."));
        return;
    }
    if (read.kind == Answer::Kind::Failed) {
        NavigationEvent::raise(this, QStringLiteral("LoaderOff"));
        alert(QStringLiteral("Uyarı!"), QStringLiteral("Giriş yapılamadı. Lütfen daha sonra tekrar deneyiniz."));
        return;
    }
    loginSuccess(read.fields);
}

void Login::phpError()
{
    m_sending = false;
    NavigationEvent::raise(this, QStringLiteral("LoaderOff"));
    Alert::connectionFailed(fieldsAside());
}

void Login::loginSuccess(const QStringList &fields)
{
    // One write for the whole sign-in: keys of two staff members must never meet on the device,
    // or the next launch would send one's requests under the other's number.
    const bool stored = AppSharedObject::saveAll({{AppSharedObject::user_id, fields.value(0)},
                                                  {AppSharedObject::user_name, fields.value(1)},
                                                  {AppSharedObject::user_sicil_no, fields.value(2)},
                                                  {AppSharedObject::user_temsilci, fields.value(3)},
                                                  {AppSharedObject::user_zone, fields.value(4)}});
    NavigationEvent::raise(this, QStringLiteral("LoaderOff"));
    if (!stored) {
        // Nobody is signed in: what was typed stays for another try.
        alert(QStringLiteral("Uyarı"), QStringLiteral("Oturum açılamadı. Lütfen cihazınızda yer açıp tekrar deneyiniz."));
        return;
    }
    User_db::ID = fields.value(0);
    User_db::NAME = fields.value(1);
    User_db::SICIL_NO = fields.value(2);
    User_db::TEMSILCILIK = fields.value(3);
    User_db::ZONE = fields.value(4);
    Takvim_db::openNotes(User_db::SICIL_NO);
    NavigationEvent::raise(this, QStringLiteral("LoginSuccess"));
}
