// The leave screen's two list readers on any text: one balance record and one request record
// per row of the shared list reading, in order, each field the row's own piece; the balances
// join their pieces around " / ", and the request's kind and length are always one of their texts.

#include "FuzzCheck.h"
#include "data/SelfServiceAnswers.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <cstdint>

// Both readers run on the same text and are held against ServiceAnswer::rows as the reference,
// whichever list the text resembles. A reader that finds no data becomes an empty list through
// value_or, so its loop has nothing to check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Invalid UTF-8 turns into replacement characters, so every input, even an empty one, gives a
    // usable string.
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QStringList> rows = ServiceAnswer::rows(answer);

    // The rows that read, in answer order.
    const QList<User_db::IzinRecord> balances = SelfServiceAnswers::leaves(answer).value_or(QList<User_db::IzinRecord>());
    FUZZ_CHECK(balances.size() <= rows.size());
    // i walks the records and at walks the rows, forward only. Stepping both after a match keeps
    // one row from vouching for two records and enforces order: with rows A, B, C and records A,
    // C, the second search starts at row 1 and stops at row 2.
    for (qsizetype i = 0, at = 0; i < balances.size(); ++i, ++at) {
        // value() gives "" for a field a short row lacks, so no index runs out. The later field
        // comes first: 2024~14~5~3~1 must read "5 / 14" and "1 / 3".
        while (at < rows.size() && (rows.at(at).value(0) != balances.at(i).yil ||
                                    balances.at(i).izin != rows.at(at).value(2) + QStringLiteral(" / ") + rows.at(at).value(1) ||
                                    balances.at(i).mazaret != rows.at(at).value(4) + QStringLiteral(" / ") + rows.at(at).value(3)))
            ++at;
        // Running off the end means a record matches no remaining row; the bound must hold before
        // rows.at(at) below.
        FUZZ_CHECK(at < rows.size() && AnswerFields::isCount(balances.at(i).yil));
        const QStringList &f = rows.at(at);
        FUZZ_CHECK(balances.at(i).yil == f.value(0));
        FUZZ_CHECK(balances.at(i).izin == f.value(2) + QStringLiteral(" / ") + f.value(1));
        FUZZ_CHECK(balances.at(i).mazaret == f.value(4) + QStringLiteral(" / ") + f.value(3));
    }

    static const QStringList kinds{QStringLiteral("Yıllık İzin"), QStringLiteral("Mazaret İzni"),
                                   QStringLiteral("Sağlık İzni"), QStringLiteral("Fazla Mesai")};
    const QList<User_db::TalepRecord> requests = SelfServiceAnswers::leaveRequests(answer).value_or(QList<User_db::TalepRecord>());
    FUZZ_CHECK(requests.size() <= rows.size());
    for (qsizetype i = 0, at = 0; i < requests.size(); ++i, ++at) {
        const User_db::TalepRecord &q = requests.at(i);
        // Field 2 takes no part in the match. Field 3 is compared as text: "0" gives "Yarım gün",
        // "3" gives "3 gün" and "00" would give "00 gün".
        while (at < rows.size() && (rows.at(at).value(0) != q.gdate || rows.at(at).value(1) != q.cdate ||
                                    rows.at(at).value(4) != q.status || rows.at(at).value(5) != q.aciklama ||
                                    rows.at(at).value(6) != q.id ||
                                    q.gun != (rows.at(at).value(3) == QLatin1String("0") ? QStringLiteral("Yarım gün")
                                                                                         : rows.at(at).value(3) + QStringLiteral(" gün"))))
            ++at;
        // A request may lack an id, but one that is present must pass isId.
        FUZZ_CHECK(at < rows.size() && (q.id.isEmpty() || AnswerFields::isId(q.id)));
        const QStringList &f = rows.at(at);
        const User_db::TalepRecord &r = requests.at(i);
        FUZZ_CHECK(r.gdate == f.value(0) && r.cdate == f.value(1) && r.status == f.value(4) &&
                   r.aciklama == f.value(5) && r.id == f.value(6));
        // Only membership is checked, so this does not tie the kind to the row's field 2.
        FUZZ_CHECK(kinds.contains(r.izin));
        FUZZ_CHECK(r.gun == (f.value(3) == QLatin1String("0") ? QStringLiteral("Yarım gün") : f.value(3) + QStringLiteral(" gün")));
    }
    return 0;
}
