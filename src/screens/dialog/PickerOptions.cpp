/*
 * Puts the shared picker options back to their initial values, including both button labels.
 */
#include "PickerOptions.h"

void PickerOptions::clearData()
{
    ARRAY_DATA.clear();
    SELECT_DATA = QVariant();
    HANDLER_DATA = nullptr;
    COKLU_SECIM = false;
    TITLE_NAME.clear();
    BUTTON_OK = QStringLiteral("TAMAM");
    BUTTON_CLOSE = QStringLiteral("VAZGEÇ");
}
