#pragma once
// The one navigation message: raised bubbling by a screen (or anything inside it) with an id
// such as "MenuTakvimStart"; the shell's router, listening on itself, moves the screens.

#include "platform/Event.h"
#include "platform/Node.h"

#include <QVariantMap>

class NavigationEvent : public platform::Event {
public:
    static inline const QString CHANGE_SCREEN = QStringLiteral("changeScreen");

    explicit NavigationEvent(QVariantMap params) : platform::Event(CHANGE_SCREEN, true), params(std::move(params)) {}

    // Raises the id from the node; returns once the router has changed the screens.
    static void raise(platform::Node *from, const QString &id, const QVariantMap &extra = {})
    {
        QVariantMap p = extra;
        p.insert(QStringLiteral("id"), id);
        NavigationEvent e(p);
        from->dispatchEvent(e);
    }

    [[nodiscard]] QString id() const { return params.value(QStringLiteral("id")).toString(); }

    QVariantMap params;  // id, and for some ids msg and load
};
