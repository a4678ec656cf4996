// A stored model applied to new samples: the statistics of a validation,
// the diagnostics of new samples against the calibration, the layout of the
// validation node, its storage, and refused input.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "support/TestFixtures.h"
#include "algorithms/models/ModelStatistics.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// X holds one sample per row and y one reference value per sample, stored as a single response
// column named "y". The caller owns the returned node; when resetData refuses the data, the node
// is deleted here and null comes back, so callers check the pointer before use.
NodeMatrix* matrixOf(const QString& name, const arma::mat& X, const arma::vec& y)
{
    auto* m = new NodeMatrix(name);
    if (!m->resetData(name, X, {}, {}, {}, {}, {}, arma::mat(y), {QStringLiteral("y")}, arma::mat(), {}, nullptr,
                      false)) {
        delete m;
        return nullptr;
    }
    return m;
}

// A PLS model of x fitted in a batch of one command.
std::unique_ptr<NodeModel> fitPls(NodeMatrix* x, int maxPC, const QString& y)
{
    NodeBatchTreatment batch;
    auto* cmd = new NodeCommandModelPLS(&batch);
    // Refused parameters end in null instead of a fit with other settings. The callers wrap the
    // result in QVERIFY, so such a refusal shows up at the fit and not later as odd predictions.
    if (!cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, maxPC, 1, {}, {}, {},
                      CDataPretreat::CenterMean, CDataPretreat::ScaleNone))
        return nullptr;
    NodeBase* out = nullptr;
    if (batch.Apply2Matrix(out, x, false, nullptr, nullptr, nullptr, nullptr, {y}, KVB_OrvaneDLL_Control_Data()) != 0)
        return nullptr;
    return std::unique_ptr<NodeModel>(qobject_cast<NodeModel*>(out));
}

// Looks for the folder first and then for the matrix with the tag inside it. Folder 0x100 is found
// by its type and the tag "Overview", the other folders by type alone. A missing folder or matrix
// gives null. The matrix still belongs to node, so the pointer must not be used after node is
// gone.
NodeMatrix* tagged(NodeBase* node, int folder, const char* tag)
{
    NodeBase* f = folder == 0x100 ? node->GetSubNodeByTag(0x100, QStringLiteral("Overview"), false)
                                  : node->GetSubNode(folder, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(0x207, QString::fromLatin1(tag), false)) : nullptr;
}

// Runs the model with its own batch of pretreatments. The choice of yNames decides what the tests
// get back: a response name gives a validation node, an empty list a prediction node. The caller
// owns the result, which is empty if the run left out at null.
std::unique_ptr<NodeBase> apply(const NodeModelX* model, NodeMatrix* samples, const QStringList& yNames,
                                int* code = nullptr)
{
    NodeBatchTreatment4NewSample runner;
    NodeBase* out = nullptr;
    const int c = runner.Apply2Matrix(model, model->getBatch(), out, samples, false, yNames,
                                      KVB_OrvaneDLL_Control_Data());
    if (code)
        *code = c;
    return std::unique_ptr<NodeBase>(out);
}

} // namespace

