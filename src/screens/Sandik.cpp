#include "Sandik.h"

#include "data/User_db.h"

void Sandik::backClick()
{
    record(QStringLiteral("backClick"));
    // In ballot-box-only mode this screen is the whole app: nothing leads away.
    if (!User_db::SADECE_SANDIK)
        raiseClose();
}
