/*
 * Builds picture addresses by plain joining onto pictureRoot, percent-encoding the id so that a
 * character such as "/" stays inside the file name.
 */
#include "Domain.h"

#include <QDateTime>
#include <QUrl>

QString Domain::rerudazeImagePath(const QString &id)
{
    return pictureRoot + QStringLiteral("images/rerudaze/") + QString::fromLatin1(QUrl::toPercentEncoding(id)) +
           QStringLiteral(".jpg");
}

QString Domain::rerudazeImageTcNoPath(const QString &tc)
{
    // Two calls within one millisecond must still differ.
    static qint64 last = 0;
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    // With last at 1000 and a clock reading 1000 or 990, the query becomes 1001, so it keeps
    // rising even when the clock steps back.
    if (now <= last)
        now = last + 1;
    last = now;
    return pictureRoot + QStringLiteral("images/profile/") + QString::fromLatin1(QUrl::toPercentEncoding(tc)) +
           QStringLiteral(".jpg?v=") + QString::number(now);
}

void Domain::reset()
{
    app.clear();
    pictureRoot.clear();
}
