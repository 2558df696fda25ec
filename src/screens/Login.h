#pragma once
// The sign-in screen ("Üye Girişi"): user name and password in native fields over two drawn
// boxes; a good answer of the service becomes the session record and the stored sign-in, and the
// shell takes over with its start-up check.

#include "component/Screen.h"
#include "data/AccountAnswers.h"
#include "platform/Label.h"
#include "platform/TextInput.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class Login : public Screen {
    Q_OBJECT
public:
    Login();

    // Empties both fields and shows them with their placeholders, then the screen.
    void initialize() override;
    // Hides the native fields, then the screen.
    void disposeTemporarily() override;

    // The sign-in of the button.
    void girisClick();
    // Shown again with the connection alert when the start-up check fails: the texts typed so
    // far stay (none at launch), and the fields wait under the alert until it is closed.
    void showConnectionFailed();

    [[nodiscard]] platform::TextInput *userField() const { return m_user; }
    [[nodiscard]] platform::TextInput *passwordField() const { return m_pass; }

    using Answer = AccountAnswers::LoginAnswer;

    static constexpr int USER_MAX_CHARS = 100;
    static constexpr int PASSWORD_MAX_CHARS = 50;

protected:
    void onAddedToStage() override;

private:
    void drawGame();
    void placeField(platform::TextInput *field, const platform::Node *box);
    void showFields();
    void hideFields();
    void updatePlaceholders();
    // Hides the fields under an alert; the callback, run as it closes, brings them back with
    // their texts.
    [[nodiscard]] std::function<void()> fieldsAside();
    void alert(const QString &title, const QString &message);
    void phpSuccess(const QString &answer);
    void phpError();
    void loginSuccess(const QStringList &fields);

    QPointer<platform::Node> m_userBg;
    QPointer<platform::Node> m_passBg;
    QPointer<platform::Label> m_userHint;
    QPointer<platform::Label> m_passHint;
    QPointer<platform::TextInput> m_user;
    QPointer<platform::TextInput> m_pass;
    bool m_sending = false;
};
