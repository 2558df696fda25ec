#pragma once
// What the contact rows of the election screens share: the member's name (search hits in red)
// and the status line in its status colour; a row that the status filter or the search leaves
// out draws nothing. A tap reports "click"; thisClick() stores the row as the one being edited
// and reports "duzenle". Each screen's rows name their records and the name's left margin.

#include "component/ListRow.h"
#include "data/User_db.h"

#include <QPointer>

#include "platform/Label.h"

class SecimContactListClip : public ListRow {
    Q_OBJECT
public:
    void thisClick() override;
    // After a save: the record takes the status name and its code, and the status line is
    // drawn again in the name's colour.
    void updateText(const QString &durum);

    [[nodiscard]] bool drawn() const { return m_drawn; }
    [[nodiscard]] User_db::SecimContactRecord record() const { return m_record; }
    [[nodiscard]] platform::Label *nameLabel() const { return m_name; }
    [[nodiscard]] platform::Label *statusLabel() const { return m_status; }

protected:
    SecimContactListClip(int index, QList<User_db::SecimContactRecord> *records, double nameLeft);
    void onAddedToStage() override;

private:
    void placeStatus();

    QList<User_db::SecimContactRecord> *m_records;
    User_db::SecimContactRecord m_record;
    double m_nameLeft;
    double m_height = 0;
    QPointer<platform::Label> m_name;
    QPointer<platform::Label> m_status;
    bool m_drawn = false;
};
