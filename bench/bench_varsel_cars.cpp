// CARS (50 sampling runs of PLS with 10 components, each calibrated on 80 %
// of the samples drawn at random, RMSECV by 5 interleaved segments) on
// tecator (215 x 100, fat) and on a synthetic 1,000 x 5,000 set, on one core
// and on all cores, beside the same loop written plainly in numpy (PLS1
// NIPALS, exponentially decreasing retained count, adaptive reweighted
// sampling by |b|) in the same run, with the BLAS of both pinned to one
// thread. The goal is the speed-up of all cores over one on the synthetic
// set, whose work takes over a second on one core: at least 0.7 x the
// cores. Tecator's takes milliseconds, less than starting the threads and
// handing out the tasks, so its speed-up is a figure without a goal. A
// speed-up needs idle cores: the load average is printed before and after.
//
// The same work on both sides: the numpy loop is handed our random draws
// (the rows of each run's Monte Carlo sample and the uniform numbers of each
// reweighted sampling, drawn from the search's generator in the order cars()
// draws them) and our cross-validation segments, so that it makes the same
// choices. Both runs of ours (one core and all) are compared with it run by
// run: the same variable subset, the same component count of the lowest
// RMSECV, that RMSECV to 1e-9 relative, the sampling fit's coefficients to
// 1e-8 of the run's largest |b|, and the same selected subset. PLS fits that
// agree to those bounds make the same choices unless a draw falls within
// rounding of a boundary of the weights. A run that differs is named and
// the lines' figures do not compare (their goal is not met).
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <armadillo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "TecatorCsv.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/varsel/search/Cars.h"
#include "algorithms/varsel/search/SearchCommon.h"

namespace {

// argv: data file (n x (p + 1), row-major, y last), n, p, runs, components,
// rows of each Monte Carlo sample m, the smallest calibration part of the
// cross-validation. Beside the data file: <file>.rows (runs x m sample
// indices), <file>.uniforms ((runs - 1) x p numbers in [0, 1)) and
// <file>.segments (the segment of each sample). Prints the seconds of the
// loop and writes <file>.out: per run its lowest RMSECV, that component count
// and the p coefficients of its sampling fit (NaN outside its subset).
const char* kPeer = R"PY(
import sys, time, math, numpy as np
from threadpoolctl import threadpool_limits
threadpool_limits(limits=1)
path = sys.argv[1]
n, p, runs, A, m, smallest = (int(v) for v in sys.argv[2:8])
d = np.fromfile(path, dtype='<f8').reshape(n, p + 1)
X, y = d[:, :p], d[:, p]
draws = np.fromfile(path + '.rows', dtype='<i8').reshape(runs, m)
uniforms = np.fromfile(path + '.uniforms', dtype='<f8').reshape(runs - 1, p)
seg = np.fromfile(path + '.segments', dtype='<i8')

def pls(Xc, yc, A):
    """Coefficients of 1..A components (the last one made repeated when
    fewer can be made), and the centres."""
    mx, my = Xc.mean(0), yc.mean()
    E = Xc - mx; f = yc - my
    A = min(A, E.shape[0] - 1, E.shape[1])
    W = []; P = []; Q = []; B = []
    for a in range(A):
        w = E.T @ f; nw = np.linalg.norm(w)
        if nw == 0: break
        w /= nw
        t = E @ w; tt = t @ t
        pa = E.T @ t / tt; q = f @ t / tt
        E = E - np.outer(t, pa); f = f - q * t
        W.append(w); P.append(pa); Q.append(q)
        Wm = np.array(W).T; Pm = np.array(P).T
        B.append(Wm @ np.linalg.solve(Pm.T @ Wm, np.array(Q)))
    while 0 < len(B) < A:
        B.append(B[-1])
    return mx, my, B

t0 = time.perf_counter()
k = math.log(p / 2) / (runs - 1); a = math.exp(k)
segments = [(seg != s, seg == s) for s in np.unique(seg)]
out = np.full((runs, p + 2), np.nan)
current = np.arange(p)
for i in range(runs):
    # The cross-validation of the run's subset on all samples.
    cvA = min(A, len(current), smallest - 1)
    press = np.zeros(cvA)
    for cal, val in segments:
        mx, my, Bs = pls(X[np.ix_(cal, current)], y[cal], cvA)
        press += np.sum((y[val, None] - my - (X[np.ix_(val, current)] - mx) @ np.array(Bs).T) ** 2, axis=0)
    r = np.sqrt(press / n)
    out[i, 0], out[i, 1] = r.min(), r.argmin() + 1
    # The sampling fit on the run's Monte Carlo sample.
    mx, my, B = pls(X[np.ix_(draws[i], current)], y[draws[i]], min(A, len(current), m - 1))
    b = B[-1]
    out[i, 2 + current] = b
    if i + 1 == runs:
        break
    # The next subset: the K variables of the largest |b|, then p draws
    # among them weighted by |b|; the distinct ones drawn.
    K = max(1, int(math.floor(p * a * math.exp(-k * (i + 2)) + 0.5)))
    w = np.abs(b)
    keep = min(K, len(current))
    kept = np.argsort(-w, kind='stable')[:keep]
    wk = w[kept]
    if not wk.sum() > 0:
        wk = np.ones(keep)
    cum = np.cumsum(wk) / wk.sum()
    drawn = np.zeros(keep, dtype=bool)
    drawn[np.minimum(keep - 1, np.searchsorted(cum, uniforms[i], side='right'))] = True
    current = np.sort(current[kept[drawn]])
print("%.3f" % (time.perf_counter() - t0))
out.astype('<f8').tofile(path + '.out')
)PY";

