#pragma once
// A row of the person picker: a staff member's name beside a person icon.

#include "modules/task_manager/list/PickerListRow.h"
#include "settings/icon/IconSize.h"

class AddUserList : public PickerListRow {
    Q_OBJECT
public:
    AddUserList(int index, const QVariant &data)
        : PickerListRow(index, data, QStringLiteral("icon_avatar_32"), IconSize::SMALL)
    {
    }
};
