#pragma once
// The sign-up form: an e-mail address and a password typed twice, sent to the service for
// the branch's manager to approve.

#include "component/FormField.h"
#include "component/Screen.h"

#include <QPointer>
#include <functional>

class Register : public Screen {
    Q_OBJECT
public:
    Register();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;

    void kayitClick();

    [[nodiscard]] FormField *mailField() const { return m_mail; }
    [[nodiscard]] FormField *passwordField() const { return m_password; }
    [[nodiscard]] FormField *againField() const { return m_again; }


protected:
    void onAddedToStage() override;

private:
    void showInputs(bool shown);
    // Hides the fields under an alert; the callback, run as it closes, brings them back.
    [[nodiscard]] std::function<void()> fieldsAside();
    void alertOverForm(const QString &title, const QString &msg);
    void registerSuccess(const QString &answer);
    void registerError();

    QPointer<FormField> m_mail;
    QPointer<FormField> m_password;
    QPointer<FormField> m_again;
};
