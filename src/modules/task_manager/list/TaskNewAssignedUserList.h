#pragma once
// A row of the new-task people and copied-people lists: a person with a delete mark at the
// right, or the add row ("id" -1) whose text tells how to add someone. The list's data is the
// QList<NameEntry> shown; row i is its entry i.

#include "component/ListRow.h"

#include <QString>

class TaskNewAssignedUserList : public ListRow {
    Q_OBJECT
public:
    static constexpr double HEIGHT = 90; // design pixels
    // Taps right of this, from the screen's right edge, ask to remove the person.
    static constexpr double DELETE_ZONE = 80;

    TaskNewAssignedUserList(int index, const QVariant &data);

    void thisClick() override;
    [[nodiscard]] QString id() const { return m_id; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] bool isPlaceholder() const { return m_id == QLatin1String("-1"); }

protected:
    // What differs in the group row.
    struct Look {
        double height;
        QString icon;
        double nameSize;
        QString confirmTitle;
        QString confirmText; // after the name
        QString addMessage;
        QString deleteMessage;
        QString yesLabel = QStringLiteral("Evet, Sil");
        quint32 iconTint = 0x646F79;
        quint32 lineColour = 0xE4E8EB;
        double lineHeight = 1;
    };
    TaskNewAssignedUserList(int index, const QVariant &data, Look look);

    void onAddedToStage() override;
    // Hands the confirmed removal over to the list's editor.
    virtual void storeRemoval();
    // The row's text; the name unless a row says more.
    [[nodiscard]] virtual QString label() const { return m_name; }

private:
    Look m_look;
    QString m_id;
    QString m_name;
    double m_tapX = 0;
};
