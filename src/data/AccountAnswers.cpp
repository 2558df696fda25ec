#include "AccountAnswers.h"

#include "utils/ServiceAnswer.h"

namespace AccountAnswers {

LoginAnswer login(const QString &answer)
{
    LoginAnswer read;
    if (answer == QLatin1String("r=x")) {
        read.kind = LoginAnswer::Kind::Wrong;
        return read;
    }
    if (!answer.startsWith(QLatin1String("r=")))
        return read;
    // A record needs the user id and the registration number: every later request is made
    // with them, and a session without them would sign in as nobody. Each field is stored on
    // the device, so none may be longer than such a field can be.
    const QList<QStringView> fields = ServiceAnswer::firstFields(QStringView(answer).mid(2), SESSION_FIELDS);
    if (fields.value(0).isEmpty() || fields.value(2).isEmpty())
        return read;
    for (QStringView field : fields) {
        if (field.size() > ServiceAnswer::maxFieldChars)
            return read;
    }
    read.kind = LoginAnswer::Kind::Record;
    for (QStringView field : fields)
        read.fields.append(field.toString());
    return read;
}

std::optional<QStringList> account(const QString &answer)
{
    // A refusal holds no details; taken as fields it would show "r=x" as the e-mail address.
    if (ServiceAnswer::isRefusal(answer))
        return std::nullopt;
    const QList<QStringView> f = ServiceAnswer::firstFields(answer, 6);
    QStringList details;
    for (int i = 0; i < 6; ++i)
        details.append(f.value(i).toString());
    return details;
}

bool accountUpdated(const QString &answer)
{
    return !ServiceAnswer::isRefusal(answer);
}

bool passwordChanged(const QString &answer)
{
    return answer == QLatin1String("r=s");
}

bool registered(const QString &answer)
{
    return !ServiceAnswer::isRefusal(answer);
}

bool ipAdded(const QString &answer)
{
    return answer == QLatin1String("r=s");
}

QList<NotificationRecord> notifications(QString answer, int unread)
{
    // Counted first, so the list is sized once: growing a list of a hundred thousand records
    // holds the old and the new at once.
    qsizetype rows = 0;
    {
        const QStringView text(answer);
        for (qsizetype start = 0; start <= text.size();) {
            qsizetype bar = text.indexOf(QLatin1Char('|'), start);
            if (bar < 0)
                bar = text.size();
            rows += bar > start;
            start = bar + 1;
        }
    }
    QList<NotificationRecord> out(rows);
    NotificationRecord *record = out.data() + rows;
    // Read from the end as views, so the text already read can be cut off and handed back to
    // the allocator while the records are made: the records take the memory the text held,
    // and a large answer is not held twice. Text shared with the caller is left whole.
    constexpr qsizetype GIVE_BACK = 64 * 1024;
    const bool own = answer.isDetached();
    for (qsizetype end = answer.size(); record > out.data();) {
        const QStringView text(answer);
        const qsizetype bar = end > 0 ? text.lastIndexOf(QLatin1Char('|'), end - 1) : -1;
        const QStringView piece = text.sliced(bar + 1, end - bar - 1);
        if (!piece.isEmpty()) {
            const QList<QStringView> f = piece.split(QLatin1Char('~'));
            NotificationRecord &r = *--record;
            bool ok = false;
            const int id = f.value(2).toInt(&ok);
            r.id = f.size() > 2 ? (ok ? id : 0) : 1;
            r.tarih = f.value(0).toString();
            r.msg = f.value(1).toString();
            r.bold = record - out.data() < unread;
        }
        if (bar < 0)
            break;
        end = bar;
        if (own && answer.size() - end > GIVE_BACK) {
            answer.truncate(end);
            answer.squeeze();
        }
    }
    return out;
}

} // namespace AccountAnswers
