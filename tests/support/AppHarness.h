#pragma once
// Boots the whole app offscreen the way a launch does (stage, root, request facade, shell
// with every screen, touch shield) against a ServiceFixture, with every class-level store
// back at its start values; tests then raise ids, press keys and read what is shown.

#include "support/ServiceFixture.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

class Main;
class StartProject;
class Screen;
namespace platform { class Stage; class RecordingDateTimePicker; }

class AppHarness {
public:
    explicit AppHarness(QSize size = QSize(540, 960));
    ~AppHarness();
    AppHarness(const AppHarness &) = delete;
    AppHarness &operator=(const AppHarness &) = delete;

    // Every class-level store back to its start values (the settings and data folder stay).
    static void resetStores();
    // The date and time picker of the run, a recording double (a test may put another in place).
    [[nodiscard]] static platform::RecordingDateTimePicker &picker();
    // The five keys a login stores, as if the account had signed in on an earlier launch.
    static void storeSignIn(const ServiceFixture::Account &account);

    // Runs the start-up: the restore and, with a stored sign-in, the check are under way after it,
    // and every screen is made. bootFirstFrame() leaves the rest to the shell, as a launch does.
    void boot();
    void bootFirstFrame();

    [[nodiscard]] StartProject *shell() const;
    [[nodiscard]] platform::Stage &stage() const { return *m_stage; }
    // The names of the visible screens, bottom to top.
    [[nodiscard]] QStringList visibleScreens() const;
    // The visible screens without the map placeholder and the white background.
    [[nodiscard]] QStringList shownScreens() const;
    [[nodiscard]] Screen *screen(const QString &name) const;
    // Raises a navigation id from inside the shell, as a screen would.
    void raise(const QString &id, const QVariantMap &extra = {});
    void back();
    // Runs the event loop until the condition holds; false when time runs out.
    [[nodiscard]] static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);
    // Every screenshot is also a layout check (LayoutCheck): its faults fail the running test.
    QString savePng(const QString &name);
    // The same picture, saved as savePng does, for the test to sample: the file may be rewritten
    // meanwhile by another copy of the run.
    [[nodiscard]] QImage shot(const QString &name);

private:
    QString save(const QImage &img, const QString &name);

    std::unique_ptr<platform::Stage> m_stage;
    Main *m_main = nullptr;
    QSize m_size;
};
