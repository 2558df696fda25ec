#include "KareKod.h"

#include "data/User_db.h"

void KareKod::initialize(const QString &mode)
{
    m_mode = mode;
    // A code scanned earlier must not be taken over twice.
    User_db::envanter_send_data.clear();
    PlaceholderScreen::initialize();
}
