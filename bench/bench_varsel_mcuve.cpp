// MC-UVE (500 runs of PLS with 10 components on 80 % of the samples, as many
// noise columns as variables) on tecator (215 x 100, fat) and on a synthetic
// 300 x 2,000 set, on one core and on all cores, beside the same loop
// written plainly in numpy (PLS1 NIPALS per run) in the same run.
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
#include "algorithms/varsel/McUve.h"

namespace {

const char* kPeer = R"PY(
import sys, time, numpy as np
path, n, p, runs, A, ratio = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6])
d = np.fromfile(path, dtype='<f8').reshape(n, p + 1)
X, y = d[:, :p], d[:, p]
t0 = time.perf_counter()
rng = np.random.default_rng(1)
Xn = np.hstack([X, rng.random((n, p)) * 1e-10])
m = int(round(ratio * n))
B = np.empty((runs, Xn.shape[1]))
for r in range(runs):
    idx = np.sort(rng.permutation(n)[:m])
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
    B[r] = W @ np.linalg.solve(P.T @ W, np.array(Q))
c = B.mean(0) / B.std(0, ddof=1)
print("%.3f" % (time.perf_counter() - t0))
)PY";

double ours(const arma::mat& X, const arma::vec& y, int threads)
{
    KVB::VarSel::McUveSpec spec;
    spec.uve.model.components = 10;
    spec.uve.model.threads = threads;
    spec.times = 500;
    spec.ratio = 0.8;
    arma::mat values;
    arma::uword noise = 0;
    QString message;
    const auto t0 = std::chrono::steady_clock::now();
    const KVB::Result r = KVB::VarSel::mcUve(X, arma::mat(y), spec, values, noise, message);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (r != KVB::ResultOk)
        std::printf("  failed: %s\n", qPrintable(message));
    return s;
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
              QString::number(X.n_cols), QStringLiteral("500"), QStringLiteral("10"), QStringLiteral("0.8")});
    if (!py.waitForFinished(-1) || py.exitCode() != 0)
        return QStringLiteral("not run (needs /usr/bin/python3 with python3-numpy)");
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed() + QStringLiteral(" s");
}

void bench(const char* name, const arma::mat& X, const arma::vec& y)
{
    const int all = KVB::get_CPU_Core_Num();
    gOpenMP_core_num = 1;
    const double one = ours(X, y, KVB::allowedThreadCount());
    gOpenMP_core_num = 0;
    const double many = ours(X, y, KVB::allowedThreadCount());
    std::printf("%s (%llu x %llu), MC-UVE 500 runs, 10 LVs:\n", name, (unsigned long long)X.n_rows,
                (unsigned long long)X.n_cols);
    std::printf("  ours, 1 core:    %.3f s\n", one);
    std::printf("  ours, %d cores:  %.3f s  (speed-up %.2f)\n", all, many, one / many);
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
