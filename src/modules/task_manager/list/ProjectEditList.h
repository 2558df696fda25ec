#pragma once
// The body of the project settings form: the new-project body drawn from the form's record,
// an empty name shown empty. The form hears the taps; the row only draws.

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/ProjectNewList.h"

#include <QMetaType>

Q_DECLARE_METATYPE(NewProjectRecord)

class ProjectEditList : public ProjectNewList {
    Q_OBJECT
public:
    // data: the form's record (NewProjectRecord).
    ProjectEditList(int index, const QVariant &data);

    [[nodiscard]] const NewProjectRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    NewProjectRecord m_record;
};
