/*
 * Tests whether a piece of text has the form of a given kind of field, without converting it or
 * keeping any state. The numeric, date and time tests rest on the digit helpers at the top, and
 * the combined date tests on isDate() and isTime(). Lengths are checked before characters are
 * picked out by position or digits turned into numbers.
 */
#include "AnswerFields.h"

#include <QDate>

namespace {

// Accepts ASCII digits only, unlike QChar::isDigit(), which also takes those of other scripts.
// Empty text passes, so callers rule it out themselves or fix the length.
bool allDigits(QStringView s)
{
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Checks nothing: callers pass at most four characters already known to be digits, so the int
// cannot overflow.
int number(QStringView s)
{
    int n = 0;
    for (QChar c : s)
        n = n * 10 + (c.unicode() - '0');
    return n;
}

// "-12.50" splits into "12" and "50". Both sides of a point need digits, so "5." and ".5" fail,
// and so does "1.2.3", whose fraction would be "2.3".
bool decimal(QStringView s, int maxWhole)
{
    if (s.startsWith(QLatin1Char('-')))
        s = s.mid(1);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    const QStringView whole = dot < 0 ? s : s.left(dot);
    const QStringView fraction = dot < 0 ? QStringView() : s.mid(dot + 1);
    if (whole.isEmpty() || whole.size() > maxWhole || !allDigits(whole))
        return false;
    return dot < 0 || (!fraction.isEmpty() && fraction.size() <= 15 && allDigits(fraction));
}

} // namespace

namespace AnswerFields {

bool isId(QStringView field)
{
    // Twenty digits can exceed a 64-bit integer, so passing this test does not mean the id
    // converts to one.
    return !field.isEmpty() && field.size() <= 20 && allDigits(field);
}

bool isCount(QStringView field)
{
    // Nine digits are at most 999999999, which fits a 32-bit int; ten might not.
    return !field.isEmpty() && field.size() <= 9 && allDigits(field);
}

bool isAmount(QStringView field)
{
    return decimal(field, 15);
}

bool isCoordinate(QStringView field)
{
    return decimal(field, 3);
}

bool isDate(QStringView field, bool zeroAllowed)
{
    // The length comes first because at() must not be given an index past the end.
    if (field.size() != 10 || field.at(4) != QLatin1Char('-') || field.at(7) != QLatin1Char('-'))
        return false;
    const QStringView y = field.mid(0, 4), m = field.mid(5, 2), d = field.mid(8, 2);
    if (!allDigits(y) || !allDigits(m) || !allDigits(d))
        return false;
    // Decided before QDate is asked, which has no year, month or day 0.
    if (field == QLatin1String("0000-00-00"))
        return zeroAllowed;
    // Catches well-formed days that do not exist, such as "2023-02-29".
    return QDate(number(y), number(m), number(d)).isValid();
}

bool isTime(QStringView field, bool secondsOptional)
{
    if (!(field.size() == 8 || (secondsOptional && field.size() == 5)))
        return false;
    // Steps over two digits and a colon: parts start at 0, 3 and 6. Only the first may reach 23,
    // the others 59, and no colon is looked for after the last part.
    for (qsizetype i = 0; i < field.size(); i += 3) {
        const QStringView part = field.mid(i, 2);
        if (!allDigits(part) || number(part) > (i == 0 ? 23 : 59))
            return false;
        if (i + 2 < field.size() && field.at(i + 2) != QLatin1Char(':'))
            return false;
    }
    return true;
}

bool isDateTime(QStringView field, bool zeroAllowed)
{
    if (field.size() != 19 || field.at(10) != QLatin1Char(' '))
        return false;
    // Only the fully zero value is let through; "0000-00-00 12:00:00" fails in isDate() below,
    // which is called without zeroAllowed.
    if (zeroAllowed && field == QLatin1String("0000-00-00 00:00:00"))
        return true;
    return isDate(field.left(10)) && isTime(field.mid(11));
}

bool isDateOrDateTime(QStringView field, bool zeroAllowed)
{
    return field.size() == 10 ? isDate(field, zeroAllowed) : isDateTime(field, zeroAllowed);
}

bool isFlag(QStringView field)
{
    return field == QLatin1String("0") || field == QLatin1String("1");
}

bool isCode(QStringView field)
{
    return !field.isEmpty() && field.size() <= 3 && allDigits(field);
}

bool isText(QStringView field)
{
    // Empty text passes. Line breaks do not, unlike in isMessage().
    for (QChar c : field) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || u == 0x7F || u == 0xFFFD)
            return false;
    }
    return true;
}

bool isMessage(QStringView field)
{
    // Line breaks are the service's; a "<" is a page or a tag, never its words.
    const QStringView text = field.trimmed();
    // Blanks alone count as empty. Any "<" rejects the message, even in "a < b".
    if (text.isEmpty() || text.contains(QLatin1Char('<')))
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F || u == 0xFFFD)
            return false;
    }
    return true;
}

} // namespace AnswerFields
