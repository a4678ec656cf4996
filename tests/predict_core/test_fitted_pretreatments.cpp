// Pretreatments whose result for one sample depends on the other samples
// (column centring and scaling, MSC, quantile normalisation, OSC, COW) keep
// what they fitted on the calibration data, and new samples are treated with
// it: a model predicts its own calibration samples, one at a time or all at
// once, exactly as the calibration fit did. The state travels with the
// command through Clone and project files; a command that keeps state but
// holds none is refused, never fitted on the new samples.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "support/TestFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelPLS.h"
#include "support/Tolerance.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

const QString kOctane = QStringLiteral("octane");

// A PLS model of 5 components of data, made through a batch of the
// pretreatments that addPretreatments puts in front of the model command.
std::unique_ptr<NodeModel> fitThroughBatch(NodeMatrix* data, const std::function<void(NodeBatchTreatment*)>& addPretreatments)
{
    NodeBatchTreatment batch;
    addPretreatments(&batch);
    auto* pls = new NodeCommandModelPLS(&batch);
    if (!pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                      CDataPretreat::ScaleNone))
        return nullptr;
    NodeBase* out = nullptr;
    if (batch.Apply2Matrix(out, data, false, nullptr, nullptr, nullptr, nullptr, {kOctane},
                           KVB_OrvaneDLL_Control_Data()) != 0)
        return nullptr;
    return std::unique_ptr<NodeModel>(qobject_cast<NodeModel*>(out));
}

// The rows of data, as a matrix of their own.
std::unique_ptr<NodeMatrix> rowsOf(NodeMatrix* data, const QVector<int>& rows)
{
    QVector<int> cols;
    for (int j = 0; j < data->getMatCol(); ++j)
        cols << j;
    NodeMatrixSubSet subset(QStringLiteral("new"), data, rows, cols);
    return std::unique_ptr<NodeMatrix>(subset.Convert2Matrix());
}

// "Y Predicted" of the model applied to samples as new samples (one column
// per component); empty when the run fails.
arma::mat predicted(const NodeModelX* model, NodeMatrix* samples, const NodeBatchTreatment* batch = nullptr)
{
    NodeBatchTreatment4NewSample runner;
    NodeBase* out = nullptr;
    if (runner.Apply2Matrix(model, batch, out, samples, false, {}, KVB_OrvaneDLL_Control_Data()) != 0)
        return arma::mat();
    std::unique_ptr<NodeBase> node(out);
    NodeBase* folder = node->GetSubNode(0x105, false);
    auto* m = folder ? qobject_cast<NodeMatrix*>(folder->GetSubNodeByTag(0x207, QStringLiteral("Y Predicted"), false))
                     : nullptr;
    return m ? *m->getMat() : arma::mat();
}

arma::mat calibrationFit(const NodeModelX* model)
{
    const NodeMatrix* fit = model->findResult(0x106, QStringLiteral("Y Predicted Calibration"));
    return fit ? *fit->getMat() : arma::mat();
}

QList<NodeCommandPretreat*> pretreatmentsOf(const NodeBatchTreatment* batch)
{
    QList<NodeCommandPretreat*> list;
    for (NodeBase* c : batch->GetChildren())
        if (auto* p = qobject_cast<NodeCommandPretreat*>(c))
            list << p;
    return list;
}

struct Case
{
    const char* name;
    std::function<void(NodeBatchTreatment*)> pretreatments;
};

