#pragma once
// The one alert layer of the app, drawn by the app itself: a dark veil with a white box of
// title, message and one or two text buttons, and a notice band at the foot of the screen
// for toasts. Alert drives it; it lies above every screen and the picker.

#include "component/Screen.h"
#include "platform/Label.h"

#include <QPointer>

class AlertDialog : public Screen {
    Q_OBJECT
public:
    // How long a toast stays before it fades, and how long the fade takes.
    static constexpr int TOAST_MS = 1500;
    static constexpr int TOAST_FADE_MS = 500;

    AlertDialog();
    ~AlertDialog() override;

    // The alert box from the fields of Alert.
    void initialize() override { initialize(false); }
    // With toast, the notice band instead.
    void initialize(bool toast);
    // Hides box and band without running any callback (sign-out).
    void disposeTemporarily() override;
    // The no button, or the only button of a one-button alert; with only a toast up, hides it.
    void backClick() override;

    // The alert box is up (a toast alone does not count).
    [[nodiscard]] bool isOpen() const { return m_boxOpen && isVisible(); }
    [[nodiscard]] bool isToastShowing() const;

protected:
    void onAddedToStage() override;

private:
    void showBox();
    void showToast();
    void press(bool yes);
    void hideAll();
    void onFrame();
    void endToast();
    void stopToastClock();
    void onTouch(platform::TouchEvent &e);

    QPointer<platform::Node> m_box;
    QPointer<platform::Node> m_boxBg;
    QPointer<platform::Node> m_band;
    QPointer<platform::Label> m_title;
    QPointer<platform::Label> m_msg;
    QPointer<platform::Node> m_yes;
    QPointer<platform::Label> m_yesLabel;
    QPointer<platform::Node> m_no;
    QPointer<platform::Label> m_noLabel;
    QPointer<platform::Node> m_topLine;
    QPointer<platform::Node> m_midLine;

    QPointer<platform::Node> m_toast;
    QPointer<platform::Node> m_toastBand;
    QPointer<platform::Label> m_toastText;

    bool m_boxOpen = false;
    // toast_timer: one frame callback while a toast is up, reading the app's clock.
    int m_toastTick = 0;
    qint64 m_toastStart = 0;
    qint64 m_fadeStart = 0;
    bool m_fading = false;
};
