#pragma once
// The password reminder form: one e-mail address. No service action exists for a reminder, so
// after the address is checked the form sends the staff member to the branch's manager.

#include "component/FormField.h"
#include "component/Screen.h"

#include <QPointer>

class Forgot : public Screen {
    Q_OBJECT
public:
    Forgot();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;

    void girisClick();

    [[nodiscard]] FormField *mailField() const { return m_mail; }

protected:
    void onAddedToStage() override;

private:
    QPointer<FormField> m_mail;
};
