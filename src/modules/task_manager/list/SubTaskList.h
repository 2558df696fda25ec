#pragma once
// A row of the quick sub-task editor: the sub-task's status picture, its name (faded when done),
// its due date unless it has none, and the settings dots; or the placeholder row ("id" -1)
// that asks for a new sub-task. Row i is entry i of the list's QList<SubTaskRow>.

#include "component/ListRow.h"

#include <QList>
#include <QString>

struct SubTaskRow {
    QString id, name, date, complete;
};

class SubTaskList : public ListRow {
    Q_OBJECT
public:
    SubTaskList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] const SubTaskRow &row() const { return m_row; }
    [[nodiscard]] bool isPlaceholder() const { return m_row.id == QLatin1String("-1"); }

protected:
    void onAddedToStage() override;

private:
    SubTaskRow m_row;
};