KVB::VarSelSearch::CarsParameters parameters(arma::uword n, int threads)
{
    KVB::VarSelSearch::CarsParameters params;
    KVB::Gfun::makeCVindex(KVB::CV_Interleaved, 5, 1, int(n), params.cvIndex);
    params.pls.maxComponents = 10;
    params.runs = 50;
    params.monteCarlo = true;
    params.ratio = 0.8;
    params.run.threads = threads;
    return params;
}

double ours(const arma::mat& X, const arma::vec& y, int threads, KVB::VarSelSearch::CarsResult& r)
{
    const KVB::VarSelSearch::CarsParameters params = parameters(X.n_rows, threads);
    const KVB_OrvaneDLL_Control_Data go;
    KVB::Result s = KVB::ResultOk;
    const double t = bench::bestOf(3, [&] { s = KVB::VarSelSearch::cars(X, y, params, go, r); });
    if (s != KVB::ResultOk) {
        std::printf("  failed: %s\n", qPrintable(r.message));
        return std::nan("");
    }
    return t;
}

bool writeFile(const QString& path, const void* data, qint64 bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(static_cast<const char*>(data), bytes) == bytes;
}

// What the numpy loop gave: per run its lowest RMSECV, that component count
// and the coefficients of the sampling fit (NaN outside the run's subset).
struct PeerResult
{
    double seconds = std::nan("");
    arma::mat runs;   // (p + 2) x runs
};

