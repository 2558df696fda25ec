// The start-up check's answer on any text: refused answers grant nothing, nor does one whose
// fields read are longer than a code or zone can be; an accepted one gives its "~" fields in
// order (missing ones empty), and its flag string turns the fifteen
// home tiles on and off without adding, losing or renaming one, the tiles reached elsewhere
// (0, 1 and 11) always off.

#include "FuzzCheck.h"
#include "StartupCheck.h"
#include "data/Menu_db.h"
#include "utils/ServiceAnswer.h"

#include <QString>
#include <QStringList>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto check = StartupCheck::parseCheck(answer);
    const QStringList f = answer.split(QLatin1Char('~'));
    bool overlong = false;
    for (const QString &field : f.mid(0, 6))
        overlong = overlong || field.size() > ServiceAnswer::maxFieldChars;
    if (!check) {
        FUZZ_CHECK(answer.isEmpty() || answer == QLatin1String("r=x") || (f.size() == 1 && answer != QLatin1String("0")) ||
                   overlong);
        return 0;
    }
    FUZZ_CHECK(!overlong);
    FUZZ_CHECK(check->ipNo == f.value(0) && check->flags == f.value(1));
    FUZZ_CHECK(check->refNo == f.value(2) && check->zimmetNo == f.value(3));
    FUZZ_CHECK(check->zone.has_value() == (f.size() > 4));
    FUZZ_CHECK(!check->zone || *check->zone == f.value(4));
    FUZZ_CHECK(check->sadeceSandik.has_value() == (f.size() > 5));
    for (const QString &field : {check->ipNo, check->flags, check->refNo, check->zimmetNo})
        FUZZ_CHECK(!field.contains(QLatin1Char('~')));

    Menu_db::reset();
    const QList<Menu_db::Item> before = Menu_db::list_ar;
    Menu_db::updateMenu(check->flags);
    FUZZ_CHECK(Menu_db::list_ar.size() == before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        FUZZ_CHECK(Menu_db::list_ar[i].id == before[i].id && Menu_db::list_ar[i].name == before[i].name);
        FUZZ_CHECK(Menu_db::list_ar[i].count == before[i].count);
    }
    for (const int i : {0, 1, 11})
        FUZZ_CHECK(!Menu_db::list_ar[i].activate);
    return 0;
}
