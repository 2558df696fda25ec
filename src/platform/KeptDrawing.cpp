#include "KeptDrawing.h"

#include "KeptFirstFrame.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Above a megapixel the picture costs more memory than its blit saves (full-screen veils).
constexpr qint64 kMaxPixels = 1 << 20;

// Shared pictures by what they are drawn from and for. An entry that no drawing holds any more
// goes when the next one comes.
QHash<QByteArray, QImage> &shared()
{
    static QHash<QByteArray, QImage> store;
    return store;
}

void dropUnheld()
{
    auto &store = shared();
    for (auto it = store.begin(); it != store.end();) {
        if (it->isDetached())
            it = store.erase(it);
        else
            ++it;
    }
}
int s_firstFrameScopes = 0;

} // namespace

KeptFirstFrame::KeptFirstFrame()
{
    ++s_firstFrameScopes;
}

KeptFirstFrame::~KeptFirstFrame()
{
    --s_firstFrameScopes;
}

bool KeptFirstFrame::active()
{
    return s_firstFrameScopes > 0;
}

int KeptDrawing::sharedCount()
{
    const auto &store = shared();
    return int(std::count_if(store.begin(), store.end(), [](const QImage &image) { return !image.isDetached(); }));
}

void KeptDrawing::reset()
{
    // The memory stays for the next picture when no other drawing shares it.
    if (!m_image.isDetached())
        m_image = QImage();
    m_valid = false;
    m_seen = false;
    m_misses = 0;
    m_givenUp = false;
}

bool KeptDrawing::paint(QPainter &painter, const QRectF &bounds, const std::function<void(QPainter &)> &draw,
                        const std::function<QByteArray()> &what)
{
    if (m_givenUp)
        return false;
    const QTransform t = painter.worldTransform();
    // Mirrored drawings (a ring drawn the other way round) keep theirs the same way.
    if (t.type() > QTransform::TxScale || t.m11() == 0 || t.m22() == 0)
        return false;
    // The same scale and the same offset within a pixel give the same pixels.
    const QPoint whole(int(std::floor(t.dx())), int(std::floor(t.dy())));
    const QTransform key(t.m11(), 0, 0, t.m22(), t.dx() - whole.x(), t.dy() - whole.y());
    if (!m_valid || key != m_for) {
        const bool again = m_seen && key == m_seenFor;
        if (!again && (m_valid || m_seen) && ++m_misses > 2) {
            m_givenUp = true;
            m_valid = false;
            m_image = QImage();
            return false;
        }
        // Whole pixels around the drawing, with room for its antialiased edge.
        const QRect box = key.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (box.isEmpty() || qint64(box.width()) * box.height() > kMaxPixels) {
            m_givenUp = true;
            m_valid = false;
            m_image = QImage();
            return false;
        }
        // The picture held is for another scale or offset: its memory may serve the new one.
        m_valid = false;
        QByteArray name;
        if (what) {
            QDataStream out(&name, QIODevice::WriteOnly);
            out << what() << bounds << key << int(painter.renderHints());
            const auto found = shared().constFind(name);
            if (found != shared().constEnd()) {
                m_image = *found;
                m_valid = true;
            }
        }
        if (!m_valid) {
            if (!again && KeptFirstFrame::active()) {
                // Painted directly this time; kept when it is drawn so again.
                m_seen = true;
                m_seenFor = key;
                return false;
            }
            // The memory of the picture before is used again where no other drawing holds it.
            if (m_image.isNull() || !m_image.isDetached() || m_image.size() != box.size())
                m_image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
            QPainter p(&m_image);
            p.setRenderHints(painter.renderHints());
            p.setTransform(key * QTransform::fromTranslate(-box.left(), -box.top()));
            draw(p);
            p.end();
            m_valid = true;
            if (!name.isEmpty()) {
                dropUnheld();
                shared().insert(name, m_image);
            }
        }
        m_seen = false;
        m_for = key;
        m_offset = box.topLeft();
    } else {
        m_misses = 0;
    }
    painter.save();
    painter.resetTransform();
    // Smoothing would send even a whole-pixel blit through the slow path; antialiasing stays
    // for the edge of a mask.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(whole + m_offset, m_image);
    painter.restore();
    return true;
}

} // namespace platform