// Qt Test calls initTestCase before the other slots, wherever it is declared, and then the slots
// in the order of declaration. Two things rest on that order: m_model and the data it was fitted
// on exist for every test, and validationRoundTrip finds the node that gasolineValidationLayout
// left behind.
class TestNewSamples : public QObject
{
    Q_OBJECT

private slots:
    // Data cut to some columns and treated (SNV then PLS) at any finite
    // magnitude of values and wavelengths: raw samples of the whole range,
    // of this project (by GUID) or brought in again (by wavelength), give
    // what the unscaled data give, and so does the model saved and read.
    void cutToColumnsAtAnyMagnitude()
    {
        std::unique_ptr<NodeMatrix> base(TestFixtures::loadGasoline());
        QVERIFY(base);
        // Indices count from zero: rows 0 to 49 and columns 100 to 199 are what the subset's name
        // calls rows 1-50 and columns 101-200.
        QVector<int> rows, cols;
        for (int i = 0; i < 50; ++i)
            rows << i;
        for (int c = 100; c < 200; ++c)
            cols << c;
        // Filled by the first prediction, which is the one at scale 1.0 with the model still in
        // memory. Three scales, two models and two sample sets make twelve predictions, and the
        // later eleven are held against it, so 1.0 has to stay first in the list.
        arma::mat reference;
        for (const double scale : {1.0, 1e200, 1e-200}) {
            // Each scale starts from a new copy of base, so the factors do not multiply up. The
            // extremes are chosen where squares leave the range of a double: 1e200 squared
            // overflows to infinity and 1e-200 squared becomes zero, so a plain sum of squares
            // would fail. Only the spectra and the wavelengths are scaled, not the octane values;
            // SNV divides each sample by its own spread, which cancels the factor, so the
            // predictions should agree.
            std::unique_ptr<NodeMatrix> all(static_cast<NodeMatrix*>(base->CloneForComputation()));
            QVERIFY(all->setMat(arma::mat(*base->getMat() * scale)));
            QVERIFY(all->setX(arma::mat(*base->getX() * scale)));
            NodeMatrixSubSet subset(QStringLiteral("rows 1-50, cols 101-200"), all.get(), rows, cols);
            std::unique_ptr<NodeMatrix> data(subset.Convert2Matrix());
            // Notes on data how it was cut out of all. The samples predicted below keep their full
            // range of columns and the runner is given no batch, so nothing in that call names the
            // 100 columns.
            QVERIFY(data && MakingMethods::record(&subset, *data));
            NodeBatchTreatment batch;
            new NodeCommandPretreatSNV(&batch);
            auto* pls = new NodeCommandModelPLS(&batch);
            QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 5, 1, {}, {}, {},
                                 CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
            NodeBase* out = nullptr;
            QCOMPARE(batch.Apply2Matrix(out, data.get(), false, nullptr, nullptr, nullptr, nullptr,
                                        {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()),
                     0);
            // Owns the node from here on; model is only a typed view of it and stays valid as long
            // as made does.
            std::unique_ptr<NodeBase> made(out);
            auto* model = qobject_cast<NodeModelX*>(made.get());
            QVERIFY(model);
            // Rows of the matrix, and the same rows brought in again.
            std::unique_ptr<NodeMatrix> ofProject(TestFixtures::rowsOf(*all, 50, 59));
            // Built from bare values and wavelengths, without the origin that ofProject has, so
            // its columns can be matched by wavelength only.
            auto again = std::make_unique<NodeMatrix>(QStringLiteral("again"));
            QVERIFY(again->setMatData(ofProject->getMat()->eval(), all->getRowX(), {}, {}));
            // Saved and read.
            QTemporaryDir dir;
            NodeProject project;
            // The project gets a clone, which leaves model with made. Both the model in memory and
            // the one read back are needed in the loop below.
            project.PushBackChildNode(model->Clone());
            const QString file = dir.filePath(QStringLiteral("scaled.nzk"));
            QVERIFY(ProjectFile::save(&project, file).ok());
            ProjectFile::Result read;
            std::unique_ptr<NodeProject> reopened = ProjectFile::read(file, &read);
            // A project can come back although parts of it were left out, so an empty leftOut is
            // asked for as well as a non-null result.
            QVERIFY2(reopened && read.leftOut.isEmpty(), qPrintable(read.message));
            auto* readModel = qobject_cast<NodeModelX*>(reopened->GetChildren().value(0));
            QVERIFY(readModel);
            for (const NodeModelX* m : {static_cast<const NodeModelX*>(model), static_cast<const NodeModelX*>(readModel)})
                for (NodeMatrix* samples : {ofProject.get(), again.get()}) {
                    NodeBatchTreatment4NewSample runner;
                    runner.setRequest(NewSampleRequest::Prediction);
                    NodeBase* result = nullptr;
                    QCOMPARE(runner.Apply2Matrix(m, nullptr, result, samples, false, {}, KVB_OrvaneDLL_Control_Data()),
                             0);
                    std::unique_ptr<NodeBase> owned(result);
                    const NodeMatrix* y = tagged(result, 0x105, "Y Predicted");
                    // Checked before the reference is taken or compared. Otherwise an overflow to
                    // infinity or NaN, or an underflow to nothing but zeros, could itself become
                    // the reference.
                    QVERIFY(y && y->getMat()->is_finite() && arma::any(arma::vectorise(*y->getMat()) != 0.0));
                    if (reference.is_empty())
                        reference = *y->getMat();
                    // The tolerance is relative to the size of the value: a prediction of 85 may
                    // differ by no more than 8.5e-7.
                    QVERIFY2(arma::approx_equal(*y->getMat(), reference, "reldiff", 1e-8),
                             qPrintable(QString::number(scale)));
                }
        }
    }

    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        // The fixed seed makes the random data the same in every run. The later tests go on
        // drawing from the same generator, so a draw added or moved changes the data of those that
        // follow.
        arma::arma_rng::set_seed(7);
        // 40 samples of 6 independent variables, with y an exact linear function of them. Fitting
        // up to 6 components therefore reaches the full rank of X, where nothing is left
        // unexplained.
        m_X = arma::randn(40, 6);
        m_b = arma::randn(6);
        m_cal.reset(matrixOf(QStringLiteral("cal"), m_X, m_X * m_b));
        QVERIFY(m_cal);
        m_model = fitPls(m_cal.get(), 6, QStringLiteral("y"));
        QVERIFY(m_model);
    }