// The numpy loop on one core, handed our draws.
PeerResult peer(const arma::mat& X, const arma::vec& y)
{
    PeerResult result;
    const KVB::VarSelSearch::CarsParameters params = parameters(X.n_rows, 1);
    const arma::uword n = X.n_rows, p = X.n_cols, runs = arma::uword(params.runs);
    const arma::uword m = arma::uword(std::floor(params.ratio * double(n) + 1e-9));
    // The draws cars() makes, in its order: each run's sample, then (but
    // after the last run) the uniform numbers of its reweighted sampling.
    KVB::VarSelSearch::Rng rng(params.run.seed);
    std::vector<qint64> rows;
    std::vector<double> uniforms;
    for (arma::uword i = 0; i < runs; ++i) {
        for (const arma::uword r : arma::uvec(arma::sort(rng.distinct(n, m))))
            rows.push_back(qint64(r));
        if (i + 1 < runs)
            for (arma::uword d = 0; d < p; ++d)
                uniforms.push_back(rng.uniform());
    }
    const std::vector<arma::uvec> segments = KVB::Gfun::cvSegments(params.cvIndex);
    std::vector<qint64> segmentOf(n, -1);
    arma::uword largest = 0;
    for (size_t s = 0; s < segments.size(); ++s) {
        for (const arma::uword i : segments[s])
            segmentOf[i] = qint64(s);
        largest = std::max(largest, arma::uword(segments[s].n_elem));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    const arma::mat d = arma::join_rows(X, y).t();   // row-major for numpy
    if (!writeFile(path, d.memptr(), qint64(d.n_elem * sizeof(double)))
        || !writeFile(path + QStringLiteral(".rows"), rows.data(), qint64(rows.size() * sizeof(qint64)))
        || !writeFile(path + QStringLiteral(".uniforms"), uniforms.data(), qint64(uniforms.size() * sizeof(double)))
        || !writeFile(path + QStringLiteral(".segments"), segmentOf.data(), qint64(segmentOf.size() * sizeof(qint64)))) {
        std::printf("  cannot write the numpy loop's data\n");
        return result;
    }
    QProcess py;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
        env.insert(QString::fromLatin1(v), QStringLiteral("1"));
    py.setProcessEnvironment(env);
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QString::fromUtf8(kPeer), path, QString::number(n), QString::number(p),
              QString::number(runs), QString::number(params.pls.maxComponents), QString::number(m),
              QString::number(n - largest)});
    if (!py.waitForFinished(-1) || py.exitStatus() != QProcess::NormalExit || py.exitCode() != 0) {
        std::printf("  numpy loop did not run (needs /usr/bin/python3 with numpy and threadpoolctl): %s\n",
                    py.readAllStandardError().right(300).constData());
        return result;
    }
    result.seconds = QString::fromUtf8(py.readAllStandardOutput()).trimmed().toDouble();
    QFile out(path + QStringLiteral(".out"));
    result.runs.set_size(p + 2, runs);
    const qint64 bytes = qint64(result.runs.n_elem * sizeof(double));
    if (!out.open(QIODevice::ReadOnly) || out.size() != bytes
        || out.read(reinterpret_cast<char*>(result.runs.memptr()), bytes) != bytes) {
        std::printf("  the numpy loop wrote no results\n");
        result.runs.reset();
    }
    return result;
}

// Whether our search gave what the numpy loop gave; prints the first run
// that differs, and how.
bool sameAsPeer(const char* which, const KVB::VarSelSearch::CarsResult& r, const PeerResult& peer)
{
    const arma::uword runs = r.rmsecv.n_elem, p = r.coefficients.n_rows;
    if (peer.runs.n_cols != runs || peer.runs.n_rows != p + 2 || r.coefficients.n_cols != runs) {
        std::printf("  ours, %s: NOT COMPARED: the numpy loop gave no results to compare\n", which);
        return false;
    }
    double worstB = 0, worstR = 0;
    arma::uvec best;
    for (arma::uword i = 0; i < runs; ++i) {
        const arma::vec pb = peer.runs.col(i).tail(p);
        const arma::vec ob = r.coefficients.col(i);
        const arma::uvec subset = arma::find_finite(pb);
        const arma::uvec outside = arma::find_nonfinite(pb);
        if (i == r.bestRun)
            best = subset;
        const auto differs = [&](const QString& what) {
            std::printf("  ours, %s: OUTPUT DIFFERS from the numpy loop's at run %llu: %s\n", which,
                        (unsigned long long)(i + 1), qPrintable(what));
            return false;
        };
        if (subset.n_elem != r.subsetSize[i] || (!outside.is_empty() && arma::any(ob.elem(outside) != 0.0)))
            return differs(QStringLiteral("its subset (%1 variables; the numpy loop's %2)")
                               .arg(r.subsetSize[i])
                               .arg(subset.n_elem));
        if (double(r.components[i]) != peer.runs(1, i))
            return differs(QStringLiteral("the component count of its lowest RMSECV (%1; the numpy loop's %2)")
                               .arg(r.components[i])
                               .arg(peer.runs(1, i)));
        const double dr = std::abs(r.rmsecv[i] - peer.runs(0, i)) / std::abs(peer.runs(0, i));
        if (!(dr <= 1e-9))
            return differs(QStringLiteral("its RMSECV (%1; the numpy loop's %2)")
                               .arg(r.rmsecv[i], 0, 'g', 12)
                               .arg(peer.runs(0, i), 0, 'g', 12));
        const double largest = arma::abs(pb.elem(subset)).max();
        const double db = arma::abs(ob.elem(subset) - pb.elem(subset)).max() / largest;
        if (!(db <= 1e-8))
            return differs(QStringLiteral("the coefficients of its sampling fit (largest difference %1 of the "
                                          "largest |b|)")
                               .arg(db, 0, 'g', 3));
        worstR = std::max(worstR, dr);
        worstB = std::max(worstB, db);
    }
    const arma::uword peerBest = peer.runs.row(0).index_min();
    if (peerBest != r.bestRun || best.n_elem != r.selected.n_elem || arma::any(best != r.selected)) {
        std::printf("  ours, %s: OUTPUT DIFFERS from the numpy loop's: selected run %llu of %llu variables; the numpy "
                    "loop's run %llu\n",
                    which, (unsigned long long)(r.bestRun + 1), (unsigned long long)r.selected.n_elem,
                    (unsigned long long)(peerBest + 1));
        return false;
    }
    std::printf("  ours, %s: same as the numpy loop's in every run (RMSECV to %.2g, coefficients to %.2g of the "
                "largest); run %llu selected, %llu variables\n",
                which, worstR, worstB, (unsigned long long)(r.bestRun + 1), (unsigned long long)r.selected.n_elem);
    return true;
}

