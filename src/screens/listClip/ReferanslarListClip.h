#pragma once
// A row of the own reference list, over referans_ar of User_db: the phone icon, the name and the
// registration number, and "Sil" at the right end. A tap on "Sil" asks to remove the entry;
// a tap anywhere else asks the service for the number and dials it.

#include "component/ListRow.h"
#include "data/User_db.h"
#include "platform/Label.h"

#include <QPointer>

class ReferanslarListClip : public ListRow {
    Q_OBJECT
public:
    explicit ReferanslarListClip(int index);

    void initialize() override { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }
    void thisClick() override;

    [[nodiscard]] const User_db::ReferansRecord &record() const { return m_record; }
    [[nodiscard]] platform::Label *nameLabel() const { return m_name; }
    // What the last tap asked for: "delete", "phone" or "" before any.
    [[nodiscard]] QString tapKind() const { return m_kind; }

protected:
    void onAddedToStage() override;

private:
    void referansSil();
    // After a lost answer: removed when the references list read back no longer holds it.
    void readBackRemoval();
    void phoneService();
    void telefonStart(const QString &number);
    // The answer of a request this row sent, unless its list was hidden or its staff member left.
    [[nodiscard]] bool stillMine(quint64 session) const;

    User_db::ReferansRecord m_record;
    QString m_kind;
    QString m_key;
    QPointer<platform::Label> m_name;
};
