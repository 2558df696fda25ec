/*
 * Passes the base row the address of zimmet_secim_ar, not a copy.
 */
#include "ZimmetSecimListClip.h"

#include "settings/App.h"

ZimmetSecimListClip::ZimmetSecimListClip(int index) : SecimContactListClip(index, &User_db::zimmet_secim_ar, px(10)) {}
