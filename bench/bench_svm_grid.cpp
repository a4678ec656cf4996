// SVC grid search: a 10 x 10 grid of log10 C and log10 gamma, 5-fold
// cross-validation, on a 500 x 1,000 two-class problem, beside scikit-learn's
// GridSearchCV on the same data and folds (n_jobs=1 and n_jobs=-1). Ours runs
// on one thread and on allowedThreadCount() threads.
// (environment LUMETRIX_PYTHON overrides /usr/bin/python3)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

#include "algorithms/FreedMemory.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/svm/Svm.h"
#include "BenchSummary.h"

namespace {

double peerSeconds(const QString& python, const QString& file, int jobs)
{
    QProcess proc;
    proc.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_svm_grid.py"), file, QStringLiteral("500"),
                        QStringLiteral("1000"), QString::number(jobs)});
    if (!proc.waitForFinished(60 * 60 * 1000) || proc.exitCode() != 0) {
        std::printf("  peer failed: %s\n", proc.readAllStandardError().left(400).constData());
        return arma::datum::nan;
    }
    const QString line = QString::fromUtf8(proc.readAllStandardOutput()).trimmed();
    std::printf("  peer  %s\n", qPrintable(line));
    return line.section(QLatin1Char(' '), 1, 1).toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    const arma::uword n = 500, p = 1000;
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    arma::mat X(n, p);
    arma::vec y(n);
    for (arma::uword i = 0; i < n; ++i) {
        y[i] = double(i % 2);
        for (arma::uword j = 0; j < p; ++j)
            X(i, j) = noise(rng) + (j < 20 ? 0.6 * y[i] : 0.0);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("svm.raw"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        const arma::mat Xt = X.t();   // row-major
        f.write(reinterpret_cast<const char*>(Xt.memptr()), qint64(sizeof(double) * Xt.n_elem));
        f.write(reinterpret_cast<const char*>(y.memptr()), qint64(sizeof(double) * y.n_elem));
    }
    KVB::SVM::GridSearchParameters gp;
    gp.svm.svm = KVB::SVM::defaultParameter();
    gp.svm.center = KVB::CDataPretreat::CenterMean;
    gp.svm.scale = KVB::CDataPretreat::ScaleNone;
    KVB::Gfun::makeCVindex(KVB::CV_Blocks, 5, 1, int(n), gp.svm.cvIndex);
    gp.cStart = -2;
    gp.cEnd = 2;
    gp.cStep = 4.0 / 9;
    gp.gammaStart = -5;
    gp.gammaEnd = -1;
    gp.gammaStep = 4.0 / 9;
    auto ours = [&](int threads) {
        gp.svm.threads = threads;
        KVB::SVM::SVC_GridSearch r;
        QElapsedTimer t;
        t.start();
        const KVB::Result code = KVB::SVM::gridSearch(X, y, gp, r);
        const double s = t.nsecsElapsed() * 1e-9;
        std::printf("  ours  %d thread(s) %.4f s, grid %llu x %llu, best %.4f %%%s\n", threads, s,
                    (unsigned long long)r.scores.n_rows, (unsigned long long)r.scores.n_cols,
                    r.status == KVB::ResultOk ? r.scores(r.bestCIndex, r.bestGammaIndex) : 0.0,
                    code == KVB::ResultOk ? "" : " FAILED");
        return code == KVB::ResultOk ? s : arma::datum::nan;
    };
    const QString python = qEnvironmentVariable("LUMETRIX_PYTHON", QStringLiteral("/usr/bin/python3"));
    const int cores = KVB::allowedThreadCount();
    const double one = ours(1), many = ours(cores);
    const double peerOne = peerSeconds(python, file, 1), peerAll = peerSeconds(python, file, -1);
    bench::summary("svm_grid 10x10 5-fold, 1 thread vs n_jobs=1", one, peerOne, "s", bench::Bound::AtMost, 1.0);
    bench::summary("svm_grid 10x10 5-fold, " + std::to_string(cores) + " threads vs n_jobs=-1", many, peerAll, "s",
                   bench::Bound::Below, 1.0);
    return 0;
}
