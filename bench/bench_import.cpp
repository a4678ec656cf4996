// Text table import: a 5000 x 2000 CSV of spectra (a header of wavelengths,
// a column of sample names) read by the import's own reading code into the
// preview grid, marked (the wavelengths as the axis, as the user marks them)
// and assembled into a data matrix, beside pandas.read_csv on the same file
// in the same run.
//
// The same work on both sides: pandas' table is compared with our matrix,
// the values and the axis to 1e-14 relative (pandas' default number parser
// may round the last bit differently from a correctly rounded one), the
// sample names exactly. Outputs that differ are named and neither line's
// goal is met.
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

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// pandas.read_csv, timed; then its values (rows x columns, row-major), its
// column headers after the first as numbers and its first column as text,
// written beside the file as .values, .axis and .names.
const char* kPeer = R"PY(
import sys, time, numpy, pandas
path = sys.argv[1]
t = time.perf_counter()
d = pandas.read_csv(path)
print((time.perf_counter() - t) * 1000)
d.iloc[:, 1:].to_numpy(dtype='<f8').tofile(path + '.values')
numpy.array([float(c) for c in d.columns[1:]], dtype='<f8').tofile(path + '.axis')
with open(path + '.names', 'w', encoding='utf-8') as f:
    f.write('\n'.join(d.iloc[:, 0].astype(str)))
)PY";

// rows x cols doubles of a file written row after row; empty when it holds another count.
arma::mat readRowMajor(const QString& path, arma::uword rows, arma::uword cols)
{
    QFile f(path);
    arma::mat t(cols, rows);
    const qint64 bytes = qint64(t.n_elem * sizeof(double));
    if (!f.open(QIODevice::ReadOnly) || f.size() != bytes || f.read(reinterpret_cast<char*>(t.memptr()), bytes) != bytes)
        return arma::mat();
    return t.t();
}

// The largest difference of a and b relative to b's magnitude, element by
// element; NaN when their sizes differ or a value is not finite.
double relativeDifference(const arma::mat& a, const arma::mat& b)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols || a.is_empty() || !a.is_finite() || !b.is_finite())
        return std::nan("");
    return (arma::abs(a - b) / arma::clamp(arma::abs(b), 1e-300, arma::datum::inf)).max();
}

} // namespace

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
            line += "," + QByteArray::number(1100.0 + 0.5 * j, 'g', 6);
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
    marks.axisRows.append(0);   // the user marks the row of wavelengths as the axis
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
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kPeer), path});
    py.waitForFinished(-1);
    const double pandasMs = py.readAllStandardOutput().trimmed().toDouble();

    std::printf("reading (text to preview grid):        %8.0f ms\n", readMs);
    std::printf("marking and assembly into a matrix:    %8.0f ms\n", assembleMs);
    std::printf("whole dialog path:                     %8.0f ms\n", readMs + assembleMs);
    bool same = true;
    if (pandasMs > 0) {
        std::printf("pandas.read_csv:                       %8.0f ms\n", pandasMs);
        std::printf("reading / pandas: %.2f (goal < 1);  whole path / pandas: %.2f (goal < 3)\n",
                    readMs / pandasMs, (readMs + assembleMs) / pandasMs);
        // The same table: values, axis and sample names.
        const double values = relativeDifference(*m->getMat(), readRowMajor(path + ".values", rows, cols));
        const double axis = m->getX()->n_rows == 1 ? relativeDifference(*m->getX(), readRowMajor(path + ".axis", 1, cols))
                                                   : std::nan("");
        QFile namesFile(path + ".names");
        const QStringList names = namesFile.open(QIODevice::ReadOnly)
                                      ? QString::fromUtf8(namesFile.readAll()).split(QLatin1Char('\n'))
                                      : QStringList();
        const bool sameNames = m->getRowNames().size() == 1 && m->getRowNames().first() == names;
        same = values <= 1e-14 && axis <= 1e-14 && sameNames;
        // A NaN: another shape, or a value that is not finite.
        const auto text = [](double d) {
            char buf[64];
            std::snprintf(buf, sizeof buf, std::isnan(d) ? "not comparable" : "differing by %.3g relative", d);
            return std::string(buf);
        };
        std::printf("pandas' table beside our matrix: values %s, axis %s, sample names %s: %s\n", text(values).c_str(),
                    text(axis).c_str(), sameNames ? "the same" : "DIFFERENT",
                    same ? "the same" : "OUTPUT DIFFERS: the figures time different work");
    } else {
        std::printf("pandas not available (python3-pandas): %s\n", py.readAllStandardError().right(300).constData());
    }
    const double peer = pandasMs > 0 ? pandasMs : std::nan("");
    bench::summary("import: reading (peer: pandas.read_csv)", readMs, peer, "ms", bench::Bound::Below, 1, same);
    bench::summary("import: whole dialog path (peer: pandas.read_csv)", readMs + assembleMs, peer, "ms",
                   bench::Bound::Below, 3, same);
    return 0;
}
