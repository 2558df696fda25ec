// The answers of the forms that change something on any text: registration, password change,
// IP registration, phone and e-mail updates; and the photo upload's end on any status, error
// and answer length. "r=x" and the empty answer never count as done; the password change and
// the IP registration take exactly "r=s"; an upload is done only when it completed with status
// 200 and within its answer cap.
//
// Input: the upload's status and error bytes, two length bytes, then the answer text.

#include "FuzzCheck.h"
#include "data/AccountAnswers.h"
#include "utils/PhotoSource.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));
    const QString trimmed = answer.trimmed();
    const bool refusal = trimmed.isEmpty() || trimmed == QLatin1String("r=x");

    FUZZ_CHECK(AccountAnswers::registered(answer) == !refusal);
    FUZZ_CHECK(AccountAnswers::accountUpdated(answer) == !refusal);
    FUZZ_CHECK(AccountAnswers::passwordChanged(answer) == (answer == QLatin1String("r=s")));
    FUZZ_CHECK(AccountAnswers::ipAdded(answer) == (answer == QLatin1String("r=s")));

    const int status = data[0] * 4 % 700;
    const auto error = static_cast<QNetworkReply::NetworkError>(data[1] % 2 ? data[1] : 0);
    const qint64 length = (qint64(data[2]) << 14 | qint64(data[3]) << 6) + qint64(size);
    const bool done = PhotoSource::uploadAccepted(error, status, length);
    FUZZ_CHECK(done == (error == QNetworkReply::NoError && status == 200 &&
                        length <= PhotoSource::maxAnswerBytes));
    return 0;
}
