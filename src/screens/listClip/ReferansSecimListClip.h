#pragma once
// A contact row of the election contact screen's own list, over referans_secim_ar of User_db.

#include "SecimContactListClip.h"

class ReferansSecimListClip : public SecimContactListClip {
    Q_OBJECT
public:
    explicit ReferansSecimListClip(int index);
};
