#pragma once
// QR codes drawn as PNG pictures (libqrencode), as the service host serves them.

#include <QByteArray>
#include <QString>

class QrImage {
public:
    // The PNG of the text's QR code with a quiet zone; empty when the text does not fit.
    [[nodiscard]] static QByteArray png(const QString &text, int moduleSize = 8);
};
