// Model transfer between instruments: the transfer computations, the
// commands' parameters, the checks made before any computation, and a
// transferred model applied to new slave spectra.
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "support/TestFixtures.h"
#include "algorithms/transfer/Transfer.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NodeCommandModelTransfer.h"
#include "nodes/predict/NodeNewSampleResult.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

using TestFixtures::rowsOf;

// The same samples measured on another instrument: values a·x + c.
NodeMatrix* remeasured(const NodeMatrix& m, double a, double c)
{
    // Only the spectra of the clone are replaced, so m stays as it was and the copy keeps whatever
    // else Clone carries over. With a = 1.1 and c = 0.05 a value of 0.4 becomes 0.49. The caller
    // owns the returned matrix, because release gives up the smart pointer's hold.
    std::unique_ptr<NodeBase> copy(m.Clone());
    auto* out = qobject_cast<NodeMatrix*>(copy.release());
    out->setMat(a * *m.getMat() + c);
    return out;
}

// Takes the last column of the "Y Predicted" matrix below the 0x105 child of a result node. A null
// node, a missing child or a missing matrix gives an empty vector instead of a crash, which is why
// the callers compare n_elem before they compare values.
arma::vec predictionsOf(NodeBase* node)
{
    NodeBase* f = node ? node->GetSubNode(0x105, false) : nullptr;
    auto* m = f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(0x207, QStringLiteral("Y Predicted"), false)) : nullptr;
    return m ? arma::vec(m->getMat()->col(m->getMat()->n_cols - 1)) : arma::vec();
}

} // namespace

