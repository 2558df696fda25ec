#pragma once
// The shell's screens in their stacking order, each made once and only when needed: what the
// first frame shows before it, the rest one an event-loop turn after it is painted, or at once
// when a route, the back key or a test needs them.

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace platform { class Node; }
class Screen;

class ScreenPlan : public QObject {
    Q_OBJECT
public:
    // shell: the node the screens are added to.
    explicit ScreenPlan(platform::Node *shell);

    // Plans the next screen up the stack; slot is where its pointer lives (nullptr until made).
    // A shown screen is initialised once made, a hidden one made hidden; after, when given,
    // runs on it once it is made.
    template <typename T> void add(T *&slot, bool shown, void (T::*after)() = nullptr)
    {
        T **where = &slot;
        m_plan.push_back({where, [where]() -> Screen * { return *where = new T; }, shown,
                          after ? std::function<void()>([where, after] { ((*where)->*after)(); }) : std::function<void()>()});
    }
    // The screen of the slot, made in its place in the stack first when it is not made yet.
    template <typename T> T *need(T *&slot)
    {
        makeSlot(&slot);
        return slot;
    }
    // After the first frame, this screen is made before the others.
    template <typename T> void makeFirst(T *&slot) { m_first = &slot; }

    // Makes every screen not made yet, each in its place in the stack.
    void finish();
    [[nodiscard]] bool ready() const { return m_made == m_plan.size(); }
    // The screens made so far, in stacking order.
    [[nodiscard]] QList<Screen *> screens() const { return m_screens; }
    [[nodiscard]] Screen *screen(const QString &name) const;
    // Starts making the rest, one a turn, once the stage has painted its first frame.
    void makeRestAfterFirstFrame();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Planned {
        void *slot;
        std::function<Screen *()> create;
        bool shown;
        std::function<void()> after;
        Screen *made = nullptr;
    };
    void makeSlot(void *slot);
    void make(std::size_t index);
    void makeNext();

    platform::Node *m_shell;
    std::vector<Planned> m_plan;
    std::size_t m_made = 0;
    void *m_first = nullptr;
    QTimer m_makeTimer;
    bool m_firstFrameSeen = false;
    QList<Screen *> m_screens;
};
