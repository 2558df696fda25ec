#pragma once
// The one text-input dialog: over a veil, a title, a message, a native multi-line field and
// two buttons, the right one confirming and the left one declining. Screens open it through
// Dialog_db::inputShow and hear the answer through its callback; for amounts it shows its own
// number pad in place of the device keyboard.

#include "NumberKeyboard.h"
#include "component/Screen.h"
#include "data/DialogInputTarget.h"
#include "platform/Label.h"
#include "platform/TextInput.h"

#include <QPointer>

class DialogInputText : public Screen, public DialogInputTarget {
    Q_OBJECT
public:
    // Typing stops here; the number pad is not bound by it.
    static constexpr int MAX_CHARS = 500;
    // Longer integer parts would no longer be shown digit for digit.
    static constexpr int MAX_AMOUNT_DIGITS = 15;

    DialogInputText();
    ~DialogInputText() override;

    // Opens the dialog for the request that Dialog_db holds; a request made while it is open
    // replaces the shown one.
    void initialize() override;
    // Hides field, pad and dialog without an answer.
    void disposeTemporarily() override;
    void screenSizeUpdate() override;
    // Does nothing: the back key never answers the dialog.
    void backClick() override;

    [[nodiscard]] platform::TextInput *field() const { return m_field; }
    [[nodiscard]] NumberKeyboard *numberPad() const { return m_pad; }
    [[nodiscard]] bool isNumberPadMode() const { return m_padMode; }

    // The amount after one key of the number pad: "back", "," or a digit.
    [[nodiscard]] static QString numberPadResult(const QString &text, const QString &key);

protected:
    void onAddedToStage() override;

private:
    void layout();
    void answer(bool confirmed, const QString &text);
    void onTouch(platform::TouchEvent &e);

    QPointer<platform::Node> m_panel;
    QPointer<platform::Label> m_title;
    QPointer<platform::Label> m_msg;
    QPointer<platform::Node> m_box;
    QPointer<platform::Node> m_no;
    QPointer<platform::Node> m_yes;
    QPointer<platform::Label> m_noLabel;
    QPointer<platform::Label> m_yesLabel;
    QPointer<platform::Node> m_lineAcross;
    QPointer<platform::Node> m_lineUp;
    QPointer<NumberKeyboard> m_pad;
    QPointer<platform::TextInput> m_field;

    bool m_padMode = false;
    QString m_openingText;
    // Counts openings, so an answer can tell whether its callback opened the dialog again.
    quint64 m_openings = 0;
};
