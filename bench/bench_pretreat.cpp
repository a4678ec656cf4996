// Pretreatment speed: Savitzky-Golay smoothing (window 15, order 2) and
// first derivative, SNV, MSC and first differences on a 20,000 x 2,000
// matrix, timed here and, in the same run, with scipy / numpy on the same
// values (bench/peer_pretreat.py). Best of 3 runs each.
//
// Every goal is set on a fresh output on both sides, allocated alike: ours
// as the pretreatments allocate their results, numpy's by np.empty (both
// advise huge pages for large arrays), as a pretreatment in the program
// writes a new matrix. Two lines per operation carry a goal:
//   one thread   ours on one thread (BLAS pinned to one thread) against the
//                peer with its BLAS pinned to one thread (OPENBLAS_NUM_THREADS
//                and the like); goal: at least as fast (ratio <= 1)
//   all threads  ours on allowedThreadCount() threads against the peer's
//                faster run of BLAS on all cores and on one thread; goal: at
//                least twice as fast (ratio <= 0.5)
// Lines without a goal: the filters and the differences into an output
// written before on both sides (ours in place, after its check of the data;
// the peer through `out=`), which leaves out the first touch of new memory,
// and scipy's savgol_filter as it is usually called, whose np.zeros output
// is first touched a 4 KB page at a time: on a virtual machine those page
// faults take most of its time, so it is no measure of the filter.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "algorithms/FreedMemory.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/pretreat/Derivative.h"
#include "algorithms/pretreat/Normalization.h"
#include "algorithms/pretreat/OutputMatrix.h"
#include "algorithms/pretreat/Smoothing.h"

#include "BenchSummary.h"

using namespace KVB;
using namespace KVB::CDataPretreat;

