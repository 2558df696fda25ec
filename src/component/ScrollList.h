#pragma once
// The one drag-and-throw vertical scroller of the app: moves an owner's content clip under a
// fixed view with the finger, stretches it past either end at half speed and throws it back
// into range on release. Owners read isMoving to tell a drag from a tap.

#include "platform/Event.h"
#include "platform/Node.h"

#include <QMetaObject>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <memory>

class ScrollList : public platform::Node {
    Q_OBJECT
public:
    // Row height and the two colours are accepted for the owners' calls and have no effect;
    // so has the refresh callback (there is no pull-to-refresh).
    ScrollList(platform::Node *content, double viewWidth, double viewHeight, double viewLeft, double viewTop,
               double rowHeight = 0, QRgb color = 0x999999, QRgb highlightColor = 0x0066FF, int pressTime = 50,
               double contentHeight = 0, std::function<void()> refresh = {});
    ~ScrollList() override;

    // True from the moment a gesture has travelled more than 7 px until the next press, or
    // until that gesture's throw comes to rest by itself.
    bool isMoving = false;

    // Takes the content's new height (0: measure it); with toEnd, jumps to the end. The
    // position stays as it is otherwise, even outside the new range.
    void listeyiGuncelle(platform::Node *content, bool toEnd = true, double contentHeight = 0);
    void listeyiBasaGetir();
    void listeyiSonaGetir();
    // Not limited to the range.
    void listeNewPosition(double y);
    [[nodiscard]] double scrollListYPosition() const;
    [[nodiscard]] double scrollListHeight();
    // The content ignores presses until the next listeyiGuncelle.
    void removeHandler();
    // Lets go of the content and of any gesture, timer or throw; the owner then removes the
    // scroller and never uses it again.
    void destroy();

    // For owners whose rows come into being as they scroll into view: the content's height
    // changed without anything else (no re-listening, no jump).
    void setContentHeight(double contentHeight);
    // For those owners: the content's frame moved by dy under what is seen. The content moves
    // by dy, and so does any drag or throw in progress, a throw to the top still ending there.
    void shiftContent(double dy);

    static constexpr double DRAG_THRESHOLD = 7;
    static constexpr qint64 SAMPLE_WINDOW_MS = 50;
    static constexpr double RESISTANCE = 300;
    static constexpr double MIN_THROW_S = 0.3;
    static constexpr double MAX_THROW_S = 1.0;
    static constexpr double OVERSHOOT_TOLERANCE = 1;

protected:
    void onAddedToStage() override;

private:
    // Listeners hold only a token of the scroller's life: one deleted without destroy() (its
    // owner went mid-gesture) leaves inert listeners that take themselves away on their next call.
    int listen(platform::Node *node, const QString &type, void (ScrollList::*handler)(platform::TouchEvent &));
    void listenForPresses();
    void stopListeningForPresses();
    void stopListeningForGesture();
    void mouseDownHandler(platform::TouchEvent &event);
    void mouseMoveHandler(platform::TouchEvent &event);
    void mouseUpHandler(platform::TouchEvent &event);
    void onListTimer();
    // The press timer is a deadline on the app clock: its only effect is read at the move and
    // the release, so checking it there is exact where a frame-driven timer could be late.
    void pollTouchTimer();
    [[nodiscard]] double fingerY(const platform::TouchEvent &event) const;
    // The content's own height: the clip is lifted while measuring, or it would cut the
    // measure to the view.
    [[nodiscard]] double measureContent();
    [[nodiscard]] double minY() const { return bounds.top() - yOverlap; }
    void applyClip();
    void startThrow(double velocity);
    void throwFrame();
    // The throw came to rest by itself; a press that stops it is not this.
    void stoppedMoving();
    void stopThrow();
    void placeContent(double y);

    QPointer<platform::Node> m_content;
    QRectF bounds;
    double scrollListBarHeight = 0;
    double yOverlap = 0;
    double downPosition = 0;
    double yOffset = 0;
    double y1 = 0;
    qint64 t1 = 0;
    double y2 = 0;
    qint64 t2 = 0;
    QPointer<platform::Node> selectedButton;
    bool m_buttonNoted = false;
    qint64 m_pressTime = 50;
    qint64 touchTimer = -1;  // when the press timer fires, or -1 when it is not running

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_setUp = false;
    bool m_destroyed = false;
    int m_pressListener = 0;
    QPointer<platform::Node> m_screen;  // where the move and release listeners sit during a gesture
    int m_moveListener = 0;
    int m_upListener = 0;
    QMetaObject::Connection m_xWatch;
    QMetaObject::Connection m_yWatch;

    // The running throw: y(s) = end + (from - end)(1 - E) + bump E(1 - E), E the quintic ease.
    int m_throwFrame = 0;
    qint64 m_throwStart = 0;
    double m_throwSeconds = 0;
    double m_throwFrom = 0;
    double m_throwEnd = 0;
    double m_throwBump = 0;
    bool m_throwToTop = false;
};