QList<Case> cases()
{
    return {
        {"MSC + autoscaling",
         [](NodeBatchTreatment* b) {
             new NodeCommandPretreatMSC(b);
             (new NodeCommandPretreatCenterScale(b))->setParm(CDataPretreat::CenterMean,
                                                           CDataPretreat::ScaleStandardDeviation);
         }},
        {"SNV + median centring, IQR scaling",
         [](NodeBatchTreatment* b) {
             new NodeCommandPretreatSNV(b);
             (new NodeCommandPretreatCenterScale(b))->setParm(CDataPretreat::CenterMedian, CDataPretreat::ScaleIQR);
         }},
        {"OSC (Wold) + mean centring",
         [](NodeBatchTreatment* b) {
             (new NodeCommandPretreatOSC(b))->setParm(2, CDataPretreat::OSCWold);
             new NodeCommandPretreatCenterScale(b);
         }},
        {"OSC (direct) + Pareto",
         [](NodeBatchTreatment* b) {
             (new NodeCommandPretreatOSC(b))->setParm(1, CDataPretreat::OSCDirect);
             (new NodeCommandPretreatCenterScale(b))->setParm(CDataPretreat::CenterMean, CDataPretreat::ScalePareto);
         }},
        {"quantile normalisation + range scaling",
         [](NodeBatchTreatment* b) {
             new NodeCommandPretreatQuantileNorm(b);
             (new NodeCommandPretreatCenterScale(b))->setParm(CDataPretreat::CenterMinimum, CDataPretreat::ScaleRange);
         }},
        {"COW + autoscaling",
         [](NodeBatchTreatment* b) {
             (new NodeCommandPretreatAlimentCOW(b))->setParm(4, 40, 2, arma::Col<unsigned int>{0, 1, 0, 0, 0});
             (new NodeCommandPretreatCenterScale(b))->setParm(CDataPretreat::CenterMean,
                                                           CDataPretreat::ScaleStandardDeviation);
         }},
    };
}

} // namespace

