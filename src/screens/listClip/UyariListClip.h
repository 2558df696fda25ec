#pragma once
// A row of the notifications inbox; a tap opens the link in its message.

#include "NotificationListClip.h"

class UyariListClip : public NotificationListClip {
    Q_OBJECT
public:
    explicit UyariListClip(int index);
    void thisClick() override;
};
