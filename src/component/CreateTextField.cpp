/*
 * Sets format, text, wrapping and width in one pass, so a caller can measure the text height as
 * soon as it returns; the colour's top byte is dropped.
 */
#include "CreateTextField.h"

void CreateTextField::action(platform::Label *field, const QString &text, double size, Align align,
                             const QString &fontName, double width, double height, double x, double y,
                             quint32 color, bool wrap)
{
    Q_UNUSED(height);
    if (!field)
        return;
    field->setFormat(fontName, size, color & 0xFFFFFF, align);
    field->setText(text);
    field->setWordWrap(wrap);
    field->setLabelWidth(width);
    field->setXY(x, y);
    field->setTapsEnabled(false);
}
