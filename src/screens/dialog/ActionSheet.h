#pragma once
// A short menu of actions shown in the shared picker; its callback gets the chosen entry
// counted from 1, as text.

#include <QList>
#include <QString>
#include <functional>

class ActionSheet {
public:
    static inline const QString STYLE_DEFAULT = QStringLiteral("default");
    static inline const QString STYLE_CANCEL = QStringLiteral("cancel");

    // An entry: its label, and the kind it would have on a platform's own sheet (not shown).
    struct Action {
        QString action;
        QString style = STYLE_DEFAULT;
    };

    // Title, message and styles are not shown. Before the picker exists nothing is shown and
    // the callback gets "-1" at once.
    static void show(const QString &title, const QString &message, const QList<Action> &entries,
                     std::function<void(const QString &)> callback = {});
};
