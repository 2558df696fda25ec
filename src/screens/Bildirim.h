#pragma once
// The older notifications screen, the inbox's twin: the same list with its own store and
// home tile, white bells, and rows that do nothing on a tap.

#include "NotificationInbox.h"

class Bildirim : public NotificationInbox {
    Q_OBJECT
public:
    Bildirim();
};
