// The service protocol's own costs: scrambling and unscrambling a large answer in MB/s beside
// memcpy of the same bytes in the same run, and the parse of a 20,000-row answer ("~" between
// fields, "|" after each row) into records by the notifications inbox's own reader, and the
// read and sort of an election contact list as large as the stand-in's.

#include "support/BenchTable.h"
#include "data/AccountAnswers.h"
#include "data/ElectionAnswers.h"
#include "support/ContactRow.h"
#include "crypto/PhpCrypto.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// This is both the number of rows generated and the number the parse must return, so the text, the
// check and the table labels change together.
constexpr int ROWS = 20000;
// An odd count leaves one middle sample: of 21 sorted times, the eleventh.
constexpr int RUNS = 21;
constexpr int CONTACTS = 2400;

// A notifications answer: date, message and number a row.
QString answerOf(int rows)
{
    QString text;
    for (int i = 0; i < rows; ++i) {
        const QLatin1Char zero('0');
        // Month, day and minute are zero-padded to two digits, and days stop at 28 so that the
        // date exists in any month. Row 0 gives 2024-01-01 10:00, row 59 gives 2024-12-04 10:59.
        text += QStringLiteral("2024-%1-%2 10:%3").arg(1 + i % 12, 2, 10, zero).arg(1 + i % 28, 2, 10, zero).arg(i % 60, 2, 10, zero) +
                QLatin1Char('~') + ContactRow::nameOf(i) + QStringLiteral(" ile görüşme ") + ContactRow::statusOf(i) +
                QStringLiteral(" olarak işaretlendi, ayrıntılar: https://example.org/n/") + QString::number(i) +
                QLatin1Char('~') + QString::number(700000 + i) + QLatin1Char('|');
    }
    return text;
}

// A get-reflist answer: registration number, name, phone, e-mail, status code and date a row,
// in registration order (the list sorts by name).
QString contactsAnswerOf(int rows)
{
    QString text;
    for (int i = 0; i < rows; ++i) {
        // Spreads the names out of order so that the sort has work to do. 7919 is prime and does
        // not divide 2400, so each n from 0 to 2399 comes up once: i = 1 gives 719, i = 2 gives
        // 1438. The product stays within an int up to i = 271181.
        const int n = (i * 7919) % rows;
        text += QString::number(60000 + i) + QLatin1Char('~') + ContactRow::nameOf(n) + QLatin1Char('~') +
                ContactRow::phoneOf(n) + QStringLiteral("~uye") + QString::number(i) + QStringLiteral("@example.org~") +
                QString::number(i % 6) + (i % 3 ? QStringLiteral("~2027-01-15|") : QStringLiteral("~|"));
    }
    return text;
}

// Times the whole call, including the freeing of whatever work() builds in its own scope. The
// elapsed time is read before push_back runs, so growth of the vector is not counted.
template <typename F> double medianMs(F &&work)
{
    std::vector<double> runs;
    for (int r = 0; r < RUNS; ++r) {
        QElapsedTimer t;
        t.start();
        work();
        runs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return BenchTable::median(runs);
}

// Decimal megabytes: 4,000,000 bytes in 2 ms is 4 / 0.002 = 2000 MB/s.
double mbPerSecond(qsizetype bytes, double ms)
{
    return double(bytes) / 1e6 / (ms / 1e3);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    const auto settings = SettingsFile::load(QStringLiteral(STAFFAPP_CONFIG_FILE), &error);
    if (!settings) {
        std::fprintf(stderr, "bench_protocol: %s\n", qPrintable(error));
        return 1;
    }
    const PhpCrypto::Tables tables = PhpCrypto::Tables::fromSettings(*settings);

    const QString answer = answerOf(ROWS);
    const QString scrambled = PhpCrypto::encrypto(answer, tables);
    // Checked once, outside the timing. The second condition is needed because tables that left
    // the text unchanged would pass the round trip.
    if (PhpCrypto::decrypt(scrambled, tables) != answer || scrambled == answer) {
        std::fprintf(stderr, "bench_protocol: the scrambler does not round-trip\n");
        return 1;
    }
    const qsizetype bytes = answer.size() * qsizetype(sizeof(QChar));
    // Filled with zeros before the timing, so the first memcpy pass does not pay for bringing in
    // fresh pages.
    std::vector<char> copy(size_t(bytes), 0);
    // Reading one element of each result into a volatile keeps the compiler from dropping the work
    // as unused.
    volatile char16_t sink = 0;

    const double memcpyMs = medianMs([&] {
        std::memcpy(copy.data(), answer.constData(), size_t(bytes));
        sink = sink + char16_t(copy[size_t(bytes) / 2]);
    });
    const double encodeMs = medianMs([&] {
        const QString out = PhpCrypto::encrypto(answer, tables);
        sink = sink + out.at(out.size() / 2).unicode();
    });
    const double decodeMs = medianMs([&] {
        const QString out = PhpCrypto::decrypt(scrambled, tables);
        sink = sink + out.at(out.size() / 2).unicode();
    });
    qsizetype parsedRows = 0;
    const double parseMs = medianMs([&] { parsedRows = AccountAnswers::notifications(answer, 100).size(); });
    if (parsedRows != ROWS) {
        std::fprintf(stderr, "bench_protocol: parsed %lld rows of %d\n", static_cast<long long>(parsedRows), ROWS);
        return 1;
    }

    const QString contacts = contactsAnswerOf(CONTACTS);
    qsizetype contactRows = 0;
    // A read that yields no value counts as 0 contacts and so fails the check below.
    const double contactsMs = medianMs([&] { contactRows = ElectionAnswers::contacts(contacts).value_or(QList<User_db::SecimContactRecord>()).size(); });
    if (contactRows != CONTACTS) {
        std::fprintf(stderr, "bench_protocol: read %lld contacts of %d\n", static_cast<long long>(contactRows), CONTACTS);
        return 1;
    }

    BenchTable table;
    const double copyRate = mbPerSecond(bytes, memcpyMs);
    const QString label = QStringLiteral("%1 rows, %2 MB").arg(ROWS).arg(double(bytes) / 1e6, 0, 'f', 1);
    table.add(QStringLiteral("scramble, %1").arg(label), mbPerSecond(bytes, encodeMs), QStringLiteral("MB/s"),
              QStringLiteral(">= 0.25x"), BenchTable::ratio(mbPerSecond(bytes, encodeMs), copyRate));
    table.add(QStringLiteral("unscramble, %1").arg(label), mbPerSecond(bytes, decodeMs), QStringLiteral("MB/s"),
              QStringLiteral(">= 0.25x"), BenchTable::ratio(mbPerSecond(bytes, decodeMs), copyRate));
    table.add(QStringLiteral("  memcpy of the same bytes"), copyRate, QStringLiteral("MB/s"), QStringLiteral("-"),
              QStringLiteral("1.00"));
    table.add(QStringLiteral("parse of a %1-row notifications answer into records").arg(ROWS), parseMs, QStringLiteral("ms"));
    table.add(QStringLiteral("read and sort of a %1-contact election list answer").arg(CONTACTS), contactsMs,
              QStringLiteral("ms"), QStringLiteral("<= 4 ms"));
    table.note(QStringLiteral("protocol: MB of UTF-16 text as the app holds it; ratio = our rate / memcpy's; "
                              "median of %1 passes").arg(RUNS));
    table.print();
    // The targets are only printed beside the figures; the exit code tells whether the settings
    // loaded and the checks on the data held.
    return 0;
}
