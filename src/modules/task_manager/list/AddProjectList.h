#pragma once
// A row of the project picker: a project's name beside a folder icon.

#include "modules/task_manager/list/PickerListRow.h"
#include "settings/icon/IconSize.h"

class AddProjectList : public PickerListRow {
    Q_OBJECT
public:
    AddProjectList(int index, const QVariant &data)
        : PickerListRow(index, data, QStringLiteral("icon_project_32"), IconSize::SMALL)
    {
    }
};
