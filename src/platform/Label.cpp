#include "Label.h"

#include "Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace platform {

Label::Label(const QString &name, Node *parent) : Node(name, parent)
{
    m_fontName = Fonts::REGULAR;
    setTapsEnabled(false);
}

void Label::setFormat(const QString &fontName, double pixelSize, QRgb color, Align align)
{
    m_fontName = fontName;
    m_size = pixelSize;
    m_color = color;
    m_align = align;
    changed();
}

void Label::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    changed();
}

void Label::setColor(QRgb color)
{
    m_color = color;
    m_kept.reset();
    drawingChanged();
}

void Label::setMarks(const QList<std::pair<qsizetype, qsizetype>> &marks, QRgb color)
{
    m_marks = marks;
    m_markColor = color;
    m_kept.reset();
    drawingChanged();
}

void Label::setWordWrap(bool wrap)
{
    m_wrap = wrap;
    changed();
}

void Label::setLabelWidth(double width)
{
    m_width = std::max(0.0, width);
    changed();
}

double Label::textWidth() const
{
    relayout();
    return m_textWidth;
}

double Label::textHeight() const
{
    relayout();
    return m_textHeight;
}

int Label::lineCount() const
{
    relayout();
    return m_layout.lineCount();
}

double Label::ascent() const
{
    return QFontMetricsF(Fonts::font(m_fontName, m_size)).ascent();
}

double Label::descent() const
{
    return QFontMetricsF(Fonts::font(m_fontName, m_size)).descent();
}

bool Label::hitContent(const QPointF &) const
{
    return false;
}

void Label::changed()
{
    m_dirty = true;
    m_kept.reset();
    ownGeometryChanged();
}

void Label::relayout() const
{
    if (!m_dirty)
        return;
    m_dirty = false;
    QString text = m_text;
    // "\n" and "\r" are paragraph breaks to the user; the layout wants line separators.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    m_layout.setText(text);
    m_layout.setFont(Fonts::font(m_fontName, m_size));
    QTextOption option;
    option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    switch (m_wrap ? m_align : Align::Left) {
    case Align::Left:
        option.setAlignment(Qt::AlignLeft);
        break;
    case Align::Center:
        option.setAlignment(Qt::AlignHCenter);
        break;
    case Align::Right:
        option.setAlignment(Qt::AlignRight);
        break;
    }
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);

    const double boxWidth = m_wrap ? m_width : 1e7;
    double y = 0;
    double widest = 0;
    m_layout.beginLayout();
    for (;;) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(boxWidth);
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    m_layout.endLayout();
    // Without wrap the lines are placed inside the label's width by their alignment.
    m_left = 0;
    if (!m_wrap) {
        for (int i = 0; i < m_layout.lineCount(); ++i) {
            QTextLine line = m_layout.lineAt(i);
            const double w = line.naturalTextWidth();
            double x = 0;
            if (m_align == Align::Center)
                x = (m_width - w) / 2;
            else if (m_align == Align::Right)
                x = m_width - w;
            line.setPosition(QPointF(x, line.position().y()));
            m_left = std::min(m_left, x);
        }
    }
    m_textWidth = m_text.isEmpty() ? 0 : widest;
    m_textHeight = m_text.isEmpty() ? 0 : y;
}

QRectF Label::ownRect() const
{
    relayout();
    if (m_wrap)
        return QRectF(0, 0, m_width, m_textHeight);
    // Unwrapped text wider than the label spills out on the side its alignment leaves open.
    const double right = std::max(m_width, m_left + m_textWidth);
    return QRectF(m_left, 0, right - m_left, m_textHeight);
}

void Label::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Node::paint(painter, option, widget);
    if (hiddenByCover())
        return;
    relayout();
    if (m_text.isEmpty())
        return;
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // The font engine caches glyphs up to 64 device pixels; larger ones are outlines filled
    // anew on every frame, so such text is kept as device pixels (with room for overhangs).
    const double devicePixels = m_size * std::sqrt(std::abs(painter->worldTransform().determinant()));
    if (devicePixels > 64) {
        // Only where the lines' glyphs lie: a centred title is a fraction of its label's width.
        QRectF ink;
        for (int i = 0; i < m_layout.lineCount(); ++i)
            ink = ink.united(m_layout.lineAt(i).naturalTextRect());
        const QRectF box = ink.adjusted(-m_size / 2, -m_size / 4, m_size / 2, m_size / 4);
        if (m_kept.paint(*painter, box, [this](QPainter &p) { drawText(p); }))
            return;
    }
    drawText(*painter);
}

void Label::drawText(QPainter &painter) const
{
    // A faded label's text goes as translucent colours at full opacity: the same pixels, but
    // the font engine's fast blit instead of the general blend, which was most of a list frame
    // (done tasks' names are at half alpha).
    const double opacity = painter.opacity();
    const auto colour = [opacity](QRgb rgb) {
        QColor c = QColor::fromRgb(rgb);
        c.setAlphaF(float(opacity));
        return c;
    };
    const bool faded = opacity < 1.0;
    if (faded)
        painter.setOpacity(1.0);
    painter.setPen(colour(m_color));
    if (m_marks.isEmpty()) {
        m_layout.draw(&painter, QPointF(0, 0));
    } else {
        QList<QTextLayout::FormatRange> ranges;
        for (const auto &[start, length] : m_marks) {
            QTextLayout::FormatRange r;
            r.start = int(start);
            r.length = int(length);
            r.format.setForeground(colour(m_markColor));
            ranges.append(r);
        }
        m_layout.draw(&painter, QPointF(0, 0), ranges);
    }
    if (faded)
        painter.setOpacity(opacity);
}

} // namespace platform
