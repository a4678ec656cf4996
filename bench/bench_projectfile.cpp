// Saves and reopens a project holding one large matrix and prints the speed
// beside a plain buffered write/read of the same bytes and beside numpy's
// np.save/np.load of the same matrix (bench/peer_npy_io.py), all in one run.
//
//   bench_projectfile [rows cols]      (default 20000 x 2000, 320 MB)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "algorithms/FreedMemory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"

#include "BenchSummary.h"

using namespace KVB::Interfaces;

namespace {

// Peak resident memory since the last reset, in MB (Linux VmHWM).
double peakRssMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double currentRssMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Resets the peak-memory mark to the current use.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void row(const char* what, double seconds, double mb)
{
    std::printf("%-28s %8.3f s %8.0f MB/s\n", what, seconds, mb / seconds);
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    const arma::uword rows = argc > 2 ? arma::uword(std::atoll(argv[1])) : 20000;
    const arma::uword cols = argc > 2 ? arma::uword(std::atoll(argv[2])) : 2000;
    const double mb = double(rows) * double(cols) * 8.0 / 1e6;
    QTemporaryDir dir;
    std::printf("matrix %llu x %llu doubles, %.0f MB, in %s\n", (unsigned long long)rows,
                (unsigned long long)cols, mb, qPrintable(dir.path()));

    // Same values as the numpy peer: sin(r*0.001 + c*0.01) + r.
    arma::mat values(rows, cols);
    for (arma::uword c = 0; c < cols; ++c)
        for (arma::uword r = 0; r < rows; ++r)
            values(r, c) = std::sin(double(r) * 0.001 + double(c) * 0.01) + double(r);

    // Our project, holding the values; the plain file below writes and
    // reads the same bytes from the same memory.
    NodeProject project(QStringLiteral("bench"));
    const arma::mat& held = *(new NodeMatrix(QStringLiteral("big"), values, true, true, &project))->getMat();
    values.reset();

    // Plain buffered file: the floor any format can reach.
    const QString plainPath = dir.filePath(QStringLiteral("plain.bin"));
    // Both sides write a new file and flush it to disk, as a save must.
    auto plainWriteOnce = [&] {
        QFile::remove(plainPath);
        QElapsedTimer t;
        t.start();
        QFile f(plainPath);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(held.memptr()), qint64(held.n_elem * 8));
        f.close();
        syncFile(plainPath);
        return t.elapsed() / 1000.0;
    };
    auto plainReadOnce = [&] {
        QElapsedTimer t;
        t.start();
        arma::mat back(rows, cols, arma::fill::none);
        // The same huge-page advice the project reader gives.
        madvise(reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(back.memptr()) + 4095) & ~uintptr_t(4095)),
                back.n_elem * 8 - 4096, MADV_HUGEPAGE);
        QFile f(plainPath);
        f.open(QIODevice::ReadOnly);
        f.read(reinterpret_cast<char*>(back.memptr()), qint64(back.n_elem * 8));
        return t.elapsed() / 1000.0;
    };

    // Every figure is the best of several runs, after one warm-up pass, so
    // that the first touch of fresh memory and page cache counts for nobody.
    // The plain file and the project take turns, so that a change in the
    // load of the machine meets both alike.
    constexpr int kRuns = 5;
    const QString path = dir.filePath(QStringLiteral("big.nzk"));
    plainWriteOnce();
    plainReadOnce();
    double plainWrite = 1e300, saveTime = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        plainWrite = std::min(plainWrite, plainWriteOnce());
        QFile::remove(path);
        QElapsedTimer t;
        t.start();
        const ProjectFile::Result r = ProjectFile::save(&project, path);
        syncFile(path);
        saveTime = std::min(saveTime, t.elapsed() / 1000.0);
        if (!r.ok()) {
            std::printf("save failed: %s\n", qPrintable(r.message));
            return 1;
        }
    }
    double plainRead = 1e300, openTime = 1e300, peakAdded = 0;
    for (int run = 0; run < kRuns; ++run) {
        plainRead = std::min(plainRead, plainReadOnce());
        const double baseline = currentRssMB();
        resetPeak();
        QElapsedTimer t;
        t.start();
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> opened = ProjectFile::read(path, &r);
        openTime = std::min(openTime, t.elapsed() / 1000.0);
        peakAdded = std::max(peakAdded, peakRssMB() - baseline);
        if (!opened) {
            std::printf("open failed: %s\n", qPrintable(r.message));
            return 1;
        }
    }
    QFile::remove(plainPath);

    std::printf("\n%-28s %10s %13s\n", "operation", "time", "speed");
    row("lumetrix project save", saveTime, mb);
    row("plain file write", plainWrite, mb);
    row("lumetrix project open", openTime, mb);
    row("plain file read", plainRead, mb);
    std::printf("save / plain write: %.2fx   open / plain read: %.2fx   (goal: at most 1.5x each)\n",
                saveTime / plainWrite, openTime / plainRead);
    std::printf("peak memory added while opening: %.0f MB = %.2f x the matrix (goal: under 2x)\n",
                peakAdded, peakAdded / mb);

    bench::summary("projectfile: save (peer: plain write)", saveTime, plainWrite, "s", bench::Bound::AtMost, 1.5);
    bench::summary("projectfile: open (peer: plain read)", openTime, plainRead, "s", bench::Bound::AtMost, 1.5);
    bench::summary("projectfile: peak memory opening (peer: matrix size)", peakAdded, mb, "MB",
                   bench::Bound::Below, 2);

    // Peer: numpy on the same values, same machine, same run.
    double npSave = std::nan(""), npLoad = std::nan("");
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_npy_io.py"), QString::number(rows), QString::number(cols),
              dir.path()});
    if (py.waitForFinished(600000) && py.exitCode() == 0) {
        for (const QByteArray& line : py.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> p = line.split(' ');
            if (p.size() == 3) {
                row(p[0] == "numpy-save" ? "numpy np.save (peer)" : "numpy np.load (peer)", p[1].toDouble(), mb);
                (p[0] == "numpy-save" ? npSave : npLoad) = p[1].toDouble();
            }
        }
    } else {
        std::printf("numpy peer not run (needs /usr/bin/python3 with python3-numpy): %s\n",
                    py.readAllStandardError().constData());
    }
    bench::summary("projectfile: save (peer: numpy np.save)", saveTime, npSave, "s");
    bench::summary("projectfile: open (peer: numpy np.load)", openTime, npLoad, "s");
    return 0;
}
