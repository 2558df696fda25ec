#pragma once
// Frame callbacks for the app's animations (the throw of a scrolling list): a timer at the
// display's rate while anyone listens; tests switch it to manual and advance frames by hand.

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace platform {

class FrameTicker : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static FrameTicker &instance();

    // Runs the callback once a frame until it is removed; returns its id.
    int add(std::function<void()> onFrame);
    void remove(int id);
    [[nodiscard]] int listenerCount() const { return int(m_listeners.size()); }

    // 60 unless set; 120 where the display refreshes that fast.
    void setFrameRate(int hz);
    [[nodiscard]] int frameRate() const { return m_rate; }
    // In manual mode no timer runs: frames come only from advance().
    void setManual(bool manual);
    [[nodiscard]] bool isManual() const { return m_manual; }

    // One frame: every listener runs once.
    void advance();

private:
    FrameTicker();
    void updateTimer();

    struct Listener {
        int id;
        std::function<void()> fn;
    };
    std::vector<Listener> m_listeners;
    int m_nextId = 1;
    int m_rate = 60;
    bool m_manual = false;
    QTimer m_timer;
};

} // namespace platform
