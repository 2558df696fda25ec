// The report reader on any text: at most seven rows, one per non-empty field of the first
// seven, in place order, each titled by its place, done and due split at the first "/", and
// a ring frame between 1 and 100.

#include "FuzzCheck.h"
#include "data/VisitAnswers.h"
#include "screens/Rapor.h"
#include "utils/AnswerFields.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = VisitAnswers::report(answer);
    const QList<Rapor_db::Record> rows = read.value_or(QList<Rapor_db::Record>());
    FUZZ_CHECK(rows.size() <= Rapor::PLACES);
    const QStringList fields = answer.split(QLatin1Char('~'));
    int last = -1;
    for (const Rapor_db::Record &r : rows) {
        FUZZ_CHECK(r.id > last && r.id < Rapor::PLACES);
        last = r.id;
        FUZZ_CHECK(r.data == fields.at(r.id) && !r.data.isEmpty());
        FUZZ_CHECK(!Rapor::placeTitle(r.id).isEmpty());
        FUZZ_CHECK(r.yapilan == r.data.section(QLatin1Char('/'), 0, 0));
        FUZZ_CHECK(r.data.contains(QLatin1Char('/')) || r.toplam.isEmpty());
        FUZZ_CHECK(AnswerFields::isCount(r.yapilan) && (r.id == Rapor::PLACES - 1 || AnswerFields::isCount(r.toplam)));
        const int frame = Rapor::ringFrame(r);
        FUZZ_CHECK(frame >= 1 && frame <= 100);
    }
    int nonEmpty = 0;
    for (int i = 0; i < std::min<qsizetype>(fields.size(), Rapor::PLACES); ++i)
        nonEmpty += answer.isEmpty() || fields.at(i).isEmpty() ? 0 : 1;
    // Read whole or not at all: seven fields or more, each of its kind.
    FUZZ_CHECK(!read || rows.size() == nonEmpty);
    FUZZ_CHECK(!read || answer.isEmpty() || fields.size() >= Rapor::PLACES);
    return 0;
}
