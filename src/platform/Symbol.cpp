#include "Symbol.h"

#include "Fonts.h"
#include "KeptFirstFrame.h"
#include "SymbolLibrary.h"

#include <QPainter>
#include <optional>

namespace platform {

Symbol::Symbol(const QString &symbolName, const QString &name, Node *parent)
    : Node(name, parent), m_symbol(symbolName), m_def(SymbolLibrary::find(symbolName))
{
    // Icons come out white unless the caller tints them otherwise.
    setTint(0xFFFFFF);
    ownGeometryChanged();
}

int Symbol::totalFrames() const
{
    return m_def ? int(m_def->frames.size()) : 1;
}

void Symbol::gotoFrame(int frame)
{
    const int f = std::clamp(frame, 1, totalFrames());
    if (f == m_frame)
        return;
    m_frame = f;
    m_kept.reset();
    ownGeometryChanged();
}

void Symbol::applyTint()
{
    m_kept.reset();
    drawingChanged();
}

QRectF Symbol::ownRect() const
{
    if (!m_def || m_def->frames.isEmpty())
        return QRectF(0, 0, 32, 32);
    return QRectF(QPointF(0, 0), m_def->frames[m_frame - 1].size);
}

bool Symbol::hitContent(const QPointF &local) const
{
    return ownRect().contains(local);
}

void Symbol::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Node::paint(painter, option, widget);
    if (!m_def || m_def->frames.isEmpty() || hiddenByCover())
        return;
    const SymbolFrame &frame = m_def->frames[m_frame - 1];
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // The font engine caches glyphs up to 64 device pixels; larger ones are outlines.
    const bool slow = m_def->draw || m_def->drawFrame || (!frame.glyph.isEmpty() && ownRect().height() * painter->worldTransform().m22() > 64);
    // Symbols of one frame, tint and size draw the same: one picture serves them all (the rings
    // of a list's rows).
    const auto what = [this] {
        QByteArray key = m_symbol.toUtf8();
        key += ':' + QByteArray::number(m_frame) + ':' + QByteArray::number(tint() ? qint64(*tint()) : -1);
        return key;
    };
    // Drawn art (rings) paints directly on its first frame; its picture comes with the second.
    std::optional<KeptFirstFrame> direct;
    if (m_def->draw || m_def->drawFrame)
        direct.emplace();
    if (!slow || !m_kept.paint(*painter, ownRect(), [this](QPainter &p) { drawFrame(p); }, what))
        drawFrame(*painter);
    painter->restore();
}

void Symbol::drawFrame(QPainter &painter) const
{
    const SymbolFrame &frame = m_def->frames[m_frame - 1];
    const QRectF box = ownRect();
    if (m_def->draw) {
        m_def->draw(painter, box, tint());
        return;
    }
    if (m_def->drawFrame) {
        m_def->drawFrame(painter, box, tint(), m_frame);
        return;
    }
    const QRgb color = tint().value_or(m_def->color);
    painter.setPen(QColor::fromRgb(color));
    if (!frame.glyph.isEmpty()) {
        const char32_t cp = SymbolLibrary::codepoint(frame.glyph);
        painter.setFont(Fonts::font(Fonts::ICONS, box.height()));
        painter.drawText(box, Qt::AlignCenter, QString::fromUcs4(&cp, 1));
    } else {
        painter.setFont(Fonts::font(Fonts::SEMIBOLD, box.height() * 0.55));
        painter.drawText(box, Qt::AlignCenter, frame.text);
    }
}

} // namespace platform
