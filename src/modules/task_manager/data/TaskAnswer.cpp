/*
 * Cuts raw answer strings into records in two stages. textRows or jsonRows first turns an answer
 * into rows of plain strings, then a reader for that kind of answer checks the row length and
 * picks its fields by position. dashboardCounts does its own splitting, because its answer nests
 * rows inside sections. No state is kept between calls; a reader that returns an optional uses
 * nullopt for an unreadable answer and an empty list for one without usable rows.
 */
#include "TaskAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

namespace {

// Gives one JSON value as text. Null, arrays and objects fall to the default and become an empty
// string.
QString text(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers as the service writes ids, without a decimal point; the range first, as a
        // number past qint64 has no conversion.
        if (d > -1e15 && d < 1e15 && d == double(qint64(d)))
            return QString::number(qint64(d));
        // Fractions and magnitudes from 1e15 up land here with at most 15 significant digits: 2.5
        // gives "2.5", 1e15 gives "1e+15".
        return QString::number(d, 'g', 15);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString();
    }
}

// A null or nested value still takes its place as an empty text, so later positions do not shift:
// [5,null,"a"] gives "5", "", "a".
QStringList row(const QJsonValue &v)
{
    QStringList out;
    const QJsonArray values = v.toArray();
    for (const QJsonValue &value : values)
        out.append(text(value));
    return out;
}

QString noDate(const QString &date)
{
    return date == QLatin1String("0000-00-00") ? QStringLiteral("-") : date;
}

// The keys of the top-level object of valid JSON text, in the order they are written, each once.
QStringList objectKeys(const QByteArray &json)
{
    // The scan does no checking of its own, so the text must have parsed before. Depth 1 is the
    // inside of the outer object; expectKey tells a key there from a string value.
    QStringList keys;
    int depth = 0;
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            qsizetype end = i + 1;
            // A backslash takes the byte after it along, so an escaped quote does not end the
            // string.
            while (end < json.size() && json[end] != '"')
                end += json[end] == '\\' ? 2 : 1;
            if (depth == 1 && expectKey) {
                // The parser decodes the escapes of the key once it stands in an array, so the
                // result equals the key under which QJsonObject holds the member.
                const QJsonDocument token = QJsonDocument::fromJson('[' + json.mid(i, end - i + 1) + ']');
                const QString key = token.array().at(0).toString();
                if (!keys.contains(key))
                    keys.append(key);
                // Strings up to the next comma at depth 1 are values: in {"a":"b","c":[]} the keys
                // are a and c, not b.
                expectKey = false;
            }
            // Continues after the closing quote, so brackets and commas inside a string do not
            // touch depth or expectKey.
            i = end;
        } else if (c == '{' || c == '[') {
            ++depth;
            expectKey = depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

} // namespace

namespace TaskAnswer {

// Empty pieces are dropped but empty fields stay, since readers go by position: "5~~x" is one row
// of three fields. An empty answer has no rows.
QList<QStringList> textRows(const QString &answer)
{
    QList<QStringList> out;
    if (answer == QLatin1String("r=x"))
        return out;
    const QStringList pieces = answer.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces)
        out.append(piece.split(QLatin1Char('~')));
    return out;
}

// An empty answer is a parse error and gives nullopt, while "[]" and "{}" give an empty list.
// Callers for whom "" means no rows must test for it first.
std::optional<QList<QStringList>> jsonRows(const QString &answer)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(answer.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || (!doc.isArray() && !doc.isObject()))
        return std::nullopt;
    QList<QStringList> out;
    if (doc.isArray()) {
        const QJsonArray rows = doc.array();
        for (const QJsonValue &v : rows) {
            if (v.isArray())
                out.append(row(v));
        }
        return out;
    }
    // An object's members in the order of the text, not sorted by key as QJsonObject keeps them.
    const QJsonObject object = doc.object();
    for (const QString &key : objectKeys(answer.toUtf8())) {
        const QJsonValue v = object.value(key);
        if (v.isArray())
            out.append(row(v));
    }
    return out;
}

QList<NameEntry> persons(const QString &answer)
{
    QList<NameEntry> out;
    for (const QStringList &f : textRows(answer)) {
        // The trim is just for the test; the id is stored as it was sent.
        if (f.size() < 2 || f[0].trimmed().isEmpty())
            continue;
        out.append({f[0], Task_db::cleanName(f[1])});
    }
    return out;
}

