// The algorithm library's shell: linear interpolation against numpy, the
// switches, the log writer.
#include <QtTest>

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>
#ifdef Q_OS_LINUX
#include <sched.h>
#endif

#include "algorithms/LogFile.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/OrvaneDllLanguage.h"
#include "algorithms/nr3wrapper.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "support/NirSets.h"
#include "support/Tolerance.h"

using namespace KVB;

namespace {

// First spectrum of tests/data/gasoline.csv: wavelength axis and values.
void loadFirstSpectrum(arma::vec& x, arma::vec& y)
{
    arma::mat X;
    // A failing QVERIFY returns from this helper only, not from the test that called it; the
    // caller's own check for 401 points stops the test if x stayed empty.
    QVERIFY(TestSupport::loadGasolineSpectra(X, &x));
    y = X.row(0).t();
}

} // namespace

// QtTest runs the private slots in this order within one process, so switches, language, log path,
// processor mask and environment set by one test would carry over to the next unless put back.
class TestAlgorithmsShell : public QObject
{
    Q_OBJECT
private slots:
    void linearInterpMatchesNumpy();
    // Not a test itself: QtTest calls it to fill the table of rows, then runs linearInterpBadInput
    // once for each row.
    void linearInterpBadInput_data();
    void linearInterpBadInput();
    void switchesAndCores();
    void parallelPiecesAndCopies();
    void logLinesFromManyThreads();
    void logFolderIsTheUsersAlone();
};

void TestAlgorithmsShell::linearInterpMatchesNumpy()
{
    arma::vec x, y;
    loadFirstSpectrum(x, y);
    QCOMPARE(x.n_elem, arma::uword(401));

    QFile ref(QStringLiteral(LUMETRIX_TEST_DATA "/ref/linear_interp_gasoline.txt"));
    QVERIFY(ref.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<double> t, expected;
    while (!ref.atEnd()) {
        const QString line = QString::fromUtf8(ref.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList p = line.split(QLatin1Char(' '));
        t.push_back(p[0].toDouble());
        expected.push_back(p[1] == QLatin1String("nan") ? std::nan("") : p[1].toDouble());
    }
    // Without this, a reference file cut short or holding only comments would leave the comparison
    // loop little or nothing to check.
    QVERIFY(t.size() > 200);
    const arma::vec target(t);

    // Ascending axis, and the same spectrum on a descending axis (as
    // wavenumber spectra come): both must give numpy's values.
    for (bool descending : {false, true}) {
        // Both vectors are reversed together so each value stays with its wavelength. The
        // arma::vec around reverse gives both branches of the conditional the same type.
        arma::vec xs = descending ? arma::vec(arma::reverse(x)) : x;
        arma::vec ys = descending ? arma::vec(arma::reverse(y)) : y;
        arma::vec out;
        QCOMPARE(nr3wrapper::LinearInterp(xs, ys, target, out), ResultOk);
        for (size_t i = 0; i < t.size(); ++i)
            QVERIFY2(TestSupport::closeRel(out[i], expected[i], 1e-12),
                     qPrintable(QStringLiteral("descending=%1 t=%2: %3 vs %4")
                                    .arg(descending).arg(t[i], 0, 'g', 17).arg(out[i], 0, 'g', 17)
                                    .arg(expected[i], 0, 'g', 17)));
    }
}

void TestAlgorithmsShell::linearInterpBadInput_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<double>>("t");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVector<double>>("expected");
    const double nan = std::nan("");

    // The only point answers for itself (5 gives 7); 6 lies outside the axis and gives NaN, yet
    // the call still counts as a success.
    QTest::newRow("single point") << QVector<double>{5} << QVector<double>{7}
                                  << QVector<double>{5, 6} << int(ResultOk) << QVector<double>{7, nan};
    // At the repeated x = 2 the first value, 10, is expected. Past it the line starts from the
    // second: 2.5 lies halfway from 20 to 30 and gives 25.
    QTest::newRow("repeated x") << QVector<double>{1, 2, 2, 3} << QVector<double>{0, 10, 20, 30}
                                << QVector<double>{1.5, 2, 2.5} << int(ResultOk) << QVector<double>{5, 10, 25};
    // An axis that rises and then falls is refused as a whole: an error code, and NaN even for
    // 1.5, which lies between the first two points.
    QTest::newRow("turns back") << QVector<double>{1, 3, 2} << QVector<double>{0, 0, 0}
                                << QVector<double>{1.5} << int(ResultError) << QVector<double>{nan};
    QTest::newRow("nan in axis") << QVector<double>{1, nan, 3} << QVector<double>{0, 0, 0}
                                 << QVector<double>{1.5} << int(ResultError) << QVector<double>{nan};
    // A NaN target spoils its own output only; 1.25 still gives 0.25.
    QTest::newRow("nan target") << QVector<double>{1, 2} << QVector<double>{0, 1}
                                << QVector<double>{nan, 1.25} << int(ResultOk) << QVector<double>{nan, 0.25};
    QTest::newRow("no points") << QVector<double>{} << QVector<double>{}
                               << QVector<double>{1} << int(ResultError) << QVector<double>{nan};
}

void TestAlgorithmsShell::linearInterpBadInput()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<double>, t);
    QFETCH(int, result);
    QFETCH(QVector<double>, expected);
    // No row expects -1, so an output the function left untouched fails the comparison, also in
    // the rows where it returns an error.
    QVector<double> out(t.size(), -1.0);
    QCOMPARE(nr3wrapper::LinearInterp(x.constData(), y.constData(), x.size(), t.constData(), out.data(), t.size()),
             result);
    for (int i = 0; i < t.size(); ++i)
        QVERIFY2(TestSupport::closeRel(out[i], expected[i], 1e-12), qPrintable(QString::number(out[i])));
}

