// The expense screen's readers on any text: the units, the items and the forms each give one
// record per "|" row (the piece after the last "|" dropped), fields in their order; the total of
// any prices is written so that it reads back as the same kuruş; and the amount sent from any
// pad text has a "." at most and never at its end.

#include "FuzzCheck.h"
#include "data/SelfServiceAnswers.h"
#include "screens/listClip/HarcamalarFormListClip.h"
#include "screens/listClip/HarcamalarListClip.h"
#include "screens/listClip/HarcamalarNewClip.h"
#include "utils/AnswerFields.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QStringList> rows = ServiceAnswer::rows(answer);

    // Each reader keeps rows of the answer in order (those whose fields read) or finds no data.
    const auto units = SelfServiceAnswers::units(answer).value_or(SelfServiceAnswers::Units{});
    FUZZ_CHECK(units.ids.size() <= rows.size() && units.names.size() == units.ids.size());
    for (qsizetype i = 0, at = 0; i < units.ids.size(); ++i, ++at) {
        while (at < rows.size() && (rows.at(at).value(0) != units.ids.at(i) || rows.at(at).value(1) != units.names.at(i)))
            ++at;
        FUZZ_CHECK(at < rows.size() && units.names.at(i) == rows.at(at).value(1) && AnswerFields::isId(units.ids.at(i)));
        FUZZ_CHECK(!units.names.at(i).contains(QLatin1Char('|')) && !units.names.at(i).contains(QLatin1Char('~')));
    }

    const QList<User_db::HarcamaRecord> items = SelfServiceAnswers::expenseItems(answer).value_or(QList<User_db::HarcamaRecord>());
    FUZZ_CHECK(items.size() <= rows.size());
    for (qsizetype i = 0, at = 0; i < items.size(); ++i, ++at) {
        const User_db::HarcamaRecord &r = items.at(i);
        while (at < rows.size() && (rows.at(at).value(0) != r.id || rows.at(at).value(1) != r.date || rows.at(at).value(3) != r.price ||
                                    rows.at(at).value(4) != r.status || rows.at(at).value(5) != r.birim || rows.at(at).value(6) != r.kalem))
            ++at;
        FUZZ_CHECK(at < rows.size());
        const QStringList &f = rows.at(at);
        FUZZ_CHECK(r.price == f.value(3) && r.status == f.value(4) && r.birim == f.value(5) && r.kalem == f.value(6));
        FUZZ_CHECK((r.price.isEmpty() || AnswerFields::isAmount(r.price)) &&
                   (r.date.isEmpty() || AnswerFields::isDateOrDateTime(r.date, true)));
    }
    const qint64 total = HarcamalarListClip::sum(items);
    const QString shown = HarcamalarListClip::totalText(total);
    FUZZ_CHECK(!shown.isEmpty() && !shown.endsWith(QLatin1Char('.')) && !shown.endsWith(QLatin1String(".0")));
    // Within the digits a price may have, the shown total reads back exactly.
    if (total > -100'000'000'000'000'000LL && total < 100'000'000'000'000'000LL) {
        bool ok = false;
        FUZZ_CHECK(SelfServiceAnswers::kurus(shown, &ok) == total && ok);
    }

    const auto forms = SelfServiceAnswers::expenseForms(answer).value_or(QList<SelfServiceAnswers::FormRecord>());
    FUZZ_CHECK(forms.size() <= rows.size());
    for (qsizetype i = 0, at = 0; i < forms.size(); ++i, ++at) {
        while (at < rows.size() && (rows.at(at).value(0) != forms.at(i).id || rows.at(at).value(2) != forms.at(i).amount ||
                                    rows.at(at).value(3) != forms.at(i).status))
            ++at;
        FUZZ_CHECK(at < rows.size() && forms.at(i).amount == rows.at(at).value(2) && forms.at(i).status == rows.at(at).value(3));
        FUZZ_CHECK((forms.at(i).amount.isEmpty() || AnswerFields::isAmount(forms.at(i).amount)) &&
                   (forms.at(i).status.isEmpty() || AnswerFields::isCode(forms.at(i).status)));
        const auto [first, second] = HarcamalarFormListClip::tickColors(forms.at(i).status);
        FUZZ_CHECK(first == HarcamalarFormListClip::TICK_GREEN || second == HarcamalarFormListClip::TICK_GREY);
    }

    const QString amount = HarcamalarNewClip::amountForService(answer);
    FUZZ_CHECK(!amount.contains(QLatin1Char(',')));
    if (!answer.contains(QLatin1Char('.')) && answer.count(QLatin1Char(',')) <= 1)
        FUZZ_CHECK(amount.count(QLatin1Char('.')) <= 1 && !amount.endsWith(QLatin1Char('.')));
    return 0;
}
