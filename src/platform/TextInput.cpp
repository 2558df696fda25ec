/*
 * Puts a Qt line edit or plain-text edit on the stage's viewport and filters what the user enters
 * into it. Qt applies a user's edit first; the change handler then compares the widget's text with
 * m_lastText, works out which stretch was put in, takes back the characters that may not stay, and
 * emits textChanged only if the text still differs. m_lastText must therefore match the widget
 * after every change, whether typed or set by the app. m_fixing is raised while the code itself
 * writes text, so that those writes are not handled as user edits. The two field classes pass key
 * and focus events on to the owner as signals and ask it for the return-key label.
 */
#include "TextInput.h"

#include "Fonts.h"
#include "Stage.h"

#include <QDebug>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

namespace {

Qt::EnterKeyType enterKeyType(const QString &label)
{
    if (label == TextInput::RETURN_DONE)
        return Qt::EnterKeyDone;
    if (label == TextInput::RETURN_GO)
        return Qt::EnterKeyGo;
    if (label == TextInput::RETURN_NEXT)
        return Qt::EnterKeyNext;
    if (label == TextInput::RETURN_SEARCH)
        return Qt::EnterKeySearch;
    return Qt::EnterKeyDefault;
}

bool isReturn(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

class LineField : public QLineEdit {
public:
    LineField(TextInput *owner, QWidget *parent) : QLineEdit(parent), m_owner(owner) {}

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        // The label is read from the owner at each query, so one set while the field had no focus
        // still counts when the input method next asks.
        if (query == Qt::ImEnterKeyType)
            return int(enterKeyType(m_owner->returnKeyLabel()));
        return QLineEdit::inputMethodQuery(query);
    }

protected:
    void keyReleaseEvent(QKeyEvent *e) override
    {
        QLineEdit::keyReleaseEvent(e);
        // A held key sends repeated releases marked as auto-repeat; skipping them gives one signal
        // for one press.
        if (isReturn(e) && !e->isAutoRepeat())
            emit m_owner->returnReleased();
    }
    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        emit m_owner->focusIn();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        emit m_owner->focusOut();
    }

private:
    TextInput *m_owner;
};

class PlainField : public QPlainTextEdit {
public:
    PlainField(TextInput *owner, QWidget *parent) : QPlainTextEdit(parent), m_owner(owner) {}

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        if (query == Qt::ImEnterKeyType)
            return int(enterKeyType(m_owner->returnKeyLabel()));
        return QPlainTextEdit::inputMethodQuery(query);
    }

protected:
    // The return key answers, as on the phone's done key; it never breaks the line.
    void keyPressEvent(QKeyEvent *e) override
    {
        if (isReturn(e)) {
            // Accepting the event keeps the press from travelling on to the parent widget.
            e->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent *e) override
    {
        QPlainTextEdit::keyReleaseEvent(e);
        if (isReturn(e) && !e->isAutoRepeat())
            emit m_owner->returnReleased();
    }

private:
    TextInput *m_owner;
};

} // namespace

// m_widget has to be set before setFontFace and applyHints run, because both return at once
// without a widget.
TextInput::TextInput(Lines lines, QObject *parent) : QObject(parent), m_lines(lines)
{
    Stage *stage = Stage::instance();
    QWidget *host = stage ? stage->viewport() : nullptr;
    if (!host)
        qWarning() << "TextInput: no stage; the field stays hidden";
    if (lines == Lines::Single) {
        auto *edit = new LineField(this, host);
        edit->setFrame(false);
        edit->setTextMargins(0, 0, 0, 0);
        connect(edit, &QLineEdit::textEdited, this, &TextInput::onLineEdited);
        m_widget = edit;
    } else {
        auto *edit = new PlainField(this, host);
        edit->setFrameShape(QFrame::NoFrame);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab moves the focus on instead of entering a tab character.
        edit->setTabChangesFocus(true);
        edit->document()->setDocumentMargin(0);
        edit->viewport()->setAutoFillBackground(false);
        connect(edit, &QPlainTextEdit::textChanged, this, &TextInput::onPlainChanged);
        m_widget = edit;
    }
    m_widget->setAutoFillBackground(false);
    m_widget->setAttribute(Qt::WA_InputMethodEnabled, true);
    m_widget->hide();
    setFontFace(Fonts::REGULAR, 24, 0x000000);
    applyHints();
}

// The viewport owns the widget as its parent and may already have deleted it; the QPointer is then
// null and the delete does nothing. Without a stage the widget has no parent, and this is what
// frees it.
TextInput::~TextInput()
{
    delete m_widget.data();
}

void TextInput::setViewPort(const QRectF &rect)
{
    m_rect = rect;
    // Rounds outwards to whole pixels: x 10.4 with width 20.2 becomes x 10 with width 21.
    // viewPort() still returns the fractional rectangle.
    if (m_widget)
        m_widget->setGeometry(rect.toAlignedRect());
}

