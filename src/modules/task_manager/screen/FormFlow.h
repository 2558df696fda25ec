#pragma once
// The flows the task module's forms share: the name and description dialog, the date pick,
// the check and deletion alerts, a change sent at once and heard only while the form still
// holds the same opening, and the frame and bottom band of a form. The forms keep their own
// texts, keys and requests and say what a saved value does.

#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "net/service/PhpData.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class DatePickerHold;
class QObject;
class Screen;

namespace FormFlow {

// What a form calls its record: title "Çalışma Planı" and phrase "Çalışma planı" give the
// dialog titles "Çalışma Planı İsmi"/"… Açıklaması" and the prompts "Çalışma planı ismini
// düzenle"/"… açıklamasını düzenle".
struct Words {
    QString title;
    QString phrase;
    QString verb = QStringLiteral("düzenle");
};

// The dialog of the name (or the description), preset to text. Only "Kaydet" (or Enter) hands
// saved what was typed, while guard lives; any other close keeps what was there.
void ask(QObject *guard, const Words &words, bool name, const QString &text,
         std::function<void(const QString &)> saved);

// The date picker through hold, on the day of shown (today when it is no day, as "-" or
// "0000-00-00"); chosen gets the day as the module writes it.
void pickDate(DatePickerHold &hold, QObject *context, const QString &shown,
              std::function<void(const QString &)> chosen);

// A load's failure: the connection alert when it was lost on the network; a refusal, or an
// answer that does not read, worded as a refusal ("Uyarı", "Bir hata oluştu. …", "Tamam").
void loadFailed(bool lost);

// The "Uyarı" and "Bilgi" alerts with their one "Kapat" button.
void warn(const QString &message, std::function<void()> after = {});
void inform(const QString &message);

// False, after the alert blank under title, when a name is left blank (blanks alone are none).
[[nodiscard]] bool named(bool name, const QString &text, const QString &title, const QString &blank);

// The first problem whose test holds, under "Bilgi"; true when none holds.
[[nodiscard]] bool complete(std::initializer_list<std::pair<bool, QString>> problems);

// One change through TaskChange: done on "r=s", failed on anything else; either only while
// live() holds.
void change(QObject *guard, const RequestPairs &pairs, std::function<bool()> live, std::function<void()> done,
            std::function<void()> failed);

// A failed change of typed text: the alert failText, then again() while form is on view, so
// the dialog comes back with what was typed.
[[nodiscard]] std::function<void()> retry(Screen *form, const QString &failText, std::function<void()> again);

// The yes/no alert of a deletion; yes runs on "Evet, Sil" while guard lives.
void confirm(QObject *guard, const QString &question, std::function<void()> yes);

// The white ground of a form and its body, hidden till the form draws it.
ListLoader *body(Screen *form, double bottom, RowFactory rows, const QString &name);
// The dark bar of a form.
NavigationBar *bar(Screen *form, const QString &title, const QString &back, const QString &icon = {},
                   const QString &button = {});

// The band along the bottom of a form: a line of colour along its top, the icon and the text
// centred, and the button over it all; by default the green create band.
struct Band {
    QString text;
    QString button;
    double line = 1;
    int font = 2;
    QString part = QStringLiteral("create");
    QString icon = QStringLiteral("icon_circle_check_32");
    quint32 colour = 0x3EB53A;
};
void band(Screen *form, const Band &band);

} // namespace FormFlow