    // Noise-free y = Xb: at the true rank the new samples are predicted
    // exactly; a reference shifted by +0.5 shows as bias -0.5 with no spread.
    void validationStatistics()
    {
        // Drawn once, outside the loop, so both passes predict the same samples and only the
        // reference values differ.
        const arma::mat Xn = arma::randn(10, 6);
        for (double shift : {0.0, 0.5}) {
            std::unique_ptr<NodeMatrix> fresh(matrixOf(QStringLiteral("new"), Xn, Xn * m_b + shift));
            auto node = apply(m_model.get(), fresh.get(), {QStringLiteral("y")});
            QVERIFY(qobject_cast<NodeModelPLSValidation*>(node.get()));
            const NodeMatrix* d = tagged(node.get(), 0x100, "Prediction Diagnostics");
            QVERIFY(d);
            // Validation figures, named as such, every column filled.
            QVERIFY(!d->getColNames().isEmpty());
            QCOMPARE(d->getColNames().first(), (QStringList{QStringLiteral("RMSEP"), QStringLiteral("R2P"), QStringLiteral("Bias P"),
                                         QStringLiteral("SEP"), QStringLiteral("Slope P"), QStringLiteral("Offset P")}));
            QVERIFY(d->getMat()->is_finite());
            // Rows stand for the number of components, counted from zero: row 5 is the model with
            // 6 components, the full rank of the calibration data.
            const arma::rowvec atRank = d->getMat()->row(5);
            // The bias is the mean of prediction minus reference, hence the opposite sign of
            // shift. With a true value of 3.0 and a shift of 0.5 the reference is 3.5, the
            // prediction 3.0 and the error -0.5, so bias + shift is zero.
            const double bias = atRank(ModelStats::ValBiasP);
            QVERIFY2(std::abs(bias + shift) < 1e-8, qPrintable(QString::number(bias)));
            // SEP is the spread of the errors around their mean, so a constant shift leaves it at
            // zero in both passes. RMSEP keeps the bias in, which is why it becomes 0.5 below when
            // every error is -0.5.
            QVERIFY(atRank(ModelStats::ValSEP) < 1e-8);
            if (shift == 0.0) {
                QVERIFY(atRank(ModelStats::ValRMSEP) < 1e-8);
                QVERIFY(std::abs(atRank(ModelStats::ValR2P) - 1.0) < 1e-10);
            } else {
                QVERIFY(std::abs(atRank(ModelStats::ValRMSEP) - 0.5) < 1e-8);
            }
            // Errors are prediction minus reference.
            const NodeMatrix* e = tagged(node.get(), 0x105, "Y Predicted Errors");
            QVERIFY(e);
            // Here the components are columns and the samples rows, so column 5 holds the errors
            // at 6 components. The largest deviation is tested, which means each single sample has
            // to be off by exactly -shift.
            QVERIFY(arma::abs(e->getMat()->col(5) + shift).max() < 1e-8);
        }
    }

