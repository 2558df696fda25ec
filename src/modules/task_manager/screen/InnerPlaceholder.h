#pragma once
// An inner screen of the task module whose own screen is not built yet: the titled page of
// PlaceholderScreen that talks to its owner with data messages, never with navigation ids.
// Its close control sends the close message its built screen will send; a test makes it send
// any other message with send().

#include "component/PlaceholderScreen.h"

class InnerPlaceholder : public PlaceholderScreen {
    Q_OBJECT
public:
    InnerPlaceholder(const QString &name, const QString &title, const QString &closeMessage = QString());

    // A data message (ListRow::DATA) to the owner.
    void send(const QString &message);
    // Called by the owner: recorded as the call's name.
    void call(const QString &operation) { record(operation); }

    void backClick() override { record(QStringLiteral("backClick")); }

protected:
    void onAddedToStage() override;
    void backControl() override;

private:
    QString m_closeMessage;
};
