// The sample database with 10,000 records of 2,000 points (Y and X):
// storing them as the table dialogs do (names made unique, one prepared
// insert), sorting the record table by a column and searching a sample name
// through the window's model, beside a bare loop of prepared inserts of the
// same rows and the same ORDER BY and LIKE through Python's sqlite3 module
// (bench/peer_sampledb.py). Goals: storing within 2x the bare inserts, a
// sort under 100 ms.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QUuid>

#include <armadillo>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/dataBaseModel.h"

namespace {

// Fractional seconds since t0, on the steady clock so that a change of the system time during a
// run cannot distort a figure.
double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

// The steps depend on each other: the model sorts and searches the rows stored first. A wrong row
// count at either check ends the run with 1 before any figure is printed.
int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    QCoreApplication app(argc, argv);
    const int records = 10000, points = 2000, runs = 5;
    if (!SampleDatabase::open()) {
        std::printf("the SQLite driver of Qt is missing\n");
        return 1;
    }
    // Row i: a smooth spectrum shifted by i; the axis 1100, 1100.7, ...
    arma::rowvec x = arma::linspace<arma::rowvec>(1100, 1100 + 0.7 * (points - 1), points);

    // The clock starts before the writer is made, so the store time holds its setup as well as the
    // building of each record.
    const auto t0 = std::chrono::steady_clock::now();
    SampleDatabase::Writer writer;
    bool ok = writer.ready();
    // The first failed store ends the loop through ok, and a writer that is not ready skips it
    // altogether.
    for (int i = 0; i < records && ok; ++i) {
        SampleRecord r;
        // Each record asks for the same name, so making names unique has work to do on the rows
        // after the first.
        r.Sam_RecordName = QStringLiteral("S");
        // Padding to five digits gives names of equal length: i = 42 becomes sample00042. The
        // search further down relies on this for its expected count.
        r.Sam_SampleName = QStringLiteral("sample%1").arg(i, 5, 10, QLatin1Char('0'));
        // Only seven different users, so the sort meets long runs of equal keys, about 1,430 rows
        // each.
        r.Sam_RecordUserName = QStringLiteral("user%1").arg(i % 7);
        r.Sam_DataPoints = points;
        r.Sam_DataX = x;
        r.Sam_DataY = arma::sin(x * 0.01) + 0.001 * i;
        // The axis ascends, so its ends are its limits: 1100 and 1100 + 0.7 * 1999 = 2499.3.
        r.Sam_DataXmin = x.front();
        r.Sam_DataXmax = x.back();
        r.Sam_DataYmin = r.Sam_DataY.min();
        r.Sam_DataYmax = r.Sam_DataY.max();
        r.Sam_GUIDs = QUuid::createUuid().toString();
        ok = writer.store(r);
    }
    const double store = seconds(t0);
    // The count must match exactly, so rows present before the run would fail this check too.
    if (!ok || SampleDatabase::count() != records) {
        std::printf("storing the records failed\n");
        return 1;
    }

    dataBaseModel model(nullptr, nullptr);
    model.runBaseQuery();
    const int nameColumn = SampleDatabase::listColumns().indexOf(QStringLiteral("Sam_RecordUserName"));
    QString first;
    const double sort = bench::bestOf(runs, [&] {
        model.mSort(nameColumn);
        // Reading a cell inside the timed part makes the figure include getting a row out; the
        // value also shows later that the model has data.
        first = model.data(model.index(0, 1)).toString();
    });
    int found = 0;
    const double search = bench::bestOf(runs, [&] {
        model.search(QStringLiteral("Sam_SampleName"), QStringLiteral("sample0421"), true);
        // Rows may arrive in portions, so the rest is fetched before counting; the time then
        // covers the whole result.
        while (model.canFetchMore())
            model.fetchMore();
        found = model.rowCount();
    });
    // With five-digit numbers, sample0421 fits only sample04210 to sample04219, hence ten rows.
    if (found != 10 || first.isEmpty()) {
        std::printf("the model shows wrong records (%d found)\n", found);
        return 1;
    }

    std::map<std::string, double> peer;
    QProcess py;
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                               : QStringLiteral("python3");
    py.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_sampledb.py"), QString::number(records),
                      QString::number(points), QString::number(runs)});
    // Waits at most ten minutes. If Python is missing or fails, the map stays empty and our own
    // figures are still printed.
    if (py.waitForFinished(600000) && py.exitCode() == 0) {
        for (const QString& line : QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList p = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Lines that are not a name and a value are passed over.
            if (p.size() == 2)
                peer[p[0].toStdString()] = p[1].toDouble();
        }
    } else {
        std::printf("sqlite3 peer not run (%s)\n", py.readAllStandardError().constData());
    }
    // A missing peer figure becomes NaN, which stays NaN when scaled to milliseconds, whereas
    // indexing the map would yield a believable 0.
    const auto peerOf = [&](const char* name) {
        const auto it = peer.find(name);
        return it == peer.end() ? std::nan("") : it->second;
    };

    std::printf("%d records of %d points (X and Y), in memory\n", records, points);
    std::printf("%-46s %10.3f s    sqlite3 bare prepared inserts  %10.3f s\n", "ours: store (unique names)", store,
                peerOf("insert"));
    std::printf("%-46s %10.1f ms   sqlite3 ORDER BY, first 256 rows %8.1f ms\n", "ours: sort the record table",
                sort * 1e3, peerOf("sort") * 1e3);
    std::printf("%-46s %10.1f ms   sqlite3 LIKE                    %8.1f ms\n", "ours: search a sample name",
                search * 1e3, peerOf("search") * 1e3);
    std::printf("goals: storing within 2x the bare inserts; a sort under 100 ms\n");
    bench::summary("sample database: store 10,000 records (peer: sqlite3 inserts)", store, peerOf("insert"), "s",
                   bench::Bound::AtMost, 2.0);
    bench::summary("sample database: sort the record table (peer: sqlite3 ORDER BY)", sort * 1e3,
                   peerOf("sort") * 1e3, "ms");
    // Here the goal itself takes the peer's place, so the factor is 1.0.
    bench::summary("sample database: sort the record table (peer: goal 100 ms)", sort * 1e3, 100.0, "ms",
                   bench::Bound::Below, 1.0);
    bench::summary("sample database: search a sample name (peer: sqlite3 LIKE)", search * 1e3,
                   peerOf("search") * 1e3, "ms");
    // The exit code tells nothing about speed: a missed goal or an absent peer still ends with 0.
    return 0;
}
