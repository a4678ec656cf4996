// Text table import: a 5000 x 2000 CSV read by the import's own reading
// code into the preview grid, marked and assembled into a data matrix,
// beside pandas.read_csv on the same file in the same run.
#include "algorithms/FreedMemory.h"
#include "import/core/ImportLineMarks.h"
#include "import/core/LoadDataTableModel.h"
#include "import/core/MarkedTableAssembler.h"
#include "import/core/TextTableReader.h"

#include "BenchSummary.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    const int rows = 5000, cols = 2000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.csv"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> u(-1.0, 3.0);
        QByteArray line("sample");
        for (int j = 0; j < cols; ++j)
            line += ",v" + QByteArray::number(j + 1);
        f.write(line + '\n');
        char buf[32];
        for (int i = 0; i < rows; ++i) {
            line = "S" + QByteArray::number(i + 1);
            for (int j = 0; j < cols; ++j) {
                std::snprintf(buf, sizeof buf, ",%.6g", u(rng));
                line += buf;
            }
            f.write(line + '\n');
        }
    }
    std::printf("file: %d x %d numbers, %.1f MB\n", rows, cols, QFile(path).size() / 1e6);

    QElapsedTimer t;
    t.start();
    TextTableReader::Result r = TextTableReader::readAuto(path);
    const double readMs = t.nsecsElapsed() / 1e6;
    if (!r.ok)
        return 1;

    t.restart();
    QXlsx::LoadDataTableModel model(&r.grid, false);
    ImportLineMarks marks;
    marks.autoMark(model);
    KVB::Interfaces::NodeProject project(QStringLiteral("bench"));
    QString error;
    KVB::Interfaces::NodeMatrix* m =
        MarkedTableAssembler::assemble(r.grid, false, marks, &project, QStringLiteral("bench.csv"), error);
    const double assembleMs = t.nsecsElapsed() / 1e6;
    if (!m || m->getMat()->n_rows != arma::uword(rows) || m->getMat()->n_cols != arma::uword(cols)) {
        std::printf("assembly failed: %s\n", qPrintable(error));
        return 1;
    }

    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, time, pandas\n"
                             "t = time.perf_counter()\n"
                             "d = pandas.read_csv(sys.argv[1])\n"
                             "print((time.perf_counter() - t) * 1000)\n"),
              path});
    py.waitForFinished(-1);
    const double pandasMs = py.readAllStandardOutput().trimmed().toDouble();

    std::printf("reading (text to preview grid):        %8.0f ms\n", readMs);
    std::printf("marking and assembly into a matrix:    %8.0f ms\n", assembleMs);
    std::printf("whole dialog path:                     %8.0f ms\n", readMs + assembleMs);
    if (pandasMs > 0) {
        std::printf("pandas.read_csv:                       %8.0f ms\n", pandasMs);
        std::printf("reading / pandas: %.2f (goal < 1);  whole path / pandas: %.2f (goal < 3)\n",
                    readMs / pandasMs, (readMs + assembleMs) / pandasMs);
    } else {
        std::printf("pandas not available (python3-pandas)\n");
    }
    const double peer = pandasMs > 0 ? pandasMs : std::nan("");
    bench::summary("import: reading (peer: pandas.read_csv)", readMs, peer, "ms", bench::Bound::Below, 1);
    bench::summary("import: whole dialog path (peer: pandas.read_csv)", readMs + assembleMs, peer, "ms",
                   bench::Bound::Below, 3);
    return 0;
}
