#pragma once
// What every screen calls for a modal alert with one or two buttons, or a short notice at the
// foot of the screen. The request lives in class-level fields and drives the one alert layer.

#include <QPointer>
#include <QString>
#include <functional>

class AlertDialog;

class Alert {
public:
    static inline QString title;
    static inline QString msg;
    static inline QString yesBtnName = QStringLiteral("Evet");
    static inline QString noBtnName = QStringLiteral("Hayır");
    // "0" one button, "1" two buttons.
    static inline QString alertType = QStringLiteral("0");
    static inline std::function<void()> yesFunc;
    // The no button's callback, and the only callback of a one-button alert.
    static inline std::function<void()> noFunc;
    static inline QString toast_message;
    // The alert layer, set when it is added to the display; until then nothing is shown.
    static inline QPointer<AlertDialog> clip;

    // A new alert takes the place of an open one at once; the earlier callbacks never run.
    static void show(const QString &title, const QString &msg, const QString &buttonLabel,
                     std::function<void()> callback = {});
    static void showYesNo(const QString &title, const QString &msg, const QString &yes, const QString &no,
                          std::function<void()> yesFunc = {}, std::function<void()> noFunc = {});
    static void toast(const QString &text);
    // The alert of every request that failed in transport or was refused by the service
    // where a screen has no message of its own. onClose runs when it is closed (forms bring
    // their native fields back there).
    static void connectionFailed(std::function<void()> onClose = {});

    // Start values, no layer. For tests.
    static void reset();
};
