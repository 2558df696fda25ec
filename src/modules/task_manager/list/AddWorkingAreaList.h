#pragma once
// A row of the working-plan picker: a plan's name beside a plan icon.

#include "modules/task_manager/list/PickerListRow.h"
#include "settings/icon/IconSize.h"

class AddWorkingAreaList : public PickerListRow {
    Q_OBJECT
public:
    AddWorkingAreaList(int index, const QVariant &data)
        : PickerListRow(index, data, QStringLiteral("icon_working_area_50"), IconSize::NORMAL)
    {
    }
};
