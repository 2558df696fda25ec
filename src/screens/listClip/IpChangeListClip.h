#pragma once
// The form of the IP registration: the address field prefilled with the registered address,
// the "IP Ekle" button, the green result box and the set-ip request.

#include "component/ButtonLoader.h"
#include "component/FormField.h"
#include "platform/Label.h"

#include <QPointer>
#include <functional>

class IpChangeListClip : public platform::Node {
    Q_OBJECT
public:
    IpChangeListClip();

    void initialize();
    void disposeTemporarily();
    void resetScene();
    void gonderClick();

    [[nodiscard]] FormField *field() const { return m_field; }
    [[nodiscard]] platform::Node *resultBox() const { return m_result; }
    [[nodiscard]] platform::Label *resultText() const { return m_resultText; }


protected:
    void onAddedToStage() override;

private:
    void layout();
    void phpSuccess();
    // Hides the field under an alert; the callback, run as it closes, brings it back.
    [[nodiscard]] std::function<void()> fieldAside();
    void alertOverForm(const QString &title, const QString &msg);
    [[nodiscard]] bool screenShown() const;

    QPointer<FormField> m_field;
    QPointer<ButtonLoader> m_button;
    QPointer<platform::Node> m_result;
    QPointer<platform::Label> m_resultText;
};
