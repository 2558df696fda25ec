#pragma once
// A caller row of the election screens: the caller's name (search hits in red), the counts of
// contacts, coming and came, and a forward arrow. A tap stores the caller and reports "select".

#include "component/ListRow.h"
#include "data/User_db.h"

#include <QPointer>

#include "platform/Label.h"

class SecimUserListClip : public ListRow {
    Q_OBJECT
public:
    explicit SecimUserListClip(int index);

    // Whether the row draws anything under the current search.
    [[nodiscard]] bool drawn() const { return m_drawn; }
    [[nodiscard]] platform::Label *nameLabel() const { return m_name; }

protected:
    void onAddedToStage() override;

private:
    User_db::SecimUserRecord m_record;
    QPointer<platform::Label> m_name;
    bool m_drawn = false;
};
