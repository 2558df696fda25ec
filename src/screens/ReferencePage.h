#pragma once
// What the two reference screens share: the white ground, the centred text that stands in for
// the rows while they load or when there are none, and the busy dialog.

#include "net/service/PhpData.h"

#include <QString>
#include <functional>

namespace platform {
class Label;
class Node;
}

namespace ReferencePage {

inline const QString LOADING = QStringLiteral("Liste yükleniyor.\n\nLütfen bekleyiniz.");
inline const QString EMPTY = QStringLiteral("Kayıt bulunamadı.");

void busy(platform::Node *from, bool on);

// The ground "bg" under everything of the page, drawn at the screen's size; draw it again after
// a size change.
platform::Node *addGround(platform::Node *page);
void drawGround(platform::Node *ground);

// The text "info_txt", LOADING at first: fontSize design pixels, margin at each side, 150 below
// the bar.
platform::Label *addInfo(platform::Node *page, double fontSize, double margin);
void layoutInfo(platform::Label *info, const QString &text, double fontSize, double margin);
void showInfo(platform::Label *info, const QString &text);

// Sends pairs for the page. While the page lives, latest() holds and the session is the one that
// sent them, the answer goes to loaded
// and a network failure to failed. The busy dialog goes off at a failure and at an answer no
// longer awaited, and at every answer when answerEndsBusy; otherwise loaded ends it.
void send(platform::Node *page, const RequestPairs &pairs, std::function<bool()> latest, bool answerEndsBusy,
          std::function<void(const QString &)> loaded, std::function<void()> failed);

} // namespace ReferencePage