void measure(const char* name, const arma::mat& X, const arma::vec& y, bool withGoal)
{
    const int all = KVB::get_CPU_Core_Num();
    KVB::VarSelSearch::CarsResult r1, rn;
    gOpenMP_core_num = 1;
    double one;
    {
        KVB::BlasThreads pinned(1);
        one = ours(X, y, KVB::allowedThreadCount(), r1);
    }
    gOpenMP_core_num = 0;
    const double many = ours(X, y, KVB::allowedThreadCount(), rn);
    const PeerResult numpy = peer(X, y);
    std::printf("%s (%llu x %llu), CARS 50 runs, 10 LVs, 80 %% sampling, 5-fold RMSECV:\n", name,
                (unsigned long long)X.n_rows, (unsigned long long)X.n_cols);
    std::printf("  ours, 1 core:       %.3f s  (%llu variables kept)\n", one, (unsigned long long)r1.selected.n_elem);
    std::printf("  ours, %d cores:      %.3f s  (speed-up %.2f; %llu kept)\n", all, many, one / many,
                (unsigned long long)rn.selected.n_elem);
    std::printf("  numpy loop, 1 core: %.3f s\n", numpy.seconds);
    // Both runs of ours must do the numpy loop's work, or neither line compares.
    const bool sameOne = std::isfinite(one) && sameAsPeer("1 core", r1, numpy);
    const bool sameMany = std::isfinite(many) && sameAsPeer("all cores", rn, numpy);
    const std::string size = std::to_string(X.n_rows) + "x" + std::to_string(X.n_cols);
    // The speed-up goal as a bound on the ratio of times: all cores / one
    // core <= 1 / (0.7 cores).
    bench::summary("cars " + std::string(name) + " " + size + ", " + std::to_string(all) + " cores (peer: ours on 1 core" +
                       (withGoal ? "; goal speed-up >= 0.7 x cores)" : ")"),
                   many, one, "s", withGoal ? bench::Bound::AtMost : bench::Bound::None, 1.0 / (0.7 * all),
                   sameOne && sameMany);
    bench::summary("cars " + std::string(name) + " " + size + ", 1 core (peer: numpy loop, 1 core)", one,
                   numpy.seconds, "s", bench::Bound::None, 0, sameOne && sameMany);
}

// The machine's load average: figures taken on a busy machine are noisy,
// speed-ups over cores most of all.
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2)
                                       : QStringLiteral("unknown");
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    std::printf("load average before: %s (%d cores)\n", qPrintable(loadAverage()), KVB::get_CPU_Core_Num());
    arma::mat X;
    arma::vec y;
    if (readTecator(X, y))
        measure("tecator", X, y, false);
    // The set of the goal: large enough that the work, not starting the
    // threads or handing out the tasks, takes the time. Another size:
    // bench_varsel_cars ROWS COLUMNS.
    const arma::uword rows = argc > 2 ? std::stoul(argv[1]) : 1000, cols = argc > 2 ? std::stoul(argv[2]) : 5000;
    arma::arma_rng::set_seed(7);
    arma::mat S(rows, cols, arma::fill::randn);
    const arma::vec s = S.cols(0, 19) * arma::linspace(1, 2, 20) + 0.1 * arma::randn(rows);
    measure("synthetic", S, s, true);
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    return 0;
}
