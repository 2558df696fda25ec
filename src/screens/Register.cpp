/*
 * Builds the sign-up form, checks the two passwords on the phone, and sends the registration.
 * kayitClick hides the fields and raises the loader; the answer then ends in registerSuccess or
 * registerError, and both take the loader down before showing an alert. Refusals and failures go
 * through fieldsAside, so the fields return when the alert closes, while a successful registration
 * leaves them hidden because the screen is about to close.
 */
#include "Register.h"

#include "FormScreenLayout.h"
#include "component/FormField.h"
#include "data/AccountAnswers.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/AnalyticsHelper.h"
#include "settings/App.h"
#include "utils/ServiceAnswer.h"

namespace {

// Shared by both password fields, so that they accept the same characters and the same length;
// with different limits a password could be typable in one and not in the other.
void setUpPassword(FormField *field)
{
    platform::TextInput *input = field->input();
    input->setDisplayAsPassword(true);
    // A password is never learnt, predicted or corrected.
    input->setAutoCorrect(false);
    input->setRestrict(QStringLiteral("a-zA-Z0-9"));
    input->setMaxChars(15);
    input->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    input->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
}

} // namespace

Register::Register() : Screen(QStringLiteral("Register"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        // The names tested here are those given to the boxes and buttons when the form is built; a
        // renamed box stops answering without any error.
        if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("giris_btn"))
            kayitClick();
        else if (name == QLatin1String("parola_bg") && m_again)
            m_again->focus();
    });
}

// The boxes are stacked from the y that the header returns: with y at 200, a box height of 80 and
// a scale of 1, they stand at 200, 280 and 360, and the button at 480.
void Register::onAddedToStage()
{
    double y = FormScreenLayout::header(this, QStringLiteral("Üye Ol"), QStringLiteral("registerIcon"));
    const double box = FormScreenLayout::BOX_HEIGHT * App::scale;
    m_mail = FormScreenLayout::box(this, QStringLiteral("posta_bg"), QStringLiteral("E-Posta"), 32, y);
    platform::TextInput *mail = m_mail->input();
    mail->setSoftKeyboardType(platform::TextInput::KEYBOARD_EMAIL);
    mail->setMaxChars(50);
    mail->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    m_password = FormScreenLayout::box(this, QStringLiteral("sifre_bg"), QStringLiteral("Parola"), 32, y + box);
    setUpPassword(m_password);
    m_again = FormScreenLayout::box(this, QStringLiteral("parola_bg"), QStringLiteral("Parola (Tekrar)"), 32, y + 2 * box);
    setUpPassword(m_again);
    FormScreenLayout::sendButton(this, QStringLiteral("Kaydı Bitir"), y + 3 * box + 40 * App::scale);
}

// Runs at each opening, so nothing typed earlier is left in the form. Every pointer is tested,
// because the fields exist only once onAddedToStage has run.
void Register::initialize()
{
    for (FormField *f : {m_mail.data(), m_password.data(), m_again.data()}) {
        if (!f)
            continue;
        f->setText(QString());
        f->layout();
        f->showInput(true);
    }
    if (m_password)
        m_password->input()->setDisplayAsPassword(true);
    if (m_again)
        m_again->input()->setDisplayAsPassword(true);
    Screen::initialize();
    AnalyticsHelper::trackScreenView(QStringLiteral("Kayit Ol"));
}

void Register::disposeTemporarily()
{
    showInputs(false);
    Screen::disposeTemporarily();
}

void Register::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("RegisterClose"));
}

void Register::showInputs(bool shown)
{
    for (FormField *f : {m_mail.data(), m_password.data(), m_again.data()}) {
        if (f)
            f->showInput(shown);
    }
}

std::function<void()> Register::fieldsAside()
{
    // The native fields lie above every drawing: they step aside while the alert is up.
    showInputs(false);
    QPointer<Register> self(this);
    // The visibility test matters when the screen is closed while the alert is up: the native
    // fields would otherwise appear over another screen.
    return [self] {
        if (self && self->isVisible())
            self->showInputs(true);
    };
}

void Register::alertOverForm(const QString &title, const QString &msg)
{
    Alert::show(title, msg, QStringLiteral("Tamam"), fieldsAside());
}

void Register::kayitClick()
{
    if (!m_mail || !m_password || !m_again)
        return;
    // Length is judged before equality, so "abc" gets the length message even if the repetition
    // differs, and "abcd" is the shortest password that goes on to the comparison.
    const QString password = m_password->text();
    if (password.size() < 4) {
        alertOverForm(QStringLiteral("Bilgi!"), QStringLiteral("Lütfen en az 4 karakterli bir parola belirleyiniz."));
        return;
    }
    if (password != m_again->text()) {
        alertOverForm(QStringLiteral("Bilgi!"), QStringLiteral("Tekrar parolanızı yanlış girdiniz."));
        return;
    }
    // The fields are hidden for the whole request; each failing path brings them back through
    // fieldsAside.
    showInputs(false);
    NavigationEvent::raise(this, QStringLiteral("LoaderOn"),
                           {{QStringLiteral("msg"), QStringLiteral("Kaydınız Yapılıyor\n\nLütfen Bekleyiniz.")},
                            {QStringLiteral("load"), QStringLiteral("1")}});
    auto *php = new PhpData;
    QPointer<Register> self(this);
    connect(php, &PhpData::dataLoaded, this, [self](const DataReturnEvent &e) {
        if (self)
            self->registerSuccess(e.item);
    });
    connect(php, &PhpData::dataError, this, [self](const DataReturnEvent &) {
        if (self)
            self->registerError();
    });
    // "posta" carries the password and "pwd" its repetition, as the service reads them.
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("register")},
                                {QStringLiteral("usr"), m_mail->text()},
                                {QStringLiteral("posta"), password},
                                {QStringLiteral("pwd"), m_again->text()}});
}

void Register::registerSuccess(const QString &answer)
{
    // The loader goes off first on either outcome, before an alert is opened.
    NavigationEvent::raise(this, QStringLiteral("LoaderOff"));
    if (!AccountAnswers::registered(answer)) {
        alertOverForm(QStringLiteral("Uyarı!"), QStringLiteral("Kaydınız yapılamadı. Lütfen daha sonra tekrar deneyiniz."));
        return;
    }
    // fieldsAside is not used here: closing this alert closes the form, and the next initialize
    // shows the fields again.
    QPointer<Register> self(this);
    Alert::show(QStringLiteral("Bilgi!"),
                QStringLiteral("Kaydınız başarıyla yapıldı. Kaydınız yönetici tarafından onaylandıktan sonra üye "
                               "girişi yapabilirsiniz."),
                QStringLiteral("Tamam"), [self] {
                    if (self && self->isVisible())
                        NavigationEvent::raise(self, QStringLiteral("RegisterClose"));
                });
}

void Register::registerError()
{
    NavigationEvent::raise(this, QStringLiteral("LoaderOff"));
    Alert::connectionFailed(fieldsAside());
}
