#pragma once
// A placed library symbol: one frame shown at a time, drawn at the frame's size, white or
// tinted as a flat colour, or in its own colours with no tint. Takes taps only in button mode.

#include "KeptDrawing.h"
#include "Node.h"

namespace platform {

struct SymbolDef;

class Symbol : public Node {
    Q_OBJECT
public:
    explicit Symbol(const QString &symbolName, const QString &name = QString(), Node *parent = nullptr);

    [[nodiscard]] QString symbolName() const { return m_symbol; }
    void gotoFrame(int frame);  // counted from 1, as the artwork is
    [[nodiscard]] int currentFrame() const { return m_frame; }
    [[nodiscard]] int totalFrames() const;
    void setButtonMode(bool on) { setTapsEnabled(on); }


    [[nodiscard]] bool hitContent(const QPointF &local) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    [[nodiscard]] QRectF ownRect() const override;
    // Painted directly in the colour; no offscreen pass.
    void applyTint() override;

private:
    void drawFrame(QPainter &painter) const;

    QString m_symbol;
    const SymbolDef *m_def = nullptr;
    int m_frame = 1;
    // Drawn art and glyphs too large for the font engine's glyph cache are outlines filled
    // anew on every frame; they are kept as device pixels instead.
    KeptDrawing m_kept;
};

} // namespace platform
