/*
 * Takes a new password typed twice, checks it on the device and sends it to the service; once
 * accepted, it replaces User_db::PASS and closing the alert leaves the screen. The native inputs
 * have to be hidden whenever a busy sign or an alert covers the form. So gonderClick hides them
 * before the send, and each alert that returns to the form gets the callback of fieldsAside, which
 * brings them back. The next initialize starts with empty, visible fields again.
 */
#include "PasswordChange.h"

#include "component/ButtonLoader.h"
#include "component/DrawRoundRect.h"
#include "component/FormField.h"
#include "data/AccountAnswers.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "theme/color/ColorSettings.h"
#include "theme/navigationBar/NavigationBarLoader.h"

namespace {

const QString kBusy = QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz.");

// Builds one of the two fields. hitName is the target name the tap handler compares to pass the
// focus on, and the width leaves px(70) free on each side, matching the x in layoutForm.
FormField *passwordField(const QString &hitName, const QString &placeholder)
{
    auto *field = new FormField(hitName, placeholder, App::width - px(140), px(100), px(32), px(30));
    platform::TextInput *input = field->input();
    input->setDisplayAsPassword(true);
    // A password is never learnt, predicted or corrected.
    input->setAutoCorrect(false);
    // Together with the length limit below, this lets gonderClick check just the minimum length
    // and the equality of the two texts.
    input->setRestrict(QStringLiteral("a-zA-Z0-9"));
    input->setMaxChars(PasswordChange::MAX_LENGTH);
    input->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    input->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    return field;
}

} // namespace

PasswordChange::PasswordChange() : Screen(QStringLiteral("PasswordChange"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("user_bg") && m_first)
            m_first->focus();
        else if (name == QLatin1String("parola_bg") && m_second)
            m_second->focus();
        else if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("giris_btn"))
            gonderClick();
    });
}

void PasswordChange::onAddedToStage()
{
    m_bg = new platform::Node(QStringLiteral("bg"));
    addChild(m_bg);
    drawBackground();
    m_first = passwordField(QStringLiteral("user_bg"), QStringLiteral("Yeni Parolanızı Yazınız"));
    addChild(m_first);
    m_second = passwordField(QStringLiteral("parola_bg"), QStringLiteral("Yeni Parolanızı Tekrar Yazınız"));
    addChild(m_second);
    m_bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Parola Değiştir"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"));
    addChild(m_bar);
    // Comes last because the button is inserted at the bar's place among the children, so the bar
    // must have been added.
    layoutForm();
}

void PasswordChange::drawBackground()
{
    if (m_bg)
        DrawRoundRect::Action(m_bg, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
}

// Stacks the form below the bar. In px units counted from the bar's lower edge, the first field
// starts at 80, the second at 80 + 100 + 20 = 200 and the button at 200 + 100 + 40 = 340.
void PasswordChange::layoutForm()
{
    if (!m_first || !m_second)
        return;
    const double x = px(70);
    double y = App::navigation_height + px(80);
    m_first->setXY(x, y);
    m_first->layout();
    y += px(100) + px(20);
    m_second->setXY(x, y);
    m_second->layout();
    y += px(100) + px(40);
    // The button gets its rectangle when it is built, so a new layout needs a new button; the old
    // one goes first, or two would lie on each other.
    if (m_button)
        removeChild(m_button);
    m_button = new ButtonLoader(QStringLiteral("giris_btn"), QStringLiteral("Parolayı Değiştir"),
                                QRectF(x, y, App::width - 2 * x, px(90)), 0, ColorSettings::button_blue);
    // Taking the bar's index puts the button just beneath the bar, which stays on top.
    addChildAt(m_button, children().indexOf(m_bar));
    if (m_button->button_txt) {
        m_button->button_txt->setFormat(FontSettings::bold.fontName, px(30), 0xFFFFFF, platform::Label::Align::Center);
        // Centres the text on the button's height of px(90). It follows setFormat because the text
        // height depends on the font: a height of 36 with px(45) = 45 gives y + 45 - 18 = y + 27.
        m_button->button_txt->setY(y + px(45) - m_button->button_txt->textHeight() / 2);
    }
}

void PasswordChange::resetScene()
{
    for (FormField *f : {m_first.data(), m_second.data()}) {
        if (!f)
            continue;
        f->setText(QString());
        f->showInput(true);
    }
    layoutForm();
}

void PasswordChange::initialize()
{
    resetScene();
    Screen::initialize();
}

void PasswordChange::disposeTemporarily()
{
    showInputs(false);
    Screen::disposeTemporarily();
}

void PasswordChange::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("ParolaDegistirClose"));
}

