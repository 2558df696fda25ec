#pragma once
// Stateless helpers used all over the app: Turkish month and day names and date texts,
// tinting and restacking of display objects, line heights and "..." fitting of texts,
// percentages, Turkish number grouping, the cover size of a picture and an e-mail test.

#include <QSizeF>
#include <QString>

namespace platform {
class Label;
class Node;
}

class FormatUtil {
public:
    // Month counted from 0 ("0" Ocak ... "11" Aralık); any other text gives "".
    [[nodiscard]] static QString monthText(const QString &month);
    // Weekday, "0" for Sunday ... "6" Cumartesi; any other text gives "".
    [[nodiscard]] static QString dayText(const QString &day);
    // In-app date "2024-0-5": with monthName "5 Ocak 2024" (else the month as its number from 0),
    // with weekday the day's name after a blank ("5 Ocak 2024 Cuma").
    [[nodiscard]] static QString tarihReturnString(const QString &date, bool monthName = false, bool weekday = false);
    // Service date "2019-05-03" gives "03 Mayıs 2019"; a text without "-" gives "-".
    [[nodiscard]] static QString tarihTaskString(const QString &date);
    // "Ocak" gives "01" ... "Aralık" "12"; any other text gives "".
    [[nodiscard]] static QString monthTextToNumbers(const QString &month);

    // Paints the clip in one colour, each pixel keeping its alpha.
    static void movieClipColorChange(platform::Node *clip, quint32 color);
    // Moves the child above all its siblings; a null child changes nothing.
    static void profileDepth(platform::Node *container, platform::Node *child);
    // Ascent plus descent of "123" in a native field's face and size (the bold face when bold).
    // Our embedded faces have no italic, so a field has no posture to measure.
    [[nodiscard]] static double getTotalFontHeight(const QString &fontName, double fontSize, bool bold = false);
    // Shows text in the label, cut with "..." so that it stays narrower than maxWidth.
    static void textLength(platform::Label *label, const QString &text, double maxWidth);

    // 100 − round((total − part) / total × 100), halves up: the frame of a percentage ring.
    // A total of 0 has no percentage and gives 0.
    [[nodiscard]] static int yuzdeHesaplama(double total, double part);
    // "1.234.567,89": "." between groups of three, "," before the decimals left after rounding
    // (halves up, away from zero), whatever the machine's locale. Text is read with "." as
    // the decimal point; "" and anything that is not a number count as 0.
    [[nodiscard]] static QString numberFormat(double value, int decimals = 2);
    [[nodiscard]] static QString numberFormat(const QString &value, int decimals = 2);
    // A whole number from lowest to highest, both included.
    [[nodiscard]] static int randomNumber(int lowest = 0, int highest = 1);

    // Every occurrence replaced, left to right, not overlapping; an empty find changes nothing.
    [[nodiscard]] static QString replaceString(const QString &text, const QString &find, const QString &replacement);
    // True when the text holds anywhere a lower-case address "a.b-c@host.tld" (2 to 4 letter ending).
    [[nodiscard]] static bool isValidEmail(const QString &text);

    // The size at which a picture covers the box keeping its proportions, one side equal to
    // the box's and the other rounded to a whole pixel. A picture without a size gives the box.
    [[nodiscard]] static QSizeF deviceOptions(double pictureWidth = 640, double pictureHeight = 1136,
                                              double boxWidth = 0, double boxHeight = 0);
};
