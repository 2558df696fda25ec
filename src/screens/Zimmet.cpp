#include "Zimmet.h"

#include "screens/listClip/ZimmetSecimListClip.h"

Secim::Setup Zimmet::zimmetSetup()
{
    Setup s;
    s.name = QStringLiteral("Zimmet");
    s.closeId = QStringLiteral("ZimmetClose");
    s.title = QStringLiteral("Zimmetler");
    s.eventAlert = QStringLiteral("Lütfen işlem yapmak istediğiniz etkinliği seçiniz.");
    s.callersAction = QStringLiteral("get-zimmet-persons");
    s.contactsAction = QStringLiteral("get-zimmet");
    s.supervisor = &User_db::ZIMMET_NO;
    s.records = &User_db::zimmet_secim_ar;
    s.contactRows = rowClass<ZimmetSecimListClip>();
    s.contactListName = QStringLiteral("zimmetler_list");
    s.ownListEdits = false;
    return s;
}

Zimmet::Zimmet() : Secim(zimmetSetup()) {}