// The sets and the model made in initTestCase are shared by the tests, so a test must leave them
// unchanged: commands get clones of m_model, and tests that alter spectra do so on their own
// copies. Rows 0 to 39 of the gasoline set calibrate, 40 to 49 serve as transfer samples and 50 to
// 59 as new samples, so no sample is judged by a model that has already seen it.
class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done before any test runs, because QSignalSpy stores signal arguments as QVariant and
        // needs their types registered to record them.
        ReportMsg::registerMetaTypes();
        m_all.reset(TestFixtures::loadGasoline());
        QVERIFY(m_all);
        std::unique_ptr<NodeMatrix> cal(rowsOf(*m_all, 0, 39));
        NodeBatchTreatment batch;
        // The constructor argument is the only link between the command and the batch: nothing
        // else adds it, and Apply2Matrix is called on the batch alone.
        auto* cmd = new NodeCommandModelPLS(&batch);
        QVERIFY(cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 5, 1, {}, {}, {},
                             CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        QCOMPARE(batch.Apply2Matrix(out, cal.get(), false, nullptr, nullptr, nullptr, nullptr,
                                    {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()), 0);
        // The result comes back through a raw pointer that the test must own. A result of another
        // type casts to null and is caught by the next check.
        m_model.reset(qobject_cast<NodeModel*>(out));
        QVERIFY(m_model);
        m_master.reset(rowsOf(*m_all, 40, 49));
        m_newMaster.reset(rowsOf(*m_all, 50, 59));
    }

    void pdsDefaultsAndClamp()
    {
        NodeCommandModelTransfer_PDS pds;
        QCOMPARE(pds.parms().lvs, 7);
        QCOMPARE(pds.parms().window, 5);
        QCOMPARE(pds.parms().tolerance, 0.0001);
        QVERIFY(pds.parms().backgroundCorrection);
        QCOMPARE(pds.GetNodeType(), 0x61100);
        QCOMPARE(NodeCommandModelTransfer_CCA().GetNodeType(), 0x61200);
        QCOMPARE(NodeCommandModelTransfer_SB().GetNodeType(), 0x61300);
        NodeCommandModelUpdate_TR tr;
        QCOMPARE(tr.GetNodeType(), 0x62100);
        // Each refused call spoils one argument and leaves the rest at 5: first a 0 in the first
        // place, then 501 in the second.
        QVERIFY(!tr.setParm(0, 5, 5, 5));
        QVERIFY(!tr.setParm(5, 501, 5, 5));
        QVERIFY(tr.setParm(3, 4, 5, 6));
        // A master of 10 samples allows 9 components.
        QCOMPARE(NodeCommandModelTransfer_PDS::clampComponents(12, 10), 9);
        // A request below the limit passes unchanged: 7 is under the 9 allowed, while 12 above was
        // cut to 9.
        QCOMPARE(NodeCommandModelTransfer_PDS::clampComponents(7, 10), 7);
    }

    // Transfer, then new slave spectra through the transferred model, for
    // each spectral method and slave instrument: predictions as the master's.
    void spectralTransfers_data()
    {
        // QFETCH in the test looks columns up by these names and types, so both must change
        // together.
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("offset");
        // As a relative limit, 0.01 allows an error of 0.05 where the master predictions span 5
        // units.
        QTest::addColumn<double>("tolerance");   // of the range of the master predictions
        // With gain 1 and offset 0 the slave spectra equal the master's, so little more than
        // rounding is allowed.
        QTest::newRow("PDS, equal instruments") << 0x61100 << 1.0 << 0.0 << 1e-6;
        QTest::newRow("PDS, gain and offset") << 0x61100 << 1.1 << 0.05 << 0.01;
        QTest::newRow("CCA, equal instruments") << 0x61200 << 1.0 << 0.0 << 1e-6;
        QTest::newRow("CCA, gain and offset") << 0x61200 << 1.1 << 0.05 << 0.01;
    }

    void spectralTransfers()
    {
        QFETCH(int, method);
        QFETCH(double, gain);
        QFETCH(double, offset);
        QFETCH(double, tolerance);
        // Both slave sets get the same gain and offset, as if measured on one instrument. The
        // first pairs with m_master to build the transfer, the second holds samples the transfer
        // has not seen.
        std::unique_ptr<NodeMatrix> slave(remeasured(*m_master, gain, offset));
        std::unique_ptr<NodeMatrix> newSlave(remeasured(*m_newMaster, gain, offset));
        NodeBatchTreatment batch;
        // The cast on one branch gives the conditional operator a common base type, since the two
        // command classes do not convert to each other. Every code other than 0x61100 selects CCA.
        NodeCommandModelTransferBase* cmd = method == 0x61100
                                                ? static_cast<NodeCommandModelTransferBase*>(new NodeCommandModelTransfer_PDS(&batch))
                                                : new NodeCommandModelTransfer_CCA(&batch);
        // The command receives its own copy of the model, so the shared m_model can be used again
        // by the reference run below and by later tests.
        cmd->PushBackChildNode(m_model->Clone());
        NodeBase* out = nullptr;
        // The set after the master and a null is the validation set, and the one after it, null
        // here, the prediction set; checksBeforeComputation fills both places.
        QCOMPARE(batch.ModelTransfer(out, slave.get(), true, m_master.get(), nullptr, newSlave.get(), nullptr,
                                     {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);
        auto* transfer = qobject_cast<NodeModelTransfer*>(out);
        QVERIFY(transfer);
        QCOMPARE(transfer->getMethodCode(), method);
        // The validation set became a validation node under the transfer.
        NodeBase* validation = nullptr;
        // The loop does not stop at the first match, so with several validation nodes the last one
        // would be taken.
        for (NodeBase* c : transfer->GetChildren())
            if (qobject_cast<NodeValidation*>(c))
                validation = c;
        QVERIFY(validation);

        // The reference is the untransferred model applied to the master's spectra of the same ten
        // samples. A good transfer gives the slave spectra these same predictions, whatever the
        // instrument's gain and offset.
        NodeBatchTreatment4NewSample runner;
        NodeBase* direct = nullptr;
        QCOMPARE(runner.Apply2Matrix(m_model.get(), nullptr, direct, m_newMaster.get(), false, {},
                                     KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> directOwner(direct);
        const arma::vec expected = predictionsOf(direct);
        const arma::vec got = predictionsOf(validation);
        QCOMPARE(got.n_elem, expected.n_elem);
        // Dividing by the spread of the reference predictions makes the limit independent of the
        // unit of y. The failure text prints the error as the same fraction, so it can be read
        // against the tolerance column.
        const double range = expected.max() - expected.min();
        QVERIFY2(arma::abs(got - expected).max() <= tolerance * range,
                 qPrintable(QString::number(arma::abs(got - expected).max() / range)));
    }

    void slopeBiasRecoversLine()
    {
        const arma::mat y = arma::linspace(80.0, 90.0, 12);
        // A known line to recover: y = 80 gives 161 and y = 90 gives 181. The fit is of predicted
        // on y, so slope 2 and offset 1 are expected, and apply must go backwards: (161 - 1) / 2 =
        // 80.
        const arma::mat predicted = 2.0 * y + 1.0;
        const Transfer::SlopeBias sb = Transfer::slopeBias(predicted, y);
        QCOMPARE(sb.status, ResultOk);
        QVERIFY(std::abs(sb.slope(0) - 2.0) < 1e-12);
        QVERIFY(std::abs(sb.offset(0) - 1.0) < 1e-10);
        QVERIFY(arma::abs(sb.apply(predicted) - y).max() < 1e-10);
        // Constant predictions against a changing y fit a line of slope 0, which cannot be
        // inverted to correct a prediction, so the status must not be ResultOk.
        QVERIFY(Transfer::slopeBias(arma::ones(5, 1), arma::linspace(0, 1, 5)).status != ResultOk);
    }

    // Slope/bias through its command: the slave's own y as reference; the
    // transferred model's predictions of the slave follow that reference.
    void slopeBiasCommand()
    {
        std::unique_ptr<NodeMatrix> slave(remeasured(*m_master, 1.05, 0.02));
        NodeBatchTreatment batch;
        auto* cmd = new NodeCommandModelTransfer_SB(&batch);
        cmd->PushBackChildNode(m_model->Clone());
        NodeBase* out = nullptr;
        // No master set is passed. This method needs the slave spectra and their y, which the
        // clone in remeasured took from the master samples.
        QCOMPARE(batch.ModelTransfer(out, slave.get(), true, nullptr, nullptr, nullptr, nullptr,
                                     {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);
        auto* transfer = qobject_cast<NodeModelTransfer*>(out);
        QVERIFY(transfer);
        QCOMPARE(transfer->getMethod(), NodeModelTransfer::Method::SlopeBias);
        NodeBatchTreatment4NewSample runner;
        NodeBase* applied = nullptr;
        // The transfer samples themselves go back through the transferred model. A transfer node
        // is applied with ModelTransfer, a plain model with Apply2Matrix.
        QCOMPARE(runner.ModelTransfer(transfer, nullptr, applied, slave.get(), false, {QStringLiteral("octane")},
                                      KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> appliedOwner(applied);
        QVERIFY(qobject_cast<NodeValidation*>(applied));
        // Bias of the corrected predictions at the suggested components: 0.
        NodeBase* overview = applied->GetSubNodeByTag(0x100, QStringLiteral("Overview"), false);
        auto* d = qobject_cast<NodeMatrix*>(overview->GetSubNodeByTag(0x207, QStringLiteral("Prediction Diagnostics"), false));
        QVERIFY(d);
        // Without a suggested number of components the full number is used. The diagnostics have
        // one row per number of components starting at 1, so s = 3 reads row 2.
        const int s = m_model->getSuggestedPC() > 0 ? m_model->getSuggestedPC() : m_model->getComponents();
        // A least-squares line passes through the means of its data, so on the samples it was
        // fitted to the corrected predictions have the same mean as the reference and the bias
        // vanishes up to rounding.
        QVERIFY(std::abs(d->getMat()->at(arma::uword(s - 1), 2)) < 1e-8);
    }

    // A model made on treated spectra (SNV, then PLS): slope/bias and the
    // model update treat the transfer samples as the calibration data were,
    // and the updated model keeps the treatment for new samples. The slave
    // is the master instrument itself, so the result predicts as well as
    // the model.
    void transfersOfATreatedModel_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("slope/bias") << false;
        QTest::newRow("model update") << true;
    }

    void transfersOfATreatedModel()
    {
        QFETCH(bool, update);
        std::unique_ptr<NodeModel> model;
        {
            // The calibration set and its batch are destroyed at the end of this block, so the
            // model used below has to carry its treatment itself instead of relying on them.
            std::unique_ptr<NodeMatrix> cal(rowsOf(*m_all, 0, 39));
            NodeBatchTreatment batch;
            // The commands run in the order in which they are added to the batch, so SNV must be
            // made before PLS. No pointer is kept because the treatment has no parameters to set.
            new NodeCommandPretreatSNV(&batch);
            auto* pls = new NodeCommandModelPLS(&batch);
            QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 5, 1, {}, {}, {},
                                 CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
            NodeBase* out = nullptr;
            QCOMPARE(batch.Apply2Matrix(out, cal.get(), false, nullptr, nullptr, nullptr, nullptr,
                                        {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()), 0);
            model.reset(qobject_cast<NodeModel*>(out));
            QVERIFY(model && model->getBatch());
        }
        std::unique_ptr<NodeMatrix> slave(rowsOf(*m_all, 40, 49));
        NodeBatchTreatment batch;
        NodeCommandModelTransferBase* cmd = nullptr;
        if (update) {
            auto* tr = new NodeCommandModelUpdate_TR(&batch);
            QVERIFY(tr->setParm(5, 5, 1, 1));
            cmd = tr;
        } else {
            cmd = new NodeCommandModelTransfer_SB(&batch);
        }
        // Both commands take the model as a child through the shared base class, so the run below
        // is the same for either branch.
        cmd->PushBackChildNode(model->Clone());
        NodeBase* out = nullptr;
        QCOMPARE(batch.ModelTransfer(out, slave.get(), true, nullptr, nullptr, nullptr, nullptr,
                                     {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);

        // New samples of the master, raw, through the runner.
        std::unique_ptr<NodeMatrix> fresh(rowsOf(*m_all, 50, 59));
        NodeBatchTreatment4NewSample runner;
        NodeBase* applied = nullptr;
        if (update) {
            auto* updated = qobject_cast<NodeModelX*>(out);
            QVERIFY(updated && updated->getBatch());
            QStringList kinds;
            // The codes are collected as hexadecimal text so that a failed comparison prints a
            // readable code. SNV has to be the first child, since new samples must be treated
            // before the updated model sees them.
            for (NodeBase* c : updated->getBatch()->GetChildren())
                kinds << QString::number(c->GetNodeType(), 16);
            QCOMPARE(kinds.first(), QString::number(NodeType::CommandPretreatSNV, 16));
            QCOMPARE(runner.Apply2Matrix(updated, nullptr, applied, fresh.get(), false, {QStringLiteral("octane")},
                                         KVB_OrvaneDLL_Control_Data()), 0);
        } else {
            // Slope/bias leaves a transfer node around the old model, not a new model, so it goes
            // through the runner's other entry point.
            auto* transfer = qobject_cast<NodeModelTransfer*>(out);
            QVERIFY(transfer);
            QCOMPARE(runner.ModelTransfer(transfer, nullptr, applied, fresh.get(), false, {QStringLiteral("octane")},
                                          KVB_OrvaneDLL_Control_Data()), 0);
        }
        std::unique_ptr<NodeBase> appliedOwner(applied);
        const arma::vec predicted = predictionsOf(applied);
        // Here the measure is the known octane value, not the original model's predictions,
        // because the updated model may rightly differ a little from the original.
        const arma::vec reference = fresh->getY()->col(0);
        QCOMPARE(predicted.n_elem, reference.n_elem);
        // Root mean square error: errors of 0.3 and -0.5 give sqrt((0.09 + 0.25) / 2), about 0.41,
        // which would pass the limit of 0.6.
        const double rmsep = std::sqrt(arma::mean(arma::square(predicted - reference)));
        QVERIFY2(rmsep < 0.6, qPrintable(QString::number(rmsep)));
    }

    // Shapes and sets are checked before any computation, with the reason:
    // a slave or master set that does not fit stops the run; a validation
    // or prediction set that does not is left out with the reason, and the
    // transferred model is made all the same.
    void checksBeforeComputation_data()
    {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("leftOut");
        // Where leftOut is false the message must be the whole text and the only one told. In the
        // other rows it is a fragment looked for inside a longer sentence.
        QTest::newRow("slave columns") << 0 << QStringLiteral("No Matching of Datasets for Slave and Model.") << false;
        QTest::newRow("master rows") << 1 << QStringLiteral("No Matching of Datasets for Master and Slave.") << false;
        QTest::newRow("validation columns")
            << 2 << QStringLiteral("No Matching of Datasets for Training and Validation.") << true;
        QTest::newRow("validation y") << 3 << QStringLiteral("Validation Set has not Y :octane") << true;
        QTest::newRow("prediction columns")
            << 4 << QStringLiteral("No Matching of Datasets for Training and Prediction.") << true;
        QTest::newRow("prediction not finite") << 5 << QStringLiteral("NaN or infinite") << true;
    }

    void checksBeforeComputation()
    {
        QFETCH(int, problem);
        QFETCH(QString, message);
        QFETCH(bool, leftOut);
        // All sets fit at first, and each problem number then spoils exactly one, so a refusal can
        // only come from that set.
        std::unique_ptr<NodeMatrix> master(rowsOf(*m_all, 40, 49));
        std::unique_ptr<NodeMatrix> slave(rowsOf(*m_all, 40, 49));
        std::unique_ptr<NodeMatrix> validation(rowsOf(*m_all, 50, 59));
        std::unique_ptr<NodeMatrix> prediction;
        const arma::mat narrow = m_all->getMat()->cols(0, 99);
        // Cuts the spectra to the first 100 columns while the model keeps the full width it was
        // calibrated on.
        if (problem == 0)
            slave->setMat(arma::mat(slave->getMat()->cols(0, 99)));
        // Leaves 8 master rows against 10 slave rows, so the samples can no longer be paired one
        // to one.
        if (problem == 1)
            master.reset(rowsOf(*m_all, 40, 47));
        if (problem == 2)
            validation->setMat(arma::mat(validation->getMat()->cols(0, 99)));
        // The spectra still fit. Only the title "octane", by which the y column is looked up, is
        // gone.
        if (problem == 3)
            QVERIFY(validation->setY_Title(0, QStringLiteral("other")));
        // For the problems before this one prediction stays null, so the run has no prediction set
        // at all.
        if (problem == 4) {
            prediction.reset(rowsOf(*m_all, 50, 52));
            prediction->setMat(arma::mat(prediction->getMat()->cols(0, 99)));
        }
        if (problem == 5) {
            // Passes every check before the transfer; refused when applied.
            prediction.reset(rowsOf(*m_all, 50, 52));
            QVERIFY(prediction->setMat(1, 7, arma::datum::nan));
        }
        NodeBatchTreatment batch;
        auto* cmd = new NodeCommandModelTransfer_PDS(&batch);
        cmd->PushBackChildNode(m_model->Clone());
        // Both spies must be connected before the run. The batch and the command are watched
        // apart, so that the test can tell a refusal by the batch from messages of a command that
        // had already started.
        QSignalSpy messages(&batch, &NodeBase::reportMsg);
        QSignalSpy progress(cmd, &NodeBase::reportMsg);
        NodeBase* out = nullptr;
        const int code = batch.ModelTransfer(out, slave.get(), true, master.get(), nullptr, validation.get(),
                                             prediction.get(), {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data());
        // Takes ownership at once, so that the early return and failing checks below do not leak
        // the result. A null result is fine here.
        std::unique_ptr<NodeBase> made(out);
        QStringList texts, refusals;
        for (const QList<QVariant>& m : messages) {
            const auto msg = m.first().value<QSharedPointer<Msg>>();
            texts << msg->text();
            // Messages of type 1 are the ones counted as failures. Leaving a set out must be told
            // without using that type.
            if (msg->type() == 1)
                refusals << msg->text();
        }
        if (!leftOut) {
            QCOMPARE(code, -2);
            QVERIFY(!out);
            QCOMPARE(texts, QStringList{message});
            QCOMPARE(progress.count(), 0);   // the command never ran
            QVERIFY(batch.setsLeftOut().isEmpty());
            return;
        }
        QVERIFY2(code == 0 && qobject_cast<NodeModelTransfer*>(out), qPrintable(texts.join('\n')));
        // No failure is told; the one set is left out with the reason, and
        // the other set (the validation set, where it fits) is applied.
        QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join('\n')));
        QCOMPARE(batch.setsLeftOut().size(), 1);
        const QString why = batch.setsLeftOut().first();
        // The reason has to name the kind of set, the transferred model and the cause, since it is
        // the only account the user gets of the missing result.
        QVERIFY2(why.contains(message) && why.contains(out->GetName())
                     && why.startsWith(problem <= 3 ? QStringLiteral("The validation set") : QStringLiteral("The prediction set")),
                 qPrintable(why));
        QVERIFY(texts.contains(why));
        int validations = 0, predictions = 0;
        // The conditional picks one of the two counters and the increment acts on it directly.
        // Problems 2 and 3 spoil the validation set, so no validation is expected; problems 4 and
        // 5 leave it intact, so one is. Problems 0 and 1 have already returned above.
        for (NodeBase* c : out->GetChildren())
            if (auto* r = qobject_cast<NodeNewSampleResult*>(c))
                ++(r->isValidation() ? validations : predictions);
        QCOMPARE(validations, problem <= 3 ? 0 : 1);
        QCOMPARE(predictions, 0);
    }

    // A transferred model is stored and copied with its map and its model.
    void transferNodeCopies()
    {
        NodeModelTransfer t;
        t.PushBackChildNode(m_model->Clone());
        // The map turns a value x into 2x + 1 over 401 columns. An identity map could not be told
        // from a map lost in copying.
        t.setSpectralMap(0x61100, arma::eye(401, 401) * 2.0, arma::rowvec(401, arma::fill::ones));
        std::unique_ptr<NodeBase> copy(t.Clone());
        auto* back = qobject_cast<NodeModelTransfer*>(copy.get());
        QVERIFY(back && back->innerModel());
        QCOMPARE(back->getMethodCode(), 0x61100);
        // A tolerance of 0 demands an exact copy, not merely a close one.
        QVERIFY(arma::approx_equal(back->getF(), t.getF(), "absdiff", 0.0));
        arma::mat mapped;
        // Spectra of 10 columns cannot pass through a 401-column map, so mapSpectra must report
        // failure.
        QVERIFY(!back->mapSpectra(arma::ones(2, 10), mapped));
    }

private:
    std::unique_ptr<NodeMatrix> m_all, m_master, m_newMaster;
    std::unique_ptr<NodeModel> m_model;
};

QTEST_GUILESS_MAIN(TestTransfer)
#include "test_transfer.moc"
