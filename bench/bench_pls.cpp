// PLS1 with 20 components and 10-fold cross-validation (contiguous folds, as
// scikit-learn's KFold(10)), autoscaled like PLSRegression's default, on
// (a) tecator (215 x 100, fat) and (b) a synthetic 2000 x 1500 matrix. Our
// figure is the whole model: the fit of all samples with every statistic,
// then the ten folds, each fitted once for all 1..20 components. The peer
// script times cross_val_predict(PLSRegression(20), cv=KFold(10)) on the
// same data, written to a temporary folder by this program.
//
// Usage: bench_pls [repetitions]   (environment LUMETRIX_PYTHON overrides /usr/bin/python3)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <random>

#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/OrvaneDLLSwitches.h"

using namespace KVB;

namespace {

bool loadTecatorFat(arma::mat& X, arma::vec& y)
{
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/tecator.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    f.readLine();
    std::vector<std::vector<double>> rows;
    std::vector<double> ys;
    while (!f.atEnd()) {
        const QStringList p = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        if (p.size() < 5)
            continue;
        std::vector<double> r;
        for (int c = 4; c < p.size(); ++c)
            r.push_back(p[c].toDouble());
        rows.push_back(r);
        ys.push_back(p[2].toDouble());
    }
    X.set_size(rows.size(), rows[0].size());
    for (size_t i = 0; i < rows.size(); ++i)
        X.row(i) = arma::rowvec(rows[i]);
    y = arma::vec(ys);
    return true;
}

// 30 latent factors with smooth spectral profiles plus noise; y from 12 of them.
void synthetic(arma::mat& X, arma::vec& y)
{
    const arma::uword n = 2000, p = 1500, k = 30;
    std::mt19937_64 rng(20240607);
    std::normal_distribution<double> N(0.0, 1.0);
    arma::mat A(n, k), noise(n, p);
    A.imbue([&] { return N(rng); });
    noise.imbue([&] { return N(rng); });
    arma::mat B(k, p);
    for (arma::uword f = 0; f < k; ++f)
        for (arma::uword j = 0; j < p; ++j)
            B(f, j) = std::exp(-std::pow((double(j) - 50.0 * f) / 60.0, 2)) + 0.1 * std::sin(0.01 * (f + 1) * j);
    X = A * B + 0.05 * noise;
    arma::vec w(k, arma::fill::zeros);
    for (arma::uword f = 0; f < 12; ++f)
        w[f] = 1.0 / (1.0 + f);
    y = A * w;
    for (arma::uword i = 0; i < n; ++i)
        y[i] += 0.05 * N(rng);
}

bool writeRaw(const QString& path, const arma::mat& X, const arma::vec& y)
{
    // Row-major float64: X then y, shape in the file name's companion text.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const arma::mat Xt = X.t();
    f.write(reinterpret_cast<const char*>(Xt.memptr()), qint64(Xt.n_elem * sizeof(double)));
    f.write(reinterpret_cast<const char*>(y.memptr()), qint64(y.n_elem * sizeof(double)));
    return true;
}

struct Ours
{
    double seconds = 0;
    double rmsecv20 = 0;
};

Ours runOurs(const arma::mat& X, const arma::vec& y, int algorithm, int reps)
{
    LatentModelParameters p;
    p.kind = LatentModelKind::PLS;
    p.algorithm = algorithm;
    p.maxComponents = 20;
    p.center = CDataPretreat::CenterMean;
    p.scale = CDataPretreat::ScaleStandardDeviation;
    p.threads = allowedThreadCount();
    Gfun::makeCVindex(CV_Blocks, 10, 1, int(X.n_rows), p.cvIndex);
    Ours best;
    best.seconds = 1e300;
    for (int r = 0; r < reps; ++r) {
        LatentModelResult res;
        QElapsedTimer t;
        t.start();
        const Result code = Models::fitLatentModel(X, arma::mat(y), p, res);
        const double s = t.nsecsElapsed() * 1e-9;
        if (code != ResultOk) {
            std::printf("  model failed: %s\n", qPrintable(res.message));
            return best;
        }
        best.seconds = std::min(best.seconds, s);
        best.rmsecv20 = res.rmsecv(19, 0);
    }
    return best;
}

// The machine's load average: figures taken on a busy machine are noisy.
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2)
                                       : QStringLiteral("unknown");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    std::printf("BLAS: %s\n", qPrintable(BlasThreads::description()));
    std::printf("threads: %d (cores %d, gOpenMP_core_num %d); BLAS threads before the run: %d\n",
                allowedThreadCount(), int(get_CPU_Core_Num()), int(gOpenMP_core_num), BlasThreads::count());
    std::printf("load average at start: %s\n", qPrintable(loadAverage()));
    std::printf("PLS1, 20 components, 10 contiguous folds, mean-centred and autoscaled; best of %d runs\n", reps);

    struct Set { const char* name; arma::mat X; arma::vec y; };
    std::vector<Set> sets(2);
    sets[0].name = "tecator";
    sets[1].name = "synthetic";
    if (!loadTecatorFat(sets[0].X, sets[0].y)) {
        std::printf("cannot read tecator.csv\n");
        return 1;
    }
    synthetic(sets[1].X, sets[1].y);

    const QString python = qEnvironmentVariable("LUMETRIX_PYTHON", QStringLiteral("/usr/bin/python3"));
    const QString peer = QStringLiteral(LUMETRIX_BENCH_DIR "/peer_pls_cv.py");
    for (const Set& s : sets) {
        std::printf("\n(%s) %llu x %llu\n", s.name, (unsigned long long)s.X.n_rows, (unsigned long long)s.X.n_cols);
        double nipals = 0;
        for (int alg : {1, 0, 2}) {
            const Ours o = runOurs(s.X, s.y, alg, reps);
            const char* names[] = {"SIMPLS", "NIPALS", "kernel"};
            std::printf("  lumetrix %-7s %8.3f s   RMSECV(20) %.10g\n", names[alg], o.seconds, o.rmsecv20);
            if (alg == 1)
                nipals = o.seconds;
        }
        const QString file = dir.filePath(QString::fromLatin1(s.name) + QStringLiteral(".f64"));
        if (!writeRaw(file, s.X, s.y)) {
            std::printf("  cannot write the peer's data\n");
            continue;
        }
        QProcess proc;
        proc.start(python, {peer, file, QString::number(s.X.n_rows), QString::number(s.X.n_cols), QString::number(reps)});
        if (!proc.waitForFinished(30 * 60 * 1000) || proc.exitCode() != 0) {
            std::printf("  peer failed: %s\n", proc.readAllStandardError().constData());
            continue;
        }
        const QString out = QString::fromUtf8(proc.readAllStandardOutput()).trimmed();
        std::printf("  %s\n", qPrintable(out));
        const double peerSeconds = out.section(QLatin1Char(' '), 1, 1).toDouble();
        if (nipals > 0 && peerSeconds > 0)
            std::printf("  speed-up of lumetrix NIPALS over the peer: %.1fx\n", peerSeconds / nipals);
    }
    std::printf("\nload average at end: %s\n", qPrintable(loadAverage()));
    return 0;
}
