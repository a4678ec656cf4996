// MC-UVE (500 runs of PLS with 10 components on 80 % of the samples, as many
// noise columns as variables) on tecator (215 x 100, fat) and on a synthetic
// 300 x 2,000 set, on one core and on all cores, beside the same loop of
// scikit-learn PLSRegression fits (one core: BLAS pinned to one thread; all
// cores: the runs spread by joblib in one batch per core) and, for reference, the
// loop written plainly in numpy (PLS1 NIPALS per run, one core; on tecator
// only, it is slow), in the same run. Our one-core figure pins our BLAS to one thread too.
//
// The same work on every side: the peers are handed our noise columns and
// the rows of each of our runs (mcUve's draws, made here as it makes them),
// so every loop fits the same 500 models, and each gives the reliability
// mean(b) / std(b) of every variable and noise column. Ours (one core and
// all) must equal each peer's to 1e-9 (1 + |c|) for every column; a line
// whose outputs differ says so and does not compare its figures.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <armadillo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "TecatorCsv.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/varsel/McUve.h"

namespace {

const int kRuns = 500;
const int kComponents = 10;

// argv: data file (n x (q + 1), row-major: our X with its noise columns,
// then y), n, q, runs, components, mode. Beside it <file>.rows: the runs x m
// rows of our runs. Modes: "sklearn" (one process), "sklearn-all" (joblib
// over all cores), "numpy". Prints the seconds of the loop and writes the
// reliabilities (q doubles) to <file>.<mode>.c.
const char* kPeer = R"PY(
import sys, time, numpy as np
from threadpoolctl import threadpool_limits
path, n, q, runs, A, mode = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
d = np.fromfile(path, dtype='<f8').reshape(n, q + 1)
Xn, y = d[:, :q], d[:, q]
draws = np.fromfile(path + '.rows', dtype='<i8')
idxs = list(draws.reshape(runs, draws.size // runs))

def numpy_run(Xn, y, idx):
    Xr, yr = Xn[idx], y[idx]
    E = Xr - Xr.mean(0); f = yr - yr.mean()
    W = []; P = []; Q = []
    for a in range(A):
        w = E.T @ f; w /= np.linalg.norm(w)
        t = E @ w; tt = t @ t
        pa = E.T @ t / tt; q = f @ t / tt
        E = E - np.outer(t, pa); f = f - q * t
        W.append(w); P.append(pa); Q.append(q)
    W = np.array(W).T; P = np.array(P).T
    return W @ np.linalg.solve(P.T @ W, np.array(Q))

def sklearn_run(Xn, y, idx):
    from sklearn.cross_decomposition import PLSRegression
    return PLSRegression(n_components=A, scale=False).fit(Xn[idx], y[idx]).coef_.ravel()

def loop(run):
    t0 = time.perf_counter()
    B = np.array([run(Xn, y, idx) for idx in idxs])
    c = B.mean(0) / B.std(0, ddof=1)
    return time.perf_counter() - t0, c

if mode == "numpy":
    with threadpool_limits(limits=1):
        s, c = loop(numpy_run)
elif mode == "sklearn":
    with threadpool_limits(limits=1):
        s, c = loop(sklearn_run)
else:
    import os
    from joblib import Parallel, delayed
    # One batch of runs per core, so that the data go to each worker once.
    def batch(Xn, y, idxs):
        return [sklearn_run(Xn, y, idx) for idx in idxs]
    J = os.cpu_count()
    Parallel(n_jobs=J)(delayed(batch)(Xn, y, [idxs[0]]) for k in range(J))   # start the workers
    t0 = time.perf_counter()
    B = np.array([b for part in Parallel(n_jobs=J)(delayed(batch)(Xn, y, idxs[k::J]) for k in range(J)) for b in part])
    c = B.mean(0) / B.std(0, ddof=1)
    s = time.perf_counter() - t0
print("%.4f" % s)
np.asarray(c, dtype='<f8').tofile(path + '.' + mode + '.c')
)PY";

KVB::VarSel::McUveSpec specification(int threads)
{
    KVB::VarSel::McUveSpec spec;
    spec.uve.model.components = kComponents;
    spec.uve.model.threads = threads;
    spec.times = kRuns;
    spec.ratio = 0.8;
    return spec;
}

// Seconds of ours (NaN when it failed) and its reliabilities (values).
double ours(const arma::mat& X, const arma::vec& y, int threads, arma::mat& values)
{
    const KVB::VarSel::McUveSpec spec = specification(threads);
    arma::uword noise = 0;
    QString message;
    KVB::Result r = KVB::ResultOk;
    const double s = bench::bestOf(2, [&] { r = KVB::VarSel::mcUve(X, arma::mat(y), spec, values, noise, message); });
    if (r != KVB::ResultOk) {
        std::printf("  failed: %s\n", qPrintable(message));
        return std::nan("");
    }
    return s;
}

// The rows mcUve fits run r on: run r draws them from a generator seeded
// with seed + 1 + r by a partial Fisher-Yates shuffle (McUve.cpp), sorted.
std::vector<qint64> drawsOf(const KVB::VarSel::McUveSpec& spec, arma::uword n)
{
    const arma::uword size = arma::uword(std::lround(spec.ratio * double(n)));
    std::vector<qint64> rows;
    std::vector<arma::uword> order(n);
    for (int r = 0; r < spec.times; ++r) {
        std::iota(order.begin(), order.end(), arma::uword(0));
        std::mt19937_64 gen(spec.uve.seed + 1 + unsigned(r));
        for (arma::uword i = 0; i < size; ++i) {
            std::uniform_int_distribution<arma::uword> pick(i, n - 1);
            std::swap(order[i], order[pick(gen)]);
        }
        std::sort(order.begin(), order.begin() + long(size));
        rows.insert(rows.end(), order.begin(), order.begin() + long(size));
    }
    return rows;
}

// What a peer's loop gave: its seconds and the reliability of every column.
struct PeerResult
{
    double seconds = std::nan("");
    arma::rowvec c;
};

PeerResult peer(const QString& path, arma::uword n, arma::uword q, const char* mode, bool oneCore)
{
    PeerResult result;
    QProcess py;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (oneCore)
        for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
            env.insert(QString::fromLatin1(v), QStringLiteral("1"));
    py.setProcessEnvironment(env);
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QString::fromUtf8(kPeer), path, QString::number(n), QString::number(q),
              QString::number(kRuns), QString::number(kComponents), QString::fromLatin1(mode)});
    if (!py.waitForFinished(-1) || py.exitStatus() != QProcess::NormalExit || py.exitCode() != 0) {
        std::printf("  peer %s did not run (needs /usr/bin/python3 with numpy, scikit-learn, joblib, threadpoolctl): "
                    "%s\n",
                    mode, py.readAllStandardError().right(300).constData());
        return result;
    }
    result.seconds = QString::fromUtf8(py.readAllStandardOutput()).trimmed().toDouble();
    QFile f(path + QStringLiteral(".") + QString::fromLatin1(mode) + QStringLiteral(".c"));
    result.c.set_size(q);
    const qint64 bytes = qint64(q * sizeof(double));
    if (!f.open(QIODevice::ReadOnly) || f.size() != bytes || f.read(reinterpret_cast<char*>(result.c.memptr()), bytes) != bytes)
        result.c.reset();
    return result;
}

