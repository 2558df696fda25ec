/*
 * Turns dates and numbers into Turkish texts and does small jobs of measuring, fitting and
 * tinting. The date functions share two name lists that count from 0, so those that take or give
 * months from 1 shift by one. Both numberFormat() forms end in the one for double, which works on
 * decimal digits as text. No function depends on an earlier call.
 */
#include "FormatUtil.h"

#include "component/ImageLoader.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QDate>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

const QStringList &monthNames()
{
    static const QStringList names{
        QStringLiteral("Ocak"),    QStringLiteral("Şubat"),  QStringLiteral("Mart"),  QStringLiteral("Nisan"),
        QStringLiteral("Mayıs"),   QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
        QStringLiteral("Eylül"),   QStringLiteral("Ekim"),   QStringLiteral("Kasım"), QStringLiteral("Aralık")};
    return names;
}

const QStringList &dayNames()
{
    static const QStringList names{QStringLiteral("Pazar"),    QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                                   QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"),  QStringLiteral("Cuma"),
                                   QStringLiteral("Cumartesi")};
    return names;
}

// The name at a decimal index written without sign or leading zeros ("0".."11"), else "".
QString nameAt(const QStringList &names, const QString &index)
{
    // Compared as text and not converted, so "05" or "+5" finds no name.
    for (int i = 0; i < names.size(); ++i) {
        if (index == QString::number(i))
            return names[i];
    }
    return QString();
}

// Adds one to the last digit of a string of decimal digits, carrying to the left.
void incrementDigits(std::string &digits)
{
    // "1299" becomes "1300".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when no digit was below 9: "999" has become "000" and grows to "1000", one digit
    // longer.
    digits.insert(digits.begin(), '1');
}

} // namespace

QString FormatUtil::monthText(const QString &month)
{
    return nameAt(monthNames(), month);
}

QString FormatUtil::dayText(const QString &day)
{
    return nameAt(dayNames(), day);
}

QString FormatUtil::tarihReturnString(const QString &date, bool monthName, bool weekday)
{
    // Missing pieces are read with value() and come out empty.
    const QStringList parts = date.split(QLatin1Char('-'));
    const QString year = parts.value(0);
    const QString month = parts.value(1);
    const QString day = parts.value(2);
    QString out = day + QLatin1Char(' ') + (monthName ? monthText(month) : month) + QLatin1Char(' ') + year;
    if (weekday) {
        bool okYear = false, okMonth = false, okDay = false;
        // In-app months count from 0, QDate's from 1. "2024-0-5" is 5 January 2024, day 5 of Qt's
        // week, which gives "Cuma"; a Sunday is 7 and 7 % 7 finds "Pazar".
        const QDate d(year.toInt(&okYear), month.toInt(&okMonth) + 1, day.toInt(&okDay));
        const bool known = okYear && okMonth && okDay && d.isValid();
        // Qt counts Monday 1 to Sunday 7; the names start at Sunday 0.
        out += QLatin1Char(' ') + (known ? dayText(QString::number(d.dayOfWeek() % 7)) : QString());
    }
    return out;
}

QString FormatUtil::tarihTaskString(const QString &date)
{
    // With at least one "-" there are two parts or more, so parts[0] and parts[1] exist; the third
    // may not and is read with value().
    if (!date.contains(QLatin1Char('-')))
        return QStringLiteral("-");
    const QStringList parts = date.split(QLatin1Char('-'));
    const QString &month = parts[1];
    QString name;
    for (int m = 1; m <= 12; ++m) {
        // Takes the month with or without its leading zero, "5" or "05". Any other text leaves the
        // name empty.
        if (month == QString::number(m) || (m < 10 && month == QLatin1Char('0') + QString::number(m))) {
            name = monthNames()[m - 1];
            break;
        }
    }
    return parts.value(2) + QLatin1Char(' ') + name + QLatin1Char(' ') + parts[0];
}

