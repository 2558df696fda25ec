// The dashboard's answer on any text: refused exactly when empty or "r=..."; otherwise each
// column counts its rows of five fields at least, the four rings never more than the total,
// and every ring shows a frame of the artwork.

#include "FuzzCheck.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/screen/Dashboard.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto counts = TaskAnswer::dashboardCounts(answer, 1'767'000'000'000);
    FUZZ_CHECK(!counts == (answer.isEmpty() || answer.startsWith(QLatin1String("r="))));
    if (!counts)
        return 0;
    const QStringList sections = answer.split(QLatin1Char('|'));
    for (int c = 0; c < 3; ++c) {
        const Dashboard::Counts &k = counts->at(c);
        int rows = 0;
        if (c < sections.size()) {
            for (const QString &row : sections[c].split(QLatin1Char('#'), Qt::SkipEmptyParts))
                rows += row.count(QLatin1Char('~')) >= 4;
        }
        FUZZ_CHECK(k.total == rows);
        FUZZ_CHECK(k.open + k.inProgress + k.done + k.overdue <= k.total);
        for (int r = 0; r < 4; ++r) {
            const int frame = Dashboard::ringFrame(k.row(r), k.total);
            FUZZ_CHECK(frame >= 1 && frame <= 100);
        }
    }
    return 0;
}
