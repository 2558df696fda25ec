#include "SelfServiceAnswers.h"

#include "utils/ServiceAnswer.h"

#include <QRegularExpression>

namespace {

QString leaveType(const QString &code)
{
    if (code == QLatin1String("1"))
        return QStringLiteral("Mazaret İzni");
    if (code == QLatin1String("2"))
        return QStringLiteral("Sağlık İzni");
    if (code == QLatin1String("3"))
        return QStringLiteral("Fazla Mesai");
    return QStringLiteral("Yıllık İzin");
}

} // namespace

namespace SelfServiceAnswers {

std::optional<QList<QStringList>> attendance(const QString &answer, int fieldCount)
{
    if (answer.trimmed() == QLatin1String("r=x"))
        return std::nullopt;
    return ServiceAnswer::rows(answer, fieldCount);
}

std::pair<QString, QString> entryExit(const QStringList &record)
{
    const QString entry = record.value(1);
    const QString exit = record.value(2);
    if (entry != exit)
        return {entry, exit};
    if (record.value(3) == QLatin1String("0"))
        return {QStringLiteral("-"), exit};
    if (record.value(4) == QLatin1String("0"))
        return {entry, QStringLiteral("-")};
    return {entry, exit};
}

std::optional<int> warningCount(const QString &answer)
{
    // A refusal is no list of warnings. An empty text is the service's way of saying there are
    // none.
    if (answer == QLatin1String("r=x"))
        return std::nullopt;
    // Every row ends with "|"; what follows the last one is no row.
    return int(answer.count(QLatin1Char('|')));
}

QList<User_db::IzinRecord> leaves(const QString &answer)
{
    QList<User_db::IzinRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 5))
        out.append({f.at(0), f.at(2) + QStringLiteral(" / ") + f.at(1), f.at(4) + QStringLiteral(" / ") + f.at(3)});
    return out;
}

QList<User_db::TalepRecord> leaveRequests(const QString &answer)
{
    QList<User_db::TalepRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 7)) {
        User_db::TalepRecord r;
        r.gdate = f.at(0);
        r.cdate = f.at(1);
        r.izin = leaveType(f.at(2));
        r.gun = f.at(3) == QLatin1String("0") ? QStringLiteral("Yarım gün") : f.at(3) + QStringLiteral(" gün");
        r.status = f.at(4);
        r.aciklama = f.at(5);
        r.id = f.at(6);
        out.append(r);
    }
    return out;
}

std::optional<QString> leaveRequestWords(const QString &answer)
{
    if (ServiceAnswer::isRefusal(answer))
        return std::nullopt;
    return answer;
}

bool revisionAccepted(const QString &answer)
{
    return answer == QLatin1String("ok");
}

Units units(const QString &answer)
{
    Units units;
    for (const QStringList &row : ServiceAnswer::rows(answer, 2)) {
        units.ids.append(row.at(0));
        units.names.append(row.at(1));
    }
    return units;
}

QList<User_db::HarcamaRecord> expenseItems(const QString &answer)
{
    QList<User_db::HarcamaRecord> items;
    for (const QStringList &f : ServiceAnswer::rows(answer, 7))
        items.append({f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6)});
    return items;
}

qint64 kurus(const QString &price, bool *ok)
{
    if (ok)
        *ok = true;
    const QString text = price.trimmed();
    if (text.isEmpty())
        return 0;
    // At most 15 whole digits, so that any sum of a list's prices stays exact.
    static const QRegularExpression form(QStringLiteral("^([+-]?)(\\d{0,15})(?:\\.(\\d*))?$"));
    const auto m = form.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
        if (ok)
            *ok = false;
        return 0;
    }
    const QString fraction = m.captured(3);
    qint64 value = m.captured(2).toLongLong() * 100 + fraction.left(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    if (fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5'))
        ++value;
    return m.captured(1) == QLatin1String("-") ? -value : value;
}

QList<FormRecord> expenseForms(const QString &answer)
{
    QList<FormRecord> forms;
    for (const QStringList &f : ServiceAnswer::rows(answer, 4))
        forms.append({f.at(0), f.at(1), f.at(2), f.at(3)});
    return forms;
}

std::optional<QList<User_db::EnvanterRecord>> inventoryItems(const QString &answer)
{
    if (answer.trimmed() == QLatin1String("r=x"))
        return std::nullopt;
    QList<User_db::EnvanterRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 4))
        out.append({f.at(0), f.at(1), f.at(2), f.at(3), QString()});
    return out;
}

QList<User_db::EnvanterLogRecord> inventoryLogs(const QString &answer)
{
    QList<User_db::EnvanterLogRecord> out;
    for (const QStringList &f : ServiceAnswer::rows(answer, 4))
        out.append({f.at(0), f.at(1) + QStringLiteral(" > ") + f.at(2), f.at(3)});
    return out;
}

} // namespace SelfServiceAnswers
