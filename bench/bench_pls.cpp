// PLS1 with 20 components and 10-fold cross-validation (contiguous folds),
// autoscaled (scaling refitted in every fold), on three synthetic shapes:
// tall 20,000 x 200, square 2,000 x 1,500 and wide 200 x 5,000, by each of
// our three algorithms (NIPALS, SIMPLS, kernel), beside the peers on the same
// data in the same run:
//   scikit-learn  cross_val_predict(PLSRegression(20), cv=KFold(10)), with
//                 n_jobs=-1 and n_jobs=1 on all cores (the faster counts),
//                 n_jobs=1 on one core (bench/peer_pls_cv.py; the
//                 cross-validation only)
//   R pls         plsr(ncomp = 20, validation = "CV", method = "kernelpls"
//                 and "simpls"), segments in parallel on all cores
//                 (pls.options(parallel = cores)) (bench/peer_pls_cv.R; fit
//                 and CV)
// The fastest peer line is the peer figure.
// Our figure is the whole model: the fit of all samples with every
// statistic, then the ten folds, each fitted once for all 1..20 components.
//
// Every shape is measured on all cores, then the program runs itself again
// under `taskset -c 0` with its thread settings at 1 (gOpenMP_core_num = 1,
// BLAS threads 1) and the peers' BLAS at one thread, for the one-core
// figures. The goal: our fastest algorithm at least 10x as fast as the
// fastest peer on all cores, 3x on one core, i.e. ours / peer at most 0.1 and
// 0.33. One summary line per shape and setting, ratio = ours / peer as on
// every line of bench/run.sh's table:
//   SUMMARY<TAB>name<TAB>ours s<TAB>peer s<TAB>ours/peer<TAB><= 0.1|<= 0.33<TAB>met|not met
//
// Then the cancel latency on all cores: a cross-validated model of 20,000 x
// 2,000 (same settings) by each algorithm, run once to its end, then
// cancelled 0.2, 0.5, 1, 1.5 and 3 s after its start (before the folds and
// during them; a time past 9/10 of the uncancelled run is said and not
// tried) and at every tenth of that whole run's time (through the
// statistics of the whole set and of the last folds); the time from the
// cancel flag to the call's return, worst case, against the goal of 0.5 s.
// A moment a run ends before is tried again (cancelLatency); one no try
// reaches is counted as missed and leaves the goal not met:
//   SUMMARY<TAB>pls_cv_cancel_20000x2000 (... N missed)<TAB>worst ms<TAB>-<TAB>-<TAB>< 500 ms<TAB>met|not met
//
// Usage: bench_pls [repetitions] [--one-core] [--cancel-only]
//   (environment LUMETRIX_PYTHON overrides /usr/bin/python3,
//    LUMETRIX_RSCRIPT overrides /usr/bin/Rscript)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "algorithms/FreedMemory.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "BenchSummary.h"

using namespace KVB;

