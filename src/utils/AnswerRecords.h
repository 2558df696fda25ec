#pragma once

// Records of a typed list answer: one per row whose fields read, none when the answer failed
// (cut short, or no row of it read).

#include "utils/ServiceAnswer.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace ServiceAnswer {

// skip, when given, passes over rows that read but stand for no record (an empty piece).
template <class Record, class Make>
std::optional<QList<Record>> readRecords(const QString &answer, int fieldCount, RowCheck check, QStringView action,
                                         Make make, bool (*skip)(const QStringList &) = nullptr)
{
    const ListRead read = readRows(answer, fieldCount, check, action);
    if (read.failed())
        return std::nullopt;
    QList<Record> out;
    out.reserve(read.rows.size());
    for (const QStringList &f : read.rows) {
        if (!skip || !skip(f))
            out.append(make(f));
    }
    return out;
}

} // namespace ServiceAnswer
