#pragma once
// A screen whose module is not built yet: a titled, empty page with a way back. It keeps the
// screen contract (and the module's own single-id calls, in the subclass) so the router,
// the back key and sign-out work with it; it shows no data and sends no request.

#include "component/Screen.h"

class PlaceholderScreen : public Screen {
    Q_OBJECT
public:
    // closeId: raised by the back control and, unless overridden, by the back key; "" for none.
    PlaceholderScreen(const QString &name, const QString &title, const QString &closeId);

    void onAddedToStage() override;
    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;

    // The contract calls this screen received, in order ("initialize", "showMap", ...), so
    // that the shell's routing can be checked before the module exists.
    QStringList calls;

    [[nodiscard]] QString title() const { return m_title; }

protected:
    // The on-screen back control; by default the same as the back key.
    virtual void backControl() { backClick(); }
    void raiseClose();
    void record(const QString &call) { calls.append(call); }

private:
    QString m_title;
    QString m_closeId;
};
