#pragma once
// The rows of the older notifications screen, the inbox's twin.

#include "NotificationRows.h"

class Bildirim_db : public NotificationRows<Bildirim_db> {};
