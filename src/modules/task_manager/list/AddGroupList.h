#pragma once
// A row of the group picker: a group's name beside a group icon.

#include "modules/task_manager/list/PickerListRow.h"
#include "settings/icon/IconSize.h"

class AddGroupList : public PickerListRow {
    Q_OBJECT
public:
    AddGroupList(int index, const QVariant &data)
        : PickerListRow(index, data, QStringLiteral("icon_group_user_32"), IconSize::SMALL)
    {
    }
};
