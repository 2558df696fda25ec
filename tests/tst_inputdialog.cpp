// The text-input dialog opened through Dialog_db, its answers and its number pad, and the
// native text fields it is built on: typed and pasted text through the allowed characters
// and the maximum length, masking, the return key.

#include "data/Dialog_db.h"
#include "platform/Node.h"
#include "events/NavigationEvent.h"
#include "platform/TextInput.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/NumberKeyboard.h"
#include "settings/App.h"
#include "support/TestStage.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

namespace {

// One call of the dialog's callback as recorder() saw it. The tests compare the number of these as
// well as their content, so an answer given twice fails.
struct Answer {
    bool confirmed;
    QString text;
    bool dialogShown;  // the dialog was still up when the callback ran
};

} // namespace

// The dialog runs on a test stage without the real router: init() listens for navigation ids and
// hides the dialog itself. A test opens the dialog through Dialog_db, drives the native field or
// the drawn buttons, then reads m_answers and m_ids. The later tests build a platform::TextInput
// of their own and leave the dialog alone.
class TestInputDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TestStage> m_stage;
    // Set by init() for each test. The lambdas in init() and recorder() capture this and read the
    // pointer when they run, so the listener can be added before the dialog exists.
    DialogInputText *m_dialog = nullptr;
    QStringList m_ids;  // navigation ids raised, in order
    QList<Answer> m_answers;

    platform::Stage &stage() { return m_stage->stage(); }
    platform::TextInput *field() { return m_dialog->field(); }

    // Builds the callback handed to inputShow(). It appends and never replaces, so m_answers keeps
    // the order and the count of the calls.
    Dialog_db::ReturnFnc recorder()
    {
        return [this](bool confirmed, const QString &text) {
            // Visibility is read inside the callback, which fixes the order of the two steps: true
            // means that the answer came before the dialog was hidden.
            m_answers.append({confirmed, text, m_dialog->isVisible()});
        };
    }

    // Shows the dialog with fixed title, message and button names, which other tests compare
    // against. With systemKeyboard left true the field itself is typed in; the number pad tests
    // call inputShow() directly and pass false.
    void open(const QString &text, const QString &keyboard = QStringLiteral("default"),
              const QString &restrict = Dialog_db::DEFAULT_RESTRICT, bool systemKeyboard = true)
    {
        Dialog_db::inputShow(QStringLiteral("Not"), QStringLiteral("Lütfen notunuzu yazınız."), text,
                             QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"), recorder(), keyboard, restrict,
                             systemKeyboard);
    }

    QString labelText(const QString &name)
    {
        auto *l = qobject_cast<platform::Label *>(stage().findVisible(name));
        return l ? l->text() : QStringLiteral("<none>");
    }

    // keyClicks knows only ASCII keys; Turkish letters come as key events with their text.
    static void type(QWidget *w, const QString &text)
    {
        // "Kısa" goes out as key clicks for K, s and a, and as one key event carrying its text for
        // ı, whose code is above 127.
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClicks(w, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Goes through the widget's own paste by Ctrl+V, so the field's filter and length limit see
    // the text as one block. setText() would not test that: it takes an opening text unfiltered.
    // The clipboard keeps the text afterwards.
    static void paste(QWidget *w, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void init()
    {
        // Dialog_db is static and outlives a test, so a request or callback left by the previous
        // one must go before the new dialog is built.
        Dialog_db::reset();
        m_ids.clear();
        m_answers.clear();
        m_stage = std::make_unique<TestStage>();
        // The router's part: hide the dialog on its close id.
        m_stage->root()->addEventListener(NavigationEvent::CHANGE_SCREEN, [this](platform::Event &e) {
            const QString id = static_cast<NavigationEvent &>(e).id();
            m_ids.append(id);
            if (id == QLatin1String("DialogInputClose"))
                m_dialog->disposeTemporarily();
        });
        m_dialog = m_stage->add(new DialogInputText);
        // Starts hidden, so that a visible dialog in a test can only come from inputShow().
        m_dialog->disposeTemporarily();
    }
    void cleanup()
    {
        // The stage goes first and the static request after it, so the next test finds neither.
        m_stage.reset();
        Dialog_db::reset();
    }

    void opensWithTheRequest()
    {
        // No request has been made yet: the dialog has already put itself in place as the target
        // of Dialog_db, and hiding it in init() has not undone that.
        QCOMPARE(Dialog_db::input, static_cast<DialogInputTarget *>(m_dialog));
        QVERIFY(!field()->isVisible());
        open(QStringLiteral("eski not"));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(labelText(QStringLiteral("title_txt")), "Not");
        QCOMPARE(labelText(QStringLiteral("msg_txt")), "Lütfen notunuzu yazınız.");
        QCOMPARE(labelText(QStringLiteral("yes_txt")), "Kaydet");
        QCOMPARE(labelText(QStringLiteral("no_txt")), "Vazgeç");
        QVERIFY(field()->isVisible());
        QVERIFY(field()->isEditable());
        QCOMPARE(field()->text(), "eski not");
        QCOMPARE(field()->softKeyboardType(), platform::TextInput::KEYBOARD_DEFAULT);
        QCOMPARE(field()->restrictPattern(), Dialog_db::DEFAULT_RESTRICT);
        QVERIFY(!m_dialog->isNumberPadMode());
        QVERIFY(!stage().findVisible(QStringLiteral("5_btn")));

        // The field lies inside the drawn box, over the stage, without a frame of its own.
        const QRectF box = stage().findVisible(QStringLiteral("input_box"))->sceneBoundingRect();
        const QRect geo = field()->widget()->geometry();
        // As a child of the viewport the widget has its geometry in viewport coordinates, which
        // the next checks compare with the box's scene coordinates. The insets are 20 units at the
        // sides and 10 at the top, times the scale, with one pixel allowed for rounding.
        QCOMPARE(field()->widget()->parentWidget(), stage().viewport());
        QVERIFY(qAbs(geo.left() - (box.left() + 20 * App::scale)) <= 1);
        // QRect::right() is the last pixel inside, not the edge: left 10 and width 100 give 109,
        // so 1 is added to reach 110.
        QVERIFY(qAbs(geo.right() + 1 - (box.right() - 20 * App::scale)) <= 1);
        QVERIFY(qAbs(geo.top() - (box.top() + 10 * App::scale)) <= 1);

        m_dialog->disposeTemporarily();
        QVERIFY(!field()->isVisible());
        QVERIFY(!m_dialog->isVisible());
        // Hiding the dialog from outside is no answer, so the callback must stay uncalled.
        QVERIFY(m_answers.isEmpty());
    }

    // Confirming returns what the field holds, and an empty field is a valid answer. The left
    // button drops the edit: "Ali" with " Veli" typed after it still comes back as "Ali".
    void answers_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("act");  // a button's name, or "enter"
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("text");
        QTest::newRow("yes returns the field") << "Ali" << " Veli" << "yes_btn" << true << "Ali Veli";
        QTest::newRow("enter returns the field") << "" << "Zimmet notu" << "enter" << true << "Zimmet notu";
        QTest::newRow("no returns the opening text") << "Ali" << " Veli" << "no_btn" << false << "Ali";
        QTest::newRow("yes on an empty field") << "" << "" << "yes_btn" << true << "";
    }
    void answers()
    {
        QFETCH(QString, opening);
        QFETCH(QString, typed);
        QFETCH(QString, act);
        QFETCH(bool, confirmed);
        QFETCH(QString, text);
        open(opening);
        QWidget *w = field()->widget();
        // Moves the cursor behind the opening text, so " Veli" is added to "Ali" and not put
        // before it. The cast also relies on the dialog's field being the kind with several lines.
        qobject_cast<QPlainTextEdit *>(w)->moveCursor(QTextCursor::End);
        type(w, typed);
        if (act == QLatin1String("enter"))
            QTest::keyClick(w, Qt::Key_Return);
        else
            QVERIFY(stage().tapNamed(act));

        // Must come before the reads of m_answers[0]: QCOMPARE leaves the test on a failure, so an
        // empty list is never indexed.
        QCOMPARE(m_answers.size(), 1);
        QCOMPARE(m_answers[0].confirmed, confirmed);
        QCOMPARE(m_answers[0].text, text);
        QVERIFY(m_answers[0].dialogShown);
        // Exactly one close id. A second one, for example from the return key and a button path
        // both closing, would make the lists differ.
        QCOMPARE(m_ids, QStringList{QStringLiteral("DialogInputClose")});
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(!field()->isVisible());
        // The callback is used up by the answer, so a later close cannot call it again.
        QVERIFY(!Dialog_db::returnFnc);
    }

    // The callback argument is left at its default here. The button must check for that before
    // calling and still raise the close id.
    void withoutCallbackTheButtonsOnlyClose()
    {
        Dialog_db::inputShow(QStringLiteral("Başlık"), QString(), QStringLiteral("x"), QStringLiteral("Tamam"),
                             QStringLiteral("İptal"));
        QVERIFY(stage().tapNamed(QStringLiteral("yes_btn")));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_ids, QStringList{QStringLiteral("DialogInputClose")});
    }

    // Dialog_db holds one request. A second inputShow() takes over the title, text and callback,
    // and the first caller hears nothing, not even a refusal.
    void aNewRequestReplacesTheShownOne()
    {
        bool firstCalled = false;
        Dialog_db::inputShow(QStringLiteral("Bir"), QString(), QStringLiteral("1"), QStringLiteral("Evet"),
                             QStringLiteral("Hayır"), [&](bool, const QString &) { firstCalled = true; });
        open(QStringLiteral("iki"));
        QCOMPARE(labelText(QStringLiteral("title_txt")), "Not");
        QCOMPARE(field()->text(), "iki");
        // The left button returns the opening text of the second request, "iki". A leftover from
        // the first would give "1".
        QVERIFY(stage().tapNamed(QStringLiteral("no_btn")));
        QVERIFY(!firstCalled);
        QCOMPARE(m_answers.size(), 1);
        QCOMPARE(m_answers[0].text, "iki");
    }

    // Chained questions: the first answer, "Proje", becomes the message of a second request made
    // while the first callback is still running. The dialog has to notice this and leave out its
    // usual closing steps.
    void aCallbackThatOpensTheDialogAgainKeepsIt()
    {
        Dialog_db::inputShow(QStringLiteral("Ad"), QString(), QString(), QStringLiteral("İleri"),
                             QStringLiteral("Vazgeç"), [this](bool, const QString &name) {
                                 Dialog_db::inputShow(QStringLiteral("Açıklama"), name, QString(),
                                                      QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"), recorder());
                             });
        QTest::keyClicks(field()->widget(), QStringLiteral("Proje"));
        QVERIFY(stage().tapNamed(QStringLiteral("yes_btn")));

        QVERIFY(m_dialog->isVisible());
        QVERIFY(field()->isVisible());
        // A close id raised after the callback would hide the second question before anyone could
        // read it.
        QVERIFY(m_ids.isEmpty());
        // The callback must be cleared before it is called, or cleared only if unchanged; clearing
        // it blindly afterwards would wipe the second request's recorder.
        QVERIFY(Dialog_db::returnFnc);
        QCOMPARE(labelText(QStringLiteral("title_txt")), "Açıklama");
        QCOMPARE(labelText(QStringLiteral("msg_txt")), "Proje");
        QCOMPARE(field()->text(), QString());

        type(field()->widget(), QStringLiteral("Kısa"));
        QVERIFY(stage().tapNamed(QStringLiteral("yes_btn")));
        // The outer lambda records nothing, so the single entry comes from the second question.
        QCOMPARE(m_answers.size(), 1);
        QCOMPARE(m_answers[0].text, "Kısa");
        QVERIFY(!m_dialog->isVisible());
    }

    // The left button may be "Bu Notu Sil": a back press must not stand in for it.
    void backClickDoesNotAnswer()
    {
        open(QStringLiteral("önce"));
        // The cursor is not moved first, so "önce sonra" also depends on the field opening with
        // its cursor at the end.
        QTest::keyClicks(field()->widget(), QStringLiteral(" sonra"));
        m_dialog->backClick();
        QVERIFY(m_answers.isEmpty());
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(field()->text(), "önce sonra");
    }

    void tapsOffTheButtonsDoNothing()
    {
        open(QStringLiteral("x"));
        stage().tap(QPointF(App::width / 2, 10));                     // the veil
        // The results of these taps are left unchecked on purpose: whether or not the node takes
        // the tap, no answer may follow and the dialog must stay.
        stage().tapNamed(QStringLiteral("panel"));
        stage().tapNamed(QStringLiteral("title_txt"));
        QVERIFY(m_answers.isEmpty());
        QVERIFY(m_dialog->isVisible());
    }

    // The keyboard kind and the allowed characters are separate. The first row keeps only the
    // digits of "05a3 2-1~", giving "05321", while the number keyboard with the default characters
    // lets "0532 ab" through whole.
    void keyboardKinds_data()
    {
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<QString>("restrict");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("hint");
        QTest::newRow("phone: number keyboard, digits only")
            << platform::TextInput::KEYBOARD_NUMBER << "0-9" << "05a3 2-1~" << "05321" << int(Qt::ImhPreferNumbers);
        QTest::newRow("e-mail keyboard, default characters")
            << platform::TextInput::KEYBOARD_EMAIL << Dialog_db::DEFAULT_RESTRICT << "ali.veli@oda.org.tr"
            << "ali.veli@oda.org.tr" << int(Qt::ImhEmailCharactersOnly);
        QTest::newRow("member's phone: number keyboard, default characters")
            << platform::TextInput::KEYBOARD_NUMBER << Dialog_db::DEFAULT_RESTRICT << "0532 ab" << "0532 ab"
            << int(Qt::ImhPreferNumbers);
        QTest::newRow("an unknown kind is the default keyboard")
            << QStringLiteral("phone") << Dialog_db::DEFAULT_RESTRICT << "Not" << "Not" << int(Qt::ImhNone);
    }
    void keyboardKinds()
    {
        QFETCH(QString, keyboard);
        QFETCH(QString, restrict);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, hint);
        open(QString(), keyboard, restrict);
        QVERIFY(!m_dialog->isNumberPadMode());
        QVERIFY(field()->isEditable());
        // Masked to the two hints that tell the kinds apart, so other hints set on the field do
        // not disturb the comparison.
        QCOMPARE(int(field()->inputMethodHints() & (Qt::ImhPreferNumbers | Qt::ImhEmailCharactersOnly)), hint);
        type(field()->widget(), typed);
        QCOMPARE(field()->text(), kept);
    }

    void typingStopsAtFiveHundred()
    {
        open(QString());
        QTest::keyClicks(field()->widget(), QString(498, QLatin1Char('a')));
        // 498 characters leave room for two, so of the five pasted only "bc" goes in. The paste is
        // cut, not refused as a whole.
        paste(field()->widget(), QStringLiteral("bcdef"));
        QCOMPARE(field()->text(), QString(498, QLatin1Char('a')) + QStringLiteral("bc"));
        QTest::keyClicks(field()->widget(), QStringLiteral("x"));
        QCOMPARE(field()->text().size(), DialogInputText::MAX_CHARS);
    }

    // The filter and the limit bind what the user enters, not what the caller opens with. The text
    // here is 605 characters long and holds ~ and |, yet stays as it is; being over the limit
    // already, it takes no further letter.
    void theOpeningTextIsShownUnchanged()
    {
        const QString odd = QStringLiteral("a~b|c") + QString(600, QLatin1Char('z'));
        open(odd);
        QCOMPARE(field()->text(), odd);
        QTest::keyClicks(field()->widget(), QStringLiteral("q"));
        QCOMPARE(field()->text(), odd);
    }

    void numberPad_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        // Splits a list such as "nokta back" into key names; the test adds "_btn" to each and taps
        // them in order. The key named nokta enters the comma.
        const auto keys = [](const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); };
        QTest::newRow("1234") << "" << keys("1 2 3 4") << "1.234";
        QTest::newRow("decimals go on ungrouped") << "1.234,5" << keys("6") << "1.234,56";
        // The points are only grouping: "1.234" is read as 1234, loses its last digit and is
        // written again as "123".
        QTest::newRow("backspace regroups") << "1.234" << keys("back") << "123";
        QTest::newRow("backspace on 5 leaves 0") << "5" << keys("back") << "0";
        QTest::newRow("0 then 7") << "0" << keys("7") << "7";
        // On an empty field the first comma only brings up the 0; the second is then taken after
        // it, which the next row shows as "0,".
        QTest::newRow("comma on empty gives 0") << "" << keys("nokta") << "0";
        QTest::newRow("then a comma is taken") << "" << keys("nokta nokta") << "0,";
        QTest::newRow("only one comma") << "1,5" << keys("nokta 2") << "1,52";
        QTest::newRow("comma then backspace") << "1.234" << keys("nokta back") << "1.234";
        // The opening "1250" is shown ungrouped until a key arrives. With 5 it becomes 12505 and
        // is written as "12.505".
        QTest::newRow("amount opened on 1250") << "1250" << keys("5") << "12.505";
        // The limit counts the digits before the comma: the sixteenth 9 is dropped, while the
        // comma and a decimal are still taken.
        QTest::newRow("fifteen digits at most")
            << "999.999.999.999.999" << keys("9 nokta 5") << "999.999.999.999.999,5";
    }
    void numberPad()
    {
        QFETCH(QString, opening);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        // The last argument, false, is what selects the pad; the number keyboard kind alone does
        // not, as keyboardKinds() shows.
        Dialog_db::inputShow(QStringLiteral("Tutar"), QStringLiteral("Lütfen harcamanın tutarını yazınız."), opening,
                             QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"), recorder(),
                             platform::TextInput::KEYBOARD_NUMBER, QStringLiteral("0-9,."), false);
        QVERIFY(m_dialog->isNumberPadMode());
        // The native field is read-only in this mode, so text changes come from the pad and pass
        // through its grouping.
        QVERIFY(!field()->isEditable());
        QVERIFY(m_dialog->numberPad()->isVisible());
        QCOMPARE(field()->text(), opening);
        for (const QString &k : keys)
            QVERIFY2(stage().tapNamed(k + QStringLiteral("_btn")), qPrintable(k));
        QCOMPARE(field()->text(), shown);
        // Keys never answer; the return key does not either in this mode.
        QTest::keyClick(field()->widget(), Qt::Key_Return);
        QVERIFY(m_answers.isEmpty());
        QVERIFY(stage().tapNamed(QStringLiteral("yes_btn")));
        QCOMPARE(m_answers.size(), 1);
        QCOMPARE(m_answers[0].text, shown);
        QVERIFY(!m_dialog->numberPad()->isVisible());
    }

    void numberPadLeftButtonReturnsTheOpeningText()
    {
        Dialog_db::inputShow(QStringLiteral("Tutar"), QString(), QStringLiteral("1250"), QStringLiteral("Kaydet"),
                             QStringLiteral("Vazgeç"), recorder(), platform::TextInput::KEYBOARD_NUMBER,
                             QStringLiteral("0-9,."), false);
        // Changes the shown text to "12.505" first, so that the "1250" returned below must be the
        // opening text and not the field's.
        stage().tapNamed(QStringLiteral("5_btn"));
        QVERIFY(stage().tapNamed(QStringLiteral("no_btn")));
        QCOMPARE(m_answers.size(), 1);
        QVERIFY(!m_answers[0].confirmed);
        QCOMPARE(m_answers[0].text, "1250");

        // The next keyboard dialog is editable again, without the pad.
        open(QString());
        // The same dialog object serves both requests, so pad mode and the read-only field must be
        // undone by the next request.
        QVERIFY(!m_dialog->isNumberPadMode());
        QVERIFY(field()->isEditable());
        QVERIFY(!stage().findVisible(QStringLiteral("5_btn")));
    }

    void numberPadKeyTakesTheOtherColourWhilePressed()
    {
        Dialog_db::inputShow(QStringLiteral("Tutar"), QString(), QString(), QStringLiteral("Kaydet"),
                             QStringLiteral("Vazgeç"), recorder(), platform::TextInput::KEYBOARD_NUMBER,
                             QStringLiteral("0-9,."), false);
        platform::Node *key = stage().findVisible(QStringLiteral("5_btn"));
        const QRectF r = key->sceneBoundingRect();
        // Four units inside the key's corner, away from the digit in its middle, so the pixel
        // shows the key's fill.
        const QPoint corner = (r.topLeft() + QPointF(4, 4)).toPoint();
        // Takes a new picture at each call, because the colour changes between calls, and strips
        // the alpha byte so plain RGB values can be compared.
        const auto colourAt = [&] { return stage().grabImage().pixel(corner) & 0xFFFFFF; };
        QCOMPARE(colourAt(), 0xFFFFFFu);
        stage().press(r.center());
        QCOMPARE(colourAt(), 0xC9CED4u);
        // Released away from the pad: the key takes its colour again and reports nothing.
        stage().release(QPointF(App::width / 2, 10));
        QCOMPARE(colourAt(), 0xFFFFFFu);
        QCOMPARE(field()->text(), QString());
    }

    // Calls the pad's calculation directly, without a dialog, for texts that the keys alone would
    // hardly produce. "007" with 1 loses its zeros and gives "71"; "abc" with 5 gives "0", not
    // "5"; an unknown key adds nothing, but "1234" still comes back as "1.234".
    void numberPadArithmetic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("leading zeros go") << "007" << "1" << "71";
        QTest::newRow("text that is no number reads as 0") << "abc" << "5" << "0";
        QTest::newRow("back on empty") << "" << "back" << "0";
        QTest::newRow("an unknown key only regroups") << "1234" << "x" << "1.234";
    }
    void numberPadArithmetic()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, result);
        QCOMPARE(DialogInputText::numberPadResult(text, key), result);
    }

    // The native fields themselves.

    void allowedCharacters_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // A dash between two characters can mean a range, as in 0-9. This row makes sure that the
        // default pattern lets in the dash itself, along with _ and +.
        QTest::newRow("default: the tail is three characters")
            << Dialog_db::DEFAULT_RESTRICT << "a_b-c+d" << "a_b-c+d";
        QTest::newRow("default: no tilde, bar or other signs")
            << Dialog_db::DEFAULT_RESTRICT << "x~y|z=#*/" << "xyz";
        QTest::newRow("default: Turkish letters") << Dialog_db::DEFAULT_RESTRICT << "Ğğİıçö @." << "Ğğİıçö @.";
        QTest::newRow("free text: times, numbers and signs")
            << Dialog_db::FREE_TEXT << "saat 14:30; No:12/3 (ön) 'a' \"b\" ne?! %50 & #1 = {x} [y] <z> \\ *^$`"
            << "saat 14:30; No:12/3 (ön) 'a' \"b\" ne?! %50 & #1 = {x} [y] <z> \\ *^$`";
        QTest::newRow("free text: Turkish letters and more") << Dialog_db::FREE_TEXT << "ĞğİıŞşÇçÖöÜü €é ½" << "ĞğİıŞşÇçÖöÜü €é ½";
        // The character 0x2028 is the Unicode line separator. The ~ and | refused with it are the
        // signs that part fields and rows in the service's list answers.
        QTest::newRow("free text: no separators, no line separator")
            << Dialog_db::FREE_TEXT << QString("a~b|c") + QChar(0x2028) + "d" << "abcd";
        QTest::newRow("digits") << "0-9" << "1a2.3" << "123";
        QTest::newRow("amount") << "0-9,." << "1.250,50 TL" << "1.250,50";
        // In ASCII the range from ! to ~ includes both signs, so they have to be refused after the
        // pattern is matched, whatever it allows.
        QTest::newRow("a range that spans them still refuses ~ and |") << "!-~" << "a~|b{}" << "ab{}";
        // The C++ literal stands for a\-z: three single characters, a, dash and z. Read as a range
        // it would have let the m through.
        QTest::newRow("escaped dash") << "a\\-z" << "a-mz" << "a-z";
        // An empty pattern set on purpose refuses everything. That differs from a field whose
        // pattern was never set, which aNewFieldStillRefusesTildeAndBar() covers.
        QTest::newRow("empty pattern lets nothing in") << "" << "abc" << "";
    }
    void allowedCharacters()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The two kinds of field use different widgets, and typing and pasting enter them in
        // different ways, so each row is checked in all four combinations.
        for (auto lines : {platform::TextInput::Lines::Single, platform::TextInput::Lines::Multi}) {
            platform::TextInput input(lines);
            input.setRestrict(pattern);
            input.setVisible(true);
            type(input.widget(), typed);
            QCOMPARE(input.text(), kept);
            // Emptied between the two ways, or the pasted text would be added to the typed one.
            input.setText(QString());
            paste(input.widget(), typed);
            QCOMPARE(input.text(), kept);
        }
    }

    void aNewFieldStillRefusesTildeAndBar()
    {
        platform::TextInput input;
        input.setVisible(true);
        QTest::keyClicks(input.widget(), QStringLiteral("r=s~1|"));
        QCOMPARE(input.text(), "r=s1");
    }

    void maximumLength_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // An empty "pasted" column means typing: maximumLength() then types "abcdefg" and five
        // letters remain.
        QTest::newRow("one line, typing") << false << "" << "" << "abcde";
        // The cursor stands after the a. "ab" leaves room for three, so "123" goes in and the b
        // behind the cursor is kept.
        QTest::newRow("one line, paste in the middle") << false << "ab" << "123456" << "a123b";
        QTest::newRow("several lines, paste") << true << "ab" << "123456" << "a123b";
        // Filtering comes before cutting: "~1|2~3|4" becomes "1234", which fits in five. Cut
        // first, it would be "~1|2~" and leave only "12".
        QTest::newRow("refused characters take no room") << true << "" << "~1|2~3|4" << "1234";
    }
    void maximumLength()
    {
        QFETCH(bool, multi);
        QFETCH(QString, start);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        platform::TextInput input(multi ? platform::TextInput::Lines::Multi : platform::TextInput::Lines::Single);
        input.setMaxChars(5);
        input.setVisible(true);
        input.setText(start);
        if (pasted.isEmpty()) {
            QTest::keyClicks(input.widget(), QStringLiteral("abcdefg"));
        } else {
            // After the first character, or at 0 when the start text is empty. The explicit int is
            // needed since size() may return another integer type.
            if (auto *line = qobject_cast<QLineEdit *>(input.widget()))
                line->setCursorPosition(std::min<int>(1, start.size()));
            else if (auto *plain = qobject_cast<QPlainTextEdit *>(input.widget())) {
                // textCursor() returns a copy, so moving it has no effect until setTextCursor()
                // hands it back.
                QTextCursor c = plain->textCursor();
                c.setPosition(std::min<int>(1, start.size()));
                plain->setTextCursor(c);
            }
            paste(input.widget(), pasted);
        }
        QCOMPARE(input.text(), kept);
    }

    void masking()
    {
        platform::TextInput password;
        QVERIFY(!(password.inputMethodHints() & Qt::ImhNoPredictiveText));
        password.setDisplayAsPassword(true);
        const Qt::InputMethodHints hints = password.inputMethodHints();
        QVERIFY(hints & Qt::ImhNoPredictiveText);
        QVERIFY(hints & Qt::ImhSensitiveData);
        QVERIFY(hints & Qt::ImhHiddenText);
        QCOMPARE(qobject_cast<QLineEdit *>(password.widget())->echoMode(), QLineEdit::Password);
        // Auto-correction on does not bring prediction back to a masked field.
        password.setAutoCorrect(true);
        QVERIFY(password.inputMethodHints() & Qt::ImhNoPredictiveText);
        // Unmasking must take back the hint that masking added, or a plain field would go on being
        // treated as sensitive.
        password.setDisplayAsPassword(false);
        QVERIFY(!(password.inputMethodHints() & Qt::ImhSensitiveData));

        // A field of several lines cannot hide its text, so it is never reported masked.
        platform::TextInput note(platform::TextInput::Lines::Multi);
        // Has to be set before the call that warns. It is a check as well: Qt Test fails the test
        // if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, "TextInput: a multi-line field cannot be masked");
        note.setDisplayAsPassword(true);
        QVERIFY(!note.displayAsPassword());
    }

    void returnKey()
    {
        for (auto lines : {platform::TextInput::Lines::Single, platform::TextInput::Lines::Multi}) {
            platform::TextInput input(lines);
            input.setReturnKeyLabel(platform::TextInput::RETURN_NEXT);
            input.setVisible(true);
            // Connected before the keys are sent; a spy counts only the signals raised after it is
            // made.
            QSignalSpy released(&input, &platform::TextInput::returnReleased);
            QTest::keyClicks(input.widget(), QStringLiteral("ab"));
            QTest::keyClick(input.widget(), Qt::Key_Return);
            QCOMPARE(released.size(), 1);
            // For the field of several lines this shows that the return key reports and adds no
            // line break.
            QCOMPARE(input.text(), "ab");
            // This query is how an on-screen keyboard learns which label to put on its return key.
            QCOMPARE(input.widget()->inputMethodQuery(Qt::ImEnterKeyType).toInt(), int(Qt::EnterKeyNext));
        }
    }

    void readOnlyRefusesTyping()
    {
        platform::TextInput input;
        // Setting the text from code works whatever the editable state is meant for the user; only
        // the typing below must be refused.
        input.setText(QStringLiteral("sabit"));
        input.setEditable(false);
        input.setVisible(true);
        QTest::keyClicks(input.widget(), QStringLiteral("x"));
        QCOMPARE(input.text(), "sabit");
    }
};

QTEST_MAIN(TestInputDialog)
#include "tst_inputdialog.moc"
