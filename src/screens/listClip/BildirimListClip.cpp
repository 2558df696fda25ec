/*
 * Gives the shared notification row the records of Bildirim_db::list_ar to draw from.
 */
#include "BildirimListClip.h"

#include "data/Bildirim_db.h"

BildirimListClip::BildirimListClip(int index) : NotificationListClip(index, Bildirim_db::list_ar, 0xFFFFFF) {}
