#pragma once
// The rows of the notifications inbox.

#include "NotificationRows.h"

class Uyari_db : public NotificationRows<Uyari_db> {};
