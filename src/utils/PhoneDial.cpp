/*
 * Strips the separators from a stored number, settles its prefix by rule and hands the result to
 * the platform as a dialer address. The empty string is how one function tells the other that the
 * text was refused.
 */
#include "PhoneDial.h"

#include "platform/AppLifecycle.h"

#include <QUrl>

namespace PhoneDial {

QString address(const QString &number, Rule rule)
{
    QString digits;
    digits.reserve(number.size());
    for (const QChar c : number) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('(') || c == QLatin1Char(')')
            || c == QLatin1Char('.') || c == QChar(0x00A0) || c == QLatin1Char('\t'))
            continue;
        const bool plus = c == QLatin1Char('+');
        // A plus passes only while nothing has been kept yet: "(+90" is accepted, "5+3" is
        // refused.
        if (plus ? !digits.isEmpty() : (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return {};
        digits.append(c);
    }
    const bool hasPlus = digits.startsWith(QLatin1Char('+'));
    if (digits.size() == (hasPlus ? 1 : 0))
        return {};
    // With Country, "0532" becomes "+90532", and "532" ends as the same "+90532".
    if (rule == Rule::Country && !hasPlus) {
        if (digits.startsWith(QLatin1Char('0')))
            digits.prepend(QLatin1String("+9"));
        else if (digits.startsWith(QLatin1Char('9')))
            digits.prepend(QLatin1Char('+'));
        else
            digits.prepend(QLatin1String("+90"));
    }
    return QLatin1String("tel:") + digits;
}

bool dial(const QString &number, Rule rule)
{
    const QString url = address(number, rule);
    if (url.isEmpty())
        return false;
    platform::AppLifecycle::openUrl(QUrl(url));
    return true;
}

} // namespace PhoneDial
