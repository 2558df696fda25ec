#include "ScrollList.h"

#include "platform/Clock.h"
#include "platform/FrameTicker.h"

#include <algorithm>
#include <cmath>

using platform::Clock;
using platform::FrameTicker;
using platform::Node;
using platform::TouchEvent;

namespace {

Node *topOf(Node *node)
{
    while (node && node->parentNode())
        node = node->parentNode();
    return node;
}

double quinticOut(double s)
{
    const double r = 1 - s;
    return 1 - r * r * r * r * r;
}

} // namespace

ScrollList::ScrollList(Node *content, double viewWidth, double viewHeight, double viewLeft, double viewTop, double,
                       QRgb, QRgb, int pressTime, double contentHeight, std::function<void()>)
    : m_content(content), bounds(viewLeft, viewTop, viewWidth, viewHeight), m_pressTime(std::max(0, pressTime))
{
    scrollListBarHeight = contentHeight != 0 ? contentHeight : measureContent();
}

ScrollList::~ScrollList()
{
    *m_alive = false;
    stopThrow();
    QObject::disconnect(m_xWatch);
    QObject::disconnect(m_yWatch);
}

void ScrollList::onAddedToStage()
{
    if (m_destroyed || m_setUp)
        return;
    m_setUp = true;
    if (!m_content)
        return;
    applyClip();
    // The clip sits still in the parent's frame while the content moves under it.
    m_xWatch = connect(m_content.data(), &QGraphicsObject::xChanged, this, &ScrollList::applyClip);
    m_yWatch = connect(m_content.data(), &QGraphicsObject::yChanged, this, &ScrollList::applyClip);
    listenForPresses();
}

int ScrollList::listen(Node *node, const QString &type, void (ScrollList::*handler)(TouchEvent &))
{
    auto alive = m_alive;
    auto id = std::make_shared<int>(0);
    *id = node->addEventListener(type, [this, alive, id, handler](platform::Event &event) {
        if (!*alive) {
            if (Node *n = event.currentTarget())
                n->removeEventListener(*id);
            return;
        }
        if (auto *touch = dynamic_cast<TouchEvent *>(&event))
            (this->*handler)(*touch);
    });
    return *id;
}

void ScrollList::listenForPresses()
{
    if (!m_content || m_pressListener)
        return;
    m_pressListener = listen(m_content, TouchEvent::BEGIN, &ScrollList::mouseDownHandler);
}

void ScrollList::stopListeningForPresses()
{
    if (m_content && m_pressListener)
        m_content->removeEventListener(m_pressListener);
    m_pressListener = 0;
}

void ScrollList::stopListeningForGesture()
{
    if (m_screen) {
        m_screen->removeEventListener(m_moveListener);
        m_screen->removeEventListener(m_upListener);
    }
    m_screen = nullptr;
    m_moveListener = 0;
    m_upListener = 0;
}

void ScrollList::applyClip()
{
    if (m_content)
        m_content->setMask(Node::MaskShape::Rect, m_content->mapRectFromParent(bounds));
}

double ScrollList::measureContent()
{
    if (!m_content)
        return 0;
    if (m_content->maskShape() == Node::MaskShape::None)
        return m_content->height();
    m_content->setMask(Node::MaskShape::None);
    const double h = m_content->height();
    applyClip();
    return h;
}

double ScrollList::fingerY(const TouchEvent &event) const
{
    return mapFromScene(event.stagePos).y();
}

void ScrollList::placeContent(double y)
{
    if (m_content)
        m_content->setY(y);
}

void ScrollList::mouseDownHandler(TouchEvent &event)
{
    if (!m_content)
        return;
    if (!scene() || !parentItem()) {
        stopListeningForPresses();
        return;
    }
    // The task rows' delete icons handle their own presses.
    if (event.targetName() == QLatin1String("delete_icon"))
        return;

    const qint64 now = Clock::nowMs();
    selectedButton = event.target();
    m_buttonNoted = true;
    touchTimer = now + m_pressTime;

    isMoving = false;
    stopThrow();

    const double y = m_content->y();
    downPosition = y;
    y1 = y2 = y;
    t1 = t2 = now;
    yOffset = fingerY(event) - y;
    yOverlap = std::max(0.0, scrollListBarHeight - bounds.height());

    // The finger is followed over the whole screen, not only over the content.
    stopListeningForGesture();
    m_screen = topOf(m_content);
    if (m_screen) {
        m_moveListener = listen(m_screen, TouchEvent::MOVE, &ScrollList::mouseMoveHandler);
        m_upListener = listen(m_screen, TouchEvent::END, &ScrollList::mouseUpHandler);
    }
}

