#pragma once
// The drawn expense items of the items list and the form builder, in groups that are hidden
// while they are far from the view, so that a long list drags at the cost of the rows on
// screen. A transparent spacer keeps the full height for the list's measure.

#include "data/User_db.h"
#include "platform/Node.h"

#include <QPointer>
#include <vector>

class HarcamalarItemRows : public platform::Node {
    Q_OBJECT
public:
    HarcamalarItemRows();

    // Draws the item under the ones before; returns the bottom of all rows.
    double add(const User_db::HarcamaRecord &item, bool deletable, double lineInset);
    [[nodiscard]] double bottom() const { return m_bottom; }
    // Shows the groups near the part of the rows that the screen shows, hides the others.
    void updateBand();

    static constexpr int GROUP = 16;

protected:
    void onAddedToStage() override;

private:
    struct Group {
        platform::Node *node = nullptr;
        double top = 0;
        double bottom = 0;
    };
    std::vector<Group> m_groups;
    int m_count = 0;
    double m_bottom = 0;
    QPointer<platform::Node> m_spacer;
    QMetaObject::Connection m_moved;
};
