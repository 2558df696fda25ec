#pragma once
// A native text field over the stage: a real line edit (one line) or plain-text edit (several
// lines), placed in device pixels above everything drawn, with no frame or background of its
// own so that the box a screen draws under it shows through.
//
// What the user types, pastes or drops passes the allowed-characters pattern and the maximum
// length; "~" and "|" never get in, whatever the pattern, since they split the fields and rows
// of the service's answers. Text set by the app is shown as it is.

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

namespace platform {

class TextInput : public QObject {
    Q_OBJECT
public:
    // Keyboard kinds.
    static inline const QString KEYBOARD_DEFAULT = QStringLiteral("default");
    static inline const QString KEYBOARD_NUMBER = QStringLiteral("number");
    static inline const QString KEYBOARD_EMAIL = QStringLiteral("email");
    // Return-key labels.
    static inline const QString RETURN_DEFAULT = QStringLiteral("default");
    static inline const QString RETURN_DONE = QStringLiteral("done");
    static inline const QString RETURN_GO = QStringLiteral("go");
    static inline const QString RETURN_NEXT = QStringLiteral("next");
    static inline const QString RETURN_SEARCH = QStringLiteral("search");

    enum class Lines { Single, Multi };

    // The widget goes onto the stage's viewport, hidden; without a stage it stays hidden.
    explicit TextInput(Lines lines = Lines::Single, QObject *parent = nullptr);
    ~TextInput() override;

    [[nodiscard]] bool isMultiline() const { return m_lines == Lines::Multi; }

    // Where the field lies, in device pixels of the stage.
    void setViewPort(const QRectF &rect);
    [[nodiscard]] QRectF viewPort() const { return m_rect; }

    void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const;

    // Shown as given, even characters that typing could not enter.
    void setText(const QString &text);
    [[nodiscard]] QString text() const;

    // "default", "number" or "email"; any other text counts as "default".
    void setSoftKeyboardType(const QString &kind);
    [[nodiscard]] QString softKeyboardType() const { return m_keyboard; }

    // Ranges and single characters, as "A-Za-z0-9@ .,_-+". A range whose ends are the wrong way
    // round ("_-+") is the three characters it is written with; "\" takes the next character
    // literally. "" lets nothing in. A new field takes every character but "~" and "|".
    void setRestrict(const QString &pattern);
    [[nodiscard]] QString restrictPattern() const { return m_pattern; }
    [[nodiscard]] bool allows(QChar c) const;

    // 0 for no limit.
    void setMaxChars(int maxChars);
    [[nodiscard]] int maxChars() const { return m_maxChars; }

    // A masked field shows dots and tells the input method that its text is secret, so that
    // nothing is learnt, predicted or corrected. Only a one-line field can be masked.
    void setDisplayAsPassword(bool masked);
    [[nodiscard]] bool displayAsPassword() const { return m_masked; }

    void setAutoCorrect(bool on);
    [[nodiscard]] bool autoCorrect() const { return m_autoCorrect; }

    void setReturnKeyLabel(const QString &label);
    [[nodiscard]] QString returnKeyLabel() const { return m_returnLabel; }

    void setEditable(bool editable);
    [[nodiscard]] bool isEditable() const { return m_editable; }

    // An embedded face by our font name, its size in device pixels and the text colour.
    void setFontFace(const QString &fontName, double pixelSize, quint32 color);

    // Gives the field the keyboard focus, which brings up the device keyboard.
    void assignFocus();
    [[nodiscard]] bool hasFocus() const;

    // What the field asks of the input method (keyboard kind, secrecy, prediction).
    [[nodiscard]] Qt::InputMethodHints inputMethodHints() const;

    // The widget itself, for tests that type into it.
    [[nodiscard]] QWidget *widget() const { return m_widget; }

signals:
    // The return key was let go while the field had the focus.
    void returnReleased();
    // The user changed the text.
    void textChanged();
    // A one-line field took or lost the keyboard focus.
    void focusIn();
    void focusOut();

private:
    struct Range {
        char16_t from;
        char16_t to;
    };
    // What a user edit put in: from head, insertedLength characters of the new text, of which
    // only kept may stay.
    struct Edit {
        int head;
        int insertedLength;
        QString kept;
    };
    void applyHints();
    [[nodiscard]] Edit filtered(const QString &before, const QString &after) const;
    void onLineEdited(const QString &text);
    void onPlainChanged();

    Lines m_lines;
    QPointer<QWidget> m_widget;
    QRectF m_rect;
    bool m_visible = false;
    QString m_keyboard = KEYBOARD_DEFAULT;
    QString m_pattern;
    bool m_hasPattern = false;
    QVector<Range> m_ranges;
    int m_maxChars = 0;
    bool m_masked = false;
    bool m_autoCorrect = true;
    QString m_returnLabel = RETURN_DEFAULT;
    bool m_editable = true;
    QString m_lastText;  // the multi-line field's text after the last accepted change
    bool m_fixing = false;
};

} // namespace platform