void ScrollList::mouseMoveHandler(TouchEvent &event)
{
    if (!m_content)
        return;
    pollTouchTimer();
    const double newY = fingerY(event) - yOffset;
    // The distance travelled, so that a drag across position 0 counts as one.
    if (!isMoving && std::abs(newY - downPosition) > DRAG_THRESHOLD)
        isMoving = true;

    const double top = bounds.top();
    const double low = minY();
    double y = newY;
    if (newY > top)
        y = (newY + top) / 2;
    else if (newY < low)
        y = (newY + low) / 2;
    placeContent(y);
    // The owner may have shifted the content while it moved.
    if (m_content)
        y = m_content->y();

    const qint64 now = Clock::nowMs();
    if (now - t2 > SAMPLE_WINDOW_MS) {
        y2 = y1;
        t2 = t1;
        y1 = y;
        t1 = now;
    }

    const QPointF finger = mapFromScene(event.stagePos);
    if (finger.x() < 0 || finger.x() > bounds.width() || finger.y() < 0 || finger.y() > bounds.height()) {
        // Leaving the view ends the gesture as a lift of the finger would, for every listener
        // on the screen.
        const QPointer<ScrollList> self(this);
        TouchEvent release(TouchEvent::END, event.stagePos, now);
        if (m_screen)
            m_screen->dispatchEvent(release);
        else
            mouseUpHandler(release);
        if (!self)
            return;
    }
    selectedButton = nullptr;
    m_buttonNoted = false;
}

void ScrollList::mouseUpHandler(TouchEvent &)
{
    stopListeningForGesture();
    if (!m_content)
        return;
    pollTouchTimer();
    if (m_buttonNoted) {
        // Down and up within the press time without moving: a tap, no throw.
        selectedButton = nullptr;
        m_buttonNoted = false;
        touchTimer = -1;
        return;
    }
    const qint64 now = Clock::nowMs();
    const double elapsed = double(now - t2) / 1000.0;
    // A release in the same millisecond as the older sample has no measurable speed.
    const double velocity = elapsed > 0 ? (m_content->y() - y2) / elapsed : 0.0;
    startThrow(velocity);
}

void ScrollList::pollTouchTimer()
{
    if (touchTimer >= 0 && Clock::nowMs() >= touchTimer)
        onListTimer();
}

void ScrollList::onListTimer()
{
    touchTimer = -1;
    selectedButton = nullptr;
    m_buttonNoted = false;
}

void ScrollList::startThrow(double velocity)
{
    stopThrow();
    if (!m_content)
        return;
    if (!std::isfinite(velocity))
        velocity = 0;
    const double from = m_content->y();
    const double top = bounds.top();
    const double low = minY();
    const double seconds = std::clamp(std::abs(velocity) / RESISTANCE, MIN_THROW_S, MAX_THROW_S);
    // A quintic ease-out over T that leaves at speed v covers v * T / 5.
    const double natural = from + velocity * seconds / 5;
    double end = natural;
    double bump = 0;
    if (natural > top || natural < low) {
        end = natural > top ? top : low;
        // Thrown from inside the range, the content carries on past the end by what the throw
        // had left and settles back on it; the bump keeps the release speed (tolerance 1) and
        // passes the end by at most a quarter of that excess. Already stretched past that end,
        // it only springs back.
        const bool alreadyPast = natural > top ? from > top : from < low;
        if (!alreadyPast)
            bump = OVERSHOOT_TOLERANCE * (natural - end);
    }
    m_throwFrom = from;
    m_throwEnd = end;
    m_throwBump = bump;
    m_throwToTop = natural > top;
    m_throwSeconds = seconds;
    m_throwStart = Clock::nowMs();
    auto alive = m_alive;
    m_throwFrame = FrameTicker::instance().add([this, alive] {
        if (*alive)
            throwFrame();
    });
}

