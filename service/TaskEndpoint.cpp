#include "TaskEndpoint.h"

#include <QDate>

namespace TaskEndpoint {

bool callerIs(const ActionRequest &r, const QString &sicilNo)
{
    return r.isCaller(sicilNo);
}

bool signedIn(const ActionRequest &r)
{
    return r.signedIn();
}

QString callerZone(const ActionRequest &r)
{
    const auto row = r.db->row(QStringLiteral("SELECT zone FROM staff WHERE sicil_no = ?"), {r.udid});
    return row ? row->at(0).toString() : QString();
}

QString dateText(const QVariant &offset)
{
    if (offset.isNull())
        return QStringLiteral("0000-00-00");
    return QDate::currentDate().addDays(offset.toInt()).toString(QStringLiteral("yyyy-MM-dd"));
}

QString jsonAnswer(const QJsonDocument &doc)
{
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

} // namespace TaskEndpoint