    // A new sample equal to calibration sample i sits where sample i sits.
    void newSampleAsCalibrationSample()
    {
        const arma::uvec rows{3, 17, 29};
        const arma::mat Xn = m_X.rows(rows);
        std::unique_ptr<NodeMatrix> fresh(matrixOf(QStringLiteral("copies"), Xn, Xn * m_b));
        // The matrix does carry a y, but no response is named, so the run is a prediction and not
        // a validation.
        auto node = apply(m_model.get(), fresh.get(), {});
        QVERIFY(qobject_cast<NodeModelPLSPrediction*>(node.get()));
        for (const char* tag : {"Hotelling T2", "Sample Leverage", "X Scores"}) {
            const NodeMatrix* mine = tagged(node.get(), 0x105, tag);
            const NodeMatrix* cal = m_model->findResult(0x105, QString::fromLatin1(tag));
            QVERIFY2(mine && cal, tag);
            const arma::mat expected = cal->getMat()->rows(rows);
            // The tolerance is absolute for small values and grows with the largest expected one:
            // 1e-9 as long as that is at most 1, but 2.5e-7 if it is 250.
            QVERIFY2(arma::abs(*mine->getMat() - expected).max() <= 1e-9 * std::max(1.0, arma::abs(expected).max()), tag);
        }
    }

