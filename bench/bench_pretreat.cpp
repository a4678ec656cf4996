// Pretreatment speed: Savitzky-Golay smoothing (window 15, order 2) and
// first derivative, SNV, MSC and first differences on a 20,000 x 2,000
// matrix, timed here and, in the same run, with scipy / numpy on the same
// values (bench/peer_pretreat.py). Best of 3 runs each; every run allocates
// its result, as numpy does.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "algorithms/FreedMemory.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/Derivative.h"
#include "algorithms/pretreat/Normalization.h"
#include "algorithms/pretreat/Smoothing.h"

#include "BenchSummary.h"

using namespace KVB;
using namespace KVB::CDataPretreat;

namespace {

// Best of 3 runs; `out` is released before each run (outside the timing), so
// that every run allocates its result as the peer's does.
double bestOf3(const std::function<Result()>& run, arma::mat& out)
{
    double best = 1e300;
    for (int k = 0; k < 3; ++k) {
        out.reset();
        const auto t0 = std::chrono::steady_clock::now();
        if (run() != ResultOk) {
            std::printf("run failed\n");
            return std::nan("");
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    const arma::uword rows = argc > 2 ? std::stoul(argv[1]) : 20000, cols = argc > 2 ? std::stoul(argv[2]) : 2000;
    // Same values as the peer: sin(r*0.001 + c*0.01) * (1 + 0.1 (r % 7)) + 0.001 r.
    arma::mat X(rows, cols);
    for (arma::uword c = 0; c < cols; ++c)
        for (arma::uword r = 0; r < rows; ++r)
            X(r, c) = std::sin(r * 0.001 + c * 0.01) * (1.0 + 0.1 * double(r % 7)) + 0.001 * double(r);
    const int threads = allowedThreadCount();
    std::printf("matrix %llu x %llu doubles (%.0f MB); our runs on 1 and on %d threads; best of 3\n",
                (unsigned long long)rows, (unsigned long long)cols, X.n_elem * 8 / 1e6, threads);

    arma::mat out;
    const SavitzkyGolayParameters sg{7, 7, 2, 0}, sg1{7, 7, 2, 1};
    const std::pair<const char*, std::function<Result(int)>> ops[] = {
        {"sg-smooth", [&](int t) { return SavitzkyGolay(X, sg, out, ComputeContext{t}); }},
        {"sg-deriv1", [&](int t) { return SavitzkyGolay(X, sg1, out, ComputeContext{t}); }},
        {"snv", [&](int t) { return SNV(X, out, ComputeContext{t}); }},
        {"msc", [&](int t) { return MSC(X, MSCParameters{}, out, ComputeContext{t}); }},
        {"diff1", [&](int t) { return Derivative_Difference(X, DifferenceParameters{1}, out, nullptr, ComputeContext{t}); }},
    };
    std::map<std::string, std::pair<double, double>> ours;
    for (const auto& [name, run] : ops)
        ours[name] = {bestOf3([&] { return run(1); }, out), bestOf3([&] { return run(threads); }, out)};

    std::map<std::string, double> peer;
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_pretreat.py"), QString::number(rows), QString::number(cols)});
    if (py.waitForFinished(-1) && py.exitCode() == 0) {
        for (const QString& line : QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                        Qt::SkipEmptyParts)) {
            const QStringList p = line.split(QLatin1Char(' '));
            if (p.size() == 2)
                peer[p[0].toStdString()] = p[1].toDouble();
        }
    } else {
        std::printf("numpy/scipy peer not run (needs /usr/bin/python3 with python3-numpy and python3-scipy): %s\n",
                    qPrintable(QString::fromUtf8(py.readAllStandardError()).left(300)));
    }

    const std::map<std::string, const char*> peerName = {
        {"sg-smooth", "scipy savgol_filter"}, {"sg-deriv1", "scipy savgol_filter deriv=1"},
        {"snv", "numpy (x-mean)/std"},       {"msc", "numpy vectorised MSC"},
        {"diff1", "numpy diff"}};
    std::printf("\n%-10s %12s %12s %12s  %-28s %9s %9s\n", "operation", "ours 1 thr", "ours N thr", "peer", "peer method",
                "peer/1thr", "peer/Nthr");
    for (const auto& [name, run] : ops) {
        const auto [one, many] = ours[name];
        const auto it = peer.find(name);
        const double p = it == peer.end() ? std::nan("") : it->second;
        std::printf("%-10s %10.3f s %10.3f s %10.3f s  %-28s %8.1fx %8.1fx\n", name, one, many, p, peerName.at(name),
                    p / one, p / many);
    }
    std::printf("(goal: at least 2x faster than the peer; BLAS as linked by Armadillo, threads from the core switch)\n");
    // At least 2x faster: ours / peer at most 0.5, on all the threads allowed.
    for (const auto& [name, run] : ops) {
        const auto it = peer.find(name);
        bench::summary(std::string("pretreat: ") + name + ", " + std::to_string(threads) + " threads (peer: " +
                           peerName.at(name) + ")",
                       ours[name].second, it == peer.end() ? std::nan("") : it->second, "s", bench::Bound::AtMost,
                       0.5);
    }
    return 0;
}
