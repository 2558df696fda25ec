#pragma once
// One-call builders of the task module's screens and rows: each adds a new named child to
// the parent and lays it out from a rectangle. Sizes of rect are device pixels.

#include "platform/Label.h"

#include <QRectF>
#include <QString>
#include <optional>

namespace platform {
class Node;
class Symbol;
}

class Create {
public:
    using Align = platform::Label::Align;

    // An empty container; with rect it is drawn (radius on every corner, an outline when
    // lineThickness is not 0) and moved to rect's corner. Fill alpha 0 with taps on makes a
    // hit area. Null without a parent, as every builder here.
    static platform::Node *movie_clip(platform::Node *parent, const QString &name, quint32 fillColor = 0x000000,
                                      std::optional<QRectF> rect = std::nullopt, double fillAlpha = 0,
                                      bool taps = false, double radius = 0, double lineThickness = 0,
                                      quint32 lineColor = 0x000000);
    // A library symbol at rect's corner (its size is the frame's, rect's is not used), on the
    // given size frame; tint 0 keeps the artwork's colours.
    static platform::Symbol *icon(platform::Node *parent, const QString &symbol, const QString &name, double alpha,
                                  const QRectF &rect, bool buttonMode, bool visible, bool scaleByApp = false,
                                  quint32 tint = 0xFFFFFF, int frame = 1);
    // A label wrapping at rect's width, at rect's corner or centred on rect's height.
    static platform::Label *text_field(platform::Node *parent, const QString &name, const QString &text, double size,
                                       Align align, const QString &fontName, quint32 color, const QRectF &rect,
                                       bool centreVertically = true);
    // A tag chip 35 px high and 25 px wider than its text, with metaData["width"] holding that
    // width for laying chips side by side. Border colour 0 draws no border.
    static platform::Node *text_field_background(platform::Node *parent, const QString &name, const QString &text,
                                                 double radius = 0, quint32 fillColor = 0xEDF1F2,
                                                 quint32 borderColor = 0x000000, quint32 textColor = 0x222B37);
};