    // Gasoline: a PLS model of the first 50 samples validated with the last
    // 10. The node holds the folders, tagged matrices and plot nodes the
    // windows read; without y names the same run is a prediction.
    void gasolineValidationLayout()
    {
        std::unique_ptr<NodeMatrix> all(TestFixtures::loadGasoline());
        QVERIFY(all);
        // The bounds of rowsOf are both included: 0 to 49 gives 50 samples and 50 to 59 gives 10,
        // with none in both sets.
        std::unique_ptr<NodeMatrix> cal(TestFixtures::rowsOf(*all, 0, 49));
        std::unique_ptr<NodeMatrix> last(TestFixtures::rowsOf(*all, 50, 59));
        auto model = fitPls(cal.get(), 8, QStringLiteral("octane"));
        QVERIFY(model);
        auto node = apply(model.get(), last.get(), {QStringLiteral("octane")});
        auto* validation = qobject_cast<NodeValidation*>(node.get());
        QVERIFY(validation);
        QCOMPARE(node->GetNodeType(), 0x306000);
        QCOMPARE(validation->getYColumnCount(), 1u);
        QVERIFY(node->GetSubNode(0x107, false) && node->GetSubNode(0x108, false));
        // Folder 0x108 has to hold as many commands as the batch of the model, so the node itself
        // shows how its samples were treated.
        QCOMPARE(node->GetSubNode(0x108, false)->GetChildren().size(), model->getBatch()->GetChildren().size());
        QVERIFY(tagged(node.get(), 0x100, "Prediction Diagnostics"));
        for (const char* tag : {"Y Predicted", "Y Predicted Errors", "X Scores", "Hotelling T2", "Sample Leverage",
                                "X Sample Q Residuals", "X Sample Residuals", "Explained X Sample Variance",
                                "X DModX", "X Total Residuals", "Explained X Total Variance", "Y Residuals",
                                "Y Total Residuals", "Explained Y Total Variance", "Y Sample Residuals"}) {
            const NodeMatrix* m = tagged(node.get(), 0x105, tag);
            QVERIFY2(m && m->getMat()->n_rows > 0, tag);
        }
        QCOMPARE(int(tagged(node.get(), 0x105, "Y Predicted")->getMat()->n_rows), 10);
        NodeBase* plots = node->GetSubNode(0x109, false);
        QVERIFY(plots);
        // Ten plot types, 0x401021 to 0x40102a, each of which must be present and castable to the
        // common plot class.
        for (int type = 0x401021; type <= 0x40102a; ++type) {
            auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(plots->GetSubNode(type, false));
            QVERIFY2(plot, qPrintable(QString::number(type, 16)));
            // && binds tighter than ||, so this asks for both matrices from every type except
            // 0x40102a, which may lack one; its own matrices are checked after the loop.
            QVERIFY2(plot->getNodeMatrix1() && plot->getNodeMatrix2() || type == 0x40102a,
                     qPrintable(QString::number(type, 16)));
            // The second set lies in a folder of the validation node.
            if (type != 0x401029 && type != 0x40102a)
                QCOMPARE(plot->getNodeMatrix2()->GetParent()->GetParent(), node.get());
            // A property that was never set also reads as false here, so this only rules out a
            // plot that is marked true.
            QCOMPARE(plot->property("IsOrthNode").toBool(), false);
        }
        auto* pr = qobject_cast<NodeValidationPredictedReference*>(plots->GetSubNode(0x40102a, false));
        QVERIFY(pr->getReferenceMatrix() && pr->getPredictedMatrix());
        QCOMPARE(pr->getCurrentPlotNodeMatrix(), pr->getPredictedMatrix());
        QVERIFY(pr->getResponseNames().isEmpty());
        QCOMPARE(pr->getSuggestedPC(), model->getSuggestedPC());
        auto* t2 = qobject_cast<NodePredictionBaseHotellingT2Leverage*>(plots->GetSubNode(0x401023, false));
        // The plot switches between two second matrices. With T2 turned off, getNodeMatrix2 has to
        // return the very leverage matrix, not a copy of it.
        t2->showT2(false);
        QCOMPARE(t2->getNodeMatrix2(), t2->getLeverageSecond());
        QVERIFY(t2->getLimits());

        // The same model and samples once more, with the response name left out: the node type
        // changes, and the plot and the matrix that need reference values are absent.
        auto prediction = apply(model.get(), last.get(), {});
        QCOMPARE(prediction->GetNodeType(), 0x305000);
        QVERIFY(qobject_cast<NodePrediction*>(prediction.get()));
        QVERIFY(!prediction->GetSubNode(0x109, false)->GetSubNode(0x40102a, false));
        QVERIFY(!tagged(prediction.get(), 0x105, "Y Predicted Errors"));

        // The run changed nothing it was handed.
        QCOMPARE(int(last->getMat()->n_rows), 10);
        QCOMPARE(last->GetChildren().size(), 0);
        // Passed on to validationRoundTrip. The moves come last because they leave node and model
        // empty.
        m_gasolineValidation = std::move(node);
        m_gasolineModel = std::move(model);
    }

