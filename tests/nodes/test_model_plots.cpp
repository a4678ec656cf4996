// The result plot nodes of the models: which plot nodes each model kind
// makes, what their matrices are, and that references survive a project
// file and a copy of the model.
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "nodes/props/DotProperty.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/props/LineProperty.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/core/ReportMsg.h"
#include "support/TestFixtures.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingBase.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/models/results/NodePCAInfluence.h"
#include "nodes/models/results/NodePLSScores.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// Returns the types in child order and keeps repeats, so comparing the list checks order and count
// as well as presence. Without a plot folder the list is empty, and the comparison fails instead
// of a null pointer being followed.
QList<int> plotTypes(NodeModel* model)
{
    QList<int> out;
    NodeBase* plots = model->GetSubNode(0x109, false);
    if (plots)
        for (NodeBase* n : plots->GetChildren())
            out << n->GetNodeType();
    return out;
}

// Runs the command with an empty list of Y names. Null means that the run returned a non-zero code
// or that its output is not a NodeModel. The model is not yet in a tree: the caller keeps it in a
// unique_ptr or gives it to a project.
NodeModel* fit(NodeCommandModel* cmd, NodeMatrix* data)
{
    NodeBase* out = nullptr;
    if (cmd->Apply2Matrix(out, data, {}, false, KVB_OrvaneDLL_Control_Data()) != 0)
        return nullptr;
    return qobject_cast<NodeModel*>(out);
}

// Looks in the plot folder by type, and by type and tag when a tag is given, which is needed where
// two plots share a type. Null covers a missing folder, a missing node and a node of another
// class, since qobject_cast passes null through. The plot stays part of the model, so the pointer
// ends with it.
template <class T>
T* plotOf(NodeModel* model, int type, const QString& tag = QString())
{
    NodeBase* plots = model->GetSubNode(0x109, false);
    if (!plots)
        return nullptr;
    return qobject_cast<T*>(tag.isEmpty() ? plots->GetSubNode(type, false) : plots->GetSubNodeByTag(type, tag));
}

} // namespace

