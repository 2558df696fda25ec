#pragma once
// The small web pages the app shows in its web view: a staff member's interaction page and the
// pages after a QR scan. Everything taken from the address is HTML-escaped.

#include <QByteArray>
#include <QString>

class ServiceDatabase;

class ServicePages {
public:
    // rerudaze.api/interaction.php?id=REGISTRATION_NUMBER
    [[nodiscard]] static QByteArray interaction(ServiceDatabase &db, const QString &sicilNo);
    // rerudaze.api/qrreader/?op=MODE~id=CODE~reg-id=REGISTRATION_NUMBER; the inventory take-over
    // is op=inventory~id=ITEM~name=NAME~reg-id=REGISTRATION_NUMBER~not=NOTE.
    [[nodiscard]] static QByteArray qrReader(ServiceDatabase &db, const QString &op);
};
