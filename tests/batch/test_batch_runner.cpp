// The background runners: what a run shows (bar, lines, trace), which entry
// point of the node a run calls, pause and cancel through the control
// record, and the end of a run (result code, the node handed over, nothing
// half built left behind, no thread stopped by force).
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QTimer>
#include <QtTest>

#include <qwt_plot.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "algorithms/LogFile.h"
#include "algorithms/ThreadTurns.h"
#include "batch/BatchTreatment4NewSampleDlg.h"
#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/core/Msg.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "support/RunDisturbance.h"
#include "support/TestFixtures.h"

using namespace KVB::Interfaces;

namespace {

using Control = KVB_OrvaneDLL_Control_Data;

// A node of any type code, to stand for a method or a step node.
class TypedNode : public NodeBase
{
public:
    explicit TypedNode(int type, NodeBase* parent) : NodeBase(QStringLiteral("n"), nullptr), m_type(type)
    {
        parent->PushBackChildNode(this);
    }
    int GetNodeType() const override { return m_type; }

private:
    int m_type;
};

// A batch whose computation the test writes.
class FakeBatch : public NodeBatchTreatment
{
public:
    std::function<int(FakeBatch&, NodeBase*&, const Control&)> run;
    QStringList calls;   // written on the worker thread, read after the run
    std::atomic<bool> started{false};
    std::atomic<bool> returned{false};
    std::atomic<bool> sawPause{false};
    std::atomic<bool> sawCancel{false};

    int Apply2Matrix(NodeBase*& out, NodeMatrix*, bool, NodeMatrix*, NodeMatrix*, NodeMatrix*, NodeMatrix*,
                     const QStringList&, const Control& control) override
    {
        calls << QStringLiteral("apply");
        return go(out, control);
    }
    int ModelTransfer(NodeBase*& out, NodeMatrix*, bool, NodeMatrix*, NodeMatrix*, NodeMatrix*, NodeMatrix*,
                      const QStringList&, const Control& control) override
    {
        calls << QStringLiteral("transfer");
        return go(out, control);
    }
    int doPSO(const Control& control) override
    {
        calls << QStringLiteral("pso");
        NodeBase* none = nullptr;
        return go(none, control);
    }

    void say(const QString& text) { emit reportMsg(QSharedPointer<Msg>::create(text, 0, 0)); }
    void progress(int current, int total, const char* text, bool overwrite = false)
    {
        // A record of the computation's own, changed and gone right after the
        // signal returns: the runner must have taken a copy.
        KVB_OrvaneDLL_CallBackFun_Data record;
        record.currentStep = current;
        record.totalSteps = total;
        record.message = text;
        record.overwriteLastLine = overwrite;
        emit reportMsg2(&record);
        record.currentStep = 0;
        record.message = "overwritten after the signal";
    }
    // Polls the flags as a computation does, until cancelled.
    int waitForCancel(const Control& control)
    {
        while (!control.isCancelled())
            QThread::msleep(2);
        sawPause = control.isPaused();
        sawCancel = true;
        return -3;
    }

private:
    int go(NodeBase*& out, const Control& control)
    {
        started = true;
        const int code = run ? run(*this, out, control) : 0;
        returned = true;
        return code;
    }
};

class FakeRunner : public NodeBatchTreatment4NewSample
{
public:
    QStringList calls;
    int code = 0;
    std::function<void(FakeRunner&)> report;

    int Apply2Matrix(const NodeModelX*, const NodeBatchTreatment*, NodeBase*&, NodeMatrix*, bool, const QStringList&,
                     const Control&) override
    {
        calls << QStringLiteral("apply");
        if (report)
            report(*this);
        return code;
    }
    int ModelTransfer(const NodeModelTransfer*, const NodeBatchTreatment*, NodeBase*&, NodeMatrix*, bool,
                      const QStringList&, const Control&) override
    {
        calls << QStringLiteral("transfer");
        return code;
    }
    void progress(int current, const char* text, bool overwrite)
    {
        KVB_OrvaneDLL_CallBackFun_Data record;
        record.currentStep = current;
        record.totalSteps = 10;
        record.message = text;
        record.overwriteLastLine = overwrite;
        emit reportMsg2(&record);
    }
};

QStringList linesOf(QDialog& dlg)
{
    auto* list = dlg.findChild<QListView*>(QStringLiteral("listViewMsg"));
    QStringList lines;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        lines << list->model()->index(r, 0).data().toString();
    return lines;
}

int barOf(QDialog& dlg)
{
    return dlg.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value();
}

QPushButton* button(QDialog& dlg, const char* name)
{
    return dlg.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestBatchRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportMsg::registerMetaTypes(); }

