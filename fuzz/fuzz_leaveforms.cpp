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
    FUZZ_CHECK(words.has_value() == !(trimmed.isEmpty() || trimmed == QLatin1String("r=x")));
    if (words)
        FUZZ_CHECK(*words == answer);
    FUZZ_CHECK(SelfServiceAnswers::revisionAccepted(answer) == (answer == QLatin1String("ok")));
    return 0;
}
