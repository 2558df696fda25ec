#pragma once
// One input box of a form: the app's input-box background (the hit area that gives the field
// the focus), a grey placeholder shown while the field is empty, and the native text field
// placed over the box. The screen sets up the field's rules and hides it with the screen.

#include "platform/Label.h"
#include "platform/TextInput.h"

#include <QPointer>

class FormField : public platform::Node {
    Q_OBJECT
public:
    // hitName names the box (the screens dispatch taps on it); sizes in device pixels.
    FormField(const QString &hitName, const QString &placeholder, double width, double height, double textSize,
              double placeholderSize);
    ~FormField() override;

    [[nodiscard]] platform::TextInput *input() const { return m_input; }
    [[nodiscard]] platform::Label *placeholder() const { return m_placeholder; }
    [[nodiscard]] QString text() const;

    // Puts text into the field (shown as it is) and the placeholder in step with it.
    void setText(const QString &text);
    // Draws the box at the node's place and puts the native field over it.
    void layout();
    void showInput(bool shown);
    void focus();

signals:
    // The user changed the text (not setText).
    void edited(const QString &text);

protected:
    void onAddedToStage() override;

private:
    void syncPlaceholder();

    QString m_hitName;
    QString m_placeholderText;
    double m_width;
    double m_height;
    double m_textSize;
    double m_placeholderSize;
    QPointer<platform::Node> m_box;
    QPointer<platform::Label> m_placeholder;
    QPointer<platform::TextInput> m_input;
};
