#pragma once
// The device's screen: one view of the device's full size over the display tree. Mouse or
// touch input becomes tap phases (begin, move, end) delivered to the topmost tappable node
// under the finger and bubbled up its ancestors to the root; keys go to the root's listeners.

#include "Node.h"

#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace platform {

class Stage : public QGraphicsView {
    Q_OBJECT
public:
    explicit Stage(QSize deviceSize, QWidget *parent = nullptr);
    ~Stage() override;

    // The one stage of the run, or nullptr before it exists.
    [[nodiscard]] static Stage *instance();
    [[nodiscard]] Node *root() const { return m_root; }
    [[nodiscard]] QSize deviceSize() const { return m_size; }

    // The node that takes a tap at the point, or nullptr (the root then gets the event).
    [[nodiscard]] Node *hitTest(QPointF stagePos) const;

    // Input as the platform delivers it; tests call these directly.
    void press(QPointF stagePos);
    void move(QPointF stagePos);
    void release(QPointF stagePos);
    void tap(QPointF stagePos);
    void key(int qtKey);

    // The first visible node with the name, depth first from the top (tests and tools).
    [[nodiscard]] Node *findVisible(const QString &name) const;
    // Taps the middle of a visible node's drawing; false when no such node is shown.
    bool tapNamed(const QString &name);

    // What the screen shows now, native fields included.
    [[nodiscard]] QImage grabImage();

    // Drops the kept pictures of screens (at sign-out: they show the staff member's own data).
    void dropKeptPictures();
    // Makes the kept picture for what is shown now, where one may be kept and none is (the
    // frame after the next then copies it); false where none can be. Runs by itself in an idle
    // turn after a frame; tests call it to see the copied frames at once.
    bool keepPictureNow();
    // How many frames copied a kept picture, for tests.
    [[nodiscard]] int keptPictureFrames() const { return m_keptFrames; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void deliver(const QString &phase, QPointF stagePos);
    void uncover();
    // What nodes painted after the cover paint opaquely in full, within clip: the whole pixels
    // of the grounds of one width stacked one under another (rows of a list on a screen's
    // ground) that cover the most, top to bottom; empty when none.
    [[nodiscard]] std::vector<QRect> paintedInFront(const Node *cover, const QRectF &clip) const;

    // What a kept picture of the stage holds in a frame: the nodes painted from the cover on,
    // less the ones drawn over it each frame, and a digest of how they are drawn.
    struct Keep {
        std::vector<Node *> kept;
        std::vector<bool> holdsLive;  // for each kept node: whether a live node lies under it
        std::vector<Node *> live;
        quint64 digest = 0;
    };
    [[nodiscard]] bool planKeep(Node *cover, Keep &plan) const;
    void keepLater();

    QGraphicsScene *m_scene;
    struct Kept {
        quint64 digest = 0;
        QImage image;
    };
    // The latest first; two, so that a modal over a screen does not cost the screen's.
    std::vector<Kept> m_kept;
    quint64 m_lastDigest = 0;
    bool m_making = false;
    quint64 m_madeDigest = 0;
    bool m_sameTwice = false;
    QTimer m_keepTimer;
    int m_keptFrames = 0;
    Node *m_root;
    QSize m_size;
    bool m_pressed = false;
    // Nodes whose own drawing the frame being painted leaves out.
    std::vector<QPointer<Node>> m_covered;
    // The cover that leaves a band to the nodes in front of it in this frame.
    QPointer<Node> m_banded;
};

} // namespace platform
