#pragma once
// The body of the new-project form, one row drawn from new_project: the name, the people, the
// due date, the description, the target and the groups, each a band with its own hit area over
// its texts and chips. The form hears the taps; the row only draws.

#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/TaskNewList.h"

class ProjectNewList : public TaskNewList {
    Q_OBJECT
public:
    explicit ProjectNewList(int index);

    // chips(band) of TaskNewList: "assigned", "target" or "group".

protected:
    void onAddedToStage() override;
    // The bands of a project record; an empty name shows namePrompt.
    void draw(const NewProjectRecord &p, const QString &namePrompt);
};
