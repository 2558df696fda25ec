#pragma once
// A text label in an embedded face: pixel size, colour, alignment, wrapping at a fixed
// width with the height following the text, explicit line breaks, and the measured
// text width and height. Takes no taps: a tap goes to what lies beneath.

#include "Node.h"

#include <QTextLayout>

namespace platform {

class Label : public Node {
    Q_OBJECT
public:
    enum class Align { Left, Center, Right };

    explicit Label(const QString &name = QString(), Node *parent = nullptr);

    void setFormat(const QString &fontName, double pixelSize, QRgb color, Align align = Align::Left);
    void setText(const QString &text);
    [[nodiscard]] QString text() const { return m_text; }
    void setColor(QRgb color);
    [[nodiscard]] QRgb color() const { return m_color; }
    // Stretches of the text (start, length) drawn in another colour, such as search hits;
    // replaces earlier marks, none for an empty list.
    void setMarks(const QList<std::pair<qsizetype, qsizetype>> &marks, QRgb color);
    [[nodiscard]] const QList<std::pair<qsizetype, qsizetype>> &marks() const { return m_marks; }
    [[nodiscard]] QRgb markColor() const { return m_markColor; }
    [[nodiscard]] QString fontName() const { return m_fontName; }
    [[nodiscard]] double fontSize() const { return m_size; }
    [[nodiscard]] Align align() const { return m_align; }
    // With wrap on, lines break at the label's width; off, each line keeps its length.
    void setWordWrap(bool wrap);
    [[nodiscard]] bool wordWrap() const { return m_wrap; }
    void setLabelWidth(double width);
    [[nodiscard]] double labelWidth() const { return m_width; }

    // Extent of the laid-out text.
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;
    [[nodiscard]] int lineCount() const;
    // Ascent and descent of the face at the label's size, whatever the text.
    [[nodiscard]] double ascent() const;
    [[nodiscard]] double descent() const;

    [[nodiscard]] bool hitContent(const QPointF &local) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    [[nodiscard]] QRectF ownRect() const override;

private:
    void relayout() const;
    void changed();
    void drawText(QPainter &painter) const;

    QString m_text;
    QString m_fontName;
    double m_size = 12;
    QRgb m_color = 0x000000;
    QList<std::pair<qsizetype, qsizetype>> m_marks;
    QRgb m_markColor = 0x000000;
    Align m_align = Align::Left;
    bool m_wrap = true;
    double m_width = 100;

    mutable QTextLayout m_layout;
    mutable bool m_dirty = true;
    mutable double m_textWidth = 0;
    mutable double m_textHeight = 0;
    mutable double m_left = 0;  // leftmost line start; below 0 for unwrapped text wider than the label
    KeptDrawing m_kept;
};

} // namespace platform
