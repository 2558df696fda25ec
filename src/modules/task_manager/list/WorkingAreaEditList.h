#pragma once
// The body of the plan edit screen, one row drawn from the plan record: the name band and the
// description band, each with its hit area. The details body and the new-plan body draw the
// same two bands and add their targets band below. The screens hear the taps; rows only draw.

#include "modules/task_manager/list/TaskNewList.h"

#include <QMetaType>

// The open plan as the details screen loaded it; the edit screen changes it in place.
struct WorkingPlanRecord {
    QString type = QStringLiteral("working");
    QString workingAreaId, workingAreaName, createdBy, dsc;
    QString targetList; // a name list of the plan's targets, in answer order
};
Q_DECLARE_METATYPE(WorkingPlanRecord)

class WorkingAreaEditList : public TaskNewList {
    Q_OBJECT
public:
    WorkingAreaEditList(int index, const QVariant &data);

    [[nodiscard]] const WorkingPlanRecord &record() const { return m_record; }

protected:
    void onAddedToStage() override;
    // The name band (the prompt in grey while the name is empty) and the description band, with
    // their hit areas when hits; returns the bottom.
    double drawPlanBands(const QString &name, const QString &namePrompt, const QString &dsc, bool hits = true);
    // A band's icon in the left column, centred on the band's first line.
    void bandIcon(const QString &symbol, double top);
    // The white ground under everything, which also gives the row its height.
    void ground(double bottom);
    // The grey caption of a band; returns where its content starts.
    double caption(const QString &text, double top);

    WorkingPlanRecord m_record;
};
