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
//
// The same work on both sides: every line compares the treated matrices,
// row by row. Our runs of an operation (fresh and written before, one thread
// and all) must all give the matrix of the first; that one is handed to the
// peer, which writes the largest difference of each row of its outputs from
// ours (bench/peer_pretreat.py --check). A row agrees within 1e-10 of the
// output's largest magnitude: the two sides round differently, and the
// peer makes the data with numpy's sin, a unit in the last place apart. MSC
// divides each row by its fitted slope b = x.r / r.r (r the centred mean
// spectrum), which takes rounding with it in proportion to the condition
// k = sum |x_j r_j| / |x.r|; on these data a few rows lie almost at right
// angles to r (b = 0.0002, k = 1e6), so an MSC row agrees within 1e-12 k of
// its own largest magnitude. A line whose outputs differ says so and its
// goal is not met.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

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

// The largest difference of each row of a from that row of b; NaN for a
// row that holds a value that is not finite, and for every row when the
// sizes differ.
arma::vec rowDifferences(const arma::mat& a, const arma::mat& b)
{
    const double nan = std::nan("");
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return arma::vec(a.n_rows, arma::fill::value(nan));
    arma::vec d(a.n_rows, arma::fill::zeros);
    for (arma::uword j = 0; j < a.n_cols; ++j)
        for (arma::uword i = 0; i < a.n_rows; ++i) {
            if (!std::isfinite(a(i, j)) || !std::isfinite(b(i, j)))
                d[i] = nan;
            else if (std::abs(a(i, j) - b(i, j)) > d[i])   // false once d[i] is NaN
                d[i] = std::abs(a(i, j) - b(i, j));
        }
    return d;
}

// The difference each row of an operation's output may show (see above).
arma::vec tolerances(const std::string& name, const arma::mat& X, const arma::mat& out)
{
    if (name != "msc")
        return arma::vec(out.n_rows, arma::fill::value(1e-10 * arma::abs(out).max()));
    const arma::rowvec mean = arma::mean(X, 0);
    const arma::vec r = (mean - arma::mean(mean)).t();
    const arma::vec condition = (arma::abs(X) * arma::abs(r)) / arma::abs(X * r);
    return 1e-12 * condition % arma::max(arma::abs(out), 1);
}

// Rows of differences against their tolerances: whether all agree, and the
// largest difference and its share of its row's tolerance.
struct Agreement
{
    bool same = false;
    double largest = std::nan(""), share = std::nan("");
};

