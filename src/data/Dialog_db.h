#pragma once
// The parameters of the next text-input dialog; any screen opens the one dialog through
// inputShow and hears its answer through returnFnc.

#include "data/DialogInputTarget.h"

#include <QString>
#include <functional>

class Dialog_db {
public:
    using ReturnFnc = std::function<void(bool confirmed, const QString &text)>;

    // Letters of both alphabets, digits and a few separators; never "~" or "|", which split
    // the service's answers.
    static inline const QString DEFAULT_RESTRICT = QStringLiteral("A-Za-z0-9ĞğÜüİıŞşÇçÖö@ .,_-+");
    // Free text (notes, addresses, descriptions, excuses, reasons): every printable character
    // but the answers' separators "~" and "|"; no control characters and no line or paragraph
    // separators. Names, numbers and codes keep their own sets.
    static inline const QString FREE_TEXT = QStringLiteral(" -{}\u00A0-\u2027\u202A-\uFFFF");

    static inline DialogInputTarget *input = nullptr;
    static inline QString title;
    static inline QString msg;
    static inline QString input_msg;
    static inline QString yesBtnName = QStringLiteral("Evet");
    static inline QString noBtnName = QStringLiteral("Hayır");
    // Called once when the dialog closes, then cleared by the dialog.
    static inline ReturnFnc returnFnc;
    static inline QString input_keyboard = QStringLiteral("default");
    static inline QString input_restrict = DEFAULT_RESTRICT;
    // false with the number keyboard: the app's own number pad instead of the system keyboard.
    static inline bool default_keyboard = true;

    static void inputShow(const QString &title = QString(), const QString &msg = QString(),
                          const QString &input_msg = QString(), const QString &yesBtnName = QString(),
                          const QString &noBtnName = QString(), ReturnFnc returnFnc = {},
                          const QString &input_keyboard = QStringLiteral("default"),
                          const QString &input_restrict = DEFAULT_RESTRICT, bool default_keyboard = true);

    // Start values, no dialog registered. For tests.
    static void reset();
};
