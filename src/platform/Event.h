#pragma once
// Events of the display tree: taps in three phases, and messages that a node raises,
// either bubbling up through its ancestors (navigation) or on the node alone (data).

#include <QPointF>
#include <QString>
#include <QVariantMap>

namespace platform {

class Node;

class Event {
public:
    explicit Event(QString type, bool bubbles = false) : m_type(std::move(type)), m_bubbles(bubbles) {}
    virtual ~Event() = default;

    [[nodiscard]] const QString &type() const { return m_type; }
    [[nodiscard]] bool bubbles() const { return m_bubbles; }
    // The node the event was raised on (for taps: the tapped child).
    [[nodiscard]] Node *target() const { return m_target; }
    // The node whose listener runs now.
    [[nodiscard]] Node *currentTarget() const { return m_currentTarget; }
    void stopPropagation() { m_stopped = true; }
    [[nodiscard]] bool isPropagationStopped() const { return m_stopped; }

private:
    friend class Node;
    QString m_type;
    bool m_bubbles;
    bool m_stopped = false;
    Node *m_target = nullptr;
    Node *m_currentTarget = nullptr;
};

// A message with a text (and optional values) that a row or a child sends to its owner.
class DataEvent : public Event {
public:
    DataEvent(QString type, QString data, bool bubbles = false, QVariantMap params = {})
        : Event(std::move(type), bubbles), data(std::move(data)), params(std::move(params)) {}
    QString data;
    QVariantMap params;
};

class TouchEvent : public Event {
public:
    static inline const QString BEGIN = QStringLiteral("touchBegin");
    static inline const QString MOVE = QStringLiteral("touchMove");
    static inline const QString END = QStringLiteral("touchEnd");

    TouchEvent(const QString &type, QPointF stagePos, qint64 timeMs)
        : Event(type, true), stagePos(stagePos), timeMs(timeMs) {}
    QPointF stagePos;   // device pixels from the stage's top-left
    qint64 timeMs;      // when the platform saw it
    // The tapped child's name, the text screens dispatch on.
    [[nodiscard]] QString targetName() const;
    // The point in the coordinates of the listening node.
    [[nodiscard]] QPointF localPos() const;
};

class KeyEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    explicit KeyEvent(int key) : Event(KEY_DOWN, true), key(key) {}
    int key;
    bool defaultPrevented = false;
};

} // namespace platform
