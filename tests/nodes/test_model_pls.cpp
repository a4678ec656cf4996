// The PLS and PCA model commands: the model node they build, its result
// matrices, storage in a project file, prediction, and refused input.
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "nodes/io/FileFormatError.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/XMLIO.h"
#include "support/Patience.h"
#include "support/TestFixtures.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelPCA.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeModelMLR.h"
#include "algorithms/models/Mlr.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeModelPCR.h"
#include "nodes/models/NodeModelPLS2.h"
#include "nodes/models/CommandModel_PCA.h"
#include "nodes/models/CommandModel_PLS.h"
#include "nodes/settings/NodeDefultValue.h"
#include "support/Tolerance.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// What the command should compute: the kernel called directly.
LatentModelResult directFit(const NodeMatrix& x, LatentModelKind kind, int algorithm, int maxPC, int folds,
                            bool autoscale = false)
{
    LatentModelParameters p;
    p.kind = kind;
    p.algorithm = algorithm;
    p.maxComponents = maxPC;
    // Centring is fixed to the mean, so a command compared with this fit must use CenterMean.
    p.center = CDataPretreat::CenterMean;
    p.scale = autoscale ? CDataPretreat::ScaleStandardDeviation : CDataPretreat::ScaleNone;
    // Assigns the samples to folds in blocks from start 1, the settings that the compared commands
    // use; with other folds the cross-validated values would not agree.
    Gfun::makeCVindex(CV_Blocks, folds, 1, int(x.getMat()->n_rows), p.cvIndex);
    p.computeXResiduals = gCalculate_x_residual;
    p.t2LimitF = gHotellingT2_limit_F;
    p.threads = KVB::allowedThreadCount();
    LatentModelResult r;
    // PCA gets an empty Y even when x carries one. A failed fit is not reported here; the status
    // travels in the result for the caller to check.
    Models::fitLatentModel(*x.getMat(), kind == LatentModelKind::PCA ? arma::mat() : *x.getY(), p, r);
    return r;
}

} // namespace

