#pragma once
// The notifications inbox: the service's notifications for the signed-in staff member, the
// newest first, those the home tile counts as new in bold; a tap opens the link in a message.

#include "NotificationInbox.h"

class Uyari : public NotificationInbox {
    Q_OBJECT
public:
    Uyari();
    void screenSizeUpdate() override;
};
