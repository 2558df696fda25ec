#pragma once
// The one row of the agenda's day list, which draws the whole list: the day's events under
// a header per type in a fixed order, then the day's notes under "Notlarım". A tap on a note
// opens its dialog; "clearList" asks the pane to draw the list anew after a change.

#include "component/ListRow.h"
#include "data/Takvim_db.h"

class AjandaOkuListClip : public ListRow {
    Q_OBJECT
public:
    static inline const QString CLEAR_LIST = QStringLiteral("clearList");

    struct TypeStyle {
        const char *type;
        quint32 color;
    };
    // The types listed, in order, with their header colours; other codes are not listed.
    static const TypeStyle TYPES[11];

    explicit AjandaOkuListClip(int index);

    void thisClick() override;

    // The events on a day (month from 1) by the order of TYPES, and its notes, in store order.
    [[nodiscard]] static QList<Takvim_db::EventRecord> eventsOn(int month, int day);
    [[nodiscard]] static QList<int> notesOn(int month, int day);

protected:
    void onAddedToStage() override;

private:
    void notDuzenle(int position);

    QString m_noted;
};
