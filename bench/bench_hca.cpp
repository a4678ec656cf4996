// Hierarchical clustering of 2,000 samples x 100 variables (Euclidean
// distances, no centring) by single, average, complete and Ward linkage,
// beside scipy.cluster.hierarchy.linkage on the same data in the same run
// (bench/peer_hca.py; the distances are taken inside both calls). scipy's
// linkage runs on one core, so ours runs with one thread and BLAS pinned to
// one thread, and the peer's BLAS too. Both dendrograms are compared: the
// same merges, heights equal to 1e-9 relative (Ward's heights are ours
// squared). Goal: ours no slower than scipy for every linkage.
//   SUMMARY<TAB>hca_<linkage>_2000x100<TAB>ours<TAB>scipy<TAB>ours/scipy<TAB><= 1<TAB>met|not met
//
// Usage: bench_hca [repetitions]   (LUMETRIX_PYTHON overrides /usr/bin/python3)
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "algorithms/classify/Clustering.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/OrvaneDLLSwitches.h"

using namespace KVB;

namespace {

// Forty groups of spectra-like rows around smooth centres, with noise, so
// that every linkage finds structure and no two distances tie.
arma::mat synthetic(arma::uword n, arma::uword p)
{
    // The fixed seed gives the same rows on every run, so times from separate runs describe the
    // same data.
    std::mt19937_64 rng(20261215);
    std::normal_distribution<double> N(0.0, 1.0);
    const arma::uword groups = 40;
    arma::mat centres(groups, p);
    for (arma::uword g = 0; g < groups; ++g) {
        const double a = N(rng), b = N(rng), c = 0.3 * N(rng);
        // Each centre is a sine whose frequency rises with g, a bump at column 2.5 * g and a
        // constant offset. The last bump, for g = 39, sits at column 97.5, still inside the 100
        // columns.
        for (arma::uword j = 0; j < p; ++j)
            centres(g, j) = a * std::sin(0.05 * (g + 1) * j) + b * std::exp(-std::pow((double(j) - 2.5 * g) / 15.0, 2)) + c;
    }
    arma::mat X(n, p);
    std::uniform_int_distribution<arma::uword> pick(0, groups - 1);
    for (arma::uword i = 0; i < n; ++i) {
        const arma::uword g = pick(rng);
        // Drawn once per row, so some rows lie close to their centre and others far out; the 0.05
        // keeps the noise from vanishing.
        const double spread = 0.05 + 0.3 * std::abs(N(rng));
        for (arma::uword j = 0; j < p; ++j)
            X(i, j) = centres(g, j) + spread * N(rng);
    }
    return X;
}

bool writeRaw(const QString& path, const arma::mat& X)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Armadillo stores column after column; the transpose's memory therefore holds X row after
    // row, the order the file is written in.
    const arma::mat Xt = X.t();
    const qint64 bytes = qint64(Xt.n_elem * sizeof(double));
    return f.write(reinterpret_cast<const char*>(Xt.memptr()), bytes) == bytes;
}

// Reads the peer's merges, four doubles to a row. An unopened file or one of another size gives an
// empty matrix, which main counts as a differing dendrogram. For 1,999 merges the size must be
// 63,968 bytes.
arma::mat readLinkage(const QString& path, arma::uword rows)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() != qint64(rows * 4 * sizeof(double)))
        return arma::mat();
    // Each file row fills one column here, and the transpose on return turns the columns back into
    // rows.
    arma::mat Zt(4, rows);
    f.read(reinterpret_cast<char*>(Zt.memptr()), f.size());
    return Zt.t();
}

} // namespace

