// The answers of the two leave forms on any text: a new request shows the service's words
// unchanged unless they are a refusal ("r=x" or nothing but blanks); a revision is accepted by
// "ok" alone.

#include "FuzzCheck.h"
#include "data/SelfServiceAnswers.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QString> words = SelfServiceAnswers::leaveRequestWords(answer);
    const QString trimmed = answer.trimmed();
    // Shown only as the service's words: never a refusal, a page or a tag.
    if (trimmed.isEmpty() || trimmed == QLatin1String("r=x") || trimmed.contains(QLatin1Char('<')))
        FUZZ_CHECK(!words);
    if (words)
        FUZZ_CHECK(*words == answer);
    FUZZ_CHECK(SelfServiceAnswers::revisionAccepted(answer) == (answer == QLatin1String("ok")));
    return 0;
}