namespace {

// k latent factors with smooth spectral profiles plus noise; y from 12 of them.
void synthetic(arma::uword n, arma::uword p, arma::mat& X, arma::vec& y)
{
    const arma::uword k = 30;
    std::mt19937_64 rng(20240607 + n * 7 + p);
    std::normal_distribution<double> N(0.0, 1.0);
    arma::mat A(n, k), noise(n, p);
    A.imbue([&] { return N(rng); });
    noise.imbue([&] { return N(rng); });
    arma::mat B(k, p);
    const double step = double(p) / double(k);
    for (arma::uword f = 0; f < k; ++f)
        for (arma::uword j = 0; j < p; ++j)
            B(f, j) = std::exp(-std::pow((double(j) - step * f) / (1.2 * step), 2)) + 0.1 * std::sin(0.01 * (f + 1) * j);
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
    // Row-major float64: X, then y.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const arma::mat Xt = X.t();
    const qint64 bx = qint64(Xt.n_elem * sizeof(double)), by = qint64(y.n_elem * sizeof(double));
    return f.write(reinterpret_cast<const char*>(Xt.memptr()), bx) == bx
           && f.write(reinterpret_cast<const char*>(y.memptr()), by) == by;
}

struct Timing
{
    double seconds = 0;
    double rmsecv20 = 0;
    bool ok = false;
};

Timing runOurs(const arma::mat& X, const arma::vec& y, int algorithm, int threads, int reps)
{
    LatentModelParameters p;
    p.kind = LatentModelKind::PLS;
    p.algorithm = algorithm;
    p.maxComponents = 20;
    p.center = CDataPretreat::CenterMean;
    p.scale = CDataPretreat::ScaleStandardDeviation;
    p.threads = threads;
    Gfun::makeCVindex(CV_Blocks, 10, 1, int(X.n_rows), p.cvIndex);
    Timing best;
    best.seconds = 1e300;
    const arma::mat Y(y);
    for (int r = 0; r < reps; ++r) {
        LatentModelResult res;
        QElapsedTimer t;
        t.start();
        const Result code = Models::fitLatentModel(X, Y, p, res);
        const double s = t.nsecsElapsed() * 1e-9;
        if (code != ResultOk) {
            std::printf("  model failed: %s\n", qPrintable(res.message));
            return Timing();
        }
        best.seconds = std::min(best.seconds, s);
        best.rmsecv20 = res.rmsecv(19, 0);
        best.ok = true;
    }
    return best;
}

// Runs a peer script; its lines are '<name> <seconds> RMSECV(20) <value> (...)'.
std::vector<std::pair<QString, double>> runPeer(const QString& program, const QStringList& args, bool oneCore)
{
    std::vector<std::pair<QString, double>> out;
    QProcess proc;
    if (oneCore) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
            env.insert(QString::fromLatin1(v), QStringLiteral("1"));
        proc.setProcessEnvironment(env);
    }
    proc.start(program, args);
    if (!proc.waitForFinished(60 * 60 * 1000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        std::printf("  peer %s failed: %s\n", qPrintable(QFileInfo(args.value(0)).fileName()),
                    proc.readAllStandardError().left(400).constData());
        return out;
    }
    const QStringList lines = QString::fromUtf8(proc.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        std::printf("  peer  %s\n", qPrintable(line.trimmed()));
        const double s = line.section(QLatin1Char(' '), 1, 1).toDouble();
        if (s > 0)
            out.emplace_back(line.section(QLatin1Char(' '), 0, 0), s);
    }
    return out;
}

// The machine's load average: figures taken on a busy machine are noisy.
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2)
                                       : QStringLiteral("unknown");
}