QString FormatUtil::monthTextToNumbers(const QString &month)
{
    const qsizetype i = monthNames().indexOf(month);
    // "Mart" is at index 2 and gives "03". The spelling must match exactly, capitals included.
    return i < 0 ? QString() : QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

void FormatUtil::movieClipColorChange(platform::Node *clip, quint32 color)
{
    ImageLoader::movieClipColorChange(clip, color);
}

void FormatUtil::profileDepth(platform::Node *container, platform::Node *child)
{
    if (container && child)
        container->bringToFront(child);
}

double FormatUtil::getTotalFontHeight(const QString &fontName, double fontSize, bool bold)
{
    platform::Label probe;
    // For bold the semibold face replaces fontName altogether.
    probe.setFormat(bold ? platform::Fonts::SEMIBOLD : fontName, fontSize, 0x000000);
    probe.setText(QStringLiteral("123"));
    return probe.ascent() + probe.descent();
}

void FormatUtil::textLength(platform::Label *label, const QString &text, double maxWidth)
{
    if (!label)
        return;
    const QString dots = QStringLiteral("...");
    // Tries ever longer beginnings, each with the dots, until one is no longer narrower than
    // maxWidth. The full text is shown only if all of these were narrow enough.
    for (qsizetype k = 0; k < text.size(); ++k) {
        label->setText(text.left(k) + dots);
        if (!(label->textWidth() < maxWidth)) {
            // Goes back to the length that passed in the round before. If the dots alone are
            // already too wide, they are shown all the same.
            label->setText(k == 0 ? dots : text.left(k - 1) + dots);
            return;
        }
    }
    label->setText(text);
}

// For 8 and 1 the rest is 87.5, rounded up to 88, which gives 12. The result is not held to
// 0..100: a total of 4 and a part of 5 give 125.
int FormatUtil::yuzdeHesaplama(double total, double part)
{
    if (total == 0)
        return 0;
    // Multiply before dividing, so that exact halves (87.5 for 8 and 1) stay exact.
    const double rest = std::floor((total - part) * 100 / total + 0.5);
    if (!std::isfinite(rest))
        return 0;
    // Limited before the cast, since converting a double outside int's range is undefined.
    return int(std::clamp(100 - rest, -1e9, 1e9));
}

QString FormatUtil::numberFormat(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0;
    decimals = std::max(decimals, 0);
    // Round the shortest decimal text of the value, not its binary form, so that 1.005 with
    // two decimals is 1,01 as written, not 1,00.
    char buf[512];
    // The longest fixed text of a double stays well below 512 characters. The sign is left off
    // here and put back at the end.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    if (res.ec != std::errc())
        return QStringLiteral("0");
    const std::string text(buf, res.ptr);
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (frac.size() > size_t(decimals)) {
        // The first dropped digit alone decides. 1.005 with two decimals has "005", so the last 5
        // rounds "100" up to "101", read as 1,01.
        const bool up = frac[size_t(decimals)] >= '5';
        frac.resize(size_t(decimals));
        if (up) {
            // Whole part and decimals are joined so that a carry can cross the point: 9.999
            // becomes "999", then "1000", and is split from the right into "10" and "00".
            std::string digits = whole + frac;
            incrementDigits(digits);
            whole = digits.substr(0, digits.size() - frac.size());
            frac = digits.substr(digits.size() - frac.size());
        }
    }
    // Zeros at the end are dropped, so 2.50 reads "2,5" and 10.00 reads "10".
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();

    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: in 1234567 before the 2 and
        // the 5. The test for i > 0 keeps "123" from starting with one.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += '.';
        grouped += whole[i];
    }
    // Judged after rounding, so -0.001 gives "0" and not "-0".
    const bool zero = whole.find_first_not_of('0') == std::string::npos && frac.empty();
    std::string out = (value < 0 && !zero ? "-" : "") + grouped;
    if (!frac.empty())
        out += ',' + frac;
    return QString::fromLatin1(out);
}

QString FormatUtil::numberFormat(const QString &value, int decimals)
{
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    return numberFormat(ok ? v : 0.0, decimals);
}

int FormatUtil::randomNumber(int lowest, int highest)
{
    if (lowest > highest)
        std::swap(lowest, highest);
    // bounded() excludes its upper end, hence the + 1; in 64 bits it cannot overflow even for the
    // largest int.
    return int(QRandomGenerator::global()->bounded(qint64(lowest), qint64(highest) + 1));
}

QString FormatUtil::replaceString(const QString &text, const QString &find, const QString &replacement)
{
    // QString::replace() would match an empty text between all the letters.
    if (find.isEmpty())
        return text;
    QString out = text;
    return out.replace(find, replacement);
}

bool FormatUtil::isValidEmail(const QString &text)
{
    // The pattern is not anchored, so an address inside a longer text is enough.
    static const QRegularExpression pattern(QStringLiteral(R"(([a-z0-9._-]+?)@([a-z0-9.-]+)\.([a-z]{2,4}))"));
    return pattern.match(text).hasMatch();
}

QSizeF FormatUtil::deviceOptions(double pictureWidth, double pictureHeight, double boxWidth, double boxHeight)
{
    // Written as !(x > 0) so that NaN is caught as well as zero and negative sizes.
    if (!(pictureWidth > 0) || !(pictureHeight > 0) || !std::isfinite(pictureWidth) || !std::isfinite(pictureHeight))
        return QSizeF(boxWidth, boxHeight);
    // h1 is the height at full box width, w1 the width at full box height. A 640 x 1136 picture in
    // a 320 x 480 box has h1 = 568, more than 480, giving 320 x 568. In a 320 x 600 box 568 is too
    // low, so w1 = 338 is used, giving 338 x 600.
    const double h1 = std::floor(boxWidth * pictureHeight / pictureWidth + 0.5);
    const double w1 = std::floor(boxHeight * pictureWidth / pictureHeight + 0.5);
    if (boxHeight == h1)
        return QSizeF(boxWidth, boxHeight);
    if (boxHeight > h1)
        return QSizeF(w1, boxHeight);
    return QSizeF(boxWidth, h1);
}
