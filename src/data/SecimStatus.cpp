/*
 * Translates contact status codes into names, names back into codes and text colours, and decides
 * which codes a filter lets through. A status's place in names() is its code, so that list, the
 * codes in getStatus() and the cases in colorOf() must keep one order.
 */
#include "SecimStatus.h"

namespace SecimStatus {

const QStringList &names()
{
    static const QStringList list{QStringLiteral("Aranmadı"), QStringLiteral("Geliyor"),     QStringLiteral("Gelmiyor"),
                                  QStringLiteral("Belki"),    QStringLiteral("Ulaşılamadı"), QStringLiteral("Geldi")};
    return list;
}

QString getStatus(const QString &code)
{
    static const QStringList codes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    const qsizetype at = codes.indexOf(code);
    return at < 0 ? QStringLiteral("Bilinmiyor") : names().at(at);
}

QString codeOf(const QString &name)
{
    const qsizetype at = names().indexOf(name);
    return at < 0 ? QString() : QString::number(at);
}

QRgb colorOf(const QString &name)
{
    switch (names().indexOf(name)) {
    case 0:
    case 4:
        return 0xA9A902;
    case 1:
    case 5:
        return 0x006600;
    case 2:
        return 0xDA251C;
    // Index 3 ends here, and so does the -1 of an unknown name.
    default:
        return 0x313233;
    }
}

bool passes(const QString &filter, const QString &code)
{
    if (filter == QLatin1String("-1") || filter == code)
        return true;
    // Codes outside the table pass filter "5" too: "0", "4" and "" do.
    return filter == QLatin1String("5") && code != QLatin1String("1") && code != QLatin1String("2") &&
           code != QLatin1String("3");
}

} // namespace SecimStatus