// The tests run a command and compare what its model stores with the kernel called directly on the
// same data and settings. m_data is shared and stays as loaded: a test that needs a NaN, another Y
// or fewer columns works on a clone or a new matrix.
class TestModelPls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
    }

    // Goes through a table of result matrices: folder, tag, shape and the reference values. A
    // missing result or a wrong value fails with its tag in the message.
    void plsBuildsModelWithResults()
    {
        NodeBatchTreatment batch;
        auto* cmd = new NodeCommandModelPLS(&batch);
        // The 10 is the fold count and the 8 the component count. directFit takes them the other
        // way round, 8 before 10.
        QVERIFY(cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 10, 8, 1, {}, {}, {},
                             CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {QStringLiteral("octane")}, false, KVB_OrvaneDLL_Control_Data()), 0);
        // The finished model is the caller's, so this frees it, also when a check below returns
        // early.
        std::unique_ptr<NodeBase> owner(out);
        auto* model = qobject_cast<NodeModelPLS*>(out);
        QVERIFY(model);
        QCOMPARE(model->GetNodeType(), 0x20a000);
        QCOMPARE(model->getComponents(), 8);
        QCOMPARE(model->getYNames(), QStringList{QStringLiteral("octane")});
        QVERIFY(model->getBatch());
        QCOMPARE(model->getBatch()->GetChildren().size(), 1);
        QVERIFY(model->getTrainMatrix());
        QCOMPARE(model->getTrainMatrix()->getRowGUIDs(), m_data->getRowGUIDs());
        QVERIFY(model->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview")));

        const LatentModelResult ref = directFit(*m_data, LatentModelKind::PLS, PLS1::PLS_NIPALS, 8, 10);
        QCOMPARE(ref.status, ResultOk);
        QCOMPARE(model->getSuggestedPC(), ref.suggestedComponents);

        // Samples, wavelengths and components, written as constants so that the expected shapes do
        // not come from the objects under test.
        const int n = 60, p = 401, A = 8;
        // values points at matrices that have to live as long as the table. Null means that just
        // the shape is checked.
        struct Row { int folder; const char* tag; int rows, cols; const arma::mat* values; };
        const arma::mat r2x(ref.r2x), xMeans(ref.xScaler.center());
        // Watch the direction and the extra entries: coefficients and VIP have components down and
        // variables across, loading weights the reverse. Coefficients have p + 1 = 402 columns,
        // the Q residuals A + 1 = 9. The T2 limits have 6 rows although there are 8 components, so
        // that count does not follow A.
        const Row rows[] = {
            {0x100, "Prediction Diagnostics", A, 12, &ref.diagnostics[0]},
            {0x105, "Beta Coefficients", A, p + 1, &ref.coefficients},
            {0x105, "Hotelling T2", n, A, &ref.t2},
            {0x105, "Hotelling T2 Validation", n, A, &ref.cvT2},
            {0x105, "Hotelling T2 Limits", 6, A, &ref.t2Limits},
            {0x105, "Loading Weights", p, A, &ref.factors.W},
            {0x105, "R2X", A, 1, &r2x},
            {0x105, "VIP", A, p, &ref.vip},
            {0x105, "Wstar", p, A, &ref.factors.R},
            {0x105, "X Means", 1, p, &xMeans},
            {0x105, "X Scores", n, A, &ref.factors.T},
            {0x105, "Y Scores", n, A, &ref.factors.U},
            {0x106, "RMS Error of Validation", A, 1, &ref.rmsecv},
            {0x106, "X Sample Q Residuals", n, A + 1, &ref.xSampleQ},
            {0x106, "Explained X Total Variance", A + 1, 1, nullptr},
            {0x106, "Y Predicted Calibration", n, A, &ref.yFit},
            {0x106, "Y Predicted Validation", n, A, &ref.yCV},
            {0x106, "Test Sample Scores", n, A, &ref.cvScores},
        };
        for (const Row& r : rows) {
            NodeMatrix* m = model->findResult(r.folder, QString::fromLatin1(r.tag));
            QVERIFY2(m, r.tag);
            QCOMPARE(m->GetNodeType(), 0x207);
            QCOMPARE(int(m->getMat()->n_rows), r.rows);
            QCOMPARE(int(m->getMat()->n_cols), r.cols);
            if (r.values)
                QVERIFY2(TestSupport::nearScaled(*m->getMat(), *r.values, 1e-10), r.tag);
        }
        // Names: samples down the per-sample matrices, components across.
        NodeMatrix* scores = model->findResult(0x105, QStringLiteral("X Scores"));
        QCOMPARE(scores->getRowNames().first(), m_data->getRowNames().first());
        QCOMPARE(scores->getColNames().first().first(), QStringLiteral("PC 1"));
        QCOMPARE(model->findResult(0x100, QStringLiteral("Prediction Diagnostics"))->getColNames().first().at(1),
                 QStringLiteral("RMSECV"));
    }

    // Predicts twice, with the fitted model and with the one read from a file. The first is held
    // against the fit with a small tolerance, the second against the first with none.
    void modelSurvivesProjectFileAndPredicts()
    {
        NodeProject project;
        auto* cmd = new NodeCommandModelPLS(new NodeBatchTreatment(QStringLiteral("Batch"), &project));
        cmd->setParm(PLS1::PLS_SIMPLS, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleStandardDeviation);
        NodeBase* out = nullptr;
        // With no Y name given, the Y already set in the matrix is used.
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        auto* model = qobject_cast<NodeModel*>(out);
        // The model has to hang in the project before the save, as the file is written from that
        // tree.
        project.PushBackChildNode(model);

        // Prediction of the calibration samples gives back the fitted values.
        LatentPrediction pred;
        QCOMPARE(model->predict(*m_data, pred), 0);
        const NodeMatrix* fit = model->findResult(0x106, QStringLiteral("Y Predicted Calibration"));
        QVERIFY(TestSupport::nearScaled(pred.yPredicted, *fit->getMat(), 1e-9));
        QVERIFY(TestSupport::nearScaled(pred.scores, *model->findResult(0x105, QStringLiteral("X Scores"))->getMat(), 1e-9));
        QVERIFY(TestSupport::nearScaled(pred.t2, *model->findResult(0x105, QStringLiteral("Hotelling T2"))->getMat(), 1e-9));
        QCOMPARE(int(pred.rmsep.n_rows), 6);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("model.lmx"));
        QVERIFY(ProjectFile::save(&project, path).ok());
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
        QVERIFY2(back, qPrintable(r.message));
        auto* again = qobject_cast<NodeModelPLS*>(back->GetSubNode(0x20a000));
        QVERIFY(again);
        QCOMPARE(again->getComponents(), 6);
        QCOMPARE(again->getSuggestedPC(), model->getSuggestedPC());
        QCOMPARE(again->getBatch()->GetChildren().size(), 1);
        const auto* cmdBack = qobject_cast<NodeCommandModelPLS*>(again->getBatch()->GetChildren().first());
        QVERIFY(cmdBack);
        QCOMPARE(cmdBack->getAlgorithm(), int(PLS1::PLS_SIMPLS));
        QCOMPARE(cmdBack->getScaleMethod(), int(CDataPretreat::ScaleStandardDeviation));
        // The whole subtree is counted, so a node dropped or doubled by the file shows up without
        // naming it.
        QCOMPARE(again->GetChildrenAll().size(), model->GetChildrenAll().size());
        for (const char* tag : {"Beta Coefficients", "VIP", "X Loadings"})
            QVERIFY(TestSupport::nearScaled(*again->findResult(0x105, QString::fromLatin1(tag))->getMat(),
                         *model->findResult(0x105, QString::fromLatin1(tag))->getMat(), 0.0));
        LatentPrediction pred2;
        QCOMPARE(again->predict(*m_data, pred2), 0);
        // Asks for exact equality, which needs the stored numbers to come back unchanged to the
        // last digit.
        QVERIFY(TestSupport::nearScaled(pred2.yPredicted, pred.yPredicted, 0.0));
        QVERIFY(TestSupport::nearScaled(pred2.xSampleQ, pred.xSampleQ, 0.0));
    }

    // The numbers pick the case in the switch of the test below, so the two lists have to stay in
    // step.
    void badInputAddsNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("NaN in X") << 0;
        QTest::newRow("unknown y") << 1;
        QTest::newRow("too few samples") << 2;
        QTest::newRow("no y") << 3;
        QTest::newRow("parameters out of range") << 4;
        QTest::newRow("no data") << 5;
    }
    // A case spoils one thing and leaves the rest valid. The outcome must be the same throughout:
    // an error code, a null output, no model to take, one message and an unchanged batch.
    void badInputAddsNothing()
    {
        QFETCH(int, kind);
        std::unique_ptr<NodeMatrix> x(qobject_cast<NodeMatrix*>(m_data->Clone()));
        QStringList yNames{QStringLiteral("octane")};
        NodeBatchTreatment batch;
        auto* cmd = new NodeCommandModelPLS(&batch);
        cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 10, 8, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        // Kept apart from x so that case 5 can pass null; cases 2 and 3 replace x and must set it
        // again, or it would point to the freed clone.
        NodeMatrix* arg = x.get();
        switch (kind) {
        case 0: x->setMat(3, 7, arma::datum::nan); break;
        case 1: yNames = QStringList{QStringLiteral("density")}; break;
        // Six samples are too few for 10 folds and 8 components. The names are cleared because
        // this matrix has no octane column, which would be a different error.
        case 2: x.reset(new NodeMatrix(QStringLiteral("small"), arma::randu(6, 20), true, true)); arg = x.get();
                yNames.clear(); x->cTableConvertY({0}); break;
        case 3: x.reset(new NodeMatrix(QStringLiteral("noY"), arma::randu(30, 20), true, true)); arg = x.get();
                yNames.clear(); break;
        case 4: // refused parameters leave the old ones; a division that does not fit the data
            QVERIFY(!cmd->setParm(PLS1::PLS_OPLS, CV_Blocks, CV_Y_Original, 10, 8, 1, {}, {}, {},
                                  CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
            QCOMPARE(cmd->getAlgorithm(), int(PLS1::PLS_NIPALS));
            // setParm knows nothing of the data, so 1000 folds are accepted here; the run must
            // refuse them for 60 samples.
            QVERIFY(cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 1000, 8, 1, {}, {}, {},
                                 CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
            break;
        case 5: arg = nullptr; break;
        }
        // Created after the switch, so that a message from the setParm calls in case 4 would not
        // be counted.
        QSignalSpy spy(cmd, &NodeBase::reportMsg);
        const int children = batch.GetChildrenAll().size();
        // A made-up address that is not followed. It shows that Apply2Matrix itself sets the
        // output to null; a null start value would hide an output left untouched.
        NodeBase* out = reinterpret_cast<NodeBase*>(1);
        const int code = cmd->Apply2Matrix(out, arg, yNames, false, KVB_OrvaneDLL_Control_Data());
        QVERIFY(code != 0);
        QVERIFY(out == nullptr);
        QVERIFY(cmd->takeModel() == nullptr);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(batch.GetChildrenAll().size(), children);
    }

    void cancelledRunGivesNoModel()
    {
        NodeCommandModelPLS cmd;
        cmd.setParm(PLS1::PLS_NIPALS, CV_LeaveOneOut, CV_Y_Original, 60, 8, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
        // The parameters are valid, with 60 folds for 60 samples, so the control object with its
        // second flag set is what must end the run.
        KVB_OrvaneDLL_Control_Data control(false, true);
        NodeBase* out = nullptr;
        QVERIFY(cmd.Apply2Matrix(out, m_data.get(), {}, false, control) != 0);
        QVERIFY(!out);
    }

    void pcaBuildsModelWithoutYResults()
    {
        NodeCommandModelPCA cmd;
        // Here 5 is the component count and 10 the fold count, the opposite order to the PLS
        // command.
        QVERIFY(cmd.setParm({}, {}, 5, CV_Blocks, 10, 1, PCA::PCA_SVD, CDataPretreat::CenterMean,
                            CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        QCOMPARE(cmd.Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);
        auto* model = qobject_cast<NodeModelPCA*>(out);
        QVERIFY(model);
        QCOMPARE(model->GetNodeType(), 0x201000);
        QCOMPARE(model->getYNum(), 0);
        const LatentModelResult ref = directFit(*m_data, LatentModelKind::PCA, PCA::PCA_SVD, 5, 10);
        QVERIFY(TestSupport::nearScaled(*model->findResult(0x105, QStringLiteral("X Scores"))->getMat(), ref.factors.T, 1e-10));
        QVERIFY(TestSupport::nearScaled(*model->findResult(0x106, QStringLiteral("X Sample Validation Q Residuals"))->getMat(),
                     ref.cvXSampleQ, 1e-10));
        QVERIFY(TestSupport::nearScaled(*model->findResult(0x105, QStringLiteral("X Eigen Values"))->getMat(), arma::mat(ref.eigenvalues), 1e-10));
        // Results that need a Y must be absent, not present and empty. m_data does carry a Y,
        // which PCA leaves unused.
        QVERIFY(!model->findResult(0x105, QStringLiteral("Beta Coefficients")));
        QVERIFY(!model->findResult(0x106, QStringLiteral("Y Residuals")));
        QCOMPARE(model->getSuggestedPC(), ref.suggestedComponents);
        LatentPrediction pred;
        QCOMPARE(model->predict(*m_data, pred), 0);
        QVERIFY(TestSupport::nearScaled(pred.scores, ref.factors.T, 1e-9));
        QVERIFY(pred.yPredicted.is_empty());
    }

    void otherRegressionsBuildTheirModels_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("PCR") << 0;
        QTest::newRow("PLS2, two y") << 1;
    }
    // Runs the same checks for one and for two responses; m, the number of responses, sets the
    // expected column counts and tags.
    void otherRegressionsBuildTheirModels()
    {
        QFETCH(int, which);
        // Two responses for PLS2: octane and the first wavelength.
        std::unique_ptr<NodeMatrix> x(qobject_cast<NodeMatrix*>(m_data->Clone()));
        // Column 0 becomes the second response, after octane, and leaves X with 400 columns.
        if (which == 1)
            QVERIFY(x->cTableConvertY({0}));
        std::unique_ptr<NodeCommandModel> cmd;
        if (which == 0) {
            auto* c = new NodeCommandModelPCR();
            QVERIFY(c->setParm(PCR1::PCR_NIPALS, CV_Blocks, CV_Y_Original, 10, 7, 1, {}, {}, {},
                               CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation));
            cmd.reset(c);
        } else {
            auto* c = new NodeCommandModelPLS2();
            QVERIFY(c->setParm(PLS1::PLS_SIMPLS, CV_Blocks, CV_Y_Original, 10, 7, 1, {}, {}, {},
                               CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation));
            cmd.reset(c);
        }
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, x.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);
        auto* model = qobject_cast<NodeModel*>(out);
        QVERIFY(model);
        QCOMPARE(model->GetNodeType(), which == 0 ? 0x202000 : 0x216000);
        const int m = which == 0 ? 1 : 2;
        QCOMPARE(model->getYNum(), m);

        // The last argument turns on autoscaling to match ScaleStandardDeviation in the setParm
        // calls above.
        const LatentModelResult ref = directFit(*x, which == 0 ? LatentModelKind::PCR : LatentModelKind::PLS,
                                                which == 0 ? int(PCR1::PCR_NIPALS) : int(PLS1::PLS_SIMPLS), 7, 10, true);
        QCOMPARE(ref.status, ResultOk);
        const NodeMatrix* fit = model->findResult(0x106, QStringLiteral("Y Predicted Calibration"));
        QVERIFY(fit);
        // With two responses the 7 components give 14 columns. The responses of one component lie
        // side by side: column 1 belongs to PC 1 and the second response, as the name check below
        // shows.
        QCOMPARE(int(fit->getMat()->n_cols), 7 * m);
        QVERIFY(TestSupport::nearScaled(*fit->getMat(), ref.yFit, 1e-10));
        QVERIFY(TestSupport::nearScaled(*model->findResult(0x106, QStringLiteral("RMS Error of Validation"))->getMat(), ref.rmsecv, 1e-10));
        // With one response the tag is plain; with two it ends in the zero-based index, "(0)" and
        // "(1)".
        for (int j = 0; j < m; ++j) {
            const QString tag = m == 1 ? QStringLiteral("Prediction Diagnostics")
                                       : QStringLiteral("Prediction Diagnostics (%1)").arg(j);
            const NodeMatrix* d = model->findResult(0x100, tag);
            QVERIFY2(d, qPrintable(tag));
            QVERIFY(TestSupport::nearScaled(*d->getMat(), ref.diagnostics[size_t(j)], 1e-10));
        }
        if (m == 2)
            QCOMPARE(fit->getColNames().first().at(1), QStringLiteral("PC 1 (%1)").arg(x->getY_Title().at(1)));
        // Only PLS has loading weights.
        QCOMPARE(model->findResult(0x105, QStringLiteral("Loading Weights")) != nullptr, which == 1);

        LatentPrediction pred;
        QCOMPARE(model->predict(*x, pred), 0);
        QVERIFY(TestSupport::nearScaled(pred.yPredicted, ref.yFit, 1e-9));
        QCOMPARE(int(pred.rmsep.n_cols), m);
    }

    void hostileModelContentIsRefused_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("damage");   // 0 wrong shape, 1 NaN, 2 non-positive
        QTest::newRow("R rows") << "R" << 0;
        QTest::newRow("Q columns") << "Q" << 0;
        QTest::newRow("TT length") << "TT" << 0;
        QTest::newRow("X centre length") << "XCenter" << 0;
        QTest::newRow("Y factor length") << "YFactor" << 0;
        QTest::newRow("P NaN") << "P" << 1;
        QTest::newRow("X factor NaN") << "XFactor" << 1;
        QTest::newRow("eigenvalue zero") << "Eigenvalues" << 2;
    }
    // Damages one matrix in otherwise good content. The reader must throw and leave the target
    // empty, and that same target must then accept the good content.
    void hostileModelContentIsRefused()
    {
        QFETCH(QString, tag);
        QFETCH(int, damage);
        NodeCommandModelPLS cmd;
        cmd.setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 0, 3, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
        NodeBase* out = nullptr;
        QCOMPARE(cmd.Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeModel> model(qobject_cast<NodeModel*>(out));
        QDomDocument doc;
        QDomElement content = doc.createElement(QStringLiteral("Content"));
        model->Save2XML_Content(doc, content);
        QDomElement e = content.firstChildElement();

        // Rewrite one matrix through the same writer.
        arma::mat values = XMLIO::readMatrix(e, tag);
        // Both dimensions grow by one, so the row, column and length cases can share this branch:
        // 401 by 3 becomes 402 by 4. The ones keep the values valid, which leaves the shape as the
        // sole fault.
        if (damage == 0)
            values = arma::mat(values.n_rows + 1, values.n_cols + 1, arma::fill::ones);
        else if (damage == 1)
            values(0, 0) = arma::datum::nan;
        else
            values(0, 0) = 0.0;
        // The old element has to go first. Were it left in, there would be two elements with this
        // tag, and a lookup could take the undamaged one.
        e.removeChild(e.firstChildElement(tag));
        XMLIO::saveMatrix(doc, e, tag, values);

        NodeModelPLS target;
        QVERIFY_EXCEPTION_THROWN(target.ReadFromXML_Content(content), FileFormatError);
        QCOMPARE(target.getComponents(), 0);

        // The undamaged content reads back whole.
        QDomElement good = doc.createElement(QStringLiteral("Content"));
        model->Save2XML_Content(doc, good);
        target.ReadFromXML_Content(good);
        QCOMPARE(target.getComponents(), 3);
    }

    void mlrFitsStoresAndPredicts()
    {
        // Five wavelengths and octane: a well-posed regression.
        const arma::uvec cols{50, 120, 200, 280, 360};
        // The five wavelengths fill columns 0 to 4 and octane column 5, the index given to
        // cTableConvertY below.
        arma::mat values = arma::join_rows(m_data->getMat()->cols(cols), *m_data->getY());
        NodeMatrix x(QStringLiteral("five"), values, true, true);
        QVERIFY(x.cTableConvertY({5}));
        NodeCommandModelMLR cmd;
        QVERIFY(cmd.setParm(true, CV_Blocks, CV_Y_Original, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                            CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        QCOMPARE(cmd.Apply2Matrix(out, &x, {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);
        auto* model = qobject_cast<NodeModelMLR*>(out);
        QVERIFY(model);
        QCOMPARE(model->GetNodeType(), 0x209000);

        // Just cvIndex is set; the comparison relies on the other defaults agreeing with the mean
        // centring and no scaling of the command.
        MlrParameters p;
        Gfun::makeCVindex(CV_Blocks, 10, 1, 60, p.cvIndex);
        MlrResult ref;
        QCOMPARE(MLR::fitMlr(*x.getMat(), *x.getY(), p, ref), ResultOk);
        QVERIFY(TestSupport::nearScaled(*model->findResult(0x105, QStringLiteral("Beta Coefficients"))->getMat(), ref.coefficients, 1e-10));
        QVERIFY(TestSupport::nearScaled(*model->findResult(0x106, QStringLiteral("Y Predicted Validation"))->getMat(), ref.yCV, 1e-10));
        QVERIFY(TestSupport::nearScaled(*model->findResult(0x100, QStringLiteral("Prediction Diagnostics"))->getMat(), ref.diagnostics[0], 1e-10));

        // Prediction runs on the copy, so the clone must carry the coefficients and whatever else
        // it needs.
        std::unique_ptr<NodeBase> copy(model->Clone());
        auto* again = qobject_cast<NodeModelMLR*>(copy.get());
        QVERIFY(again);
        arma::mat yPred;
        QString message;
        QCOMPARE(again->predictMlr(*x.getMat(), yPred, message), 0);
        QVERIFY(TestSupport::nearScaled(yPred, ref.yFit, 1e-9));

        // Singular: more variables than samples.
        QVERIFY(cmd.Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0);
        // out still held the first model's address before this run, so null shows that a failed
        // run clears it. owner still holds that model.
        QVERIFY(!out);
    }

    // A QObject belongs to the thread that created it and can be moved away only from that thread.
    // The model therefore has to be handed over inside Apply2Matrix, before the worker ends.
    void modelBuiltOnAWorkerBelongsToTheCommandsThread()
    {
        NodeCommandModelPLS cmd;
        cmd.setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 3, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
        int code = -99;
        NodeBase* out = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            code = cmd.Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data());
        }));
        worker->start();
        // The lambda writes code and out by reference, so they may be read only after the worker
        // has finished.
        QVERIFY(worker->wait(kPatientMs));
        QCOMPARE(code, 0);
        std::unique_ptr<NodeBase> owner(out);
        QCOMPARE(out->thread(), QThread::currentThread());
        // The nodes below are checked one by one, as a child left on the worker's thread would not
        // show at the top.
        for (NodeBase* node : out->GetChildrenAll())
            QCOMPARE(node->thread(), QThread::currentThread());
    }

    void commandParametersPersistAndCopy()
    {
        NodeCommandModelPLS cmd;
        const arma::Col<unsigned int> idx{0, 1, 2, 0, 1, 2};
        const arma::rowvec xw{1.0, 0.5, 0.0}, yw{2.0};
        // Fold 3, component count 4 and start 2 differ from each other, so swapped values would
        // show in the getters.
        cmd.setParm(PLS1::PLS_Kernel, CV_Custom, CV_Y_Sorted, 3, 4, 2, idx, xw, yw, CDataPretreat::CenterMedian,
                    CDataPretreat::ScaleIQR);
        std::unique_ptr<NodeBase> copy(cmd.Clone());
        auto* c = qobject_cast<NodeCommandModelPLS*>(copy.get());
        QVERIFY(c);
        // Plain numbers instead of the enum names: the saved attributes are numbers too, so a
        // renumbered enum would change the meaning of existing project files.
        QCOMPARE(c->getAlgorithm(), 2);
        QCOMPARE(c->getCVType(), 4);
        QCOMPARE(c->getCVYOrder(), 11);
        QCOMPARE(c->getFold(), 3);
        QCOMPARE(c->getMaxPC(), 4);
        QCOMPARE(c->getStartIndex(), 2);
        QVERIFY(arma::all(c->getCVIndex() == idx));
        QVERIFY(arma::approx_equal(c->getXWeights(), xw, "absdiff", 0.0));
        QVERIFY(arma::approx_equal(c->getYWeights(), yw, "absdiff", 0.0));
        QCOMPARE(c->getCenterMethod(), 1);
        QCOMPARE(c->getScaleMethod(), 2);

        // Hostile stored values are refused.
        const struct { const char* attr; const char* value; } bad[] = {
            {"algorithm", "3"}, {"cvType", "5"}, {"cvYOrder", "12"}, {"maxPC", "0"}, {"center", "3"},
            {"scale", "3"}, {"fold", "-1"}, {"start", "x"},
        };
        // Good content is saved afresh for each row and one attribute overwritten, so the
        // exception can come from nothing else.
        for (const auto& b : bad) {
            QDomDocument doc;
            QDomElement content = doc.createElement(QStringLiteral("Content"));
            cmd.Save2XML_Content(doc, content);
            content.firstChildElement().setAttribute(QString::fromLatin1(b.attr), QString::fromLatin1(b.value));
            NodeCommandModelPLS target;
            QVERIFY_EXCEPTION_THROWN(target.ReadFromXML_Content(content), FileFormatError);
            // The content says algorithm 2 unless that attribute is the damaged one, so a value of
            // 1 shows that the refused read did not take it over.
            QCOMPARE(target.getAlgorithm(), 1);
        }
        QDomDocument doc;
        QDomElement content = doc.createElement(QStringLiteral("Content"));
        cmd.Save2XML_Content(doc, content);
        // A fold index is unsigned, so -4 must be refused and not wrap round to a huge number.
        content.firstChildElement().firstChildElement(QStringLiteral("CVIndex")).firstChild().setNodeValue(QStringLiteral("0 -4"));
        NodeCommandModelPLS target;
        QVERIFY_EXCEPTION_THROWN(target.ReadFromXML_Content(content), FileFormatError);
    }

    void defaultsComeFromTheRecord()
    {
        std::unique_ptr<NodeBase> pls(NodeFactrory::CreateNode(0x20c00));
        QVERIFY(qobject_cast<NodeCommandModelPLS*>(pls.get()));
        // The record belongs to a shared instance, so the values set here stay in force after this
        // test, for commands later made by createDefaultNode.
        auto* rec = NodeDefultValue::Instance()->getDefault<CommandModel_PLS>(QStringLiteral("CommandModel_PLS"));
        QVERIFY(rec);
        QVERIFY(rec->setDefaultParm(PLS1::PLS_SIMPLS, CV_Random, CV_Y_Sorted, 7, 12, 3, CDataPretreat::CenterMinimum,
                                    CDataPretreat::ScalePareto));
        std::unique_ptr<NodeCommandModelPLS> cmd(NodeCommandModelPLS::createDefaultNode(nullptr));
        // The record was set with enum names; these are their numbers, for example SIMPLS 0 and
        // CV_Random 1.
        QCOMPARE(cmd->getAlgorithm(), 0);
        QCOMPARE(cmd->getCVType(), 1);
        QCOMPARE(cmd->getCVYOrder(), 11);
        QCOMPARE(cmd->getFold(), 7);
        QCOMPARE(cmd->getMaxPC(), 12);
        QCOMPARE(cmd->getStartIndex(), 3);
        QCOMPARE(cmd->getCenterMethod(), 2);
        QCOMPARE(cmd->getScaleMethod(), 0);

        auto* pca = NodeDefultValue::Instance()->getDefault<CommandModel_PCA>(QStringLiteral("CommandModel_PCA"));
        QVERIFY(pca);
        QVERIFY(pca->setDefaultPara(PCA::PCA_NIPALS, CV_Blocks, 5, 4, 1));
        // PCA does not take ScaleRange, so this call must fail; the one before it keeps its
        // effect, as the algorithm and component count below show.
        QVERIFY(!pca->setDefaultPara2(CDataPretreat::CenterMean, CDataPretreat::ScaleRange));
        NodeBase parent;
        // The command becomes a child of parent, which is why no unique_ptr holds it.
        NodeCommandModelPCA* pcaCmd = NodeCommandModelPCA::createDefaultNode(&parent);
        QCOMPARE(pcaCmd->GetParent(), &parent);
        QCOMPARE(pcaCmd->getAlgorithm(), 1);
        QCOMPARE(pcaCmd->getMaxPC(), 4);
        // The refused scaling left the record's old one.
        QCOMPARE(pcaCmd->getScaleMethod(), int(CDataPretreat::ScaleNone));
        QVERIFY(pcaCmd->hasValidParameters());
    }

private:
    std::unique_ptr<NodeMatrix> m_data;
};

QTEST_GUILESS_MAIN(TestModelPls)
#include "test_model_pls.moc"