class TestFittedPretreatments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_gasoline.reset(TestFixtures::loadGasoline());
        QVERIFY(m_gasoline);
    }

    // Every case: the calibration samples predicted one at a time, in a set
    // of three, and all at once give the calibration fit's predictions.
    void newSamplesTreatedAsCalibration()
    {
        const int n = m_gasoline->rowCount();
        for (const Case& c : cases()) {
            auto model = fitThroughBatch(m_gasoline.get(), c.pretreatments);
            QVERIFY2(model, c.name);
            const arma::mat expected = calibrationFit(model.get());
            QVERIFY2(expected.n_rows == arma::uword(n) && expected.n_cols == 5, c.name);
            for (NodeCommandPretreat* p : pretreatmentsOf(model->getBatch()))
                if (!qobject_cast<NodeCommandPretreatSNV*>(p))
                    QVERIFY2(p->hasFitted(), c.name);

            QVector<int> all;
            for (int i = 0; i < n; ++i)
                all << i;
            auto everything = rowsOf(m_gasoline.get(), all);
            QVERIFY2(TestSupport::nearAbs(predicted(model.get(), everything.get()), expected, 1e-8), c.name);

            for (int i : {0, 7, 33, 59}) {
                auto one = rowsOf(m_gasoline.get(), {i});
                const arma::mat got = predicted(model.get(), one.get());
                QVERIFY2(TestSupport::nearAbs(got, expected.row(arma::uword(i)), 1e-8),
                         qPrintable(QStringLiteral("%1, sample %2").arg(QLatin1String(c.name)).arg(i)));
            }
            auto three = rowsOf(m_gasoline.get(), {41, 2, 18});
            QVERIFY2(TestSupport::nearAbs(predicted(model.get(), three.get()), expected.rows(arma::uvec{41, 2, 18}), 1e-8), c.name);
        }
    }

    // The state goes with Clone and through a project file, and the copies
    // treat new samples alike; a parameter change drops it.
    void stateRoundTrip()
    {
        auto model = fitThroughBatch(m_gasoline.get(), cases().at(0).pretreatments);
        QVERIFY(model);
        const arma::mat expected = calibrationFit(model.get());
        auto one = rowsOf(m_gasoline.get(), {12});

        std::unique_ptr<NodeBase> clone(model->Clone());
        auto* cloned = qobject_cast<NodeModel*>(clone.get());
        QVERIFY(cloned && cloned->getBatch());
        for (NodeCommandPretreat* p : pretreatmentsOf(cloned->getBatch()))
            QVERIFY(p->hasFitted());
        QVERIFY(TestSupport::nearAbs(predicted(cloned, one.get()), expected.row(12), 1e-8));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fitted.nzk"));
        NodeProject project;
        project.PushBackChildNode(clone.release());
        QCOMPARE(ProjectFile::save(&project, path).status, ProjectFile::Status::Ok);
        ProjectFile::Result result;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &result);
        QVERIFY(back && back->GetChildren().size() == 1);
        auto* read = qobject_cast<NodeModel*>(back->GetChildren().at(0));
        QVERIFY(read && read->getBatch());
        const QList<NodeCommandPretreat*> commands = pretreatmentsOf(read->getBatch());
        QCOMPARE(commands.size(), 2);
        for (NodeCommandPretreat* p : commands)
            QVERIFY(p->hasFitted());
        QVERIFY(TestSupport::nearAbs(predicted(read, one.get()), expected.row(12), 1e-8));

        auto* scale = qobject_cast<NodeCommandPretreatCenterScale*>(commands.at(1));
        QVERIFY(scale);
        QVERIFY(scale->setParm(CDataPretreat::CenterMedian, CDataPretreat::ScaleNone));
        QVERIFY(!scale->hasFitted());
    }

    // A command that keeps state but holds none (taken from its content
    // without it) is refused with the reason, however many samples it is
    // given: fitted on them it would treat them otherwise than the
    // calibration. A stored state that does not fit the data is refused and
    // the data are left alone.
    void withoutStateAndMismatch()
    {
        auto model = fitThroughBatch(m_gasoline.get(), cases().at(0).pretreatments);
        QVERIFY(model);
        QVector<int> all;
        for (int i = 0; i < m_gasoline->rowCount(); ++i)
            all << i;
        auto everything = rowsOf(m_gasoline.get(), all);
        for (int stripped = 0; stripped < 2; ++stripped) {
            std::unique_ptr<NodeBase> batchCopy(model->getBatch()->Clone());
            auto* batch = qobject_cast<NodeBatchTreatment*>(batchCopy.get());
            QVERIFY(batch);
            NodeCommandPretreat* p = pretreatmentsOf(batch).at(stripped);
            QDomDocument doc;
            QDomElement content = doc.createElement(QStringLiteral("Content"));
            p->Save2XML_Content(doc, content);
            QVERIFY(!content.firstChildElement(QStringLiteral("Fitted")).isNull());
            content.removeChild(content.firstChildElement(QStringLiteral("Fitted")));
            p->ReadFromXML_Content(content);
            QVERIFY(!p->hasFitted());

            NodeBatchTreatment4NewSample runner;
            QStringList said;
            connect(&runner, &NodeBase::reportMsg, [&said](QSharedPointer<Msg> m) { said << m->text(); });
            NodeBase* out = nullptr;
            QVERIFY(runner.Apply2Matrix(model.get(), batch, out, everything.get(), false, {},
                                        KVB_OrvaneDLL_Control_Data()) != 0);
            QVERIFY(!out);
            QVERIFY2(said.join(QLatin1Char('\n')).contains(QStringLiteral("%1: the state it fitted to the calibration data "
                                                                          "is not stored").arg(p->GetName())),
                     qPrintable(said.join(QLatin1Char('\n'))));
        }

        // Fitted on 401 variables, handed 10.
        NodeCommandPretreat* msc = pretreatmentsOf(model->getBatch()).at(0);
        NodeMatrix narrow(QStringLiteral("narrow"));
        const arma::mat values = arma::randu(4, 10) + 1.0;
        QVERIFY(narrow.resetData(narrow.GetName(), values, {}, {}, {}, {}, {}, arma::mat(), {}, arma::mat(), {},
                                 nullptr, false));
        QSignalSpy messages(msc, &NodeBase::reportMsg);
        QVERIFY(msc->applyFitted(&narrow, {}, KVB_OrvaneDLL_Control_Data()) != 0);
        QCOMPARE(messages.count(), 1);
        QVERIFY(arma::approx_equal(*narrow.getMat(), values, "absdiff", 0.0));
        QVERIFY(msc->hasFitted());
    }

private:
    std::unique_ptr<NodeMatrix> m_gasoline;
};

QTEST_GUILESS_MAIN(TestFittedPretreatments)
#include "test_fitted_pretreatments.moc"
