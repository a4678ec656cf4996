// Imports a folder of SPC files as one matrix with the SPC folder import's
// gathering (one reader per file, every subfile's Y values widened into a
// row under the first file's axis) and prints the time beside a plain read
// loop over the same files (open, read(2) into one reused buffer, close;
// best of three, page cache warm), in the same run. The goal: the import
// within 3 times the bare reading of its bytes.
//
//   bench_spc_import [files points]      (default 2000 files of 2000 points)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <armadillo>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "algorithms/FreedMemory.h"
#include "import/spectra/readers/SpcFolderReader.h"
#include "import/spectra/readers/gramsspc.h"

#include "BenchSummary.h"

namespace {

// An evenly spaced single-subfile file of 32-bit integer values.
QByteArray spcFile(int points, int seed)
{
    QByteArray b(512 + 32 + 4 * points, '\0');
    uchar* p = reinterpret_cast<uchar*>(b.data());
    p[1] = 0x4B;
    p[3] = 8;
    qToLittleEndian<quint32>(quint32(points), p + 4);
    const double first = 4000.0;
    const double last = 10000.0;
    std::memcpy(p + 8, &first, 8);
    std::memcpy(p + 16, &last, 8);
    qToLittleEndian<quint32>(1u, p + 24);
    p[512 + 1] = 8;
    qToLittleEndian<quint32>(quint32(points), p + 512 + 16);
    for (int i = 0; i < points; ++i)
        qToLittleEndian<qint32>(qint32(1e6 * std::sin(0.01 * i + seed)), p + 544 + 4 * i);
    return b;
}

// Every file read whole into one buffer; false if one cannot be read.
bool readLoop(const QStringList& paths, std::vector<char>& buffer)
{
    for (const QString& path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        ssize_t got = 0;
        while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
        }
        ::close(fd);
        if (got < 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    const int files = argc > 2 ? QString(argv[1]).toInt() : 2000;
    const int points = argc > 2 ? QString(argv[2]).toInt() : 2000;

    QTemporaryDir dir;
    QStringList paths;
    for (int f = 0; f < files; ++f) {
        const QString path = dir.filePath(QStringLiteral("s%1.spc").arg(f, 5, 10, QLatin1Char('0')));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(spcFile(points, f)) < 0)
            return 1;
        paths.append(path);
    }

    // The plain read of the same bytes (page cache warm for both: read first).
    std::vector<char> buffer(size_t(1) << 20);
    QElapsedTimer t;
    t.start();
    double readMs = 1e300;
    for (int run = 0; run < 3; ++run) {
        t.restart();
        if (!readLoop(paths, buffer))
            return 3;
        readMs = std::min(readMs, t.nsecsElapsed() / 1e6);
    }

    // The folder import's gathering: every file read and stacked under
    // the axis of the first.
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        t.restart();
        arma::mat matrix;
        QStringList names, failed;
        SpcFolderReader::gather(paths, matrix, names, failed);
        if (!failed.isEmpty() || int(matrix.n_rows) != files + 1 || int(matrix.n_cols) != points)
            return 2;
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    // The reader alone: one reader per file, subfile 1's values widened.
    double bestReader = 1e300;
    arma::mat matrix;
    for (int run = 0; run < 3; ++run) {
        t.restart();
        matrix.set_size(files, points);
        std::vector<float> y;
        for (int f = 0; f < files; ++f) {
            gramsspc r;
            if (!r.open(paths[f]) || !r.getYData(1, y) || int(y.size()) != points)
                return 2;
            for (int i = 0; i < points; ++i)
                matrix(f, i) = double(y[i]);
        }
        bestReader = std::min(bestReader, t.nsecsElapsed() / 1e6);
    }
    for (int run = 0; run < 3; ++run) {
        t.restart();
        if (!readLoop(paths, buffer))
            return 3;
        readMs = std::min(readMs, t.nsecsElapsed() / 1e6);
    }

    std::printf("SPC import, %d files x %d points (%.1f MB)\n", files, points,
                files * (544.0 + 4.0 * points) / 1048576.0);
    std::printf("  import into one matrix : %8.1f ms\n", best);
    std::printf("  reader alone           : %8.1f ms\n", bestReader);
    std::printf("  plain read loop        : %8.1f ms\n", readMs);
    std::printf("  ratio                  : %8.2f (goal <= 3)\n", best / readMs);
    bench::summary("spc_import: folder into one matrix (peer: plain read loop)", best, readMs, "ms",
                   bench::Bound::AtMost, 3);
    return 0;
}
