// A batch run: commands applied in order to a copy of the data, the model
// or treated matrix it hands back, progress and messages, cancel from
// another thread, and failures that leave nothing behind.
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

#include "nodes/core/Msg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/ReportMsg.h"
#include "support/Patience.h"
#include "support/TestFixtures.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "algorithms/pretreat/Normalization.h"

using namespace KVB;
using namespace KVB::Interfaces;

class TestBatchRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
    }

    // Pretreatment then model: the model is fitted on the treated copy, the
    // caller's matrix stays as it was, and the model keeps a copy of the batch.
    void pretreatThenModel()
    {
        NodeBatchTreatment batch;
        new NodeCommandPretreatSNV(&batch);
        auto* pls = new NodeCommandModelPLS(&batch);
        QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {},
                             CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        const arma::mat before = *m_data->getMat();
        QList<const KVB_OrvaneDLL_CallBackFun_Data*> progress;
        connect(&batch, &NodeBase::reportMsg2, this,
                [&](const KVB_OrvaneDLL_CallBackFun_Data* d) { progress << d; }, Qt::DirectConnection);

        NodeBase* out = nullptr;
        QCOMPARE(batch.Apply2Matrix(out, m_data.get(), false, nullptr, nullptr, nullptr, nullptr, {},
                                    KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);
        auto* model = qobject_cast<NodeModel*>(out);
        QVERIFY(model);
        QVERIFY(arma::approx_equal(*m_data->getMat(), before, "absdiff", 0.0));
        arma::mat snv;
        QCOMPARE(CDataPretreat::SNV(before, snv), ResultOk);
        QVERIFY(arma::approx_equal(*model->getTrainMatrix()->getMat(), snv, "absdiff", 1e-12));
        QCOMPARE(model->getBatch()->GetChildren().size(), 2);
        // Progress moves with the work: from 0 at the first command, through
        // the model's own steps (the whole set and each of 5 segments), to the
        // end; the records stay readable after the run.
        QVERIFY(progress.count() >= 2 + 6);
        QCOMPARE(progress.first()->currentStep, 0);
        QCOMPARE(progress.first()->message, std::string("SNV"));
        const int total = progress.first()->totalSteps;
        QVERIFY(total > 0);
        for (int i = 1; i < progress.count(); ++i) {
            QCOMPARE(progress[i]->totalSteps, total);
            QVERIFY(progress[i]->currentStep >= progress[i - 1]->currentStep);
        }
        QCOMPARE(progress.last()->currentStep, total);
        QCOMPARE(progress.last()->message, std::string("Cross-validation segment 5 of 5"));
        // Half-way through: the model's start, at the end of the first of two commands.
        QCOMPARE(progress[1]->currentStep * 2, total);
    }

    // Without a model the treated copy comes back; with two models a result
    // folder holding both.
    void outputKinds()
    {
        NodeBatchTreatment treat;
        new NodeCommandPretreatSNV(&treat);
        NodeBase* out = nullptr;
        QCOMPARE(treat.Apply2Matrix(out, m_data.get(), false, nullptr, nullptr, nullptr, nullptr, {},
                                    KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);
        auto* treated = qobject_cast<NodeMatrix*>(out);
        QVERIFY(treated);
        QVERIFY(!treated->GetParent());
        QCOMPARE(treated->getRowGUIDs(), m_data->getRowGUIDs());
        QVERIFY(!arma::approx_equal(*treated->getMat(), *m_data->getMat(), "absdiff", 1e-9));

        NodeBatchTreatment two;
        auto* pca = new NodeCommandModelPCA(&two);
        pca->setParm({}, {}, 3, CV_Blocks, 5, 1, PCA::PCA_SVD, CDataPretreat::CenterMean, CDataPretreat::ScaleNone);
        auto* pls = new NodeCommandModelPLS(&two);
        pls->setParm(PLS1::PLS_SIMPLS, CV_Blocks, CV_Y_Original, 5, 3, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        NodeBase* group = nullptr;
        QCOMPARE(two.Apply2Matrix(group, m_data.get(), false, nullptr, nullptr, nullptr, nullptr, {},
                                  KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner2(group);
        QCOMPARE(group->GetNodeType(), 0x10c);
        QCOMPARE(group->GetChildren().size(), 2);
        QCOMPARE(group->GetChildren().at(0)->GetNodeType(), 0x201000);
        QCOMPARE(group->GetChildren().at(1)->GetNodeType(), 0x20a000);
    }

    // Failures: no data, an empty batch, a model that cannot be fitted. The
    // command's message reaches the batch's listeners; nothing comes back.
    void failuresLeaveNothing()
    {
        NodeBatchTreatment empty;
        NodeBase* out = reinterpret_cast<NodeBase*>(this);
        QCOMPARE(empty.Apply2Matrix(out, m_data.get(), false, nullptr, nullptr, nullptr, nullptr, {},
                                    KVB_OrvaneDLL_Control_Data()), -1);
        QVERIFY(!out);

        NodeBatchTreatment batch;
        new NodeCommandPretreatSNV(&batch);
        auto* pls = new NodeCommandModelPLS(&batch);
        pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        QCOMPARE(batch.Apply2Matrix(out, nullptr, false, nullptr, nullptr, nullptr, nullptr, {},
                                    KVB_OrvaneDLL_Control_Data()), -1);
        QVERIFY(!out);

        // A Y that is not there.
        QSignalSpy messages(&batch, &NodeBase::reportMsg);
        const int code = batch.Apply2Matrix(out, m_data.get(), false, nullptr, nullptr, nullptr, nullptr,
                                            {QStringLiteral("no such y")}, KVB_OrvaneDLL_Control_Data());
        QVERIFY(code != 0);
        QVERIFY(!out);
        QVERIFY(messages.count() >= 1);
    }

    // A run on a worker thread, paused and then cancelled from this thread,
    // ends with the cancel code and no node.
    void cancelFromAnotherThread()
    {
        NodeBatchTreatment batch;
        new NodeCommandPretreatSNV(&batch);
        auto* pls = new NodeCommandModelPLS(&batch);
        pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        KVB_OrvaneDLL_Control_Data control(true, false);   // starts paused
        std::atomic<int> code{1};
        NodeBase* out = reinterpret_cast<NodeBase*>(this);
        std::unique_ptr<QThread> worker(QThread::create([&] {
            code = batch.Apply2Matrix(out, m_data.get(), false, nullptr, nullptr, nullptr, nullptr, {}, control);
        }));
        worker->start();
        QTest::qWait(100);
        QVERIFY(worker->isRunning());   // held by the pause
        control.cancel = true;
        QVERIFY(worker->wait(kPatientMs));
        QCOMPARE(code.load(), -3);
        QVERIFY(!out);
    }

private:
    std::unique_ptr<NodeMatrix> m_data;

    // The entry points that later methods fill: a clear failure with one
    // message and no node; the runner's nodes are known to the factory, so
    // they clone and read back as themselves.
    void transferAndOptimisationNotYetAvailable()
    {
        NodeBatchTreatment batch;
        QSignalSpy messages(&batch, &NodeBase::reportMsg);
        NodeBase* out = reinterpret_cast<NodeBase*>(&batch);
        QCOMPARE(batch.ModelTransfer(out, m_data.get(), true, nullptr, nullptr, nullptr, nullptr, {},
                                     KVB_OrvaneDLL_Control_Data()), -1);
        QVERIFY(!out);
        QCOMPARE(batch.doPSO(KVB_OrvaneDLL_Control_Data()), -1);
        QCOMPARE(messages.count(), 2);

        NodeBatchTreatment4NewSample runner;
        QSignalSpy runnerMessages(&runner, &NodeBase::reportMsg);
        NodeModel model;
        NodeModelTransfer transfer;
        out = reinterpret_cast<NodeBase*>(&batch);
        QCOMPARE(runner.Apply2Matrix(&model, &batch, out, m_data.get(), true, {}, KVB_OrvaneDLL_Control_Data()), -1);
        QVERIFY(!out);
        QCOMPARE(runner.ModelTransfer(&transfer, &batch, out, m_data.get(), true, {}, KVB_OrvaneDLL_Control_Data()),
                 -1);
        QCOMPARE(runnerMessages.count(), 2);

        for (NodeBase* node : {static_cast<NodeBase*>(&runner), static_cast<NodeBase*>(&transfer)}) {
            std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(node->GetNodeType()));
            QVERIFY(made);
            QCOMPARE(made->metaObject(), node->metaObject());
            std::unique_ptr<NodeBase> copy(node->Clone());
            QCOMPARE(copy->metaObject(), node->metaObject());
        }
        QVERIFY(NodeBatchTreatment::isModelTransferCommandType(0x61400));
        QVERIFY(!NodeBatchTreatment::isModelTransferCommandType(0x61500));
    }
};

QTEST_GUILESS_MAIN(TestBatchRun)
#include "test_batch_run.moc"