void ScrollList::throwFrame()
{
    if (!m_content) {
        stopThrow();
        return;
    }
    const double elapsed = double(Clock::nowMs() - m_throwStart) / 1000.0;
    const double s = std::clamp(elapsed / m_throwSeconds, 0.0, 1.0);
    if (s >= 1) {
        placeContent(m_throwEnd);
        stoppedMoving();
        return;
    }
    const double e = quinticOut(s);
    placeContent(m_throwEnd + (m_throwFrom - m_throwEnd) * (1 - e) + m_throwBump * e * (1 - e));
}

void ScrollList::stoppedMoving()
{
    stopThrow();
    isMoving = false;
}

void ScrollList::stopThrow()
{
    if (m_throwFrame)
        FrameTicker::instance().remove(m_throwFrame);
    m_throwFrame = 0;
}

void ScrollList::listeyiGuncelle(Node *content, bool toEnd, double contentHeight)
{
    if (m_destroyed)
        return;
    if (content && content != m_content) {
        stopListeningForPresses();
        QObject::disconnect(m_xWatch);
        QObject::disconnect(m_yWatch);
        if (m_content && m_setUp)
            m_content->setMask(Node::MaskShape::None);
        m_content = content;
        if (m_setUp) {
            applyClip();
            m_xWatch = connect(content, &QGraphicsObject::xChanged, this, &ScrollList::applyClip);
            m_yWatch = connect(content, &QGraphicsObject::yChanged, this, &ScrollList::applyClip);
        }
    }
    if (m_setUp)
        listenForPresses();
    scrollListBarHeight = contentHeight != 0 ? contentHeight : measureContent();
    if (toEnd)
        listeyiSonaGetir();
}

void ScrollList::setContentHeight(double contentHeight)
{
    if (!m_destroyed)
        scrollListBarHeight = contentHeight;
}

void ScrollList::shiftContent(double dy)
{
    if (m_destroyed || !m_content || !std::isfinite(dy) || dy == 0)
        return;
    placeContent(m_content->y() + dy);
    downPosition += dy;
    y1 += dy;
    y2 += dy;
    yOffset -= dy;
    // The content grew by -dy: the lower end moves with it, the top stays.
    yOverlap = std::max(0.0, yOverlap - dy);
    if (!m_throwFrame)
        return;
    if (!m_throwToTop) {
        m_throwFrom += dy;
        m_throwEnd += dy;
        return;
    }
    // Still ending at the top: the part of the way left takes in the shift, so that the
    // content is at its shifted place now and the motion stays smooth.
    const double s = std::clamp(double(Clock::nowMs() - m_throwStart) / 1000.0 / m_throwSeconds, 0.0, 1.0);
    const double rest = 1 - quinticOut(s);
    if (rest > 1e-6)
        m_throwFrom += dy / rest;
}

void ScrollList::listeyiBasaGetir()
{
    placeContent(bounds.top());
}

void ScrollList::listeyiSonaGetir()
{
    placeContent(bounds.top() - std::max(0.0, scrollListBarHeight - bounds.height()));
}

void ScrollList::listeNewPosition(double y)
{
    placeContent(y);
}

double ScrollList::scrollListYPosition() const
{
    return m_content ? m_content->y() : 0.0;
}

double ScrollList::scrollListHeight()
{
    return measureContent();
}

void ScrollList::removeHandler()
{
    stopListeningForPresses();
}

void ScrollList::destroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    stopListeningForPresses();
    stopListeningForGesture();
    stopThrow();
    touchTimer = -1;
    selectedButton = nullptr;
    m_buttonNoted = false;
    QObject::disconnect(m_xWatch);
    QObject::disconnect(m_yWatch);
    if (m_content && m_setUp)
        m_content->setMask(Node::MaskShape::None);
    m_content = nullptr;
}
