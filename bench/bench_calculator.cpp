// The expression calculator's V1 + V2 over a 20,000 x 5 matrix (the
// evaluation the dialog runs: binding the two columns, the engine's
// evaluation, the result as doubles) beside numpy's same column sum on the
// same values (bench/peer_calculator.py); and the sum put in as a new first
// column beside numpy's np.insert. Best of the runs each.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <armadillo>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "algorithms/pretreat/ExpressionCalculator.h"

using KVB::Calc::ExpressionCalculator;

int main()
{
    KVB::keepFreedMemory();   // as the program does
    const int rows = 20000, cols = 5, runs = 20;
    arma::mat X(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            X(r, c) = std::sin(r * 0.001 + c * 0.01) + 0.001 * r;

    ExpressionCalculator calc;
    const QString expression = QStringLiteral("V1 + V2");
    bool ok = true;
    const double evaluate = bench::bestOf(runs, [&] {
        ok = ok && calc.evaluate(X, ExpressionCalculator::Columns, expression) == ExpressionCalculator::Ok;
    });
    arma::mat placed;
    const double withPlace = bench::bestOf(runs, [&] {
        ok = ok && calc.evaluate(X, ExpressionCalculator::Columns, expression) == ExpressionCalculator::Ok
             && ExpressionCalculator::place(X, ExpressionCalculator::Columns, 0, calc.result(), placed);
    });
    if (!ok || arma::abs(placed.col(0) - (X.col(0) + X.col(1))).max() > 1e-12) {
        std::printf("the calculator's result is wrong\n");
        return 1;
    }

    std::map<std::string, double> peer;
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_calculator.py"),
                                                 QString::number(rows), QString::number(cols), QString::number(runs)});
    if (py.waitForFinished(120000) && py.exitCode() == 0) {
        for (const QString& line : QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList p = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (p.size() == 2)
                peer[p[0].toStdString()] = p[1].toDouble();
        }
    } else {
        std::printf("numpy peer not run (needs /usr/bin/python3 with python3-numpy)\n");
    }
    auto peerOf = [&](const char* name) {
        const auto it = peer.find(name);
        return it == peer.end() ? std::nan("") : it->second;
    };

    std::printf("V1 + V2 over %d x %d, best of %d\n", rows, cols, runs);
    std::printf("%-34s %12.1f us   numpy X[:,0] + X[:,1]   %10.1f us\n", "ours: evaluate", evaluate * 1e6,
                peerOf("sum") * 1e6);
    std::printf("%-34s %12.1f us   numpy np.insert(X, 0, sum) %7.1f us\n", "ours: evaluate + new first column",
                withPlace * 1e6, peerOf("sum+insert") * 1e6);
    bench::summary("calculator: V1 + V2, 20,000 rows (peer: numpy column sum)", evaluate * 1e3, peerOf("sum") * 1e3,
                   "ms", bench::Bound::AtMost, 3);
    return 0;
}