// Every item once, in pieces of at least the least size that depend only on
// the arguments (not on which thread was free); a body's exception reaches
// the caller; a copy in stretches equals the source to the last double.
void TestAlgorithmsShell::parallelPiecesAndCopies()
{
    // The sizes include counts below the least piece (7 items with 64) and 10007, which 4 threads
    // cannot share evenly.
    for (const int count : {1, 7, 100, 10007}) {
        for (const int minChunk : {1, 3, 64}) {
            std::set<std::pair<int, int>> first;
            for (int round = 0; round < 3; ++round) {
                std::mutex lock;
                std::set<std::pair<int, int>> pieces;
                std::vector<int> seen(std::size_t(count), 0);
                // The bodies may run at the same time. The counters need no lock as long as pieces
                // do not overlap, but the shared set does.
                KVB::parallelFor(count, 4, minChunk, [&](int b, int e) {
                    for (int i = b; i < e; ++i)
                        ++seen[std::size_t(i)];
                    const std::lock_guard<std::mutex> hold(lock);
                    pieces.insert({b, e});
                });
                // One check finds both faults of a division: an item left out counts 0, an item in
                // two pieces counts 2.
                QVERIFY(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
                // With fewer items than the least size, a piece can only be asked to hold them
                // all: 7 items with a least size of 64 must give a piece of 7.
                for (const auto& p : pieces)
                    QVERIFY(p.second - p.first >= std::min(minChunk, count) || pieces.size() == 1);
                if (round == 0)
                    first = pieces;
                QVERIFY(pieces == first);
            }
        }
    }
    bool thrown = false;
    try {
        // Pieces run from b up to but not including e, so item 500 lies in exactly one of them and
        // a single body throws.
        KVB::parallelFor(1000, 4, 1, [](int b, int e) {
            if (b <= 500 && 500 < e)
                throw std::runtime_error("piece");
        });
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QVERIFY(thrown);

    // 1572871 doubles, which leaves a remainder of 1 for 3 threads and 7 for 8, so the uneven end
    // of the copy is tested too.
    const std::size_t n = 3 * (std::size_t(1) << 19) + 7;
    std::vector<double> from(n);
    for (std::size_t i = 0; i < n; ++i)
        from[i] = double(i) * 0.5 - 3.0;
    for (const int threads : {1, 3, 8}) {
        std::vector<double> to(n, -1.0);
        KVB::copyDoubles(from.data(), to.data(), n, threads);
        QVERIFY(to == from);
    }
}

void TestAlgorithmsShell::switchesAndCores()
{
    // The starting values are checked before anything below writes to the switches.
    QCOMPARE(gOpenMP_core_num, quint16(0));
    QCOMPARE(gCalculate_x_residual, false);
    QCOMPARE(gHotellingT2_limit_F, true);
    QVERIFY(get_CPU_Core_Num() >= 1);
    // With the switch at 0 the thread count follows the cores; at 1 it is held to one thread.
    QCOMPARE(allowedThreadCount(), int(get_CPU_Core_Num()));
    gOpenMP_core_num = 1;
    QCOMPARE(allowedThreadCount(), 1);
    gOpenMP_core_num = 0;
#ifdef Q_OS_LINUX
    // A process held to one core (taskset, a container's cpuset) counts one.
    cpu_set_t before, one;
    QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
    CPU_ZERO(&one);
    // Picks the first core this process may already use. Core 0 need not be among them, and a mask
    // with no permitted core is refused by the system.
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &before)) {
            CPU_SET(c, &one);
            break;
        }
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    // The count is kept and the old mask restored before comparing, since a failed QCOMPARE
    // returns at once and would leave the thread on one core.
    const quint16 held = get_CPU_Core_Num();
    QCOMPARE(sched_setaffinity(0, sizeof before, &before), 0);
    QCOMPARE(held, quint16(1));
    // The count has to follow the restored mask, so on a machine with several permitted cores a
    // value remembered from the one-core stretch fails here.
    QCOMPARE(get_CPU_Core_Num(), quint16(qMin(QThread::idealThreadCount(), CPU_COUNT(&before))));
#endif
    QCOMPARE(OrvaneDllLanguage::Instance()->language(), 0);
    OrvaneDllLanguage::Instance()->setLanguage(1);
    QCOMPARE(OrvaneDllLanguage::Instance()->text("Calculation Failed", "计算失败"), QStringLiteral("Calculation Failed"));
    OrvaneDllLanguage::Instance()->setLanguage(0);
}