// Times our four linkages first, then runs the peer once for all four, and only then compares and
// reports, so the two sides never compete for the processor.
int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0 and is raised to one repetition.
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const arma::uword n = 2000, p = 100;
    gOpenMP_core_num = 1;
    BlasThreads::setCount(1);
    const arma::mat X = synthetic(n, p);
    std::printf("HCA of %llu x %llu, Euclidean; one thread, BLAS threads %d; best of %d runs\n",
                (unsigned long long)n, (unsigned long long)p, BlasThreads::count(), reps);

    // The scipy name is also the key of the three maps and part of the peer's file names, so it
    // must match the list passed to the script.
    struct Method { HCA::HCALinkageMethods code; const char* scipy; };
    const Method methods[] = {{HCA::SingleLinkage, "single"}, {HCA::AverageLinkage, "average"},
                              {HCA::CompleteLinkage, "complete"}, {HCA::WardLinkage, "ward"}};
    std::map<std::string, double> ours;
    std::map<std::string, arma::mat> ourZ;
    for (const Method& m : methods) {
        HCA::HcaParameters hp;
        hp.linkage = m.code;
        hp.threads = 1;
        HCA::HcaResult r;
        Result code = ResultError;
        ours[m.scipy] = bench::bestOf(reps, [&] { code = HCA::fitHca(X, hp, r); });
        if (code != ResultOk) {
            std::printf("  lumetrix %s failed: %s\n", m.scipy, qPrintable(r.message));
            // With no entry in ourZ the comparison below is passed over, but the summary line is
            // still printed.
            ours[m.scipy] = NAN;
            continue;
        }
        ourZ[m.scipy] = r.linkage;
        std::printf("  lumetrix %-8s %8.4f s\n", m.scipy, ours[m.scipy]);
    }

    // The directory and its files go when this object does, so it has to outlive the last loop,
    // which reads the peer's linkages from it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hca.f64"));
    std::map<std::string, double> peer;
    if (!writeRaw(file, X)) {
        std::printf("  cannot write the peer's data\n");
    } else {
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set before the start because the BLAS and OpenMP libraries read these variables as they
        // load.
        for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
            env.insert(QString::fromLatin1(v), QStringLiteral("1"));
        proc.setProcessEnvironment(env);
        const QString python = qEnvironmentVariable("LUMETRIX_PYTHON", QStringLiteral("/usr/bin/python3"));
        proc.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_hca.py"), file, QString::number(n),
                            QString::number(p), QString::number(reps),
                            QStringLiteral("single,average,complete,ward")});
        // Also false when python could not be started. Linkages already printed are still read
        // below; the others stay without a peer time.
        if (!proc.waitForFinished(30 * 60 * 1000) || proc.exitCode() != 0)
            std::printf("  peer failed: %s\n", proc.readAllStandardError().left(400).constData());
        for (const QString& line :
             QString::fromUtf8(proc.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            std::printf("  scipy    %s\n", qPrintable(line));
            // The first field is the linkage and the second its time: "ward 0.05" stores 0.05
            // under "ward".
            peer[line.section(QLatin1Char(' '), 0, 0).toStdString()] = line.section(QLatin1Char(' '), 1, 1).toDouble();
        }
    }

    for (const Method& m : methods) {
        const std::string name = m.scipy;
        double peerSeconds = peer.count(name) ? peer[name] : NAN;
        // The same dendrogram, or the figures do not compare.
        arma::mat ref = readLinkage(file + QStringLiteral(".") + QString::fromLatin1(m.scipy) + QStringLiteral(".z"), n - 1);
        if (std::isfinite(peerSeconds) && ourZ.count(name)) {
            // A scipy height of 3 becomes 9, the scale of ours.
            if (m.code == HCA::WardLinkage && !ref.is_empty())
                ref.col(2) = arma::square(ref.col(2));
            const arma::mat& Z = ourZ[name];
            // Cluster numbers and sizes are whole numbers and must match exactly; only heights get
            // a tolerance. The empty check comes first so that no column of an empty matrix is
            // asked for.
            const bool same = !ref.is_empty() && arma::approx_equal(Z.cols(0, 1), ref.cols(0, 1), "absdiff", 0)
                              && arma::approx_equal(Z.col(3), ref.col(3), "absdiff", 0)
                              && arma::approx_equal(Z.col(2), ref.col(2), "reldiff", 1e-9);
            std::printf("  %-8s dendrogram %s scipy's\n", m.scipy, same ? "equals" : "DIFFERS from");
            if (!same && !ref.is_empty()) {
                // A merge counts once if either of its two clusters differs. When only heights or
                // sizes differ the count is 0 and the first index prints as -1.
                const arma::uvec bad = arma::find(arma::any(Z.cols(0, 1) != ref.cols(0, 1), 1));
                const arma::vec rel = arma::abs(Z.col(2) - ref.col(2)) / arma::abs(ref.col(2));
                std::printf("    %llu merges differ (first at %lld); largest relative height difference %.3g\n",
                            (unsigned long long)bad.n_elem, bad.is_empty() ? -1LL : (long long)bad[0], rel.max());
            }
            // Times for different dendrograms are not set against each other, so the peer's is
            // dropped.
            if (!same)
                peerSeconds = NAN;
        }
        bench::summary("hca_" + name + "_2000x100", ours[name], peerSeconds, "s", bench::Bound::AtMost, 1.0);
    }
    return 0;
}
