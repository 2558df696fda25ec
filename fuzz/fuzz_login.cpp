// The login answer on any text: only "r=x" reads as wrong credentials; a record is taken only
// when it begins with "r=", carries the user id and the registration number and no session
// field longer than such a field can be, and then holds the answer's first five "~" pieces;
// everything else is a failed sign-in.

#include "FuzzCheck.h"
#include "data/AccountAnswers.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const AccountAnswers::LoginAnswer read = AccountAnswers::login(answer);
    using Kind = AccountAnswers::LoginAnswer::Kind;
    FUZZ_CHECK((read.kind == Kind::Wrong) == (answer == QLatin1String("r=x")));
    if (read.kind != Kind::Record) {
        FUZZ_CHECK(read.fields.isEmpty());
        return 0;
    }
    FUZZ_CHECK(answer.startsWith(QLatin1String("r=")));
    const QStringList pieces = answer.mid(2).split(QLatin1Char('~'));
    FUZZ_CHECK(read.fields == pieces.mid(0, AccountAnswers::SESSION_FIELDS));
    FUZZ_CHECK(!read.fields.value(0).isEmpty() && !read.fields.value(2).isEmpty());
    for (const QString &field : read.fields)
        FUZZ_CHECK(!field.contains(QLatin1Char('~')) && field.size() <= ServiceAnswer::maxFieldChars);
    return 0;
}
