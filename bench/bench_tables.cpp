// Opens the matrix table window on a 20,000 x 2,000 matrix, on X11 (xcb,
// under Xvfb where no display is set) and offscreen (BenchPlatforms.h), and
// prints the time to the first paint of the values and how much the
// process's peak memory grows while the window opens. The tables read the
// matrix in place: the growth should stay well below the matrix's own size,
// and the first paint close to that of a table whose size does not matter.
//
// Beside it, for the same window size: the window on a 60 x 401 matrix that
// fills the window as the big one does (the same cells painted, so the
// difference is what the table size costs; goal: at most 1.5 x), the stock
// QTableView over a minimal item model on the same big matrix, and the
// window on an empty matrix (no cell to paint: the window's own cost, a
// figure without a goal). The first paint also has a bound of its own: 100
// ms, within which a window seems to open at once. The small and the big
// window open in turn, best of 7 each, so that a change in the machine's
// load weighs on both alike.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QAbstractTableModel>
#include <QTableView>

#include <cstdio>

#include "algorithms/FreedMemory.h"
#include "tables/FreezeTabeView.h"
#include "tables/MdiChildMatrix.h"
#include "nodes/matrix/NodeMatrix.h"

#include "BenchPlatforms.h"
#include "BenchSummary.h"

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

// Milliseconds from constructing a window to the first paint of table's
// viewport.
double untilPainted(QWidget* w, QTableView* table)
{
    QElapsedTimer t;
    t.start();
    PaintWatch watch;
    table->viewport()->installEventFilter(&watch);
    w->resize(1200, 800);
    w->show();
    while (!watch.painted && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(t.nsecsElapsed()) / 1e6;
}

double openAndPaint(NodeMatrix* node)
{
    QElapsedTimer t;
    t.start();
    auto* w = new MdiChildMatrix(node);
    const double build = double(t.nsecsElapsed()) / 1e6;
    const double ms = build + untilPainted(w, w->editor()->centreTable());
    delete w;
    return ms;
}

// The peer: the stock table view over a minimal read-only model of a matrix.
class PlainModel : public QAbstractTableModel
{
public:
    explicit PlainModel(const arma::mat* m) : m_m(m) {}
    int rowCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : int(m_m->n_rows); }
    int columnCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : int(m_m->n_cols); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_m->at(arma::uword(i.row()), arma::uword(i.column()))) : QVariant();
    }

private:
    const arma::mat* m_m;
};

double openPlainAndPaint(const arma::mat* m)
{
    QElapsedTimer t;
    t.start();
    PlainModel model(m);
    auto* view = new QTableView;
    view->setModel(&model);
    const double build = double(t.nsecsElapsed()) / 1e6;
    const double ms = build + untilPainted(view, view);
    delete view;
    return ms;
}

template <class F>
double best(F f)
{
    double ms = 1e300;
    for (int i = 0; i < 5; ++i)
        ms = std::min(ms, f());
    return ms;
}

const double kBoundMs = 100.0;
} // namespace

int main(int argc, char** argv)
{
    if (!bench::onPlatform())
        return bench::eachPlatform(argc, argv);
    KVB::keepFreedMemory();   // as the program does
    QApplication app(argc, argv);
    const arma::uword n = 20000, m = 2000;

    NodeMatrix empty(QStringLiteral("empty"));
    openAndPaint(&empty);   // warm up the style and fonts
    const double emptyMs = best([&] { return openAndPaint(&empty); });
    NodeMatrix small(QStringLiteral("small"), arma::mat(60, 401, arma::fill::randu), true, true);

    NodeMatrix* big = nullptr;
    {
        arma::mat values(n, m, arma::fill::randu);
        big = new NodeMatrix(QStringLiteral("big"), values, true, true);
    }
    const double matrixMB = double(n) * m * sizeof(double) / (1024.0 * 1024.0);
    resetPeak();
    const long before = statusKB("VmRSS:");
    double bigMs = 1e300, smallMs = 1e300;
    for (int i = 0; i < 7; ++i) {
        bigMs = std::min(bigMs, openAndPaint(big));
        smallMs = std::min(smallMs, openAndPaint(&small));
    }
    const long peak = statusKB("VmHWM:");   // the small window's share is a few kB
    const double growthMB = double(peak - before) / 1024.0;
    const double plainMs = best([&] { return openPlainAndPaint(big->getMat()); });

    std::printf("matrix table window, %llu x %llu matrix (%.0f MB of values), %s\n",
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(m), matrixMB,
                bench::platformName());
    std::printf("  first paint, empty matrix:    %8.1f ms  (no cell to paint)\n", emptyMs);
    std::printf("  first paint, 60 x 401 matrix: %8.1f ms  (fills the window: the same cells painted)\n", smallMs);
    std::printf("  first paint, big matrix:      %8.1f ms  (%.2f x 60 x 401, goal <= 1.5 x; goal < %.0f ms)\n", bigMs,
                bigMs / smallMs, kBoundMs);
    std::printf("  peer, stock QTableView:       %8.1f ms  (plain model on the big matrix, no frozen headers)\n",
                plainMs);
    std::printf("  resident before opening:      %8.1f MB\n", double(before) / 1024.0);
    std::printf("  peak while opening:           %8.1f MB\n", double(peak) / 1024.0);
    std::printf("  peak growth:                  %8.1f MB  (%.1f %% of the matrix; goal < 10 %%)\n", growthMB,
                100.0 * growthMB / matrixMB);
    const std::string on = bench::platformSuffix();
    bench::summary("tables: first paint, big matrix" + on + " (peer: 60 x 401 matrix)", bigMs, smallMs, "ms",
                   bench::Bound::AtMost, 1.5);
    bench::summary("tables: first paint, big matrix" + on + " (peer: goal 100 ms)", bigMs, kBoundMs, "ms", bench::Bound::Below,
                   1.0);
    bench::summary("tables: first paint, big matrix" + on + " (peer: empty matrix, no cell painted)", bigMs, emptyMs, "ms");
    bench::summary("tables: first paint, big matrix" + on + " (peer: stock QTableView)", bigMs, plainMs, "ms");
    bench::summary("tables: peak memory growth" + on + " (peer: matrix size)", growthMB, matrixMB, "MB", bench::Bound::Below,
                   0.1);
    delete big;
    return 0;
}