// Cancels a long cross-validated fit at several points and reports the worst
// time from the flag to the call's return. A moment the run reaches only
// after it has ended (a run faster than the one the moments were taken
// from) is tried again, a tenth of the run at that tenth of the run just
// ended; a moment no run of three reached is told and counted as missed,
// and the goal is then not met: every moment is measured or said to be not.
int cancelLatency()
{
    const int threads = allowedThreadCount();
    arma::mat X;
    arma::vec y;
    synthetic(20000, 2000, X, y);
    const arma::mat Y(y);
    std::printf("\n== cancel: PLS1 of 20000 x 2000, 20 components, 10 folds, autoscaled, %d threads\n", threads);
    const char* names[] = {"SIMPLS", "NIPALS", "kernel"};
    double worst = 0;
    int moments = 0, missed = 0;
    bool any = false;
    // One fit; cancelled `after` seconds after its start (never when
    // negative). Returns its length, and the time from the flag to its
    // return (NaN: the run had ended before the flag).
    struct Fit
    {
        double seconds = 0;
        double cancelMs = NAN;
        Result code = ResultError;
    };
    auto fit = [&](int alg, double after) {
        LatentModelParameters p;
        p.kind = LatentModelKind::PLS;
        p.algorithm = alg;
        p.maxComponents = 20;
        p.center = CDataPretreat::CenterMean;
        p.scale = CDataPretreat::ScaleStandardDeviation;
        p.threads = threads;
        Gfun::makeCVindex(CV_Blocks, 10, 1, int(X.n_rows), p.cvIndex);
        KVB_OrvaneDLL_Control_Data control;
        p.control = &control;
        LatentModelResult res;
        Fit f;
        QElapsedTimer clock;
        std::atomic<qint64> endedAt{-1};
        clock.start();
        std::thread run([&] {
            f.code = Models::fitLatentModel(X, Y, p, res);
            endedAt = clock.nsecsElapsed();
        });
        if (after >= 0) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(after);
            while (endedAt < 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const qint64 cancelAt = clock.nsecsElapsed();
            control.setCancel(true);
            run.join();
            if (endedAt > cancelAt && f.code == ResultCancelled)
                f.cancelMs = double(endedAt - cancelAt) * 1e-6;
        } else {
            run.join();
        }
        f.seconds = double(endedAt) * 1e-9;
        return f;
    };
    for (int alg : {1, 0, 2}) {
        const Fit whole = fit(alg, -1);
        std::printf("  %-7s uncancelled: %.2f s (code %d)\n", names[alg], whole.seconds, int(whole.code));
        // A moment: a time from the start, or a tenth of the run.
        struct Moment
        {
            double seconds;
            int tenth;   // 0: a time
        };
        std::vector<Moment> list;
        // A fixed time the uncancelled run ends before (or just after) is
        // not a moment of this algorithm's run: said, and not tried.
        for (double t : {0.2, 0.5, 1.0, 1.5, 3.0}) {
            if (t < 0.9 * whole.seconds)
                list.push_back({t, 0});
            else
                std::printf("  %-7s cancel at %.2f s: not tried, past 9/10 of the uncancelled run\n", names[alg], t);
        }
        for (int tenth = 1; tenth <= 9; ++tenth)
            list.push_back({whole.seconds * tenth / 10.0, tenth});
        std::sort(list.begin(), list.end(), [](const Moment& a, const Moment& b) { return a.seconds < b.seconds; });
        for (const Moment& m : list) {
            ++moments;
            double after = m.seconds;
            Fit f;
            int tries = 0;
            for (; tries < 3; ++tries) {
                f = fit(alg, after);
                if (std::isfinite(f.cancelMs))
                    break;
                // Ended before the flag: a tenth is taken of the run just
                // ended; a time stays what it is.
                if (m.tenth > 0)
                    after = f.seconds * m.tenth / 10.0;
            }
            char what[48];
            if (m.tenth > 0)
                std::snprintf(what, sizeof what, "%d/10 (%.2f s)", m.tenth, after);
            else
                std::snprintf(what, sizeof what, "%.2f s", after);
            if (!std::isfinite(f.cancelMs)) {
                ++missed;
                std::printf("  %-7s cancel at %s: MISSED, the run ended first in 3 tries (last %.2f s, code %d)\n",
                            names[alg], what, f.seconds, int(f.code));
                continue;
            }
            std::printf("  %-7s cancel at %s: returned %.1f ms later%s\n", names[alg], what, f.cancelMs,
                        tries > 0 ? " (a later try: the run before ended first)" : "");
            worst = std::max(worst, f.cancelMs);
            any = true;
        }
    }
    const bool met = any && missed == 0 && worst < 500;
    std::printf("load average at end: %s\n", qPrintable(loadAverage()));
    std::printf("SUMMARY\tpls_cv_cancel_20000x2000 (worst of 3 algorithms, %d moments in all, %d missed)\t%s\t-\t-\t< 500 ms\t%s\n",
                moments, missed, any ? qPrintable(QString::number(worst, 'f', 1) + QStringLiteral(" ms")) : "-",
                met ? "met" : (missed > 0 ? "not met: moments missed" : "not met"));
    std::fflush(stdout);
    return 0;
}