QList<TaskGroupRecord> groups(const QString &answer, const std::function<QString(const QString &)> &nameOf)
{
    QList<TaskGroupRecord> out;
    for (const QStringList &f : textRows(answer)) {
        if (f.size() < 3 || f[0].trimmed().isEmpty())
            continue;
        TaskGroupRecord g{f[0], Task_db::cleanName(f[1]), QString(), QString()};
        // The third field lists member ids by comma. "12,15" gives the members "12~name|15~name"
        // and the adminId "12".
        const QStringList ids = f[2].split(QLatin1Char(','), Qt::SkipEmptyParts);
        QStringList members;
        // An empty nameOf would throw when called, so it is tested and the name left blank. Both
        // parts are cleaned because "~" and "|" separate the members here.
        for (const QString &id : ids)
            members.append(Task_db::cleanName(id) + QLatin1Char('~') + Task_db::cleanName(nameOf ? nameOf(id) : QString()));
        g.members = members.join(QLatin1Char('|'));
        // The first id is the admin; value(0) gives an empty text when the group has no members.
        g.adminId = ids.value(0);
        out.append(g);
    }
    return out;
}

std::optional<QList<TaskTargetRecord>> targets(const QString &answer)
{
    const auto rows = jsonRows(answer);
    if (!rows)
        return std::nullopt;
    QList<TaskTargetRecord> out;
    for (const QStringList &f : *rows) {
        if (f.size() < 8)
            continue;
        out.append({f[0], f[1], Task_db::cleanName(f[2]), f[3], Task_db::cleanName(f[4]), f[5], noDate(f[6]),
                    noDate(f[7])});
    }
    return out;
}

std::optional<QList<TaskProjectRecord>> projects(const QString &answer)
{
    const auto rows = jsonRows(answer);
    if (!rows)
        return std::nullopt;
    QList<TaskProjectRecord> out;
    for (const QStringList &f : *rows) {
        if (f.size() < 7)
            continue;
        out.append({f[0], f[1], Task_db::cleanName(f[2]), f[3], f[4], f[5], f[6]});
    }
    return out;
}

std::optional<QList<TaskWorkareaTargetRecord>> workareaTargets(const QString &answer)
{
    // Must come before jsonRows, which would turn both texts into nullopt and so report an empty
    // plan as a failed read.
    if (answer.isEmpty() || answer.trimmed() == QLatin1String("null"))
        return QList<TaskWorkareaTargetRecord>{};
    const auto rows = jsonRows(answer);
    if (!rows)
        return std::nullopt;
    QList<TaskWorkareaTargetRecord> out;
    for (const QStringList &f : *rows) {
        if (f.size() < 7)
            continue;
        // Just the date in f[5] gets the dash; f[6] passes through unchanged.
        out.append({f[0], f[1], f[2], Task_db::cleanName(f[3]), f[4], noDate(f[5]), f[6]});
    }
    return out;
}

std::optional<QList<TaskWorkareaRecord>> workareas(const QString &answer)
{
    if (answer.isEmpty() || answer.trimmed() == QLatin1String("null"))
        return QList<TaskWorkareaRecord>{};
    const auto rows = jsonRows(answer);
    if (!rows)
        return std::nullopt;
    QList<TaskWorkareaRecord> out;
    for (const QStringList &f : *rows) {
        if (f.size() < 5 || f[0].trimmed().isEmpty())
            continue;
        out.append({f[0], f[1], Task_db::cleanName(f[2]), Task_db::cleanName(f[3]), noDate(f[4])});
    }
    return out;
}

int DashboardCounts::row(int i) const
{
    switch (i) {
    case 0:
        return open;
    case 1:
        return inProgress;
    case 2:
        return done;
    case 3:
        return overdue;
    default:
        return 0;
    }
}

std::optional<DashboardSections> dashboardCounts(const QString &answer, qint64 nowMs)
{
    if (answer.isEmpty() || answer.startsWith(QLatin1String("r=")))
        return std::nullopt;
    DashboardSections out{};
    // Empty sections are kept, as the position decides which count a section fills: in "||x" the
    // row text x belongs to the third.
    const QStringList sections = answer.split(QLatin1Char('|'));
    // Sections absent from the answer keep their zero counts, and those past the third are
    // ignored.
    for (int c = 0; c < 3 && c < sections.size(); ++c) {
        DashboardCounts &k = out[c];
        const QStringList rows = sections[c].split(QLatin1Char('#'), Qt::SkipEmptyParts);
        for (const QString &row : rows) {
            const QStringList f = row.split(QLatin1Char('~'));
            if (f.size() < 5)
                continue;
            const QString &status = f[3];
            ++k.total;
            // The overdue test comes first, so a late row with status "0" raises overdue and not
            // open. A row that is not overdue and has a status other than "0", "1" or "2" counts
            // in total alone, so total can exceed the sum of the four.
            if (Task_db::isOverdue(status, f[4], nowMs))
                ++k.overdue;
            else if (status == QLatin1String("0"))
                ++k.open;
            else if (status == QLatin1String("2"))
                ++k.inProgress;
            else if (status == QLatin1String("1"))
                ++k.done;
        }
    }
    return out;
}

} // namespace TaskAnswer
