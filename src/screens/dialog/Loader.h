#pragma once
// The full-screen busy overlay: a dark backdrop that takes every tap, a spinner and a message;
// the router shows it on "LoaderOn" and hides it on "LoaderOff". It also has a logo state
// ("YÜKLENİYOR") that the start-up puts it in while it is hidden.

#include "LoaderSpinner.h"
#include "component/Screen.h"
#include "platform/Label.h"
#include "platform/Symbol.h"

#include <QPointer>
#include <optional>

class Loader : public Screen {
    Q_OBJECT
public:
    static inline const QString DEFAULT_MESSAGE = QStringLiteral("Lütfen bekleyiniz.");

    Loader();

    // As a call without message and spinner flag: no text and no spinner.
    void initialize() override;
    // An absent message shows DEFAULT_MESSAGE, any given text itself, even "". The spinner
    // shows when the flag is absent or "1". Called while shown, it only changes the two.
    void initialize(std::optional<QString> msg, std::optional<QString> load);
    // Hides the overlay; one call ends any number of shows.
    void disposeTemporarily() override;
    void logoInit();
    void screenSizeUpdate() override;

    [[nodiscard]] QString message() const;
    [[nodiscard]] bool spinnerShown() const;
    [[nodiscard]] bool inLogoState() const { return m_logoState; }

protected:
    void onAddedToStage() override;

private:
    void layout();

    QPointer<platform::Node> bg_mc;
    QPointer<LoaderSpinner> load_mc;
    QPointer<platform::Symbol> logo_mc;
    QPointer<platform::Label> m_logoText;
    QPointer<platform::Label> m_message;
    bool m_logoState = false;
};
