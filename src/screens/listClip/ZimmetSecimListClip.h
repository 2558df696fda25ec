#pragma once
// A contact row of the contact list that Zimmet and AnahtarUye share, over zimmet_secim_ar of User_db.

#include "SecimContactListClip.h"

class ZimmetSecimListClip : public SecimContactListClip {
    Q_OBJECT
public:
    explicit ZimmetSecimListClip(int index);
};
