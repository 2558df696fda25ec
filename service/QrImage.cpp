/*
 * Encodes text as a QR symbol, paints its dark modules black on a white greyscale image and
 * returns the PNG bytes, written in memory.
 */
#include "QrImage.h"

#include <QBuffer>
#include <QImage>
#include <qrencode.h>

QByteArray QrImage::png(const QString &text, int moduleSize)
{
    const QByteArray data = text.toUtf8();
    // Byte mode with the text as UTF-8; version 0 lets the library pick the size.
    QRcode *code = QRcode_encodeData(static_cast<int>(data.size()),
                                     reinterpret_cast<const unsigned char *>(data.constData()), 0, QR_ECLEVEL_M);
    if (!code)
        return {};
    // Four light modules on each side: a 21-module symbol at moduleSize 8 gives (21 + 8) * 8 = 232
    // pixels.
    constexpr int quiet = 4;
    const int side = (code->width + 2 * quiet) * moduleSize;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of a module's byte means dark; the higher bits are the library's
            // bookkeeping.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < moduleSize; ++dy) {
                uchar *line = image.scanLine((y + quiet) * moduleSize + dy);
                std::fill_n(line + (x + quiet) * moduleSize, moduleSize, uchar(0));
            }
        }
    }
    // The symbol belongs to the caller, so it is freed after its last read.
    QRcode_free(code);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