namespace {

// Best of 3 runs. Fresh: `out` is released before each run (outside the
// timing), so that every run allocates its result as the peer's does.
// Otherwise one untimed run gives `out` its size and every timed run
// writes into it again.
double bestOf3(const std::function<Result()>& run, arma::mat& out, bool fresh)
{
    double best = 1e300;
    if (!fresh && run() != ResultOk) {
        std::printf("run failed\n");
        return std::nan("");
    }
    for (int k = 0; k < 3; ++k) {
        if (fresh)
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
    // In memory of the same kind as the peer's: numpy asks for transparent
    // huge pages for its large arrays, as the pretreatments do for their
    // results (the input of the next one in a chain); on small pages a pass
    // over 320 MB costs a fifth more in address translations.
    arma::mat X;
    setSizeLarge(X, rows, cols);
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
    // Ours per operation: fresh output on 1 and on N threads, then (for the
    // filters) into the output written before, on 1 and on N threads.
    struct Figures
    {
        double fresh1 = std::nan(""), freshN = std::nan(""), touched1 = std::nan(""), touchedN = std::nan("");
    };
    const auto hasTouched = [](const std::string& name) { return name != "snv" && name != "msc"; };
    std::map<std::string, Figures> ours;
    for (const auto& [name, run] : ops) {
        Figures& f = ours[name];
        for (const bool fresh : {true, false}) {
            if (!fresh && !hasTouched(name))
                continue;
            double one;
            {
                BlasThreads blas(1);
                one = bestOf3([&] { return run(1); }, out, fresh);
            }
            const double many = bestOf3([&] { return run(threads); }, out, fresh);
            (fresh ? f.fresh1 : f.touched1) = one;
            (fresh ? f.freshN : f.touchedN) = many;
        }
        out.reset();
    }

    // The peer on all cores (its BLAS as it comes) and with its BLAS pinned
    // to one thread; savgol_filter as it is usually called only in the
    // latter (it has no threads).
    auto peerRun = [&](bool oneThread) {
        std::map<std::string, double> times;
        QProcess py;
        if (oneThread) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
                env.insert(QString::fromLatin1(v), QStringLiteral("1"));
            py.setProcessEnvironment(env);
        }
        QStringList args{QStringLiteral(LUMETRIX_BENCH_DIR "/peer_pretreat.py"), QString::number(rows),
                         QString::number(cols)};
        if (oneThread)
            args << QStringLiteral("--all");
        py.start(QStringLiteral("/usr/bin/python3"), args);
        if (py.waitForFinished(-1) && py.exitCode() == 0) {
            for (const QString& line : QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                            Qt::SkipEmptyParts)) {
                const QStringList p = line.split(QLatin1Char(' '));
                if (p.size() == 2)
                    times[p[0].toStdString()] = p[1].toDouble();
            }
        } else {
            std::printf("numpy/scipy peer not run (needs /usr/bin/python3 with python3-numpy and python3-scipy): %s\n",
                        qPrintable(QString::fromUtf8(py.readAllStandardError()).left(300)));
        }
        return times;
    };
    const std::map<std::string, double> peerOne = peerRun(true), peerAll = peerRun(false);
    const auto peerOf = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? std::nan("") : it->second;
    };
    // The peer's fastest: its better run of the two.
    const auto peerFastest = [&](const std::string& name) { return std::fmin(peerOf(peerOne, name), peerOf(peerAll, name)); };

    const std::map<std::string, const char*> peerName = {
        {"sg-smooth", "scipy Savitzky-Golay"}, {"sg-deriv1", "scipy Savitzky-Golay deriv=1"},
        {"snv", "numpy (x-mean)/std"},         {"msc", "numpy vectorised MSC"},
        {"diff1", "numpy diff"}};
    std::printf("\n%-10s %-8s %12s %12s %12s %12s  %-28s\n", "operation", "output", "ours 1 thr", "peer 1 thr",
                "ours N thr", "peer fastest", "peer method");
    for (const auto& [name, run] : ops) {
        const Figures& f = ours.at(name);
        std::printf("%-10s %-8s %10.3f s %10.3f s %10.3f s %10.3f s  %-28s\n", name, "fresh", f.fresh1,
                    peerOf(peerOne, name), f.freshN, peerFastest(name), peerName.at(name));
        if (hasTouched(name)) {
            const std::string t = std::string(name) + ":touched";
            std::printf("%-10s %-8s %10.3f s %10.3f s %10.3f s %10.3f s  %-28s\n", "", "touched", f.touched1,
                        peerOf(peerOne, t), f.touchedN, peerFastest(t), "the same, out=");
        }
        const std::string sc = std::string(name) + ":scipy";
        if (peerOne.count(sc))
            std::printf("%-10s %-8s %12s %10.3f s %12s %12s  %-28s\n", "", "zeros", "", peerOf(peerOne, sc), "", "",
                        "savgol_filter as called");
    }
    std::printf("(goals, on a fresh output on both sides: on one thread at least as fast as the peer on one; on %d "
                "threads at least 2x faster than the peer at its fastest)\n", threads);
    for (const auto& [name, run] : ops) {
        const Figures& f = ours.at(name);
        const std::string op = std::string("pretreat: ") + name, peer = peerName.at(name);
        const std::string all = std::to_string(threads) + " threads";
        bench::summary(op + ", 1 thread (peer: " + peer + ", BLAS 1 thread)", f.fresh1, peerOf(peerOne, name), "s",
                       bench::Bound::AtMost, 1.0);
        bench::summary(op + ", " + all + " (peer: " + peer + ", its fastest)", f.freshN, peerFastest(name), "s",
                       bench::Bound::AtMost, 0.5);
        if (hasTouched(name)) {
            const std::string t = std::string(name) + ":touched";
            bench::summary(op + " into an output written before, 1 thread (peer: the same with out=)", f.touched1,
                           peerOf(peerOne, t), "s");
            bench::summary(op + " into an output written before, " + all + " (peer: the same with out=, its fastest)",
                           f.touchedN, peerFastest(t), "s");
        }
        const std::string sc = std::string(name) + ":scipy";
        if (peerOne.count(sc))
            bench::summary(op + ", " + all + " (peer: savgol_filter as called, output from np.zeros)", f.freshN,
                           peerOf(peerOne, sc), "s");
    }
    return 0;
}
