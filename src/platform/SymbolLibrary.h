#pragma once
// The app's library symbols by name: each frame is a glyph of the icon font (or a text,
// for the day numbers) at a design size, with the artwork's own colour for an untinted
// symbol; logos are small drawings of our own.

#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QVector>
#include <deque>
#include <functional>
#include <optional>

namespace platform {

struct SymbolFrame {
    QString glyph;   // a glyph name of the icon font, or "" when text is set
    QString text;    // drawn in the semibold face (day numbers)
    QSizeF size;     // design size in device pixels before any scale
};

struct SymbolDef {
    QVector<SymbolFrame> frames;
    QRgb color = 0x444444;  // colour of the artwork when no tint is set
    // A drawing in place of glyphs (logos): box, colour (tint or the artwork's), tinted.
    std::function<void(QPainter &, const QRectF &, std::optional<QRgb>)> draw;
    // The same for artwork whose frames differ in drawing (a ring filled to the frame's per cent).
    std::function<void(QPainter &, const QRectF &, std::optional<QRgb>, int frame)> drawFrame;
};

class SymbolLibrary {
public:
    // The symbol, or nullptr for an unknown name (logged once).
    [[nodiscard]] static const SymbolDef *find(const QString &name);
    static void define(const QString &name, SymbolDef def);
    // The code point of a glyph of the icon font, 0 when the font has none by that name.
    [[nodiscard]] static char32_t codepoint(const QString &glyphName);
    // The glyph names and code points an icon font's stylesheet lists.
    [[nodiscard]] static QHash<QString, char32_t> parseCodepoints(QByteArrayView css);

private:
    static QHash<QString, const SymbolDef *> &table();
    static std::deque<SymbolDef> &definitions();
};

} // namespace platform
