#pragma once
// The password change over the account screen: the new password typed twice, sent with the
// registration number; on success the password held for the run is the new one.

#include "component/ButtonLoader.h"
#include "component/FormField.h"
#include "component/Screen.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>
#include <functional>

class PasswordChange : public Screen {
    Q_OBJECT
public:
    static constexpr int MIN_LENGTH = 6;
    static constexpr int MAX_LENGTH = 15;

    PasswordChange();


    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    void resetScene();
    void gonderClick();

    [[nodiscard]] FormField *firstField() const { return m_first; }
    [[nodiscard]] FormField *secondField() const { return m_second; }

protected:
    void onAddedToStage() override;

private:
    void drawBackground();
    void layoutForm();
    void showInputs(bool shown);
    // An alert over the form: the native fields, which lie above every drawing, step aside
    // until it closes (the callback) and then come back with their texts.
    [[nodiscard]] std::function<void()> fieldsAside();
    void alertOverForm(const QString &title, const QString &msg);
    void phpSuccess(const QString &password);

    QPointer<platform::Node> m_bg;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<FormField> m_first;
    QPointer<FormField> m_second;
    QPointer<ButtonLoader> m_button;
};
