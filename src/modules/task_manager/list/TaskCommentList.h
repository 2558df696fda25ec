#pragma once
// A row of the comments screen: one comment with its writer's name, date and text. The staff
// member's own comments open a sheet to edit or delete them; the row sends the change itself
// and tells the screen ("CommentListRefresh~id~text" after an edit, "CommentListUpdate" after
// a delete).

#include "component/ListRow.h"

#include <QPointer>
#include <QStringList>

namespace platform {
class Label;
}

class TaskCommentList : public ListRow {
    Q_OBJECT
public:
    // data: the screen's comment entries (id~sender~text~date), oldest first.
    TaskCommentList(int index, const QVariant &data);

    void thisClick() override;
    void disposeTemporarily() { setVisible(false); }

    [[nodiscard]] QString commentId() const { return m_fields.value(0); }
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] bool own() const;

protected:
    void onAddedToStage() override;

private:
    QStringList m_fields;
    QPointer<platform::Label> m_text;
};