void TextInput::setVisible(bool visible)
{
    m_visible = visible;
    // A widget without a parent would open as a window of its own, so it is never shown. The wish
    // is still stored, but isVisible() answers false.
    if (!m_widget || !m_widget->parentWidget())
        return;
    m_widget->setVisible(visible);
    if (visible)
        m_widget->raise();
}

bool TextInput::isVisible() const
{
    return m_visible && m_widget && m_widget->parentWidget();
}

void TextInput::setText(const QString &text)
{
    if (!m_widget)
        return;
    // Keeps onPlainChanged from filtering this text or reporting it as the user's change.
    m_fixing = true;
    if (auto *line = qobject_cast<QLineEdit *>(m_widget))
        line->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_widget)) {
        plain->setPlainText(text);
        // The caret goes to the end, as a one-line field puts it.
        plain->moveCursor(QTextCursor::End);
    }
    m_fixing = false;
    // Read back from the widget, not copied from the argument, since the widget may normalise the
    // text (line breaks, for instance) and the next comparison needs what it really holds.
    m_lastText = this->text();
}

QString TextInput::text() const
{
    if (auto *line = qobject_cast<QLineEdit *>(m_widget))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(m_widget))
        return plain->toPlainText();
    return QString();
}

void TextInput::setSoftKeyboardType(const QString &kind)
{
    m_keyboard = (kind == KEYBOARD_NUMBER || kind == KEYBOARD_EMAIL) ? kind : KEYBOARD_DEFAULT;
    applyHints();
}

void TextInput::setRestrict(const QString &pattern)
{
    m_pattern = pattern;
    // Tells an empty pattern, which has no ranges and so admits nothing, from no pattern at all.
    m_hasPattern = true;
    m_ranges.clear();
    // Reads one character and moves i past a backslash onto the character it escapes. A backslash
    // at the very end stands for itself.
    const auto at = [&pattern](qsizetype &i) -> char16_t {
        if (pattern[i] == QLatin1Char('\\') && i + 1 < pattern.size())
            ++i;
        return pattern[i].unicode();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char16_t from = at(i);
        // A dash makes a range only with a character on both sides. In "A-Z-" the first three
        // characters give the range A to Z, and the last dash, with nothing after it, is a plain
        // character.
        if (i + 2 < pattern.size() && pattern[i + 1] == QLatin1Char('-')) {
            qsizetype j = i + 2;
            const char16_t to = at(j);
            if (from <= to) {
                m_ranges.append({from, to});
            } else {
                m_ranges.append({from, from});
                m_ranges.append({u'-', u'-'});
                m_ranges.append({to, to});
            }
            // Continues from the range's upper end, which at() may have moved past a backslash.
            i = j;
            continue;
        }
        m_ranges.append({from, from});
    }
}

bool TextInput::allows(QChar c) const
{
    if (c == QLatin1Char('~') || c == QLatin1Char('|'))
        return false;
    if (!m_hasPattern)
        return true;
    const char16_t u = c.unicode();
    return std::any_of(m_ranges.begin(), m_ranges.end(), [u](const Range &r) { return u >= r.from && u <= r.to; });
}

// A negative number counts as no limit. Text already in the field is not shortened; the limit acts
// on the next insertion.
void TextInput::setMaxChars(int maxChars)
{
    m_maxChars = std::max(0, maxChars);
}

void TextInput::setDisplayAsPassword(bool masked)
{
    auto *line = qobject_cast<QLineEdit *>(m_widget);
    if (!line) {
        if (masked)
            qWarning() << "TextInput: a multi-line field cannot be masked";
        return;
    }
    m_masked = masked;
    line->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    applyHints();
}

void TextInput::setAutoCorrect(bool on)
{
    m_autoCorrect = on;
    applyHints();
}

void TextInput::setReturnKeyLabel(const QString &label)
{
    m_returnLabel = label;
    if (m_widget && m_widget->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnterKeyType);
}

void TextInput::setEditable(bool editable)
{
    m_editable = editable;
    if (auto *line = qobject_cast<QLineEdit *>(m_widget))
        line->setReadOnly(!editable);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_widget))
        plain->setReadOnly(!editable);
}

void TextInput::setFontFace(const QString &fontName, double pixelSize, quint32 color)
{
    if (!m_widget)
        return;
    m_widget->setFont(Fonts::font(fontName, pixelSize));
    // A transparent, frameless look, so the box the screen draws is what the user sees.
    QPalette palette = m_widget->palette();
    const QColor text = QColor::fromRgb(color & 0xFFFFFF);
    // All three colour groups are set, so the text keeps its colour when the window is inactive or
    // the field disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::transparent);
        palette.setColor(group, QPalette::Text, text);
    }
    m_widget->setPalette(palette);
}

