#pragma once
// The parameters of the shared picker, one set for the whole app: the row labels, the row
// chosen at opening, the button labels and an optional handler that answers in place of the
// data message (the action sheet's way).

#include <QStringList>
#include <QVariant>
#include <functional>

class PickerOptions {
public:
    using Handler = std::function<void(const QString &)>;

    static inline QStringList ARRAY_DATA;
    // A row index from 0, as a number or a text; an invalid value, "-1" or an index no row has
    // leaves every row unchosen. With COKLU_SECIM, indices joined by ",".
    static inline QVariant SELECT_DATA;
    static inline Handler HANDLER_DATA;
    static inline bool COKLU_SECIM = false;
    // Callers may set it; the picker has no caption line.
    static inline QString TITLE_NAME;
    static inline QString BUTTON_OK = QStringLiteral("TAMAM");
    // "" removes the cancel button.
    static inline QString BUTTON_CLOSE = QStringLiteral("VAZGEÇ");

    static void clearData();
};
