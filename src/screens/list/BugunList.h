#pragma once
// The visit list panel of the period list and of the visit calendar's list mode: one row per
// record of Bugun_db, on white under the bar. A tapped row (never one tapped while the list
// moves) is in Bugun_db::list_selected when the panel tells its owner with an empty data message.

#include "component/ListLoader.h"

#include <QPointer>

class BugunList : public platform::Node {
    Q_OBJECT
public:
    BugunList();

    // Throws the old rows away and builds one per record; shows the panel.
    void initialize();
    // Hides the panel; the rows stay built.
    void disposeTemporarily();

    [[nodiscard]] ListLoader *list() const { return m_list; }

protected:
    void onAddedToStage() override;

private:
    QPointer<platform::Node> m_bg;
    QPointer<ListLoader> m_list;
};
