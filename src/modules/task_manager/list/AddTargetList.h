#pragma once
// A row of the target picker: a target's name, with its plan's in brackets when known, beside a flag.

#include "modules/task_manager/list/PickerListRow.h"
#include "settings/icon/IconSize.h"

class AddTargetList : public PickerListRow {
    Q_OBJECT
public:
    AddTargetList(int index, const QVariant &data)
        : PickerListRow(index, data, QStringLiteral("icon_target_50"), IconSize::NORMAL)
    {
    }
};