int runSetting(bool oneCore, int reps)
{
    if (oneCore) {
        gOpenMP_core_num = 1;
        BlasThreads::setCount(1);
    }
    const int threads = allowedThreadCount();
    const char* setting = oneCore ? "one core" : "all cores";
    // ours / peer: 10x as fast on all cores, 3x on one (0.33, a hair
    // stricter than 1/3, is the bound as the table prints it).
    const double goal = oneCore ? 0.33 : 0.1;
    std::printf("\n== %s: %d threads (cores seen %d); BLAS threads %d; load average %s\n", setting, threads,
                int(get_CPU_Core_Num()), BlasThreads::count(), qPrintable(loadAverage()));
    std::printf("PLS1, 20 components, 10 contiguous folds, mean-centred and autoscaled; best of %d runs\n", reps);

    struct Shape { const char* name; arma::uword n, p; };
    const Shape shapes[] = {{"tall", 20000, 200}, {"square", 2000, 1500}, {"wide", 200, 5000}};
    QTemporaryDir dir;
    const QString python = qEnvironmentVariable("LUMETRIX_PYTHON", QStringLiteral("/usr/bin/python3"));
    const QString rscript = qEnvironmentVariable("LUMETRIX_RSCRIPT", QStringLiteral("/usr/bin/Rscript"));
    struct SummaryLine { std::string name; double ours, peer; };
    std::vector<SummaryLine> summary;
    for (const Shape& sh : shapes) {
        arma::mat X;
        arma::vec y;
        synthetic(sh.n, sh.p, X, y);
        std::printf("\n(%s) %llu x %llu\n", sh.name, (unsigned long long)sh.n, (unsigned long long)sh.p);
        double ours = 0;
        const char* oursName = "";
        const char* names[] = {"SIMPLS", "NIPALS", "kernel"};
        for (int alg : {1, 0, 2}) {
            const Timing o = runOurs(X, y, alg, threads, reps);
            if (!o.ok)
                continue;
            std::printf("  lumetrix %-7s %9.4f s   RMSECV(20) %.10g\n", names[alg], o.seconds, o.rmsecv20);
            if (ours == 0 || o.seconds < ours) {
                ours = o.seconds;
                oursName = names[alg];
            }
        }
        const QString file = dir.filePath(QString::fromLatin1(sh.name) + QStringLiteral(".f64"));
        if (!writeRaw(file, X, y)) {
            std::printf("  cannot write the peers' data\n");
            continue;
        }
        const QStringList dataArgs = {file, QString::number(sh.n), QString::number(sh.p), QString::number(reps)};
        const QString py = QStringLiteral(LUMETRIX_BENCH_DIR "/peer_pls_cv.py");
        auto peers = runPeer(python, QStringList{py} + dataArgs + QStringList{QStringLiteral("1")}, oneCore);
        if (!oneCore) {
            const auto all = runPeer(python, QStringList{py} + dataArgs + QStringList{QStringLiteral("-1")}, oneCore);
            peers.insert(peers.end(), all.begin(), all.end());
        }
        const auto rPeers = runPeer(rscript,
                                    QStringList{QStringLiteral(LUMETRIX_BENCH_DIR "/peer_pls_cv.R")} + dataArgs
                                        + QStringList{QString::number(oneCore ? 1 : threads)},
                                    oneCore);
        peers.insert(peers.end(), rPeers.begin(), rPeers.end());
        double peer = 0;
        QString peerName;
        for (const auto& pr : peers)
            if (peer == 0 || pr.second < peer) {
                peer = pr.second;
                peerName = pr.first;
            }
        if (ours <= 0 || peer <= 0) {
            std::printf("  no comparison (ours %g s, peer %g s)\n", ours, peer);
            continue;
        }
        const double ratio = ours / peer;
        std::printf("  fastest: lumetrix %s %.4f s, peer %s %.4f s: ours/peer %.3f, %.1fx as fast (goal <= %g)\n",
                    oursName, ours, qPrintable(peerName), peer, ratio, peer / ours, goal);
        summary.push_back({QStringLiteral("pls_cv_%1_%2x%3_%4 (lumetrix %5 vs %6)")
                               .arg(QString::fromLatin1(sh.name)).arg(sh.n).arg(sh.p)
                               .arg(oneCore ? QStringLiteral("1core") : QStringLiteral("allcores"))
                               .arg(QString::fromLatin1(oursName)).arg(peerName)
                               .toStdString(),
                           ours, peer});
    }
    std::printf("\nload average at end: %s\n", qPrintable(loadAverage()));
    for (const SummaryLine& s : summary)
        bench::summary(s.name, s.ours, s.peer, "s", bench::Bound::AtMost, goal);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    int reps = 3;
    bool oneCore = false, cancelOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--one-core") == 0)
            oneCore = true;
        else if (std::strcmp(argv[i], "--cancel-only") == 0)
            cancelOnly = true;
        else
            reps = std::max(1, atoi(argv[i]));
    }
    if (oneCore)
        return runSetting(true, reps);

    std::printf("BLAS: %s\n", qPrintable(BlasThreads::description()));
    if (cancelOnly)
        return cancelLatency();
    runSetting(false, reps);
    cancelLatency();
    // The one-core figures from a second run of this program pinned to CPU 0.
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral("taskset"), {QStringLiteral("-c"), QStringLiteral("0"),
                                            QCoreApplication::applicationFilePath(), QString::number(reps),
                                            QStringLiteral("--one-core")});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::printf("the one-core run failed (is taskset installed?)\n");
        return 1;
    }
    return 0;
}
