#pragma once
// A row of a notifications screen: the bell, the message (bold and black while unread), the
// date under it at the right, and a thin line; it grows with its message. A tap reports
// "click"; the inbox's rows then open the link in the message.

#include "component/ListRow.h"
#include "data/NotificationRows.h"

#include <QUrl>

class NotificationListClip : public ListRow {
    Q_OBJECT
public:
    // iconTint 0 keeps the bell's own colours.
    NotificationListClip(int index, const QList<NotificationRecord> &records, quint32 iconTint);

    // The link of a message: from the first "http://" or "https://" to the next blank, when it
    // is a well-formed http or https address; an empty address otherwise.
    [[nodiscard]] static QUrl linkIn(const QString &msg);
    // Opens the message's link in the browser; a message without one does nothing.
    static void sendUrl(const QString &msg);

    [[nodiscard]] NotificationRecord record() const { return m_record; }

protected:
    void onAddedToStage() override;

private:
    NotificationRecord m_record;
    quint32 m_iconTint;
};
