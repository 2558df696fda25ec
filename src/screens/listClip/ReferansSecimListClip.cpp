/*
 * Builds the shared election contact row over referans_secim_ar of User_db.
 */
#include "ReferansSecimListClip.h"

#include "settings/App.h"

ReferansSecimListClip::ReferansSecimListClip(int index) : SecimContactListClip(index, &User_db::referans_secim_ar, px(20)) {}
