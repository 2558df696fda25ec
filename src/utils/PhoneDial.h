#pragma once
// Turns a phone number as the service stores it into a dialer address, and opens it. A number
// is digits with at most one leading "+" once blanks, "-", "(", ")" and "." are dropped; any other
// text opens nothing, so a code such as "*#06#" or an answer such as "r=x" never reaches the dialer.

#include <QString>

namespace PhoneDial {

enum class Rule {
    // "tel:" and the number as it stands.
    Plain,
    // With the country code: a leading "0" gets "+9", a leading "9" gets "+", a leading "+" stays,
    // anything else gets "+90".
    Country,
};

// The dialer address, or "" when the text is not a phone number.
[[nodiscard]] QString address(const QString &number, Rule rule);
// Opens the dialer through the platform; false when nothing was opened.
bool dial(const QString &number, Rule rule);

} // namespace PhoneDial
