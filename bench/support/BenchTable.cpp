/*
 * Rows and notes pile up in memory until print writes them out in fixed-width columns. The static
 * helpers never touch that state: they reduce a list of samples to one figure, or two figures to a
 * text, which a caller can then pass to add.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>

void BenchTable::add(const QString &name, double value, const QString &unit, const QString &target, const QString &ratio)
{
    m_rows.push_back({name, value, unit, target, ratio});
}

void BenchTable::note(const QString &text)
{
    m_notes.append(text);
}

void BenchTable::print() const
{
    std::printf("%-58s %10s %5s %8s %7s\n", "name", "value", "unit", "target", "ratio");
    for (const Row &r : m_rows) {
        const QByteArray value = std::isnan(r.value) ? QByteArrayLiteral("pending") : QByteArray::number(r.value, 'f', 2);
        std::printf("%-58s %10s %5s %8s %7s\n", qPrintable(r.name), value.constData(), qPrintable(r.unit),
                    qPrintable(r.target), qPrintable(r.ratio));
    }
    for (const QString &n : m_notes)
        std::printf("# %s\n", qPrintable(n));
    std::fflush(stdout);
}

QString BenchTable::ratio(double ours, double theirs)
{
    // A NaN peer figure also gives "-", since NaN > 0 is false.
    return theirs > 0 && !std::isnan(ours) ? QString::asprintf("%.2f", ours / theirs) : QStringLiteral("-");
}

double BenchTable::median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // Four samples 1, 2, 4, 9 give (2 + 4) / 2 = 3.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double BenchTable::percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank, counted from 1: five samples at p = 0.5 give ceil(2.5) = 3, so v[2]. The clamp
    // lifts rank 0 (p = 0) to 1, or the subtraction would wrap round.
    const size_t i = size_t(std::ceil(p * double(v.size())));
    return v[std::clamp<size_t>(i, 1, v.size()) - 1];
}

double BenchTable::minimum(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
