#pragma once
// A match of the ballot-box lookup, over sandik_user_ar of User_db: the name in bold, the
// registration and national identity numbers, the phone and the office; a tap picks it.

#include "component/ListRow.h"
#include "data/User_db.h"
#include "platform/Label.h"

#include <QPointer>

class SandikUserListClip : public ListRow {
    Q_OBJECT
public:
    explicit SandikUserListClip(int index);

    void initialize() override { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    [[nodiscard]] const User_db::SandikUserRecord &record() const { return m_record; }
    [[nodiscard]] platform::Label *detailLabel() const { return m_detail; }

protected:
    void onAddedToStage() override;

private:
    User_db::SandikUserRecord m_record;
    QPointer<platform::Label> m_name;
    QPointer<platform::Label> m_detail;
};