void PasswordChange::screenSizeUpdate()
{
    drawBackground();
    if (m_bar)
        m_bar->screenSizeUpdate();
    // A visible form starts over, which also empties both fields. A hidden one is laid out by the
    // next initialize.
    if (isVisible())
        resetScene();
}

void PasswordChange::showInputs(bool shown)
{
    if (m_first)
        m_first->showInput(shown);
    if (m_second)
        m_second->showInput(shown);
}

std::function<void()> PasswordChange::fieldsAside()
{
    showInputs(false);
    QPointer<PasswordChange> self(this);
    // An alert may close after the screen was left; showing the inputs then would lay them over
    // whichever screen is up, so visibility is tested at that moment.
    return [self] {
        if (self && self->isVisible())
            self->showInputs(true);
    };
}

void PasswordChange::alertOverForm(const QString &title, const QString &msg)
{
    Alert::show(title, msg, QStringLiteral("Tamam"), fieldsAside());
}

void PasswordChange::gonderClick()
{
    if (!m_first || !m_second)
        return;
    const QString password = m_first->text();
    const QString again = m_second->text();
    // Length comes before equality, so "abc123" with "abc12" brings the length message, and
    // "abc123" with "abc124" the mismatch message below.
    if (password.size() < MIN_LENGTH || again.size() < MIN_LENGTH) {
        alertOverForm(QStringLiteral("Bilgi!"), QStringLiteral("En az 6 karakterden oluşan bir parola giriniz."));
        return;
    }
    if (password != again) {
        alertOverForm(QStringLiteral("Bilgi!"),
                      QStringLiteral("Tekrar parolanızı yanlış girdiniz. Lütfen tekrar kontrol ediniz."));
        return;
    }
    // From here until the answer the inputs are hidden; every branch of the two handlers must show
    // them again or leave the screen.
    showInputs(false);
    NavigationEvent::raise(this, QStringLiteral("LoaderOn"), {{QStringLiteral("msg"), kBusy}, {QStringLiteral("load"), QStringLiteral("1")}});

    auto *php = new PhpData;
    QPointer<PasswordChange> self(this);
    const QString sicilNo = User_db::SICIL_NO;
    const quint64 session = User_db::SESSION;
    // A change: the back key waits for it.
    const std::shared_ptr<void> change = BusySign::change();
    // password is the copy that was sent, so what gets stored does not depend on the fields.
    // change is not used in the body: capturing it is what keeps it alive until the answer.
    connect(php, &PhpData::dataLoaded, this, [self, password, session, change](const DataReturnEvent &e) {
        if (!self)
            return;
        NavigationEvent::raise(self, QStringLiteral("LoaderOff"));
        // Only the session that asked may have the new password held for the run.
        if (AccountAnswers::passwordChanged(e.item) && User_db::sameSession(session))
            self->phpSuccess(password);
        else
            self->alertOverForm(QStringLiteral("Uyarı"), QStringLiteral("Girmiş olduğunuz bilgiler hatalı görünüyor. "
                                                                       "Lütfen kontrol edip tekrar giriş yapınız."));
    });
    // The typed texts are kept, so the staff member can send again once the alert is closed.
    connect(php, &PhpData::dataError, this, [self, change](const DataReturnEvent &) {
        if (!self)
            return;
        NavigationEvent::raise(self, QStringLiteral("LoaderOff"));
        Alert::connectionFailed(self->fieldsAside());
    });
    php->sendData(GeneralSettings::DOMAIN, {{QStringLiteral("do"), QStringLiteral("ch-pwd")},
                                            {QStringLiteral("reg-id"), sicilNo},
                                            {QStringLiteral("pwd"), password}});
}

void PasswordChange::phpSuccess(const QString &password)
{
    User_db::PASS = password;
    QPointer<PasswordChange> self(this);
    // Shown without fieldsAside, as closing it leaves the screen: the inputs stay hidden.
    Alert::show(QStringLiteral("Bilgi!"), QStringLiteral("Şifreniz başarıyla değiştirildi."), QStringLiteral("Tamam"),
                [self] {
                    // If the screen was left in the meantime, the close event is not raised a
                    // second time.
                    if (self && self->isVisible())
                        self->backClick();
                });
}
