#pragma once
// The figures a benchmark reports, printed as one table row each (name, value, unit, target,
// ratio to its peer) so that scripts/bench.sh can put every benchmark's rows in one table.

#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <vector>

class BenchTable {
public:
    // A value still to come (a screen not built yet) is printed as "pending".
    static constexpr double PENDING = std::numeric_limits<double>::quiet_NaN();

    void add(const QString &name, double value, const QString &unit, const QString &target = QStringLiteral("-"),
             const QString &ratio = QStringLiteral("-"));
    // A line under the table (how a figure was taken).
    void note(const QString &text);
    // Header, rows and notes on stdout.
    void print() const;

    // ours / theirs with two decimals, "-" when there is no peer figure.
    [[nodiscard]] static QString ratio(double ours, double theirs);

    [[nodiscard]] static double median(std::vector<double> v);
    // The value below which the share p (0..1) of the samples lie; p = 1 is the largest.
    [[nodiscard]] static double percentile(std::vector<double> v, double p);
    [[nodiscard]] static double minimum(const std::vector<double> &v);

private:
    struct Row {
        QString name;
        double value;
        QString unit, target, ratio;
    };
    std::vector<Row> m_rows;
    QStringList m_notes;
};
