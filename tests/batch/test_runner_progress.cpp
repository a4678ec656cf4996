// What the background runner shows of a real computation: the bar and the
// lines follow a model's own steps (the whole set, each cross-validation
// segment) and a variable selection's runs, instead of jumping to 100 % when
// the run starts; a refused computation's reason reaches the caller.
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "support/TestFixtures.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

QStringList lines(BatchRunnerBase& runner)
{
    auto* list = runner.findChild<QListView*>(QStringLiteral("listViewMsg"));
    auto* model = list ? qobject_cast<QStringListModel*>(list->model()) : nullptr;
    return model ? model->stringList() : QStringList();
}

} // namespace

class TestRunnerProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
    }

    // The computation's first record of some progress holds it until the
    // test has paused the run; the run then stops at its next pause check,
    // part-way, and the runner shows where it stands.
    void barFollowsTheWork_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("line");
        QTest::newRow("PLS, 5 segments") << 0 << "Cross-validation segment";
        QTest::newRow("Random Frog, 2,000 runs") << 1 << "Iteration";
    }
    void barFollowsTheWork()
    {
        QFETCH(int, method);
        QFETCH(QString, line);
        NodeBatchTreatment batch;
        if (method == 0) {
            auto* pls = new NodeCommandModelPLS(&batch);
            QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 6, 1, {}, {}, {},
                                 CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        } else {
            auto* frog = new NodeCommandVarSelRandomfrogPLS(&batch);
            QVERIFY(frog->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 4, 1, {}, 2000, 10, 0, {}, {},
                                  CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        }
        std::atomic<int> records{0};
        std::atomic<bool> released{false};
        // Direct: on the worker thread, before the runner's own copy.
        connect(&batch, &NodeBase::reportMsg2, this, [&](const KVB_OrvaneDLL_CallBackFun_Data* d) {
            if (d->currentStep > 0 && ++records == 1)
                while (!released)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }, Qt::DirectConnection);

        NodeBase* out = nullptr;
        BatchTreatmentDlg runner(&batch, &out, m_data.get(), true, nullptr, nullptr, nullptr, nullptr,
                                 m_data->getY_Title().toList(), false, true, true, nullptr);
        auto* bar = runner.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        QList<int> shown;
        connect(bar, &QProgressBar::valueChanged, this, [&](int v) { shown << v; });
        QTRY_COMPARE(records.load(), 1);
        runner.findChild<QPushButton*>(QStringLiteral("pushButtonPause"))->click();
        released = true;

        // Held part-way: the bar is neither at the start nor at the end, and
        // stays so while the run is paused.
        runner.show();
        QTRY_VERIFY(bar->value() > 0);
        QTest::qWait(300);
        QVERIFY2(bar->value() > 0 && bar->value() < 100, qPrintable(QString::number(bar->value())));
        QVERIFY(runner.isRunning());
        const int held = bar->value();
        QVERIFY(!lines(runner).isEmpty());

        QTimer::singleShot(0, &runner, [&runner] {
            runner.findChild<QPushButton*>(QStringLiteral("pushButtonContinue"))->click();
        });
        runner.exec();
        std::unique_ptr<NodeBase> made(out);
        QCOMPARE(runner.result, 0);
        QVERIFY(made);
        QCOMPARE(bar->value(), 100);
        // The bar only went forward, through the held value.
        QVERIFY(shown.contains(held));
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY(shown[i] >= shown[i - 1]);
        // The command's name, then its own steps on the line under it.
        const QStringList text = lines(runner);
        QCOMPARE(text.size(), 2);
        QCOMPARE(text.first(), batch.GetChildren().first()->GetName());
        QVERIFY2(text.last().startsWith(line), qPrintable(text.last()));
    }

    // A refused model: the runner keeps the computation's reason for its
    // caller's box; a later run that succeeds has none.
    void failureReason()
    {
        NodeBatchTreatment batch;
        auto* pls = new NodeCommandModelPLS(&batch);
        // More components than the calibration parts can carry.
        QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 50, 1, {}, {}, {},
                             CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        {
            BatchTreatmentDlg runner(&batch, &out, m_data.get(), true, nullptr, nullptr, nullptr, nullptr,
                                     m_data->getY_Title().toList(), false, true, true, nullptr);
            runner.exec();
            QVERIFY(runner.result != 0);
            QVERIFY(!out);
            QVERIFY2(runner.failureReason().contains(QStringLiteral("components")),
                     qPrintable(runner.failureReason()));
            QVERIFY(runner.failureReason().startsWith(pls->GetName() + QStringLiteral(": ")));
        }
        QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 5, 1, {}, {}, {},
                             CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        BatchTreatmentDlg runner(&batch, &out, m_data.get(), true, nullptr, nullptr, nullptr, nullptr,
                                 m_data->getY_Title().toList(), false, true, true, nullptr);
        runner.exec();
        std::unique_ptr<NodeBase> made(out);
        QCOMPARE(runner.result, 0);
        QVERIFY(runner.failureReason().isEmpty());
    }

private:
    std::unique_ptr<NodeMatrix> m_data;
};

QTEST_MAIN(TestRunnerProgress)
#include "test_runner_progress.moc"
