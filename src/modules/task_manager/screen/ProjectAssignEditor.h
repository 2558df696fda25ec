#pragma once
// What the editors of a project's people, groups and target share: the page of the task's
// editors on the project record its opener holds. Each addition and removal is sent at once and
// the record changes only on "r=s"; the target editor also keeps the project's target id in
// project_dict in step. The record must outlive the editor's openings.

#include "modules/task_manager/screen/TaskAssignEditor.h"

class ProjectAssignEditor : public TaskAssignEditor {
    Q_OBJECT
public:
    using TaskAssignEditor::initialize;
    // Opens on the record's list: its rows, or the add row under the picker when it is empty.
    void initialize(NewProjectRecord &record);

    [[nodiscard]] NewProjectRecord *record() const { return m_record; }

protected:
    ProjectAssignEditor(Kind kind, QString NewProjectRecord::*field);

    void onRow(const QString &message) override;
    [[nodiscard]] bool mayAdd() const override { return true; }
    void picked(const QString &id, const QString &name) override;
    void remove(const NameEntry &entry) override;
    [[nodiscard]] QString listText() const override;
    void storeList(const QString &list) override;
    void forget() override;

private:
    void send(const QList<std::pair<QString, QString>> &values, std::function<void(NewProjectRecord &)> done,
              const QString &failText);

    QString NewProjectRecord::*m_field;
    NewProjectRecord *m_record = nullptr;
};