    // Reports from the worker thread: (37, 80) shows 46 %, 102 messages after
    // the progress line keep the last 101 lines; the record was copied before
    // the computation changed it. The node made on the worker thread reaches
    // the caller belonging to the GUI thread.
    void runShowsProgressAndHandsOverTheNode()
    {
        FakeBatch batch;
        QThread* worker = nullptr;
        batch.run = [&](FakeBatch& b, NodeBase*& out, const Control&) {
            worker = QThread::currentThread();
            b.progress(37, 80, "step");
            for (int i = 1; i <= 102; ++i)
                b.say(QStringLiteral("m%1").arg(i));
            out = new NodeMatrix(QStringLiteral("made"), arma::mat(2, 2, arma::fill::ones), false, false);
            return 0;
        };
        NodeMatrix data;
        NodeBase* out = nullptr;
        BatchTreatmentDlg dlg(&batch, &out, &data, true, nullptr, nullptr, nullptr, nullptr, {});
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        std::unique_ptr<NodeBase> owner(out);
        QCOMPARE(dlg.result, 0);
        QVERIFY(worker && worker != QThread::currentThread());
        QCOMPARE(barOf(dlg), 46);
        const QStringList lines = linesOf(dlg);
        QCOMPARE(lines.size(), 101);
        QCOMPARE(lines.first(), QStringLiteral("m2"));
        QCOMPARE(lines.last(), QStringLiteral("m102"));
        QVERIFY(out);
        QCOMPARE(out->thread(), QThread::currentThread());
        QCOMPARE(batch.calls, QStringList{QStringLiteral("apply")});
    }

    // The program's GUI thread takes short scheduler turns, so that it
    // answers soon after it wakes beside a busy computation; the run's
    // thread, and the threads the computation starts, take the standard
    // turns again, whoever started them.
    void computationTakesStandardTurns()
    {
        const long standard = KVB::ThreadTurns::turnMicroseconds();
        KVB::ThreadTurns::preferShort();
        if (KVB::ThreadTurns::turnMicroseconds() != KVB::ThreadTurns::kShortTurnMicroseconds
            || standard == KVB::ThreadTurns::kShortTurnMicroseconds) {
            KVB::ThreadTurns::standard();
            QSKIP("this system has no requested scheduler turns");
        }
        std::atomic<long> run{-1}, started{-1};
        FakeBatch batch;
        batch.run = [&](FakeBatch&, NodeBase*&, const Control&) {
            run = KVB::ThreadTurns::turnMicroseconds();
            std::thread([&] { started = KVB::ThreadTurns::turnMicroseconds(); }).join();
            return 0;
        };
        NodeMatrix data;
        NodeBase* out = nullptr;
        {
            BatchTreatmentDlg dlg(&batch, &out, &data, true, nullptr, nullptr, nullptr, nullptr, {});
            dlg.exec();
            QCOMPARE(dlg.result, 0);
        }
        const long gui = KVB::ThreadTurns::turnMicroseconds();
        KVB::ThreadTurns::standard();
        QCOMPARE(run.load(), standard);
        QCOMPARE(started.load(), standard);
        QCOMPARE(gui, KVB::ThreadTurns::kShortTurnMicroseconds);
    }