// The tests share the gasoline matrix but fit their own models, so view state set on a plot in one
// test does not reach another.
class TestModelPlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
    }

    // Each model kind makes the plot nodes its result lists look up, every
    // one of its typed class with all matrices it names present.
    void plotNodesPerModelKind()
    {
        // The batch is the parent of the commands made below. It is declared before the models, so
        // these are destroyed first.
        NodeBatchTreatment batch(QStringLiteral("Batch"));
        auto* pls = new NodeCommandModelPLS(&batch);
        pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        std::unique_ptr<NodeModel> plsModel(fit(pls, m_data.get()));
        QVERIFY(plsModel);
        QCOMPARE(plotTypes(plsModel.get()),
                 (QList<int>{0x20a11f, 0x20a124, 0x20a125, 0x20a10e, 0x20a10a, 0x20b10f, 0x20a106, 0x20a123,
                             0x20a122, 0x20a126, 0x20a126, 0x20a120, 0x20a11e, 0x20a121}));
        // The folder is used without a null check because the list comparison above has already
        // failed if it is missing.
        for (NodeBase* n : plsModel->GetSubNode(0x109, false)->GetChildren()) {
            auto* plot = qobject_cast<NodeModelResultPlot*>(n);
            QVERIFY2(plot, qPrintable(n->GetTag()));
            // The plot itself names the roles it uses, and each name must lead to a matrix. The
            // message gives tag and role, which tells the failing pair apart in the loop.
            for (const QString& role : plot->resultRoles())
                QVERIFY2(plot->resultMatrix(role), qPrintable(n->GetTag() + QStringLiteral(": ") + role));
            QCOMPARE(plot->getSuggestedPC(), plsModel->getSuggestedPC());
        }
        QVERIFY(plotOf<NodeModelResultPlot>(plsModel.get(), 0x20a126, QStringLiteral("Y Sample Explained Variance & Residuals")));

        auto* pcr = new NodeCommandModelPCR(&batch);
        pcr->setParm(PCR1::PCR_SVD, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        std::unique_ptr<NodeModel> pcrModel(fit(pcr, m_data.get()));
        QVERIFY(pcrModel);
        QCOMPARE(plotTypes(pcrModel.get()),
                 (QList<int>{0x202105, 0x202103, 0x202122, 0x20210e, 0x202124, 0x20210a, 0x202125, 0x202123,
                             0x202120, 0x202120, 0x202106, 0x20211f, 0x20211e}));
        QCOMPARE(plotOf<NodeBase>(pcrModel.get(), 0x20210a)->GetTag(), QStringLiteral("Leverage/Hotelling's T2"));

        auto* pca = new NodeCommandModelPCA(&batch);
        // Unlike the regression commands, PCA takes the component count, 5, before the 10 folds.
        pca->setParm({}, {}, 5, CV_Blocks, 10, 1, PCA::PCA_SVD, CDataPretreat::CenterMean, CDataPretreat::ScaleNone);
        std::unique_ptr<NodeModel> pcaModel(fit(pca, m_data.get()));
        QVERIFY(pcaModel);
        QCOMPARE(plotTypes(pcaModel.get()),
                 (QList<int>{0x20110a, 0x201117, 0x201108, 0x201112, 0x201113, 0x201115, 0x201118, 0x201119,
                             0x201114}));
        auto* inf = plotOf<NodePCAInfluence>(pcaModel.get(), 0x201112);
        QVERIFY(inf && inf->getLeverageCal() && inf->getExplainedVal() && inf->getResidualVal());
        // PCA explained variance has no Y side.
        auto* expl = plotOf<NodeModelResultPlot>(pcaModel.get(), 0x201117);
        QVERIFY(!expl->resultMatrix(QStringLiteral("explainedYCal")));

        // MLR works on the variables directly, and the full spectra have more of them than there
        // are samples. Five wavelengths with octane appended make a table of six columns, with
        // octane at index 5.
        const arma::uvec cols{50, 120, 200, 280, 360};
        NodeMatrix five(QStringLiteral("five"), arma::mat(arma::join_rows(m_data->getMat()->cols(cols), *m_data->getY())),
                        true, true);
        // Turns column 5, the octane values, into Y and leaves columns 0 to 4 as X.
        QVERIFY(five.cTableConvertY({5}));
        auto* mlr = new NodeCommandModelMLR(&batch);
        QVERIFY(mlr->setParm(true, CV_Blocks, CV_Y_Original, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                             CDataPretreat::ScaleNone));
        std::unique_ptr<NodeModel> mlrModel(fit(mlr, &five));
        QVERIFY(mlrModel);
        QCOMPARE(plotTypes(mlrModel.get()), (QList<int>{0x209101, 0x209102}));
        auto* mlrPred = plotOf<NodeModelPredictedReferenceBase>(mlrModel.get(), 0x209102);
        QVERIFY(mlrPred->getReferenceY());
        QVERIFY(arma::approx_equal(*mlrPred->getReferenceY()->getMat(), *m_data->getY(), "absdiff", 1e-9));
    }

    // The matrices have the shapes and values the windows read.
    void plsPlotMatrices()
    {
        NodeBatchTreatment batch(QStringLiteral("Batch"));
        auto* pls = new NodeCommandModelPLS(&batch);
        pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        std::unique_ptr<NodeModel> model(fit(pls, m_data.get()));
        QVERIFY(model);
        const arma::uword n = m_data->getMat()->n_rows, p = m_data->getMat()->n_cols;

        auto* scores = plotOf<NodePLSScores>(model.get(), 0x20a11f);
        QVERIFY(scores);
        // Compares addresses: the plot must refer to the model's own result node, not to an equal
        // copy.
        QCOMPARE(scores->getCalScores(), model->findResult(0x105, QStringLiteral("X Scores")));
        QCOMPARE(scores->getValScores(), model->findResult(0x106, QStringLiteral("Test Sample Scores")));
        QCOMPARE(scores->getEllipse()->getMat()->n_rows, arma::uword(6));
        QCOMPARE(scores->getCurrentPlotNodeMatrix(), scores->getCalScores());
        // The plotted points are samples, which are rows here, so there is one id per row, n in
        // all. For the loadings further down the points are variables, which are columns, and the
        // answer is false.
        QVERIFY(scores->isResultMatrixRows());
        QCOMPARE(scores->getGuid1Proprty().size(), int(n));
        QVERIFY(scores->getProperty1() && scores->getProperty2());
        QCOMPARE(scores->getSignificanceIndex(), 3);

        // Loadings: one row per component, named; columns are the variables.
        auto* loadings = plotOf<NodeModelLoadingBase>(model.get(), 0x20a106);
        const NodeMatrix* xl = loadings->getXLoadings();
        QCOMPARE(xl->getMat()->n_rows, arma::uword(6));
        QCOMPARE(xl->getMat()->n_cols, p);
        // The stored loadings have one row per variable, the plot's one row per component, so the
        // comparison needs the transpose. With p variables that is p by 6 against 6 by p, and a
        // size mismatch fails too.
        QVERIFY(arma::approx_equal(*xl->getMat(), model->findResult(0x105, QStringLiteral("X Loadings"))->getMat()->t(),
                                   "absdiff", 0.0));
        QCOMPARE(xl->getRowNames().first().first(), QStringLiteral("PC 1"));
        QVERIFY(!loadings->isResultMatrixRows());
        QVERIFY(loadings->lineProperty(QStringLiteral("x")));
        QVERIFY(loadings->dotProperty(QStringLiteral("y")));
        // A role's record keeps its class: asking for another class gives null.
        QVERIFY(!loadings->dotProperty(QStringLiteral("x")));

        // Predicted against reference: the reference is the Y the model was fitted on.
        auto* pred = plotOf<NodeModelPredictedReferenceBase>(model.get(), 0x20a124);
        QVERIFY(arma::approx_equal(*pred->getReferenceY()->getMat(), *m_data->getY(), "absdiff", 1e-9));
        QCOMPARE(pred->getPredictedCal()->getMat()->n_cols, arma::uword(6));
        QCOMPARE(pred->getYNames(), model->getYNames());

        // The component the windows start on is the suggested one.
        auto* lev = plotOf<NodeModelLeverageHotellingT2Base>(model.get(), 0x20a10a);
        // The suggested component counts from 1, the index from 0: a suggestion of 3 gives index
        // 2. The guard leaves out a suggestion of 0, which would ask for index -1.
        if (model->getSuggestedPC() > 0) {
            QCOMPARE(lev->getComponentIndex(), model->getSuggestedPC() - 1);
            QVERIFY(lev->isAtSuggested());
        }
        QCOMPARE(lev->getLimits()->getMat()->n_rows, arma::uword(6));
    }

    // Plot nodes keep their view state, marks and references through a
    // project file, and a copy of the model refers to its own matrices.
    void referencesSurviveFileAndCopy()
    {
        NodeProject project;
        auto* batch = new NodeBatchTreatment(QStringLiteral("Batch"), &project);
        auto* pls = new NodeCommandModelPLS(batch);
        pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 10, 4, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        NodeModel* model = fit(pls, m_data.get());
        QVERIFY(model);
        project.PushBackChildNode(model);
        auto* scores = plotOf<NodeModelScoresBase>(model, 0x20a11f);
        // A new scores node starts at X index 0, so finding 2 after the read shows that the value
        // came from the file.
        scores->setXIndex(2);
        scores->setValShown(true);
        // Marks are kept as row ids rather than row numbers; this is the fourth sample.
        scores->setMarkedGUIDs({scores->getCalScores()->getRowGUIDs().at(3)});
        auto* loadings = plotOf<NodeModelLoadingBase>(model, 0x20a106);
        const QString xCurve = loadings->curveGUID(QStringLiteral("x"));
        auto* biplot = plotOf<NodeModelBiplotBase>(model, 0x20a10e);
        biplot->setMarkedGUIDs2({scores->getCalScores()->getRowGUIDs().at(1)});

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plots.lmx"));
        QVERIFY(ProjectFile::save(&project, path).ok());
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
        QVERIFY2(back, qPrintable(r.message));
        auto* again = qobject_cast<NodeModel*>(back->GetSubNode(0x20a000));
        QVERIFY(again);
        auto* scores2 = plotOf<NodeModelScoresBase>(again, 0x20a11f);
        QCOMPARE(scores2->getXIndex(), 2);
        QVERIFY(scores2->isValShown());
        // The reread plot must point into the reread model. Its address cannot match the first
        // model's node, so it is compared with what the new model's findResult gives.
        QCOMPARE(scores2->getCalScores(), again->findResult(0x105, QStringLiteral("X Scores")));
        QCOMPARE(scores2->getMarkedGUIDs(), scores->getMarkedGUIDs());
        QCOMPARE(scores2->getCurrentPlotNodeMatrix(), scores2->getCalScores());
        auto* loadings2 = plotOf<NodeModelLoadingBase>(again, 0x20a106);
        QCOMPARE(loadings2->curveGUID(QStringLiteral("x")), xCurve);
        QCOMPARE(plotOf<NodeModelBiplotBase>(again, 0x20a10e)->getMarkedGUIDs2(), biplot->getMarkedGUIDs2());
        QVERIFY(loadings2->lineProperty(QStringLiteral("x")));
        // Zero tolerance: writing the numbers to the file and reading them back must not lose a
        // digit.
        QVERIFY(arma::approx_equal(*loadings2->getXLoadings()->getMat(), *loadings->getXLoadings()->getMat(),
                                   "absdiff", 0.0));

        // A copy refers to the copy's matrices, not the original's.
        std::unique_ptr<NodeBase> copy(model->Clone());
        auto* copyModel = qobject_cast<NodeModel*>(copy.get());
        auto* copyScores = plotOf<NodeModelScoresBase>(copyModel, 0x20a11f);
        // Checked first because two null pointers would pass the comparison on the next line.
        QVERIFY(copyScores->getCalScores());
        QCOMPARE(copyScores->getCalScores(), copyModel->findResult(0x105, QStringLiteral("X Scores")));
        QVERIFY(copyScores->getCalScores() != scores->getCalScores());
        auto* copyLoadings = plotOf<NodeModelLoadingBase>(copyModel, 0x20a106);
        QVERIFY(copyLoadings->getXLoadings() && copyLoadings->getXLoadings() != loadings->getXLoadings());
        QCOMPARE(plotOf<NodeModelBiplotBase>(copyModel, 0x20a10e)->getMarkedGUIDs2(), biplot->getMarkedGUIDs2());
    }

    // A damaged view state or reference in a file is refused, not trusted.
    void hostileContentRefused()
    {
        // The node stands alone, with no model or tree around it, and the XML is built by hand: a
        // Content element, a ResultPlot element in it, and one State or Matrix entry in that.
        NodePLSScores node;
        QDomDocument doc;
        QDomElement content = doc.createElement(QStringLiteral("Content"));
        QDomElement e = doc.createElement(QStringLiteral("ResultPlot"));
        QDomElement s = doc.createElement(QStringLiteral("State"));
        s.setAttribute(QStringLiteral("key"), QStringLiteral("x"));
        s.setAttribute(QStringLiteral("value"), QStringLiteral("abc"));
        e.appendChild(s);
        content.appendChild(e);
        // "x" takes a number, so "abc" has to end in FileFormatError. The index must then still be
        // 0, the value before the read.
        QVERIFY_EXCEPTION_THROWN(node.ReadFromXML_Content(content), FileFormatError);
        QCOMPARE(node.getXIndex(), 0);
        // A reference to a node that is not there resolves to null.
        QDomElement content2 = doc.createElement(QStringLiteral("Content"));
        QDomElement e2 = doc.createElement(QStringLiteral("ResultPlot"));
        QDomElement m = doc.createElement(QStringLiteral("Matrix"));
        // The id belongs to no node here. That is not an error of format: the read must pass
        // without an exception and leave the role null.
        m.setAttribute(QStringLiteral("role"), QStringLiteral("cal"));
        m.setAttribute(QStringLiteral("guid"), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
        e2.appendChild(m);
        content2.appendChild(e2);
        node.ReadFromXML_Content(content2);
        QVERIFY(!node.getCalScores());
    }

private:
    std::unique_ptr<NodeMatrix> m_data;
};

// The main it makes creates a QCoreApplication, so the plot nodes are tested without a GUI.
QTEST_GUILESS_MAIN(TestModelPlots)
#include "test_model_plots.moc"
