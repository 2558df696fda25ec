#pragma once
// The appointment reports: seven periods of the staff member's appointments, six of them as
// done "/" due with a ring of the share done, the last as the count of overdue ones. A row
// opens that period's appointments on the period list.

#include "component/ListLoader.h"
#include "data/Rapor_db.h"
#include "data/VisitAnswers.h"
#include "screens/ListPage.h"

#include <QPointer>

class Rapor : public ListPage {
    Q_OBJECT
public:
    static constexpr int PLACES = VisitAnswers::REPORT_PLACES;

    Rapor();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    void raporService();

    // The period's title and the name the period list sends as its term ("" for place 0).
    [[nodiscard]] static QString placeTitle(int place);
    [[nodiscard]] static QString periodName(int place);
    // The ring's frame: the share done in per cent, 1 for none (or nothing due) up to 100.
    [[nodiscard]] static int ringFrame(const Rapor_db::Record &record);
    // Opens the period of the row at the position: its day, title and term, then the list.
    void openPeriod(int position);

    [[nodiscard]] ListLoader *list() const { return m_list; }

protected:
    void onAddedToStage() override;
    void hideRows() override;

private:
    void phpSuccess(const QString &answer);
    void phpError();
    void showRows();

    QPointer<ListLoader> m_list;
};
