// SVC grid search: a 10 x 10 grid of log10 C and log10 gamma, 5-fold
// cross-validation, on a 500 x 1,000 two-class problem. Ours computes one
// Gram matrix per fold and hands libsvm precomputed RBF kernels for every
// cell; it runs on one thread (the BLAS pinned to one thread too) and on
// allowedThreadCount() threads, best of 3 runs each.
//
// The peer is scikit-learn on the same data and folds (bench/peer_svm_grid.py):
//   main line    its fastest formulation, the same as ours: the kernel
//                computed once and handed to SVC(kernel="precomputed"),
//                n_jobs=1 with its BLAS at one thread, and n_jobs=-1 through
//                joblib (processes or threads, the faster counts)
//   solver line  the same kernels handed straight to scikit-learn's own
//                libsvm (its fit and predict, below SVC's Python wrapper),
//                one thread: the solver against the solver
//   second line  the usual GridSearchCV over a centring pipeline, which
//                recomputes the RBF kernel from the 1,000 variables in every
//                fit (no goal: it is not the same work)
// (environment LUMETRIX_PYTHON overrides /usr/bin/python3)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

#include "algorithms/FreedMemory.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/svm/Svm.h"
#include "BenchSummary.h"

namespace {

// Runs the peer script; its lines are 'name seconds best <accuracy> (...)'.
// The fastest line is the figure.
double peerSeconds(const QString& python, const QString& file, int jobs, const char* way)
{
    QProcess proc;
    if (jobs == 1) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
            env.insert(QString::fromLatin1(v), QStringLiteral("1"));
        proc.setProcessEnvironment(env);
    }
    proc.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_svm_grid.py"), file, QStringLiteral("500"),
                        QStringLiteral("1000"), QString::number(jobs), QString::fromLatin1(way)});
    if (!proc.waitForFinished(60 * 60 * 1000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        std::printf("  peer failed: %s\n", proc.readAllStandardError().left(400).constData());
        return arma::datum::nan;
    }
    double best = arma::datum::nan;
    const QStringList lines =
        QString::fromUtf8(proc.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        std::printf("  peer  %s\n", qPrintable(line.trimmed()));
        const double s = line.section(QLatin1Char(' '), 1, 1).toDouble();
        if (s > 0 && !(s >= best))
            best = s;
    }
    return best;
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
        // One thread means the BLAS too (the Gram matrices); on all cores
        // the BLAS keeps the threads it has, as in the program.
        KVB::BlasThreads blas(threads == 1 ? 1 : 0);
        gp.svm.threads = threads;
        double best = arma::datum::nan;
        for (int rep = 0; rep < 3; ++rep) {
            KVB::SVM::SVC_GridSearch r;
            QElapsedTimer t;
            t.start();
            const KVB::Result code = KVB::SVM::gridSearch(X, y, gp, r);
            const double s = t.nsecsElapsed() * 1e-9;
            std::printf("  ours  %d thread(s), BLAS threads %d: %.4f s, grid %llu x %llu, best %.4f %%%s\n", threads,
                        KVB::BlasThreads::count(), s, (unsigned long long)r.scores.n_rows,
                        (unsigned long long)r.scores.n_cols,
                        r.status == KVB::ResultOk ? r.scores(r.bestCIndex, r.bestGammaIndex) : 0.0,
                        code == KVB::ResultOk ? "" : " FAILED");
            if (code != KVB::ResultOk)
                return arma::datum::nan;
            if (!(s >= best))
                best = s;
        }
        return best;
    };
    const QString python = qEnvironmentVariable("LUMETRIX_PYTHON", QStringLiteral("/usr/bin/python3"));
    const int cores = KVB::allowedThreadCount();
    const double one = ours(1), many = ours(cores);
    const double peerOne = peerSeconds(python, file, 1, "precomputed");
    const double solverOne = peerSeconds(python, file, 1, "libsvm");
    const double peerAll = peerSeconds(python, file, -1, "precomputed");
    const double searchOne = peerSeconds(python, file, 1, "gridsearchcv");
    const double searchAll = peerSeconds(python, file, -1, "gridsearchcv");
    const std::string all = std::to_string(cores) + " threads";
    bench::summary("svm_grid 10x10 5-fold, 1 thread (peer: sklearn precomputed kernels, n_jobs=1)", one, peerOne, "s",
                   bench::Bound::AtMost, 1.0);
    bench::summary("svm_grid 10x10 5-fold, " + all + " (peer: sklearn precomputed kernels, n_jobs=-1)", many, peerAll,
                   "s", bench::Bound::Below, 1.0);
    bench::summary("svm_grid 10x10 5-fold, 1 thread (peer: sklearn's libsvm on the same kernels, no Python wrapper)",
                   one, solverOne, "s", bench::Bound::AtMost, 1.0);
    bench::summary("svm_grid 10x10 5-fold, 1 thread (peer: GridSearchCV, kernel recomputed per fit, n_jobs=1)", one,
                   searchOne, "s");
    bench::summary("svm_grid 10x10 5-fold, " + all + " (peer: GridSearchCV, kernel recomputed per fit, n_jobs=-1)",
                   many, searchAll, "s");
    return 0;
}
