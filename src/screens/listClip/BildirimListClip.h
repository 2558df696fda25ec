#pragma once
// A row of the older notifications screen: drawn like the inbox's, with a white bell; a tap
// does nothing.

#include "NotificationListClip.h"

class BildirimListClip : public NotificationListClip {
    Q_OBJECT
public:
    explicit BildirimListClip(int index);
};