    // Clone, and a project file written and read back, keep the class, the
    // layout and the plots' references inside the node.
    void validationRoundTrip()
    {
        // Null unless gasolineValidationLayout has run to its end in the same process, so this
        // test cannot be picked out and run alone.
        QVERIFY(m_gasolineValidation);
        std::unique_ptr<NodeBase> copy(m_gasolineValidation->Clone());
        QVERIFY(copy);
        // Comparing the meta-objects demands exactly the same class; a cast would also accept a
        // derived one.
        QCOMPARE(copy->metaObject(), m_gasolineValidation->metaObject());
        checkPlotsResolveInside(copy.get());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("validation.nzk"));
        NodeProject project;
        // The project takes the copy over, and copy is null afterwards, so everything to be
        // checked on the clone has to come before this line.
        project.PushBackChildNode(copy.release());
        auto* pcamd = new NodeModelPCAMDValidation(QStringLiteral("PCA-MD validation"));
        // Gives the second node a value of its own that can be recognised after reading. The
        // children are expected back in the order they were added: the PLS validation at 0, this
        // one at 1.
        pcamd->setNodeNameOfValidationNodeBasicInfo(QStringLiteral("PCA-MD validation"));
        project.PushBackChildNode(pcamd);
        QCOMPARE(ProjectFile::save(&project, path).status, ProjectFile::Status::Ok);
        ProjectFile::Result result;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &result);
        QVERIFY(back);
        QCOMPARE(back->GetChildren().size(), 2);
        NodeBase* v = back->GetChildren().at(0);
        QVERIFY(qobject_cast<NodeModelPLSValidation*>(v));
        checkPlotsResolveInside(v);
        auto* pcamdBack = qobject_cast<NodeModelPCAMDValidation*>(back->GetChildren().at(1));
        QVERIFY(pcamdBack);
        QCOMPARE(pcamdBack->getBasicInfoName(), QStringLiteral("PCA-MD validation"));
    }

    // The PCA-MD validation and prediction carry the model's code but are
    // no models: by class, through the factory, Clone and files.
    void pcamdNodesAreNotModels()
    {
        NodeModelPCAMDValidation validation;
        NodeModelPCAMDPrediction prediction;
        NodeModelPCAMD model;
        // All three classes report the same type code, so the code alone cannot tell them apart
        // and the checks below go by class.
        QCOMPARE(validation.GetNodeType(), model.GetNodeType());
        QCOMPARE(prediction.GetNodeType(), model.GetNodeType());
        for (NodeBase* n : {static_cast<NodeBase*>(&validation), static_cast<NodeBase*>(&prediction)}) {
            QVERIFY(!qobject_cast<NodeModelX*>(n));
            std::unique_ptr<NodeBase> copy(n->Clone());
            QVERIFY(copy);
            QCOMPARE(copy->metaObject(), n->metaObject());
        }
        // The factory gets nothing but a code, and for this one it has to make the model, not one
        // of the two result nodes.
        std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(0x211000));
        QVERIFY(qobject_cast<NodeModelPCAMD*>(made.get()));
        std::unique_ptr<NodeBase> modelCopy(model.Clone());
        QVERIFY(qobject_cast<NodeModelPCAMD*>(modelCopy.get()));
    }

    // Refused input: one message, no node, nothing thrown.
    void refusedRuns()
    {
        // One runner, one spy and one out serve all the refusals. The message count therefore runs
        // on from case to case, and out has to be null after each of them.
        NodeBatchTreatment4NewSample runner;
        QSignalSpy messages(&runner, &NodeBase::reportMsg);
        NodeBase* out = nullptr;
        // Too few variables for the model.
        std::unique_ptr<NodeMatrix> narrow(matrixOf(QStringLiteral("narrow"), arma::randn(5, 4), arma::zeros(5)));
        QCOMPARE(runner.Apply2Matrix(m_model.get(), nullptr, out, narrow.get(), false, {}, KVB_OrvaneDLL_Control_Data()),
                 -2);
        QVERIFY(!out);
        QCOMPARE(messages.count(), 1);
        // A model kind that is not applied to new samples: a hierarchical
        // clustering, refused with its reason (and no type code).
        NodeBatchTreatment batch;
        auto* hca = new NodeCommandModelHCA(&batch);
        // The clustering is really fitted, on the same m_cal it is then applied to. The size of
        // the samples thus gives no ground for the refusal; it must come from the kind of model,
        // and the code is -1 instead of -2.
        QVERIFY(hca->setParm({}, 0, 2, 2, CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        NodeBase* made = nullptr;
        QCOMPARE(batch.Apply2Matrix(made, m_cal.get(), false, nullptr, nullptr, nullptr, nullptr, {},
                                    KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> hcaModel(made);
        QCOMPARE(runner.Apply2Matrix(qobject_cast<NodeModelX*>(hcaModel.get()), nullptr, out, m_cal.get(), false, {},
                                     KVB_OrvaneDLL_Control_Data()), -1);
        QVERIFY(!out);
        QCOMPARE(messages.count(), 2);
        // The spy keeps the arguments of each signal as a list; the first argument of the last
        // signal is the message just sent.
        const QString why = messages.last().first().value<QSharedPointer<Msg>>()->text();
        QVERIFY2(why.contains(QStringLiteral("hierarchical clustering")) && !why.contains(QStringLiteral("0x")),
                 qPrintable(why));

        // A variable selection among the methods that selects nothing, or
        // variables the samples do not have, is refused with the reason.
        std::unique_ptr<NodeMatrix> wide(matrixOf(QStringLiteral("wide"), arma::randn(5, 8), arma::zeros(5)));
        // The samples have 8 variables, so valid indices run from 0 to 7. The empty selection
        // gives -1; in the second one 0 and 2 exist but 9 does not, which gives -2.
        for (const arma::Col<unsigned int>& kept : {arma::Col<unsigned int>(), arma::Col<unsigned int>{0, 2, 9}}) {
            NodeBatchTreatment methods;
            auto* selection = new NodeCommandVarSelPLSUVE(&methods);
            selection->setSelectedIndex(kept);
            const int before = messages.count();
            const int code = runner.Apply2Matrix(m_model.get(), &methods, out, wide.get(), false, {},
                                                 KVB_OrvaneDLL_Control_Data());
            QCOMPARE(code, kept.is_empty() ? -1 : -2);
            QVERIFY(!out);
            QCOMPARE(messages.count(), before + 1);
            const QString text = messages.last().first().value<QSharedPointer<Msg>>()->text();
            // The message must name the command at fault, so that the user can find it in a batch
            // of several.
            QVERIFY2(text.contains(selection->GetName()), qPrintable(text));
        }
    }

private:
    // A QVERIFY or QCOMPARE that fails in here marks the test as failed but returns from this
    // helper only; the calling test goes on with its next line.
    static void checkPlotsResolveInside(NodeBase* node)
    {
        NodeBase* plots = node->GetSubNode(0x109, false);
        QVERIFY(plots);
        // The ten types from 0x401021 to 0x40102a make ten plots, and the second 0x401025 makes
        // eleven.
        QCOMPARE(plots->GetChildren().size(), 11);   // 0x401025 twice: X and Y
        for (NodeBase* p : plots->GetChildren()) {
            auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(p);
            QVERIFY(plot);
            NodeMatrix* second = plot->getNodeMatrix2();
            if (!second)
                continue;
            // After Clone or reading, a plot could still point at a matrix of the node it was
            // copied from. Such a matrix lies outside node, and this check catches it.
            QVERIFY(node->isAncestorOf(second));
        }
    }

    // The spectra and true coefficients behind m_cal, kept so that the tests can compute exact
    // reference values for new samples and pick out calibration rows.
    arma::mat m_X;
    arma::vec m_b;
    // Members are destroyed in reverse order of declaration, so the calibration matrix outlives
    // the model fitted on it.
    std::unique_ptr<NodeMatrix> m_cal;
    std::unique_ptr<NodeModel> m_model;
    // Empty until gasolineValidationLayout fills it.
    std::unique_ptr<NodeBase> m_gasolineValidation;
    std::unique_ptr<NodeModel> m_gasolineModel;

};

// Starts the tests with a core application and no GUI, so the plot nodes are tested as data
// without any window.
QTEST_GUILESS_MAIN(TestNewSamples)
#include "test_new_samples.moc"