    // A run prints nothing to the console: neither its end nor a failure
    // (an exception's text goes to the log file instead).
    void runsQuietly()
    {
        QTemporaryDir dir;
        KVB::LogFile::setLogPath(dir.filePath(QStringLiteral("run.log")));
        static QStringList printed;
        printed.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtDebugMsg || type == QtInfoMsg)
                    printed << text;
            });
        for (bool throws : {false, true}) {
            FakeBatch batch;
            batch.run = [throws](FakeBatch&, NodeBase*&, const Control&) -> int {
                if (throws)
                    throw std::runtime_error("broken input");
                return 0;
            };
            NodeMatrix data;
            NodeBase* out = nullptr;
            BatchTreatmentDlg dlg(&batch, &out, &data, true, nullptr, nullptr, nullptr, nullptr, {});
            dlg.exec();
            QCOMPARE(dlg.result, throws ? -1 : 0);
        }
        qInstallMessageHandler(previous);
        QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('|'))));
        QFile log(KVB::LogFile::logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("broken input"));
        KVB::LogFile::setLogPath(QString());
    }

    // The display rules on the GUI thread, one record at a time.
    void progressRecordsShownOnTheGuiThread()
    {
        FakeBatch batch;
        BatchTreatmentDlg dlg(&batch, nullptr, nullptr, true, nullptr, nullptr, nullptr, nullptr, {}, true, true,
                              false);
        KVB_OrvaneDLL_CallBackFun_Data r;
        // The first line is inserted even when the record asks to overwrite.
        r.totalSteps = 80;
        r.currentStep = 37;
        r.message = "first";
        r.overwriteLastLine = true;
        dlg.onReportMsg2(&r);
        QCOMPARE(linesOf(dlg), QStringList{QStringLiteral("first")});
        QCOMPARE(barOf(dlg), 46);
        r.message = "second";
        r.overwriteLastLine = false;
        dlg.onReportMsg2(&r);
        r.message = "replaced";
        r.overwriteLastLine = true;
        dlg.onReportMsg2(&r);
        QCOMPARE(linesOf(dlg), (QStringList{QStringLiteral("first"), QStringLiteral("replaced")}));
        // A total of 0 moves nothing and divides by nothing; the line is shown.
        r.totalSteps = 0;
        r.currentStep = 5;
        r.message = "no total";
        r.overwriteLastLine = false;
        dlg.onReportMsg2(&r);
        QCOMPARE(barOf(dlg), 46);
        QCOMPARE(linesOf(dlg).last(), QStringLiteral("no total"));
        // A trace shorter than the step count draws no curve; a long one draws
        // one per column.
        r.totalSteps = 10;
        r.currentStep = 4;
        r.series["Trace"] = std::make_shared<arma::mat>(3, 2, arma::fill::ones);
        dlg.onReportMsg2(&r);
        auto* plot = dlg.findChild<QwtPlot*>(QStringLiteral("m_qwtPlot"));
        QVERIFY(plot);
        QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 0);
        r.series["Trace"] = std::make_shared<arma::mat>(4, 2, arma::fill::ones);
        dlg.onReportMsg2(&r);
        QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 2);
        dlg.onReportMsg2(nullptr);
    }

    // The message list takes each change by its rows: lines dropped at the
    // top past the limit, the last one rewritten, new ones added, and the
    // model is never reset on the way (a reset relaid and repainted every
    // row on each tick of a run).
    void messageListChangedByRows()
    {
        FakeBatch batch;
        BatchTreatmentDlg dlg(&batch, nullptr, nullptr, true, nullptr, nullptr, nullptr, nullptr, {}, false, true,
                              false);
        auto* list = dlg.findChild<QListView*>(QStringLiteral("listViewMsg"));
        QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
        QStringList expected;
        const auto say = [&](const QString& text) {
            dlg.onReportMsg(QSharedPointer<Msg>::create(text, 0, 0));
            expected << text;
            if (expected.size() > BatchRunnerBase::MaxLines)
                expected.removeFirst();
        };
        KVB_OrvaneDLL_CallBackFun_Data r;
        r.totalSteps = 10;
        for (int i = 1; i <= 103; ++i)
            say(i % 10 == 0 ? QStringLiteral("same") : QStringLiteral("m%1").arg(i));
        r.message = "rewritten";
        r.overwriteLastLine = true;
        dlg.onReportMsg2(&r);
        expected.last() = QStringLiteral("rewritten");
        QCOMPARE(linesOf(dlg), expected);
        say(QStringLiteral("after"));
        say(QStringLiteral("same"));
        QCOMPARE(linesOf(dlg), expected);
        QCOMPARE(list->currentIndex().row(), expected.size() - 1);
        QCOMPARE(resets.count(), 0);
    }

    // Which entry point of the batch a run calls.
    void dispatch_data()
    {
        QTest::addColumn<QList<int>>("children");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("code");
        QTest::newRow("transfer alone") << QList<int>{0x61300} << true << "transfer" << 0;
        QTest::newRow("model update alone") << QList<int>{0x62100} << true << "transfer" << 0;
        QTest::newRow("transfer beside another") << QList<int>{0x61300, 0x61100} << true << "apply" << 0;
        QTest::newRow("variable-selection step") << QList<int>{int(NodeType::StepVariableSelection)} << true << "pso"
                                                 << 0;
        QTest::newRow("pretreatment step") << QList<int>{int(NodeType::StepPretreat)} << true << "pso" << 0;
        QTest::newRow("methods") << QList<int>{0x20c00} << true << "apply" << 0;
        QTest::newRow("no data") << QList<int>{0x20c00} << false << "" << -1;
    }
    void dispatch()
    {
        QFETCH(QList<int>, children);
        QFETCH(bool, withData);
        QFETCH(QString, call);
        QFETCH(int, code);
        FakeBatch batch;
        for (int type : children)
            new TypedNode(type, &batch);
        NodeMatrix data;
        NodeBase* out = nullptr;
        BatchTreatmentDlg dlg(&batch, &out, withData ? &data : nullptr, true, nullptr, nullptr, nullptr, nullptr, {});
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QCOMPARE(dlg.result, code);
        QCOMPARE(batch.calls, call.isEmpty() ? QStringList() : QStringList{call});
        QVERIFY(linesOf(dlg).isEmpty());
    }

    // Pause, then Cancel: both flags reach the computation, which returns;
    // only then does the dialog close, rejected, with "Canceling..." shown.
    // What the cancelled run left in the result slot is freed.
    void pauseThenCancel()
    {
        FakeBatch batch;
        batch.run = [](FakeBatch& b, NodeBase*& out, const Control& control) {
            out = new NodeMatrix(QStringLiteral("half built"));
            return b.waitForCancel(control);
        };
        NodeMatrix data;
        NodeBase* out = nullptr;
        BatchTreatmentDlg dlg(&batch, &out, &data, true, nullptr, nullptr, nullptr, nullptr, {});
        bool closedBeforeReturn = false;
        QTimer::singleShot(30, &dlg, [&] {
            QVERIFY(button(dlg, "pushButtonPause")->isEnabled());
            QTest::mouseClick(button(dlg, "pushButtonPause"), Qt::LeftButton);
            QVERIFY(button(dlg, "pushButtonContinue")->isEnabled());
            QVERIFY(!button(dlg, "pushButtonPause")->isEnabled());
            QTest::mouseClick(button(dlg, "pushButtonCancel"), Qt::LeftButton);
            for (const char* name : {"pushButtonStart", "pushButtonPause", "pushButtonContinue", "pushButtonCancel"})
                QVERIFY(!button(dlg, name)->isEnabled());
            closedBeforeReturn = !dlg.isVisible() && !batch.returned;
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(!closedBeforeReturn);
        QVERIFY(batch.returned);
        QVERIFY(batch.sawPause);
        QVERIFY(batch.sawCancel);
        QCOMPARE(dlg.result, -3);
        QCOMPARE(linesOf(dlg).last(), QStringLiteral("Canceling..."));
        QVERIFY(!out);
    }

    // A cancel the computation never looks at: it returns success after the
    // cancel, and the run still ends cancelled, handing nothing over.
    void cancelUnseenByTheComputationStillCancels()
    {
        FakeBatch batch;
        batch.run = [](FakeBatch&, NodeBase*& out, const Control& control) {
            out = new NodeMatrix(QStringLiteral("made anyway"));
            while (!control.isCancelled())
                QThread::msleep(2);
            return 0;
        };
        NodeMatrix data;
        NodeBase* out = nullptr;
        BatchTreatmentDlg dlg(&batch, &out, &data, true, nullptr, nullptr, nullptr, nullptr, {});
        QTimer::singleShot(30, &dlg, [&] { QTest::mouseClick(button(dlg, "pushButtonCancel"), Qt::LeftButton); });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(batch.returned);
        QCOMPARE(dlg.result, -3);
        QVERIFY(!out);
    }

    // Escape asks the computation to stop and leaves lines and buttons as
    // they are; the dialog closes when the result arrives.
    void escapeWaitsForTheResult()
    {
        FakeBatch batch;
        batch.run = [](FakeBatch& b, NodeBase*&, const Control& control) {
            b.say(QStringLiteral("working"));
            return b.waitForCancel(control);
        };
        NodeMatrix data;
        BatchTreatmentDlg dlg(&batch, nullptr, &data, true, nullptr, nullptr, nullptr, nullptr, {});
        QTimer::singleShot(100, &dlg, [&] {
            QTest::keyClick(&dlg, Qt::Key_Escape);
            QVERIFY(button(dlg, "pushButtonCancel")->isEnabled());
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(linesOf(dlg), QStringList{QStringLiteral("working")});
        QVERIFY(batch.sawCancel);
    }

    // A run that has reported closes its window once the run's thread has
    // ended, the window answering meanwhile (nothing waits for the thread
    // on the GUI thread); an Escape then changes nothing of the result.
    void closesOnceTheRunsThreadHasEnded()
    {
        std::atomic<bool> release{false};
        // Deleted by the run's thread after the computation has reported: the
        // thread ends only when the test lets it.
        struct Holding : QObject
        {
            std::atomic<bool>* release;
            explicit Holding(std::atomic<bool>* r) : release(r) {}
            ~Holding() override
            {
                while (!*release)
                    QThread::msleep(1);
            }
        };
        FakeBatch batch;
        batch.run = [&release](FakeBatch&, NodeBase*&, const Control&) {
            (new Holding(&release))->deleteLater();
            return 0;
        };
        NodeMatrix data;
        BatchTreatmentDlg dlg(&batch, nullptr, &data, true, nullptr, nullptr, nullptr, nullptr, {});
        bool openAfterReport = false;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, &dlg, [&] {
            if (release || dlg.isRunning())
                return;
            openAfterReport = dlg.isVisible();
            QTest::keyClick(&dlg, Qt::Key_Escape);
            release = true;
        });
        poll.start();
        const int code = dlg.exec();
        release = true;
        QVERIFY(openAfterReport);
        QCOMPARE(code, int(QDialog::Accepted));
        QCOMPARE(dlg.result, 0);
    }

    // A runner told to start at once begins its run when its window has been
    // shown and painted, and looks running from the start: Pause and Cancel
    // are there before the computation begins. A Pause pressed before it
    // begins reaches it; a cancel before it begins (Escape, the Cancel
    // button, closing) ends the run cancelled without calling it.
    void runBeginsOnceTheWindowIsShown_data()
    {
        QTest::addColumn<QString>("atShow");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("code");
        QTest::newRow("nothing") << QString() << int(QDialog::Accepted) << 0;
        QTest::newRow("pause") << "pause" << int(QDialog::Accepted) << 0;
        QTest::newRow("escape") << "escape" << int(QDialog::Rejected) << -3;
        QTest::newRow("cancel") << "cancel" << int(QDialog::Rejected) << -3;
        QTest::newRow("close") << "close" << int(QDialog::Rejected) << -3;
    }
    void runBeginsOnceTheWindowIsShown()
    {
        QFETCH(QString, atShow);
        QFETCH(int, exitCode);
        QFETCH(int, code);
        // What the GUI thread saw of the window, read by the computation when
        // it begins.
        struct Window : QObject
        {
            std::atomic<bool> shown{false}, exposed{false};
            QElapsedTimer sinceShown;
            std::function<void()> atShow;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Show && o->objectName() == QLatin1String("BatchTreatmentDlg") && !shown) {
                    shown = true;
                    sinceShown.start();
                    if (atShow)
                        atShow();
                }
                if (e->type() == QEvent::Expose && shown)
                    if (auto* w = qobject_cast<QWindow*>(o); w && w->isExposed())
                        exposed = true;
                return false;
            }
        } window;
        qApp->installEventFilter(&window);
        FakeBatch batch;
        std::atomic<bool> exposedAtStart{false}, pausedAtStart{false};
        std::atomic<qint64> startedAfterShowMs{-1};
        batch.run = [&](FakeBatch&, NodeBase*&, const Control& control) {
            exposedAtStart = window.exposed.load();
            startedAfterShowMs = window.sinceShown.elapsed();
            pausedAtStart = control.isPaused();
            while (control.isPaused() && !control.isCancelled())
                QThread::msleep(2);
            return 0;
        };
        NodeMatrix data;
        BatchTreatmentDlg dlg(&batch, nullptr, &data, true, nullptr, nullptr, nullptr, nullptr, {});
        QVERIFY(dlg.isRunning());
        bool runningLook = false;
        window.atShow = [&] {
            runningLook = button(dlg, "pushButtonPause")->isEnabled() && button(dlg, "pushButtonCancel")->isEnabled()
                          && !button(dlg, "pushButtonStart")->isEnabled();
            if (atShow == QLatin1String("pause"))
                QTest::mouseClick(button(dlg, "pushButtonPause"), Qt::LeftButton);
            else if (atShow == QLatin1String("escape"))
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else if (atShow == QLatin1String("cancel"))
                QTest::mouseClick(button(dlg, "pushButtonCancel"), Qt::LeftButton);
            else if (atShow == QLatin1String("close"))
                QTimer::singleShot(0, &dlg, [&] { dlg.close(); });
        };
        // Paused before it began: Continue once the computation is there.
        QTimer resume;
        connect(&resume, &QTimer::timeout, &dlg, [&] {
            if (batch.started && button(dlg, "pushButtonContinue")->isEnabled())
                QTest::mouseClick(button(dlg, "pushButtonContinue"), Qt::LeftButton);
        });
        resume.start(10);
        QCOMPARE(dlg.exec(), exitCode);
        qApp->removeEventFilter(&window);
        QVERIFY(runningLook);
        QCOMPARE(dlg.result, code);
        QVERIFY(!dlg.isRunning());
        if (code != 0) {
            QVERIFY(batch.calls.isEmpty());
            return;
        }
        QCOMPARE(batch.calls, QStringList{QStringLiteral("apply")});
        QCOMPARE(pausedAtStart.load(), atShow == QLatin1String("pause"));
        // Painted first, unless the display took longer to show the window
        // than the runner waits for it.
        QVERIFY(startedAfterShowMs >= 0);
        if (startedAfterShowMs < BatchRunnerBase::StartFallbackMs)
            QVERIFY(exposedAtStart);
    }

    // A dialog destroyed in mid-run cancels the computation and waits for it
    // to return; the thread is never killed.
    void destroyedInMidRunWaitsForTheComputation()
    {
        FakeBatch batch;
        batch.run = [](FakeBatch& b, NodeBase*&, const Control& control) { return b.waitForCancel(control); };
        NodeMatrix data;
        {
            BatchTreatmentDlg dlg(&batch, nullptr, &data, true, nullptr, nullptr, nullptr, nullptr, {});
            QTRY_VERIFY(batch.started);
            QVERIFY(dlg.isRunning());
        }
        QVERIFY(batch.sawCancel);
        QVERIFY(batch.returned);
    }

    // The new-sample runner: the model's class chooses the entry point, a
    // record repeating the step before it is not shown, -2 closes without a
    // box, a missing argument gives -1 without a call.
    void newSampleRunner()
    {
        FakeRunner runner;
        NodeBatchTreatment batch;
        NodeMatrix samples;
        // A model of a kind the project holds: the runner copies it for the
        // run.
        NodeModelPLS model;
        NodeModelTransfer transfer;
        runner.report = [](FakeRunner& r) {
            r.progress(1, "one", false);
            r.progress(1, "again", true);
            r.progress(2, "two", false);
        };
        runner.code = -2;
        NodeBase* out = nullptr;
        {
            BatchTreatment4NewSampleDlg dlg(&runner, &model, &batch, &out, &samples, true, {});
            QCOMPARE(dlg.exec(), int(QDialog::Accepted));
            QCOMPARE(dlg.result, -2);
            QCOMPARE(linesOf(dlg), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
            QCOMPARE(barOf(dlg), 20);
        }
        runner.code = 0;
        {
            BatchTreatment4NewSampleDlg dlg(&runner, &transfer, &batch, &out, &samples, true, {});
            dlg.exec();
            QCOMPARE(dlg.result, 0);
        }
        QCOMPARE(runner.calls, (QStringList{QStringLiteral("apply"), QStringLiteral("transfer")}));
        {
            BatchTreatment4NewSampleDlg dlg(&runner, &model, nullptr, &out, &samples, true, {});
            dlg.exec();
            QCOMPARE(dlg.result, -1);
        }
        QCOMPARE(runner.calls.size(), 2);
    }

    // Real runs with plot windows of the project open, the GUI thread doing
    // meanwhile what their queued slots do: a batch of SNV and PLS on a copy
    // of the data, as every caller hands it, then the model, left in the
    // project with a window of one of its plots open, applied to samples by
    // the new-sample runner, which copies model, batch and samples before
    // the run. The result names the project's model, not the run's copy.
    void realRunsWithPlotWindowsOpen()
    {
        NodeProject project;
        NodeMatrix* data = TestFixtures::loadGasoline(&project);
        QVERIFY(data);
        auto* spectra = new NodeMatrixRowSetPlot(QStringLiteral("Spectra"), PlotRowFirst, PlotLine, data,
                                                 data->getRowGUIDs(), data->GetSubNode(NodeType::FolderPlots, true));
        MdiChildMatrixPlot dataWindow(spectra);
        dataWindow.show();
        RunDisturbance gui;
        gui.watch(&project);

        NodeBatchTreatment batch(QStringLiteral("Batch"));
        batch.PushBackChildNode(new NodeCommandPretreatSNV());
        batch.PushBackChildNode(new NodeCommandModelPLS());
        std::unique_ptr<NodeMatrix> copy(data->CloneForComputation());
        NodeBase* out = nullptr;
        {
            BatchTreatmentDlg dlg(&batch, &out, copy.get(), true, nullptr, nullptr, nullptr, nullptr,
                                  data->getY_Title().toList());
            dlg.exec();
            QCOMPARE(dlg.result, 0);
        }
        auto* model = qobject_cast<NodeModel*>(out);
        QVERIFY(model);
        project.PushBackChildNode(model);
        NodeBase* plots = model->GetSubNode(NodeType::FolderPlots, false);
        QVERIFY(plots && !plots->GetChildren().isEmpty());
        MdiChildMatrixPlot modelWindow(plots->GetChildren().first());
        modelWindow.show();
        const int modelNodes = model->GetChildrenAll().size();
        gui.watch(&project);

        NodeBatchTreatment4NewSample runner;
        NodeBatchTreatment none(QStringLiteral("none"));
        std::unique_ptr<NodeMatrix> samples(data->CloneForComputation());
        out = nullptr;
        {
            BatchTreatment4NewSampleDlg dlg(&runner, model, &none, &out, samples.get(), true,
                                            data->getY_Title().toList());
            dlg.exec();
            QCOMPARE(dlg.result, 0);
        }
        std::unique_ptr<NodeBase> owned(out);
        auto* result = qobject_cast<NodeNewSampleResult*>(out);
        QVERIFY(result);
        QVERIFY(result->isValidation());
        QCOMPARE(result->getModelGUID(), model->GetGUID());
        QCOMPARE(result->getModelName(), model->GetName());
        QCOMPARE(model->GetChildrenAll().size(), modelNodes);
        QCOMPARE(gui.runs, 2);
        QVERIFY(gui.pokes > 0);
        QCOMPARE(gui.offThread.load(), 0);
    }
};

QTEST_MAIN(TestBatchRunner)
#include "test_batch_runner.moc"