void TextInput::assignFocus()
{
    if (!m_widget || !isVisible())
        return;
    // Keyboard focus takes effect only in the active window.
    m_widget->activateWindow();
    m_widget->setFocus(Qt::OtherFocusReason);
}

bool TextInput::hasFocus() const
{
    return m_widget && m_widget->hasFocus();
}

Qt::InputMethodHints TextInput::inputMethodHints() const
{
    return m_widget ? m_widget->inputMethodHints() : Qt::ImhNone;
}

void TextInput::applyHints()
{
    if (!m_widget)
        return;
    Qt::InputMethodHints hints = Qt::ImhNone;
    if (m_keyboard == KEYBOARD_NUMBER)
        hints |= Qt::ImhPreferNumbers;
    else if (m_keyboard == KEYBOARD_EMAIL)
        hints |= Qt::ImhEmailCharactersOnly;
    if (!m_autoCorrect)
        hints |= Qt::ImhNoPredictiveText;
    // Added to the keyboard kind, so a masked number field still prefers digits. Prediction is off
    // here even when auto-correct is on.
    if (m_masked)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    m_widget->setInputMethodHints(hints);
    if (m_widget->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImHints);
}

TextInput::Edit TextInput::filtered(const QString &before, const QString &after) const
{
    // The edit replaced the middle of the old text: what lies between the common start and
    // the common end is what it put in.
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shortest && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // The tail may not run into the head. From "aa" to "aaa" the head already takes 2, so the tail
    // stays 0 and the inserted text is one "a"; an unbounded tail would count the same characters
    // twice.
    while (tail < shortest - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const QString inserted = after.mid(head, after.size() - head - tail);

    QString kept;
    kept.reserve(inserted.size());
    // Each UTF-16 unit is tested by itself, and a pasted line break in a multi-line field is
    // tested like any other character.
    for (QChar c : inserted) {
        if (allows(c))
            kept.append(c);
    }
    if (m_maxChars > 0) {
        // Room is the limit less the text around the insertion. With a limit of 5, going from
        // "abcd" to "abXYZcd" leaves 5 - (7 - 3) = 1, so only "X" stays. If the app set a text
        // beyond the limit, room is 0 and the user can only delete.
        const qsizetype room = std::max<qsizetype>(0, m_maxChars - (after.size() - inserted.size()));
        if (kept.size() > room) {
            kept.truncate(room);
            // The cut may fall inside a surrogate pair; its lone first half is dropped too.
            if (!kept.isEmpty() && kept.back().isHighSurrogate())
                kept.chop(1);
        }
    }
    return {int(head), int(inserted.size()), kept};
}

void TextInput::onLineEdited(const QString &text)
{
    auto *line = qobject_cast<QLineEdit *>(m_widget);
    if (!line || m_fixing)
        return;
    const Edit edit = filtered(m_lastText, text);
    // kept is the insertion with characters left out, so equal lengths mean that nothing was
    // refused. A pure deletion gives 0 and 0 and passes.
    if (edit.kept.size() != edit.insertedLength) {
        QString fixed = text;
        fixed.replace(edit.head, edit.insertedLength, edit.kept);
        m_fixing = true;
        line->setText(fixed);
        // setText leaves the caret at the end, so it is put back behind what was kept. Pasting
        // "3a4" into "12" after the 1 gives "13a42", which becomes "1342" with the caret at 3.
        line->setCursorPosition(edit.head + int(edit.kept.size()));
        m_fixing = false;
    }
    // A refused character leaves the text as it was, and no signal goes out.
    const bool changed = line->text() != m_lastText;
    m_lastText = line->text();
    if (changed)
        emit textChanged();
}

void TextInput::onPlainChanged()
{
    auto *plain = qobject_cast<QPlainTextEdit *>(m_widget);
    if (!plain || m_fixing)
        return;
    const QString now = plain->toPlainText();
    // The widget's signal also comes for formatting changes, which leave the characters alone.
    if (now == m_lastText)
        return;
    const Edit edit = filtered(m_lastText, now);
    if (edit.kept.size() != edit.insertedLength) {
        // Replace only the inserted stretch, so the rest of the document stays as it is.
        QTextCursor c(plain->document());
        c.setPosition(edit.head);
        c.setPosition(edit.head + edit.insertedLength, QTextCursor::KeepAnchor);
        // insertText makes the widget emit textChanged again, which would re-enter this method
        // before m_lastText is up to date.
        m_fixing = true;
        c.insertText(edit.kept);
        m_fixing = false;
        QTextCursor place = plain->textCursor();
        place.setPosition(edit.head + int(edit.kept.size()));
        plain->setTextCursor(place);
    }
    const bool changed = plain->toPlainText() != m_lastText;
    m_lastText = plain->toPlainText();
    if (changed)
        emit textChanged();
}

} // namespace platform
