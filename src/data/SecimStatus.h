#pragma once
// The contact statuses of the election lists: each code's name and the colour of its text, as
// the rows, the filter and the status editor read them.

#include <QRgb>
#include <QString>
#include <QStringList>

namespace SecimStatus {

// The six names in code order: the code of a name is its index.
[[nodiscard]] const QStringList &names();
// The name of a code; "Bilinmiyor" for a code outside the table.
[[nodiscard]] QString getStatus(const QString &code);
// The code of a name, "" for a name outside the table.
[[nodiscard]] QString codeOf(const QString &name);
// The colour of a status text by its name; any other name is dark grey.
[[nodiscard]] QRgb colorOf(const QString &name);
// Whether a contact with the code passes the status filter ("-1" all; "5" every code but 1 to 3).
[[nodiscard]] bool passes(const QString &filter, const QString &code);

} // namespace SecimStatus