Agreement agreement(const arma::vec& differences, const arma::vec& tolerances)
{
    Agreement a;
    if (differences.n_elem != tolerances.n_elem || differences.is_empty() || !differences.is_finite()
        || !tolerances.is_finite())
        return a;
    a.largest = differences.max();
    a.share = (differences / tolerances).max();
    a.same = arma::all(differences <= tolerances);
    return a;
}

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
    // Each operation's first output (fresh, one thread) is handed to the
    // peer, and our later runs are compared with it.
    QTemporaryDir dir;
    std::map<std::string, Figures> ours;
    std::map<std::string, arma::vec> tolerance;
    std::map<std::string, bool> oursAgree;
    for (const auto& [name, run] : ops) {
        Figures& f = ours[name];
        arma::mat first;
        arma::vec differences;
        const auto compare = [&] {
            if (first.is_empty()) {
                first = out;
                differences.zeros(first.n_rows);
            } else {
                const arma::vec d = rowDifferences(out, first);
                for (arma::uword i = 0; i < d.n_elem; ++i)
                    differences[i] = std::isnan(d[i]) ? d[i] : std::max(differences[i], d[i]);
            }
        };
        for (const bool fresh : {true, false}) {
            if (!fresh && !hasTouched(name))
                continue;
            double one;
            {
                BlasThreads blas(1);
                one = bestOf3([&] { return run(1); }, out, fresh);
            }
            compare();
            const double many = bestOf3([&] { return run(threads); }, out, fresh);
            compare();
            (fresh ? f.fresh1 : f.touched1) = one;
            (fresh ? f.freshN : f.touchedN) = many;
        }
        out.reset();
        tolerance[name] = tolerances(name, X, first);
        const Agreement a = agreement(differences, tolerance[name]);
        const QString file = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".f64"));
        oursAgree[name] = a.same && first.save(file.toStdString(), arma::raw_binary);
        if (!a.same)
            std::printf("%s: OUR RUNS DIFFER (on 1 and %d threads, into fresh outputs and written ones): largest "
                        "difference from the first %.3g, %.3g of its tolerance\n",
                        name, threads, a.largest, a.share);
    }

    // The peer on all cores (its BLAS as it comes) and with its BLAS pinned
    // to one thread; savgol_filter as it is usually called only in the
    // latter (it has no threads).
    struct PeerRun
    {
        std::map<std::string, double> times;
    };
    auto peerRun = [&](bool oneThread) {
        PeerRun r;
        QProcess py;
        if (oneThread) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
                env.insert(QString::fromLatin1(v), QStringLiteral("1"));
            py.setProcessEnvironment(env);
        }
        QStringList args{QStringLiteral(LUMETRIX_BENCH_DIR "/peer_pretreat.py"), QString::number(rows),
                         QString::number(cols), QStringLiteral("--check"), dir.path(),
                         QStringLiteral("--tag"), QLatin1String(oneThread ? "one" : "all")};
        if (oneThread)
            args << QStringLiteral("--all");
        py.start(QStringLiteral("/usr/bin/python3"), args);
        if (py.waitForFinished(-1) && py.exitCode() == 0) {
            for (const QString& line : QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                            Qt::SkipEmptyParts)) {
                const QStringList p = line.split(QLatin1Char(' '));
                if (p.size() == 2)
                    r.times[p[0].toStdString()] = p[1].toDouble();
            }
        } else {
            std::printf("numpy/scipy peer not run (needs /usr/bin/python3 with python3-numpy and python3-scipy): %s\n",
                        qPrintable(QString::fromUtf8(py.readAllStandardError()).left(300)));
        }
        return r;
    };
    const PeerRun peerOneRun = peerRun(true), peerAllRun = peerRun(false);
    const std::map<std::string, double>&peerOne = peerOneRun.times, &peerAll = peerAllRun.times;
    const auto peerOf = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? std::nan("") : it->second;
    };
    // The peer's fastest: its better run of the two.
    const auto peerFastest = [&](const std::string& name) { return std::fmin(peerOf(peerOne, name), peerOf(peerAll, name)); };

    // The peer's outputs against ours: the rows of differences it wrote
    // for each figure of each run.
    std::map<std::string, Agreement> agreements;   // by "<figure>/<one|all>"
    for (const auto& [name, run] : ops)
        for (const PeerRun* pr : {&peerOneRun, &peerAllRun})
            for (const auto& [figure, seconds] : pr->times) {
                if (figure.substr(0, figure.find(':')) != name)
                    continue;
                const std::string tag = pr == &peerOneRun ? "one" : "all";
                arma::vec d;
                const QString file = dir.filePath(QString::fromStdString(figure + "." + tag + ".diff").replace(':', '-'));
                if (!d.load(file.toStdString(), arma::raw_binary))
                    d.reset();
                agreements[figure + "/" + tag] = oursAgree.at(name) ? agreement(d, tolerance.at(name)) : Agreement();
            }
    // Whether a figure of the peer comes from the output ours gives (one it
    // did not take compares as the same: it has no figure to compare).
    const auto sameIn = [&](const std::string& figure, const char* tag) {
        const auto it = agreements.find(figure + "/" + tag);
        return it == agreements.end() ? !(std::string(tag) == "one" ? peerOne : peerAll).count(figure) : it->second.same;
    };
    const auto sameOne = [&](const std::string& figure) { return sameIn(figure, "one"); };
    const auto sameBoth = [&](const std::string& figure) { return sameIn(figure, "one") && sameIn(figure, "all"); };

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

    std::printf("\nthe peer's outputs beside ours (largest difference, and its share of the tolerance of its row):\n");
    for (const auto& [key, a] : agreements)
        std::printf("  %-24s %10.3g %10.3g  %s\n", key.c_str(), a.largest, a.share,
                    a.same ? "same" : "OUTPUT DIFFERS: the figures time different work");

    for (const auto& [name, run] : ops) {
        const Figures& f = ours.at(name);
        const std::string op = std::string("pretreat: ") + name, peer = peerName.at(name);
        const std::string all = std::to_string(threads) + " threads";
        bench::summary(op + ", 1 thread (peer: " + peer + ", BLAS 1 thread)", f.fresh1, peerOf(peerOne, name), "s",
                       bench::Bound::AtMost, 1.0, sameOne(name));
        bench::summary(op + ", " + all + " (peer: " + peer + ", its fastest)", f.freshN, peerFastest(name), "s",
                       bench::Bound::AtMost, 0.5, sameBoth(name));
        if (hasTouched(name)) {
            const std::string t = std::string(name) + ":touched";
            bench::summary(op + " into an output written before, 1 thread (peer: the same with out=)", f.touched1,
                           peerOf(peerOne, t), "s", bench::Bound::None, 0, sameOne(t));
            bench::summary(op + " into an output written before, " + all + " (peer: the same with out=, its fastest)",
                           f.touchedN, peerFastest(t), "s", bench::Bound::None, 0, sameBoth(t));
        }
        const std::string sc = std::string(name) + ":scipy";
        if (peerOne.count(sc))
            bench::summary(op + ", " + all + " (peer: savgol_filter as called, output from np.zeros)", f.freshN,
                           peerOf(peerOne, sc), "s", bench::Bound::None, 0, sameOne(sc));
    }
    return 0;
}
