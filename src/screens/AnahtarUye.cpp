/*
 * Takes over Zimmet's setup and replaces its names, title and two request actions, so other
 * changes to that setup apply here too.
 */
#include "AnahtarUye.h"

#include "Zimmet.h"

Secim::Setup AnahtarUye::anahtarUyeSetup()
{
    Setup s = Zimmet::zimmetSetup();
    s.name = QStringLiteral("AnahtarUye");
    s.closeId = QStringLiteral("AnahtarUyeClose");
    s.title = QStringLiteral("Anahtar Üye");
    s.callersAction = QStringLiteral("get-anahtar-persons");
    s.contactsAction = QStringLiteral("get-anahtar");
    return s;
}

AnahtarUye::AnahtarUye() : Secim(anahtarUyeSetup()) {}
