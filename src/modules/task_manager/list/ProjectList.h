#pragma once
// A project row: read from the store by the project's id, so a rename or a new date shows at the
// next redraw. A tap stores the id in project_list_id and reports the id.

#include "modules/task_manager/list/StatusRow.h"

class ProjectList : public StatusRow {
    Q_OBJECT
public:
    // data: the shown projects' ids (QStringList).
    ProjectList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] const QString &projectId() const { return m_id; }

protected:
    void onAddedToStage() override;

private:
    QString m_id;
};
