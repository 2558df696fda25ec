#pragma once
// What a staff member does with an own comment, on the task details card and on the comments
// screen alike: the sheet "Yorumu Düzenle" / "Yorumu Sil", the text-input dialog, the change
// sent at once, and the alert of a failure. The row's screen puts its native fields aside
// ("FieldsAside") while the sheet, the dialog or the alert shows and brings them back
// ("FieldsBack") after.

#include <QObject>
#include <QString>
#include <functional>

namespace OwnComment {

inline const QString EDIT_FAILED = QStringLiteral("Yorum güncellenirken bir hata oluştu. Daha sonra tekrar dene");
inline const QString DELETE_FAILED = QStringLiteral("Yorum silinirken bir hata oluştu. Daha sonra tekrar dene");

struct Hooks {
    std::function<void(const QString &)> say;   // a data message from the row to its screen
    std::function<QString()> shown;              // the comment's text as shown, the dialog's preset
    std::function<void(const QString &)> edited; // the service took the new text
    std::function<void()> removed;               // the service deleted the comment
};

// Opens the sheet for the comment; nothing runs once guard is gone.
void open(QObject *guard, const QString &commentId, Hooks hooks);
// The failure alert with the fields put aside meanwhile.
void alert(QObject *guard, const std::function<void(const QString &)> &say, const QString &message);

} // namespace OwnComment
