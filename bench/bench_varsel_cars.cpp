// CARS (50 sampling runs of PLS with 10 components, each calibrated on 80 %
// of the samples drawn at random, RMSECV by 5 interleaved segments) on
// tecator (215 x 100, fat) and on a synthetic 300 x 2,000 set, on one core and
// on all cores, beside the same loop written plainly in numpy (PLS1 NIPALS,
// exponentially decreasing retained count, adaptive reweighted sampling by
// |b|) in the same run.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <armadillo>

#include <chrono>
#include <cstdio>

#include "TecatorCsv.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/varsel/search/Cars.h"

namespace {

const char* kPeer = R"PY(
import sys, time, numpy as np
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
    const auto t0 = std::chrono::steady_clock::now();
    const KVB::Result s = KVB::VarSelSearch::cars(X, y, params, go, r);
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (s != KVB::ResultOk)
        std::printf("  failed: %s\n", qPrintable(r.message));
    selected = r.selected.n_elem;
    return t;
}

QString peer(const arma::mat& X, const arma::vec& y)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    arma::mat d = arma::join_rows(X, y).t();   // row-major for numpy
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("not run");
    f.write(reinterpret_cast<const char*>(d.memptr()), qint64(d.n_elem * sizeof(double)));
    f.close();
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QString::fromUtf8(kPeer), path, QString::number(X.n_rows),
              QString::number(X.n_cols), QStringLiteral("50"), QStringLiteral("10"), QStringLiteral("0.8")});
    if (!py.waitForFinished(-1) || py.exitCode() != 0)
        return QStringLiteral("not run (needs /usr/bin/python3 with python3-numpy)");
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed() + QStringLiteral(" s");
}

void bench(const char* name, const arma::mat& X, const arma::vec& y)
{
    const int all = KVB::get_CPU_Core_Num();
    arma::uword k1 = 0, kn = 0;
    gOpenMP_core_num = 1;
    const double one = ours(X, y, KVB::allowedThreadCount(), k1);
    gOpenMP_core_num = 0;
    const double many = ours(X, y, KVB::allowedThreadCount(), kn);
    std::printf("%s (%llu x %llu), CARS 50 runs, 10 LVs, 80 %% sampling, 5-fold RMSECV:\n", name,
                (unsigned long long)X.n_rows, (unsigned long long)X.n_cols);
    std::printf("  ours, 1 core:    %.3f s  (%llu variables kept)\n", one, (unsigned long long)k1);
    std::printf("  ours, %d cores:  %.3f s  (speed-up %.2f; %llu kept)\n", all, many, one / many,
                (unsigned long long)kn);
    std::printf("  numpy loop:      %s\n", qPrintable(peer(X, y)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    arma::mat X;
    arma::vec y;
    if (readTecator(X, y))
        bench("tecator", X, y);
    arma::arma_rng::set_seed(7);
    arma::mat S(300, 2000, arma::fill::randn);
    const arma::vec s = S.cols(0, 19) * arma::linspace(1, 2, 20) + 0.1 * arma::randn(300);
    bench("synthetic", S, s);
    return 0;
}
