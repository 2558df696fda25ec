/*
 * Copies the form's record when built and draws it through the inherited draw() with no name
 * prompt.
 */
#include "ProjectEditList.h"

ProjectEditList::ProjectEditList(int index, const QVariant &data) : ProjectNewList(index)
{
    setName(QStringLiteral("project_edit_body"));
    m_record = data.value<NewProjectRecord>();
}

void ProjectEditList::onAddedToStage()
{
    draw(m_record, QString());
}