void TestAlgorithmsShell::logLinesFromManyThreads()
{
    QTemporaryDir dir;
    // The temporary folder has no sub/folder yet, so opening the file below succeeds only if the
    // log writer made the missing folders.
    const QString path = dir.filePath(QStringLiteral("sub/folder/lumetrix.log"));
    LogFile::setLogPath(path);
    QVector<int> ids(200);
    std::iota(ids.begin(), ids.end(), 0);
    // blockingMap returns only when every item is done, so all 200 lines have been handed over
    // before the file is read. Odd numbers are written as errors, even ones as traces.
    QtConcurrent::blockingMap(ids, [](int i) {
        LogFile::writeLog(QStringLiteral("main.cpp(%1):  line %1").arg(i), i % 2 ? LogError : LogTrace);
    });
    LogFile::setLogPath(QString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The file is new, so exactly 200 lines means none was lost or joined to another; the loop
    // then looks for a whole level tag and text start in each.
    QCOMPARE(lines.size(), 200);
    for (const QString& l : lines)
        QVERIFY(l.contains(QLatin1String("[ERROR] main.cpp(")) || l.contains(QLatin1String("[TRACE] main.cpp(")));
    // The default log lives in the user's writable data folder, not beside
    // the program.
    QVERIFY(QFileInfo(LogFile::logPath()).absolutePath() != QCoreApplication::applicationDirPath());
    QVERIFY(LogFile::logPath().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
}

void TestAlgorithmsShell::logFolderIsTheUsersAlone()
{
    // The user's data folder, wherever the environment puts it; the log's
    // own folder is made there for the user alone.
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // Set before logPath is asked. The previous test already asked for the path, so one remembered
    // from then would fail the check below.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    const QString path = LogFile::logPath();
    LogFile::writeLog(QStringLiteral("first line"));
    // The variable is restored before the checks, which return on failure. A null value means it
    // was not set at all, which differs from being set to nothing.
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
    // The slash keeps a neighbouring folder whose name merely begins with "data" from passing.
    QVERIFY2(path.startsWith(home.filePath(QStringLiteral("data")) + QLatin1Char('/')), qPrintable(path));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("lumetrix.log"));
    QVERIFY(QFile::exists(path));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Only the group's and others' bits are compared, and on the folder rather than the file; the
    // owner's own bits are left out.
    QCOMPARE(QFile::permissions(QFileInfo(path).absolutePath()) & others, QFileDevice::Permissions());
}

// Runs with a QCoreApplication and no display; applicationDirPath above needs that application
// object.
QTEST_GUILESS_MAIN(TestAlgorithmsShell)
#include "test_algorithms_shell.moc"
