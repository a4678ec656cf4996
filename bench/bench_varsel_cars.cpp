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
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <armadillo>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "TecatorCsv.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/varsel/search/Cars.h"

namespace {

const char* kPeer = R"PY(
import sys, time, numpy as np
from threadpoolctl import threadpool_limits
threadpool_limits(limits=1)
path, n, p, runs, A, ratio = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6])
d = np.fromfile(path, dtype='<f8').reshape(n, p + 1)
X, y = d[:, :p], d[:, p]

def pls(Xc, yc, A):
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
    return mx, my, B

t0 = time.perf_counter()
rng = np.random.default_rng(1)
seg = np.arange(n) % 5
a = (p / 2) ** (1 / (runs - 1)); k = np.log(p / 2) / (runs - 1)
subset = np.arange(p)
best = (np.inf, None)
m = int(np.floor(ratio * n))
for i in range(1, runs + 1):
    rows = np.sort(rng.permutation(n)[:m])
    mx, my, B = pls(X[np.ix_(rows, subset)], y[rows], A)
    b = np.abs(B[-1])
    keep = max(2, int(round(a * np.exp(-k * i) * p)))
    order = np.argsort(-b)[:keep]
    w = b[order] / b[order].sum()
    subset = np.unique(subset[rng.choice(order, size=keep, replace=True, p=w)])
    press = np.zeros(A)
    for s in range(5):
        cal, val = seg != s, seg == s
        mx, my, Bs = pls(X[np.ix_(cal, subset)], y[cal], A)
        for j, bj in enumerate(Bs):
            press[j] += np.sum((y[val] - my - (X[np.ix_(val, subset)] - mx) @ bj) ** 2)
    r = np.sqrt(press[:len(Bs)] / n).min()
    if r < best[0]: best = (r, subset)
print("%.3f" % (time.perf_counter() - t0))
)PY";

double ours(const arma::mat& X, const arma::vec& y, int threads, arma::uword& selected)
{
    KVB::VarSelSearch::CarsParameters params;
    KVB::Gfun::makeCVindex(KVB::CV_Interleaved, 5, 1, int(X.n_rows), params.cvIndex);
    params.pls.maxComponents = 10;
    params.runs = 50;
    params.monteCarlo = true;
    params.ratio = 0.8;
    params.run.threads = threads;
    KVB::VarSelSearch::CarsResult r;
    const KVB_OrvaneDLL_Control_Data go;
    KVB::Result s = KVB::ResultOk;
    const double t = bench::bestOf(3, [&] { s = KVB::VarSelSearch::cars(X, y, params, go, r); });
    if (s != KVB::ResultOk) {
        std::printf("  failed: %s\n", qPrintable(r.message));
        return std::nan("");
    }
    selected = r.selected.n_elem;
    return t;
}

// Seconds of the numpy loop on one core, NaN when it did not run.
double peer(const arma::mat& X, const arma::vec& y)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    arma::mat d = arma::join_rows(X, y).t();   // row-major for numpy
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return std::nan("");
    f.write(reinterpret_cast<const char*>(d.memptr()), qint64(d.n_elem * sizeof(double)));
    f.close();
    QProcess py;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
        env.insert(QString::fromLatin1(v), QStringLiteral("1"));
    py.setProcessEnvironment(env);
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QString::fromUtf8(kPeer), path, QString::number(X.n_rows),
              QString::number(X.n_cols), QStringLiteral("50"), QStringLiteral("10"), QStringLiteral("0.8")});
    if (!py.waitForFinished(-1) || py.exitStatus() != QProcess::NormalExit || py.exitCode() != 0) {
        std::printf("  numpy loop did not run (needs /usr/bin/python3 with numpy and threadpoolctl): %s\n",
                    py.readAllStandardError().right(300).constData());
        return std::nan("");
    }
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed().toDouble();
}

void measure(const char* name, const arma::mat& X, const arma::vec& y, bool withGoal)
{
    const int all = KVB::get_CPU_Core_Num();
    arma::uword k1 = 0, kn = 0;
    gOpenMP_core_num = 1;
    double one;
    {
        KVB::BlasThreads pinned(1);
        one = ours(X, y, KVB::allowedThreadCount(), k1);
    }
    gOpenMP_core_num = 0;
    const double many = ours(X, y, KVB::allowedThreadCount(), kn);
    const double numpy = peer(X, y);
    std::printf("%s (%llu x %llu), CARS 50 runs, 10 LVs, 80 %% sampling, 5-fold RMSECV:\n", name,
                (unsigned long long)X.n_rows, (unsigned long long)X.n_cols);
    std::printf("  ours, 1 core:       %.3f s  (%llu variables kept)\n", one, (unsigned long long)k1);
    std::printf("  ours, %d cores:      %.3f s  (speed-up %.2f; %llu kept)\n", all, many, one / many,
                (unsigned long long)kn);
    std::printf("  numpy loop, 1 core: %.3f s\n", numpy);
    const std::string size = std::to_string(X.n_rows) + "x" + std::to_string(X.n_cols);
    // The speed-up goal as a bound on the ratio of times: all cores / one
    // core <= 1 / (0.7 cores).
    bench::summary("cars " + std::string(name) + " " + size + ", " + std::to_string(all) + " cores (peer: ours on 1 core" +
                       (withGoal ? "; goal speed-up >= 0.7 x cores)" : ")"),
                   many, one, "s", withGoal ? bench::Bound::AtMost : bench::Bound::None, 1.0 / (0.7 * all));
    bench::summary("cars " + std::string(name) + " " + size + ", 1 core (peer: numpy loop, 1 core)", one, numpy, "s");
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
