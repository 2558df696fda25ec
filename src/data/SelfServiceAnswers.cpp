/*
 * Turns the service's text answers into records for the staff screens. The list readers give
 * ServiceAnswer a least field count and a row check, and most add a function that builds a record
 * from the fields of a row. A failed read comes back as nullopt, which callers must keep apart
 * from an empty list. The functions hold no state, so they can be called in any order.
 */
#include "SelfServiceAnswers.h"

#include "utils/AnswerFields.h"
#include "utils/AnswerRecords.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

QString leaveType(const QString &code)
{
    if (code == QLatin1String("1"))
        return QStringLiteral("Mazaret İzni");
    if (code == QLatin1String("2"))
        return QStringLiteral("Sağlık İzni");
    if (code == QLatin1String("3"))
        return QStringLiteral("Fazla Mesai");
    // An unknown or empty code is shown as yearly leave rather than dropping the request.
    return QStringLiteral("Yıllık İzin");
}

using namespace AnswerFields;

bool allText(const QStringList &f)
{
    return std::all_of(f.begin(), f.end(), [](const QString &s) { return isText(s); });
}

// A field a short row lacks reads "": a field that is there reads as its kind.
bool orNone(QStringView s, bool (*kind)(QStringView))
{
    return s.isEmpty() || kind(s);
}

bool dayReads(QStringView s)
{
    // Fixes the second argument so that the check fits the one-argument function pointer orNone()
    // takes.
    return isDateOrDateTime(s, true);
}

bool entryRowReads(const QStringList &f)
{
    // Reads up to index 4, which is why attendance() asks for at least five fields here, whatever
    // fieldCount its caller gives.
    return isId(f.at(0)) && allText(f) && orNone(f.at(3), isFlag) && orNone(f.at(4), isFlag);
}

// The warning id is a text the service takes back as it is.
bool excuseRowReads(const QStringList &f)
{
    return !f.at(0).isEmpty() && allText(f);
}

bool leaveRowReads(const QStringList &f)
{
    return isCount(f.at(0)) && orNone(f.at(1), isAmount) && orNone(f.at(2), isAmount) && orNone(f.at(3), isAmount) &&
           orNone(f.at(4), isAmount);
}

bool requestRowReads(const QStringList &f)
{
    // The id goes through orNone(), so an empty id alone does not drop the request from the list.
    return dayReads(f.at(0)) && orNone(f.at(1), dayReads) && orNone(f.at(2), isCode) && orNone(f.at(3), isAmount) &&
           orNone(f.at(4), isCode) && isText(f.at(5)) && orNone(f.at(6), isId);
}

bool unitRowReads(const QStringList &f)
{
    return isId(f.at(0)) && isText(f.at(1));
}

bool itemRowReads(const QStringList &f)
{
    return isId(f.at(0)) && orNone(f.at(1), dayReads) && isText(f.at(2)) && orNone(f.at(3), isAmount) &&
           orNone(f.at(4), isCode) && isText(f.at(5)) && isText(f.at(6));
}

bool formRowReads(const QStringList &f)
{
    return isId(f.at(0)) && orNone(f.at(1), dayReads) && orNone(f.at(2), isAmount) && orNone(f.at(3), isCode);
}

bool inventoryRowReads(const QStringList &f)
{
    return isId(f.at(0)) && isText(f.at(1)) && isText(f.at(2)) && orNone(f.at(3), dayReads);
}

bool logRowReads(const QStringList &f)
{
    return orNone(f.at(0), dayReads) && allText(f);
}

} // namespace

