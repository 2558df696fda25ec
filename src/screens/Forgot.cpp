/*
 * Checks one e-mail address and answers with an alert; nothing is sent over the network. An
 * address of the wrong form brings the member back to the field, a valid one leads to ForgotClose
 * once the alert is confirmed. The native input is switched on and off around alerts and openings.
 */
#include "Forgot.h"

#include "FormScreenLayout.h"
#include "component/CreateTextField.h"
#include "component/FormField.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/AnalyticsHelper.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"

Forgot::Forgot() : Screen(QStringLiteral("Forgot"))
{
    onTap([this](platform::TouchEvent &e) {
        const QString name = e.targetName();
        if (name == QLatin1String("back_btn"))
            backClick();
        else if (name == QLatin1String("giris_btn"))
            girisClick();
    });
}

void Forgot::onAddedToStage()
{
    const double s = App::scale;
    // The header returns the y where the form may begin, and each part below is placed from the
    // one before it.
    const double y = FormScreenLayout::header(this, QStringLiteral("Parolamı Unuttum"), QStringLiteral("forgotIcon"));
    m_mail = FormScreenLayout::box(this, QStringLiteral("user_bg"), QStringLiteral("E-Posta"), 30, y);
    platform::TextInput *mail = m_mail->input();
    mail->setSoftKeyboardType(platform::TextInput::KEYBOARD_EMAIL);
    mail->setMaxChars(50);
    mail->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    const double foot =
        FormScreenLayout::sendButton(this, QStringLiteral("Parolamı Gönder"), y + FormScreenLayout::BOX_HEIGHT * s + 50 * s);
    // No reminder is sent by the app, so the hint promises none.
    auto *hint = new platform::Label(QStringLiteral("hint_txt"));
    addChild(hint);
    CreateTextField::action(hint, QStringLiteral("Lütfen üye olurken kullanmış olduğunuz e-posta adresini giriniz."),
                            (30 + FontSettings::LARGE_SIZE) * s, CreateTextField::Align::Center,
                            FontSettings::regular.fontName, App::width - 140 * s, 0, 70 * s, foot + 50 * s, 0x888A8B);
}

void Forgot::initialize()
{
    if (m_mail) {
        // Each opening starts with an empty field, so an address typed earlier is not shown again.
        m_mail->setText(QString());
        m_mail->layout();
        m_mail->showInput(true);
    }
    Screen::initialize();
    AnalyticsHelper::trackScreenView(QStringLiteral("Parolamı Unuttum"));
}

void Forgot::disposeTemporarily()
{
    // The native field is hidden with the screen, since it would otherwise stay above whatever is
    // drawn next.
    if (m_mail)
        m_mail->showInput(false);
    Screen::disposeTemporarily();
}

void Forgot::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("ForgotClose"));
}

void Forgot::girisClick()
{
    if (!m_mail)
        return;
    // The native field lies above every drawing: it steps aside while an alert is up.
    m_mail->showInput(false);
    QPointer<Forgot> self(this);
    if (!FormatUtil::isValidEmail(m_mail->text())) {
        Alert::show(QStringLiteral("Bilgi!"), QStringLiteral("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz."),
                    QStringLiteral("Tamam"), [self] {
                        // The alert may be closed after the screen was left or destroyed. The
                        // field returns only while the form still shows, so it cannot appear over
                        // another screen.
                        if (self && self->isVisible() && self->m_mail)
                            self->m_mail->showInput(true);
                    });
        return;
    }
    // Nothing is sent: the alert says where a reminder comes from instead of claiming one.
    Alert::show(QStringLiteral("Bilgi!"), QStringLiteral("Parola hatırlatma için lütfen şube yöneticinize başvurunuz."),
                QStringLiteral("Tamam"), [self] {
                    // The same check keeps a late confirmation from closing a form that is no
                    // longer open.
                    if (self && self->isVisible())
                        NavigationEvent::raise(self, QStringLiteral("ForgotClose"));
                });
}
