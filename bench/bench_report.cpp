// Report speed: the report of a PLS workflow project on gasoline (saved by
// the workflow walk test, steps 1 to 7, run with LUMETRIX_GRAB_DIR; kept as
// bench/data/pls_workflow_gasoline.nzk.xz) with the items the dialog proposes,
// written to PDF: time from OK to the finished file, and the file's size,
// beside matplotlib writing the same number of plot pages and table rows to
// a PDF in the same run (bench/peer_report.py). Goal: under 3 s. Needs a
// display: without one it runs itself again under xvfb-run.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "app/MainWindowNew.h"
#include "app/ProgramRegistries.h"
#include "report/dataReport.h"

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("LUMETRIX_BENCH_NO_XVFB")) {
        QStringList args{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24"),
                         QString::fromLocal8Bit(argv[0])};
        qputenv("LUMETRIX_BENCH_NO_XVFB", "1");
        return QProcess::execute(QStringLiteral("xvfb-run"), args);
    }
    // The main window keeps its recent projects and preferences in the
    // user's settings: the benchmark's own go elsewhere.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    registerProgramParts();
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("pls.nzk"));
    {
        // The project is kept compressed (xz) beside the benchmark.
        QProcess xz;
        xz.setStandardOutputFile(project);
        xz.start(QStringLiteral("xz"), {QStringLiteral("-dc"),
                                        QStringLiteral(LUMETRIX_BENCH_DIR "/data/pls_workflow_gasoline.nzk.xz")});
        if (!xz.waitForFinished(120000) || xz.exitCode() != 0) {
            std::printf("the workflow project could not be unpacked\n");
            return 1;
        }
    }
    MainWindowNew w;
    w.resize(1400, 900);
    w.show();
    if (w.openFile(project) != QMessageBox::Ok) {
        std::printf("the workflow project could not be opened\n");
        return 1;
    }
    // The success notice closes itself.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    closer.start(5);
    double best = 1e300;
    qint64 size = 0;
    int items = 0, pages = 0;
    for (int k = 0; k < 3; ++k) {
        auto* report = new dataReport(w.treeModel(), w.centralTabs());
        items = report->itemList()->count();
        const QString file = dir.filePath(QStringLiteral("report%1.pdf").arg(k));
        report->setOutputFile(file);
        const auto t0 = std::chrono::steady_clock::now();
        const bool written = report->print_report();
        const auto t1 = std::chrono::steady_clock::now();
        if (!written) {
            std::printf("no report was written\n");
            return 1;
        }
        pages = report->lastPageCount();
        size = QFileInfo(file).size();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
        delete report;
    }
    std::printf("report of the PLS workflow project: %d items, %d pages, %.0f kB: %.3f s (best of 3)\n", items, pages,
                size / 1024.0, best);

    QProcess py;
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                               : QStringLiteral("python3");
    py.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_report.py"), QString::number(pages),
                      QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv")});
    const bool ran = py.waitForFinished(1800000) && py.exitStatus() == QProcess::NormalExit && py.exitCode() == 0;
    if (!ran)
        std::printf("matplotlib: not available (%s)\n", py.readAllStandardError().constData());
    const double peer = ran ? QString::fromUtf8(py.readAllStandardOutput()).trimmed().toDouble() : std::nan("");
    if (!std::isnan(peer))
        std::printf("matplotlib PdfPages, %d pages of gasoline plots and tables: %.3f s\n", pages, peer);
    std::printf("goal: under 3 s\n");
    bench::summary("report: PLS workflow report to PDF (peer: matplotlib)", best, peer, "s");
    bench::summary("report: PLS workflow report to PDF (peer: goal 3 s)", best, 3.0, "s", bench::Bound::Below, 1.0);
    return 0;
}