// Whether ours gave the peer's reliabilities; prints how far apart they are.
bool same(const char* which, const arma::mat& values, const char* peerName, const PeerResult& peer)
{
    if (!std::isfinite(peer.seconds))
        return true;   // no figure to compare
    if (values.n_rows < 1 || peer.c.n_elem != values.n_cols) {
        std::printf("  ours, %s / %s: OUTPUT DIFFERS: %llu reliabilities beside %llu\n", which, peerName,
                    (unsigned long long)values.n_cols, (unsigned long long)peer.c.n_elem);
        return false;
    }
    const arma::rowvec c = values.row(0);
    const arma::rowvec excess = arma::abs(c - peer.c) / (1.0 + arma::abs(peer.c));
    const bool agree = c.is_finite() && peer.c.is_finite() && excess.max() <= 1e-9;
    const arma::uword worst = excess.index_max();
    std::printf("  ours, %s / %s: %s (largest difference %.3g (1 + |c|), column %llu: %.10g / %.10g)\n", which,
                peerName, agree ? "same reliabilities" : "OUTPUT DIFFERS", excess.max(), (unsigned long long)(worst + 1),
                c[worst], peer.c[worst]);
    return agree;
}

void measure(const char* name, const arma::mat& X, const arma::vec& y, bool withGoal)
{
    const int all = KVB::get_CPU_Core_Num();
    arma::mat valuesOne, valuesMany;
    gOpenMP_core_num = 1;
    double one;
    {
        KVB::BlasThreads pinned(1);
        one = ours(X, y, KVB::allowedThreadCount(), valuesOne);
    }
    gOpenMP_core_num = 0;
    const double many = ours(X, y, KVB::allowedThreadCount(), valuesMany);

    // The peers get X with our noise columns and our runs' rows.
    const KVB::VarSel::McUveSpec spec = specification(1);
    const arma::mat Xn = KVB::VarSel::withNoise(X, X.n_cols, spec.uve.noiseScale, spec.uve.seed);
    const std::vector<qint64> rows = drawsOf(spec, X.n_rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    const arma::mat d = arma::join_rows(Xn, y).t();   // row-major for numpy
    QFile f(path), r(path + QStringLiteral(".rows"));
    if (f.open(QIODevice::WriteOnly))
        f.write(reinterpret_cast<const char*>(d.memptr()), qint64(d.n_elem * sizeof(double)));
    f.close();
    if (r.open(QIODevice::WriteOnly))
        r.write(reinterpret_cast<const char*>(rows.data()), qint64(rows.size() * sizeof(qint64)));
    r.close();
    const PeerResult skOne = peer(path, Xn.n_rows, Xn.n_cols, "sklearn", true);
    const PeerResult skAll = peer(path, Xn.n_rows, Xn.n_cols, "sklearn-all", false);
    // The plain numpy loop is slow: taken on the small set only.
    const PeerResult npOne = withGoal ? PeerResult() : peer(path, Xn.n_rows, Xn.n_cols, "numpy", true);

    std::printf("%s (%llu x %llu), MC-UVE %d runs, %d LVs:\n", name, (unsigned long long)X.n_rows,
                (unsigned long long)X.n_cols, kRuns, kComponents);
    std::printf("  ours, 1 core:                 %.3f s\n", one);
    std::printf("  ours, %d cores:                %.3f s  (speed-up %.2f)\n", all, many, one / many);
    std::printf("  scikit-learn loop, 1 core:    %.3f s\n", skOne.seconds);
    std::printf("  scikit-learn loop, all cores: %.3f s\n", skAll.seconds);
    if (std::isfinite(npOne.seconds))
        std::printf("  numpy loop, 1 core:           %.3f s\n", npOne.seconds);
    const bool sameOne = same("1 core", valuesOne, "scikit-learn, 1 core", skOne);
    const bool sameAll = same("all cores", valuesMany, "scikit-learn, all cores", skAll);
    if (std::isfinite(npOne.seconds))
        same("1 core", valuesOne, "numpy loop", npOne);
    const std::string size = std::to_string(X.n_rows) + "x" + std::to_string(X.n_cols);
    bench::summary("mcuve " + std::string(name) + " " + size + ", 1 core (peer: scikit-learn loop, 1 core)", one,
                   skOne.seconds, "s", withGoal ? bench::Bound::AtMost : bench::Bound::None, 0.5, sameOne);
    bench::summary("mcuve " + std::string(name) + " " + size + ", all cores (peer: scikit-learn loop, joblib on all cores)",
                   many, skAll.seconds, "s", bench::Bound::None, 0, sameAll);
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
    arma::arma_rng::set_seed(7);
    arma::mat S(300, 2000, arma::fill::randn);
    const arma::vec s = S.cols(0, 19) * arma::linspace(1, 2, 20) + 0.1 * arma::randn(300);
    measure("synthetic", S, s, true);
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    return 0;
}
