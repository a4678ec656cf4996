// MC-UVE (500 runs of PLS with 10 components on 80 % of the samples, as many
// noise columns as variables) on tecator (215 x 100, fat) and on a synthetic
// 300 x 2,000 set, on one core and on all cores, beside the same loop of
// scikit-learn PLSRegression fits (one core: BLAS pinned to one thread; all
// cores: the runs spread by joblib in one batch per core) and, for reference, the
// loop written plainly in numpy (PLS1 NIPALS per run, one core; on tecator
// only, it is slow), in the same run. Our one-core figure pins our BLAS to one thread too.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <armadillo>

#include <cmath>
#include <cstdio>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "TecatorCsv.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/varsel/McUve.h"

namespace {

const int kRuns = 500;
const int kComponents = 10;

// argv: data file, n, p, runs, components, ratio, mode. Modes: "sklearn"
// (one process), "sklearn-all" (joblib over all cores), "numpy". Prints the
// seconds of the loop.
const char* kPeer = R"PY(
import sys, time, numpy as np
from threadpoolctl import threadpool_limits
path, n, p, runs, A, ratio, mode = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6]), sys.argv[7]
d = np.fromfile(path, dtype='<f8').reshape(n, p + 1)
X, y = d[:, :p], d[:, p]
m = int(round(ratio * n))

def subsets(rng):
    return [np.sort(rng.permutation(n)[:m]) for r in range(runs)]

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
    rng = np.random.default_rng(1)
    Xn = np.hstack([X, rng.random((n, p)) * 1e-10 * np.abs(X).max()])
    B = np.array([run(Xn, y, idx) for idx in subsets(rng)])
    c = B.mean(0) / B.std(0, ddof=1)
    return time.perf_counter() - t0

if mode == "numpy":
    with threadpool_limits(limits=1):
        s = loop(numpy_run)
elif mode == "sklearn":
    with threadpool_limits(limits=1):
        s = loop(sklearn_run)
else:
    import os
    from joblib import Parallel, delayed
    # One batch of runs per core, so that the data go to each worker once.
    def batch(Xn, y, idxs):
        return [sklearn_run(Xn, y, idx) for idx in idxs]
    J = os.cpu_count()
    Parallel(n_jobs=J)(delayed(batch)(X, y, [np.arange(m)]) for k in range(J))   # start the workers
    t0 = time.perf_counter()
    rng = np.random.default_rng(1)
    Xn = np.hstack([X, rng.random((n, p)) * 1e-10 * np.abs(X).max()])
    idxs = subsets(rng)
    B = np.array([b for part in Parallel(n_jobs=J)(delayed(batch)(Xn, y, idxs[k::J]) for k in range(J)) for b in part])
    c = B.mean(0) / B.std(0, ddof=1)
    s = time.perf_counter() - t0
print("%.4f" % s)
)PY";

double ours(const arma::mat& X, const arma::vec& y, int threads)
{
    KVB::VarSel::McUveSpec spec;
    spec.uve.model.components = kComponents;
    spec.uve.model.threads = threads;
    spec.times = kRuns;
    spec.ratio = 0.8;
    arma::mat values;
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

// Seconds of the peer's loop in the given mode, NaN when it did not run.
double peer(const QString& path, const arma::mat& X, const char* mode, bool oneCore)
{
    QProcess py;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (oneCore)
        for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
            env.insert(QString::fromLatin1(v), QStringLiteral("1"));
    py.setProcessEnvironment(env);
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QString::fromUtf8(kPeer), path, QString::number(X.n_rows),
              QString::number(X.n_cols), QString::number(kRuns), QString::number(kComponents), QStringLiteral("0.8"),
              QString::fromLatin1(mode)});
    if (!py.waitForFinished(-1) || py.exitStatus() != QProcess::NormalExit || py.exitCode() != 0) {
        std::printf("  peer %s did not run (needs /usr/bin/python3 with numpy, scikit-learn, joblib, threadpoolctl): "
                    "%s\n",
                    mode, py.readAllStandardError().right(300).constData());
        return std::nan("");
    }
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed().toDouble();
}

void measure(const char* name, const arma::mat& X, const arma::vec& y, bool withGoal)
{
    const int all = KVB::get_CPU_Core_Num();
    gOpenMP_core_num = 1;
    double one;
    {
        KVB::BlasThreads pinned(1);
        one = ours(X, y, KVB::allowedThreadCount());
    }
    gOpenMP_core_num = 0;
    const double many = ours(X, y, KVB::allowedThreadCount());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    const arma::mat d = arma::join_rows(X, y).t();   // row-major for numpy
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(reinterpret_cast<const char*>(d.memptr()), qint64(d.n_elem * sizeof(double)));
    f.close();
    const double skOne = peer(path, X, "sklearn", true);
    const double skAll = peer(path, X, "sklearn-all", false);
    // The plain numpy loop is slow: taken on the small set only.
    const double npOne = withGoal ? std::nan("") : peer(path, X, "numpy", true);

    std::printf("%s (%llu x %llu), MC-UVE %d runs, %d LVs:\n", name, (unsigned long long)X.n_rows,
                (unsigned long long)X.n_cols, kRuns, kComponents);
    std::printf("  ours, 1 core:                 %.3f s\n", one);
    std::printf("  ours, %d cores:                %.3f s  (speed-up %.2f)\n", all, many, one / many);
    std::printf("  scikit-learn loop, 1 core:    %.3f s\n", skOne);
    std::printf("  scikit-learn loop, all cores: %.3f s\n", skAll);
    if (std::isfinite(npOne))
        std::printf("  numpy loop, 1 core:           %.3f s\n", npOne);
    const std::string size = std::to_string(X.n_rows) + "x" + std::to_string(X.n_cols);
    bench::summary("mcuve " + std::string(name) + " " + size + ", 1 core (peer: scikit-learn loop, 1 core)", one, skOne,
                   "s", withGoal ? bench::Bound::AtMost : bench::Bound::None, 0.5);
    bench::summary("mcuve " + std::string(name) + " " + size + ", all cores (peer: scikit-learn loop, joblib on all cores)",
                   many, skAll, "s");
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
