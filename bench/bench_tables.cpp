// Opens the matrix table window on a 20,000 x 2,000 matrix and on an empty
// matrix, offscreen, and prints the time to the first paint of the values
// and how much the process's peak memory grows while the window opens.
// The tables read the matrix in place: the growth should stay well below
// the matrix's own size, and the first paint close to that of the empty
// table.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTableView>

#include <cstdio>

#include "FreezeTabeView.h"
#include "MdiChildMatrix.h"
#include "NodeMatrix.h"

using KVB::Interfaces::NodeMatrix;

namespace {
// A field of /proc/self/status in kB.
long statusKB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Resets the peak resident size to the current one.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Milliseconds from constructing the window to the first paint of the
// centre table's cells.
double openAndPaint(NodeMatrix* node)
{
    QElapsedTimer t;
    t.start();
    auto* w = new MdiChildMatrix(node);
    PaintWatch watch;
    w->editor()->centreTable()->viewport()->installEventFilter(&watch);
    w->resize(1200, 800);
    w->show();
    while (!watch.painted && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    delete w;
    return ms;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const arma::uword n = 20000, m = 2000;

    NodeMatrix empty(QStringLiteral("empty"));
    openAndPaint(&empty);   // warm up the style and fonts
    double emptyMs = 1e300;
    for (int i = 0; i < 3; ++i)
        emptyMs = std::min(emptyMs, openAndPaint(&empty));

    NodeMatrix* big = nullptr;
    {
        arma::mat values(n, m, arma::fill::randu);
        big = new NodeMatrix(QStringLiteral("big"), values, true, true);
    }
    const double matrixMB = double(n) * m * sizeof(double) / (1024.0 * 1024.0);
    resetPeak();
    const long before = statusKB("VmRSS:");
    double bigMs = 1e300;
    for (int i = 0; i < 3; ++i)
        bigMs = std::min(bigMs, openAndPaint(big));
    const long peak = statusKB("VmHWM:");
    const double growthMB = double(peak - before) / 1024.0;

    std::printf("matrix table window, %llu x %llu matrix (%.0f MB of values), offscreen\n",
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(m), matrixMB);
    std::printf("  first paint, empty matrix:    %8.1f ms\n", emptyMs);
    std::printf("  first paint, big matrix:      %8.1f ms  (%.2f x empty; goal <= 1.5 x)\n", bigMs, bigMs / emptyMs);
    std::printf("  resident before opening:      %8.1f MB\n", double(before) / 1024.0);
    std::printf("  peak while opening:           %8.1f MB\n", double(peak) / 1024.0);
    std::printf("  peak growth:                  %8.1f MB  (%.1f %% of the matrix; goal < 10 %%)\n", growthMB,
                100.0 * growthMB / matrixMB);
    delete big;
    return 0;
}