namespace SelfServiceAnswers {

std::optional<QList<QStringList>> attendance(const QString &answer, int fieldCount, AttendanceList list)
{
    if (answer.trimmed() == QLatin1String("r=x"))
        return std::nullopt;
    const bool entries = list == AttendanceList::Entries;
    const ServiceAnswer::ListRead read =
        ServiceAnswer::readRows(answer, std::max(fieldCount, entries ? 5 : 3), entries ? entryRowReads : excuseRowReads,
                                entries ? u"pdks-log" : u"pdks-getexcuse");
    if (read.failed())
        return std::nullopt;
    return read.rows;
}

std::pair<QString, QString> entryExit(const QStringList &record)
{
    const QString entry = record.value(1);
    const QString exit = record.value(2);
    // Differing times are shown as they are, whatever the flags say.
    if (entry != exit)
        return {entry, exit};
    // With "08:30" in both fields, a "0" in field 3 gives "-" and "08:30", and a "0" in field 4
    // gives "08:30" and "-". When both flags are "0", this first test decides.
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

std::optional<QList<User_db::IzinRecord>> leaves(const QString &answer)
{
    return ServiceAnswer::readRecords<User_db::IzinRecord>(answer, 5, leaveRowReads, u"get-leaves", [](const QStringList &f) {
        // Each pair is joined with the later field first: a row "2024~14~5~8~3" gives "2024", "5 /
        // 14" and "3 / 8".
        return User_db::IzinRecord{f.at(0), f.at(2) + QStringLiteral(" / ") + f.at(1),
                                   f.at(4) + QStringLiteral(" / ") + f.at(3)};
    });
}

std::optional<QList<User_db::TalepRecord>> leaveRequests(const QString &answer)
{
    return ServiceAnswer::readRecords<User_db::TalepRecord>(answer, 7, requestRowReads, u"get-leaves-reqs", [](const QStringList &f) {
        User_db::TalepRecord r;
        r.gdate = f.at(0);
        r.cdate = f.at(1);
        r.izin = leaveType(f.at(2));
        // Just the exact text "0" means half a day; "2" becomes "2 gün".
        r.gun = f.at(3) == QLatin1String("0") ? QStringLiteral("Yarım gün") : f.at(3) + QStringLiteral(" gün");
        r.status = f.at(4);
        r.aciklama = f.at(5);
        r.id = f.at(6);
        return r;
    });
}

std::optional<QString> leaveRequestWords(const QString &answer)
{
    if (ServiceAnswer::isRefusal(answer) || !AnswerFields::isMessage(answer))
        return std::nullopt;
    return answer;
}

bool revisionAccepted(const QString &answer)
{
    // The match is exact: "OK" or an "ok" with a blank after it does not accept.
    return answer == QLatin1String("ok");
}

std::optional<Units> units(const QString &answer)
{
    const ServiceAnswer::ListRead read = ServiceAnswer::readRows(answer, 2, unitRowReads, u"get-units");
    if (read.failed())
        return std::nullopt;
    Units units;
    // Both lists grow in the same pass, so a position in one stays valid in the other even when
    // the read skipped rows.
    for (const QStringList &row : read.rows) {
        units.ids.append(row.at(0));
        units.names.append(row.at(1));
    }
    return units;
}

std::optional<QList<User_db::HarcamaRecord>> expenseItems(const QString &answer)
{
    return ServiceAnswer::readRecords<User_db::HarcamaRecord>(answer, 7, itemRowReads, u"get-expense-list", [](const QStringList &f) {
        // The fields fill the record by position, so the member order of HarcamaRecord must follow
        // the field order of the answer.
        return User_db::HarcamaRecord{f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6)};
    });
}


// Works on the digits instead of a floating-point number, so no binary rounding creeps in.
// "-12.345" splits into "-", "12" and "345": 1200 plus 34 is 1234, the third decimal 5 raises it
// to 1235, and the sign is applied last, giving -1235.
qint64 kurus(const QString &price, bool *ok)
{
    // Set before the empty check, so an empty price counts as a valid 0.
    if (ok)
        *ok = true;
    const QString text = price.trimmed();
    if (text.isEmpty())
        return 0;
    // At most 15 whole digits, so that any sum of a list's prices stays exact.
    static const QRegularExpression form(QStringLiteral("^([+-]?)(\\d{0,15})(?:\\.(\\d*))?$"));
    const auto m = form.match(text);
    // The pattern makes both digit groups optional and so matches a lone "+" or "."; the second
    // test rejects those. One group is enough: "5." is 500 and ".5" is 50.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
        if (ok)
            *ok = false;
        return 0;
    }
    const QString fraction = m.captured(3);
    // The fraction is padded on the right, so "5" counts as 50 and not as 5.
    qint64 value = m.captured(2).toLongLong() * 100 + fraction.left(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    // The third decimal alone decides the rounding: "0.0049" stays 0, while "99.995" goes from
    // 9999 to 10000.
    if (fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5'))
        ++value;
    return m.captured(1) == QLatin1String("-") ? -value : value;
}

std::optional<QList<FormRecord>> expenseForms(const QString &answer)
{
    return ServiceAnswer::readRecords<FormRecord>(answer, 4, formRowReads, u"expense-forms",
                                [](const QStringList &f) { return FormRecord{f.at(0), f.at(1), f.at(2), f.at(3)}; });
}

std::optional<QList<User_db::EnvanterRecord>> inventoryItems(const QString &answer)
{
    if (answer.trimmed() == QLatin1String("r=x"))
        return std::nullopt;
    return ServiceAnswer::readRecords<User_db::EnvanterRecord>(answer, 4, inventoryRowReads, u"inventory-list", [](const QStringList &f) {
        // The answer has four fields for an item; the record's last member starts empty.
        return User_db::EnvanterRecord{f.at(0), f.at(1), f.at(2), f.at(3), QString()};
    });
}

std::optional<QList<User_db::EnvanterLogRecord>> inventoryLogs(const QString &answer)
{
    return ServiceAnswer::readRecords<User_db::EnvanterLogRecord>(answer, 4, logRowReads, u"inventory-logs", [](const QStringList &f) {
        // A row "2024-05-03~A~B~note" becomes "2024-05-03", "A > B" and "note".
        return User_db::EnvanterLogRecord{f.at(0), f.at(1) + QStringLiteral(" > ") + f.at(2), f.at(3)};
    });
}

} // namespace SelfServiceAnswers
