#pragma once
// The task module's one-line text bar: a grey band with a white box holding a native field and
// its placeholder, and a send arrow at the right end. It reports every change of the text
// ("change~" and the text) and every send ("send~" and the text) to its owner as data
// messages; the owner decides what they mean. "~", "|" and "#" cannot be typed, since they
// would split the message and the service's rows.

#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/TextInput.h"

#include <QPointer>

class MessageInputClip : public platform::Node {
    Q_OBJECT
public:
    static constexpr int MAX_CHARS = 240;

    // top: the bar's top edge in screen pixels.
    MessageInputClip(double top, const QString &placeholder);

    // Empties the field and shows the bar with it.
    void initialize();
    // Hides the bar and its field; the text stays until the next initialize.
    void disposeTemporarily();

    [[nodiscard]] platform::TextInput *field() const { return m_field; }
    [[nodiscard]] platform::Label *placeholderLabel() const { return m_hint; }

protected:
    void onAddedToStage() override;

private:
    void changed();
    void sendText();
    void post(const QString &message);
    void updateHint();

    double m_top;
    QString m_placeholder;
    QPointer<platform::TextInput> m_field;
    QPointer<platform::Label> m_hint;
};
