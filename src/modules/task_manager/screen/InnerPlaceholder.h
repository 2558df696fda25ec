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

// A picker of the task module: opened with a pick callback and a title, it answers with the
// {id, name} picked (pick(), as a tap on a row will) or its close icon's cancel.
class PickerPlaceholder : public InnerPlaceholder {
    Q_OBJECT
public:
    using PickFn = std::function<void(const QString &id, const QString &name)>;
    using CancelFn = std::function<void()>;

    PickerPlaceholder(const QString &name, const QString &title);

    void initialize(PickFn pick, const QString &title = QString(), CancelFn cancel = {});
    void pick(const QString &id, const QString &name);
    void cancel();
    [[nodiscard]] QString shownTitle() const { return m_shownTitle; }

protected:
    void backControl() override { cancel(); }

private:
    using PlaceholderScreen::initialize;
    QString m_defaultTitle;
    QString m_shownTitle;
    PickFn m_pick;
    CancelFn m_cancel;
};
