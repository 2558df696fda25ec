#pragma once
// Matching of typed search text against names, the Turkish way: "I", "İ", "ı" and "i" are one
// letter for search, so a name is found whether it is typed with or without the dots. Folding
// keeps the length, so the ranges found mark the letters of the original text.

#include <QList>
#include <QString>

namespace SearchFold {

struct Range {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const Range &) const = default;
};

// Per character: the four i's to "i", every other letter to its simple lower case.
[[nodiscard]] QString fold(const QString &text);
// Whether the folded query occurs in the folded text; an empty query matches everything.
[[nodiscard]] bool matches(const QString &text, const QString &query);
// Every occurrence, overlapping ones too, in the order they start. None for an empty query.
[[nodiscard]] QList<Range> ranges(const QString &text, const QString &query);

} // namespace SearchFold
