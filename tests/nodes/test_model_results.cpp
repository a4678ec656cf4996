// The result plot nodes and result tables of the discriminant and orthogonal
// models: each kind makes exactly its plot nodes (codes, classes, tags), the
// matrices they read have the model's shapes and the algorithm's values, the
// "Other Results" tables sit in their folders under their names, and
// everything survives a project file and a clone unchanged.
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelResultPlot.h"
#include "nodes/models/results/NodeModelSplotBase.h"
#include "nodes/models/results/NodeModelOScoreBase.h"
#include "nodes/models/results/NodeModelOLoadingBase.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "CanonicalXml.h"
#include "support/TestFixtures.h"
#include "kinds_extra.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// One expected child of a model's plots folder: the node type code, the tag and the class name
// without its namespace. The lists below are compared with the folder by position, so the order of
// the rows is part of what is tested.
struct Plot
{
    int type;
    const char* tag;
    const char* cls;
};

// The plots folder of each kind, in order.
const QList<Plot> kOplsDaPlots{
    {0x20f11e, "Beta Coefficients", "NodeOPLSDABetaCoefficients"},
    {0x20f10e, "BiPlot", "NodeOPLSDABiPlot"},
    {0x20f121, "Hotelling's T2 / Leverage", "NodeOPLSDALeverageHotellingT2"},
    {0x20f120, "Influence2", "NodeOPLSDAInfluence2"},
    {0x20f106, "Loadings", "NodeOPLSDALoading"},
    {0x20f122, "Loading Weights", "NodeOPLSDALoadingWeights"},
    {0x20f124, "Residuals", "NodeOPLSDAResiduals"},
    {0x20f12b, "Splot", "NodeOPLSDASplot"},
    {0x20f125, "Scores", "NodeOPLSDAScores"},
    {0x20f12a, "Orthogonal Loading.", "NodeOPLSDAOLoading"},
    {0x20f129, "Orthogonal Scores", "NodeOPLSDAOScore"},
    {0x20f123, "Predicted vs. Reference", "NodeOPLSDAPredictedReference"},
    {0x20f126, "X Sample Explained Variance & Residuals", "NodeOPLSDAXOrY_ERCalVal"},
    {0x20f126, "Y Sample Explained Variance & Residuals", "NodeOPLSDAXOrY_ERCalVal"},
    {0x20f127, "XY Explained Variance & Residuals", "NodeOPLSDAXYERCalVal"},
    {0x20f128, "XY Loadings Scatter", "NodeOPLSDAXYLoadings"},
    {0x20f11f, "XY Loadings Line", "NodeOPLSDAExteriorXYLoadings"},
};
// The O-PLS codes come from two ranges, 0x20b1xx and 0x20f1xx, so a code cannot be derived from
// the O-PLS-DA row by swapping a prefix. The X and Y "Sample Explained Variance" rows share one
// code and one class; only the tag tells them apart. oplsFigures looks its plots up by codes from
// this list.
const QList<Plot> kOplsPlots{
    {0x20f13e, "Beta Coefficients", "NodeOPLSBetaCoefficients"},
    {0x20b10e, "BiPlot", "NodeOPLSBiPlot"},
    {0x20f141, "Hotelling's T2 / Leverage", "NodeOPLSLeverageHotellingT2"},
    {0x20f140, "Influence2", "NodeOPLSInfluence2"},
    {0x20b106, "Loadings", "NodeOPLSLoading"},
    {0x20f142, "Loading Weights", "NodeOPLSLoadingWeights"},
    {0x20f144, "Residuals", "NodeOPLSResiduals"},
    {0x20b120, "Splot", "NodeOPLSSplot"},
    {0x20f145, "Scores", "NodeOPLSScores"},
    {0x20b11f, "Orthogonal Loading.", "NodeOPLSOLoading"},
    {0x20b11e, "Orthogonal Scores", "NodeOPLSOScore"},
    {0x20f143, "Predicted vs. Reference", "NodeOPLSPredictedReference"},
    {0x20f146, "X Sample Explained Variance & Residuals", "NodeOPLSXOrY_ERCalVal"},
    {0x20f146, "Y Sample Explained Variance & Residuals", "NodeOPLSXOrY_ERCalVal"},
    {0x20f147, "XY Explained Variance & Residuals", "NodeOPLSXYERCalVal"},
    {0x20f148, "XY Loadings Scatter", "NodeOPLSXYLoadings"},
    {0x20f13f, "XY Loadings Line", "NodeOPLSExteriorXYLoadings"},
};
// Shared by PLS-DA and PLS2-DA. It has 14 rows against the 17 of the orthogonal kinds, because
// there is no S-plot and there are no orthogonal scores or loadings, and its order differs too:
// the scores come first here.
const QList<Plot> kPlsDaPlots{
    {0x20e125, "Scores", "NodePLSDAScores"},
    {0x20e123, "Predicted vs. Reference", "NodePLSDAPredictedReference"},
    {0x20e11e, "Beta Coefficients", "NodePLSDABetaCoefficients"},
    {0x20e10e, "BiPlot", "NodePLSDABiPlot"},
    {0x20e121, "Hotelling's T2 / Leverage", "NodePLSDALeverageHotellingT2"},
    {0x20e120, "Influence2", "NodePLSDAInfluence2"},
    {0x20e106, "Loadings", "NodePLSDALoading"},
    {0x20e122, "Loading Weights", "NodePLSDALoadingWeights"},
    {0x20e124, "Residuals", "NodePLSDAResiduals"},
    {0x20e126, "X Sample Explained Variance & Residuals", "NodePLSDAXOrY_ERCalVal"},
    {0x20e126, "Y Sample Explained Variance & Residuals", "NodePLSDAXOrY_ERCalVal"},
    {0x20e128, "XY Loadings Scatter", "NodePLSDAXYLoadings"},
    {0x20e11f, "XY Loadings Line", "NodePLSDAExteriorXYLoadings"},
    {0x20e127, "XY Explained Variance & Residuals", "NodePLSDAXYERCalVal"},
};

// Tables of the "Other Results" lists, by folder.
const QStringList kClassFigures{"Specificity", "Specificity Validation", "AUC", "AUC Validation",
                                "Errors", "Errors Validation", "Sensitivity", "Sensitivity Validation"};
// Shared by O-PLS and O-PLS-DA. These lists are checked for presence, so a further table in the
// folder does not fail the test unless its tag stands in one of the absent lists.
const QStringList kOplsResults{"Beta Coefficients", "CovTX", "CorrTX", "Hotelling T2", "Hotelling T2 Validation",
                               "Hotelling T2 Limits", "Loading Weights", "Q2Y", "R2X", "R2Y", "SR",
                               "Sample Leverage", "Variable Leverage", "VIP", "Wstar", "X Means", "X Weights",
                               "Y Means", "X Loadings", "Y Loadings", "X Scores", "Y Scores"};
// Most of these tags also occur in kOplsResults, so a table is identified by its folder together
// with its tag. The list is not exhaustive: oplsTables also reads "Orthogonal Weights" from the
// same folder.
const QStringList kOrthogonal{"R2X", "R2Y", "X Loadings", "Y Loadings", "X Scores", "X Scores Validation", "Y Scores"};
// The explained-variance, test-sample, X-residual, Y-residual and
// Y-predicted runs, all present when the X residuals are cross-validated.
const QStringList kOplsValidation{
    "Explained X Total Variance", "Explained X Total Validation Variance", "Explained X Variable Variance",
    "Explained X Variable Validation Variance", "Explained X Sample Variance",
    "Explained X Sample Validation Variance", "Explained Y Total Variance", "Explained Y Total Validation Variance",
    "Explained Y Variable Variance", "Explained Y Variable Validation Variance", "Explained Y Sample Variance",
    "Explained Y Sample Validation Variance", "Test Sample Scores", "Test Sample Leverage", "X Total Residuals",
    "X Total Validation Residuals", "X Variable Residuals", "X Variable Validation Residuals", "X Sample Residuals",
    "X Sample Validation Residuals", "X DModX", "X DModX Validation", "X Sample Q Residuals",
    "X Sample Validation Q Residuals", "Y Residuals", "Y Validation Residuals", "Y Studentized Residuals",
    "Y Studentized Validation Residuals", "Y Total Residuals", "Y Total Validation Residuals",
    "Y Variable Residuals", "Y Variable Validation Residuals", "Y Sample Residuals", "Y Sample Validation Residuals",
    "Y DModY", "Y DModY Validation", "Y Predicted Calibration", "Y Predicted Validation",
    "Y Predicted Error Calibration", "Y Predicted Error Validation"};
// In the O-PLS list (the PLS list) but not in the O-PLS-DA one.
const QStringList kOplsOnlyResults{"Y Weights"};
// Used twice in cases(): as tables O-PLS must have and as tables O-PLS-DA must not have.
const QStringList kOplsOnlyValidation{"RMS Error of Calibration", "RMS Error of Validation"};

// What one model kind is expected to produce. Empty lists mean there is nothing to look for; an
// empty orthogonal list additionally demands that the "Orthogonal" folder does not exist.
struct Case
{
    // A factory rather than a command object, so that each test run gets a fresh command, which
    // the caller then owns.
    std::function<NodeCommandModel*()> command;
    // True makes resultNodes fit the two-class copy of the data instead of the one with the
    // measured response.
    bool classes;
    QList<Plot> plots;
    QStringList results, validation, orthogonal;
    QStringList absentResults, absentValidation;   // tables the kind's list leaves out
};

// Returns a new command that the caller must take over; the tests wrap it in a unique_ptr at once.
NodeCommandModel* oplsCommand()
{
    auto* c = new NodeCommandModelOPLS();
    // These settings have to agree with kindsLatentParameters, because oplsFigures and oplsTables
    // compare the nodes with a fitOpls result made from those parameters, partly with zero
    // tolerance. X is centred but not scaled, which is why the direct computations below only
    // subtract column means.
    c->setParm(PLS1::PLS_Algorithm(1), CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {}, CDataPretreat::CenterMean,
               CDataPretreat::ScaleNone);
    return c;
}

// Builds the whole table anew on each call. The map is sorted by key, so the test rows run in the
// order of the kind names and not in the order of the assignments.
QMap<QString, Case> cases()
{
    QMap<QString, Case> c;
    c[QStringLiteral("O-PLS")] = {oplsCommand, false, kOplsPlots, kOplsResults + kOplsOnlyResults,
                                  kOplsValidation + kOplsOnlyValidation, kOrthogonal, {}, {}};
    c[QStringLiteral("O-PLS-DA")] = {kindsLatentCommand<NodeCommandModelOPLSDA, PLS1::PLS_Algorithm>, true,
                                     kOplsDaPlots, kOplsResults + kClassFigures,
                                     kOplsValidation + QStringList{"Class Predicted Calibration",
                                                                   "Class Predicted Validation"},
                                     kOrthogonal, kOplsOnlyResults, kOplsOnlyValidation};
    c[QStringLiteral("PLS-DA")] = {kindsLatentCommand<NodeCommandModelPLSDA, PLS1::PLS_Algorithm>, true, kPlsDaPlots,
                                   kClassFigures, {}, {}, {}, {}};
    // Shares its plots and class tables with PLS-DA but must also have the two "Class Predicted"
    // tables in the validation folder.
    c[QStringLiteral("PLS2-DA")] = {kindsLatentCommand<NodeCommandModelPLS2DA, PLS2::PLS_Algorithm>, true,
                                    kPlsDaPlots, kClassFigures,
                                    {"Class Predicted Calibration", "Class Predicted Validation"}, {}, {}, {}};
    return c;
}

// Passes a null folder through as null, so callers can look a folder up and search it in one
// expression. A node that has the tag but is not a NodeMatrix also gives null.
const NodeMatrix* find(NodeBase* folder, const QString& tag)
{
    return folder ? qobject_cast<NodeMatrix*>(folder->GetSubNodeByTag(NodeType::MatrixDataRef, tag, false)) : nullptr;
}

// Finds a plot by type code and casts it to the base class the test reads. The result is null if
// the folder or the node is missing or the class does not fit, so one QVERIFY on it covers all
// three. The two "Sample Explained Variance" plots share a code and cannot be told apart this way.
template <class T>
T* plotOf(NodeBase* model, int type)
{
    NodeBase* plots = model->GetSubNode(NodeType::FolderPlots, false);
    return plots ? qobject_cast<T*>(plots->GetSubNode(type, false)) : nullptr;
}

// Names may come in several lists per axis; only the first is returned, or an empty list when
// there is none.
QStringList names(const NodeMatrix* m, bool rows)
{
    const QVector<QStringList>& n = rows ? m->getRowNames() : m->getColNames();
    return n.isEmpty() ? QStringList() : n.first();
}

// The same table under the same folder of another copy of the model: same
// values (bit for bit, NaN where NaN) and names.
bool sameTable(NodeBase* model, NodeBase* copy, int folderType, const QString& folderTag, const QString& tag)
{
    // Without a folder tag the type alone selects the folder; the "Orthogonal" folder is selected
    // by type and tag together.
    auto folderOf = [&](NodeBase* m) {
        return folderTag.isEmpty() ? m->GetSubNode(folderType, false) : m->GetSubNodeByTag(folderType, folderTag);
    };
    const NodeMatrix* a = find(folderOf(model), tag);
    const NodeMatrix* b = find(folderOf(copy), tag);
    // The test a == b rejects a copy that merely points at the original's matrix, since comparing
    // a matrix with itself would succeed whatever it holds. Equal shapes must be established here,
    // because the loop below walks both matrices with one linear index.
    if (!a || !b || a == b || a->getMat()->n_rows != b->getMat()->n_rows || a->getMat()->n_cols != b->getMat()->n_cols)
        return false;
    const arma::mat& x = *a->getMat();
    const arma::mat& y = *b->getMat();
    // No tolerance is allowed. NaN never equals itself, so a NaN in the same place on both sides
    // needs its own test to count as unchanged.
    for (arma::uword i = 0; i < x.n_elem; ++i)
        if (!(x[i] == y[i] || (std::isnan(x[i]) && std::isnan(y[i]))))
            return false;
    return names(a, true) == names(b, true) && names(a, false) == names(b, false);
}

} // namespace

// Qt Test calls initTestCase first and cleanupTestCase last, with the tests between them in the
// order of declaration. The tests share the two data matrices, which they only read, and the
// global gCalculate_x_residual, which stays true between them.
class TestModelResults : public QObject
{
    Q_OBJECT

private slots:
    // Loads the data once for all tests and derives a two-class version of it. A failed check here
    // keeps the tests from running, so they may use both matrices without testing for null.
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        // The cross-validated X residuals are made only when asked for.
        m_xResidualSwitch = gCalculate_x_residual;
        // Must be on before a model is fitted, since resultNodes expects the cross-validated X
        // residual tables and oplsTables compares their values.
        gCalculate_x_residual = true;
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
        // A clone is recoded so that m_data keeps its measured response. resultNodes compares row
        // GUIDs with m_data for the class kinds too, so it relies on the clone having the same
        // GUIDs.
        m_classData.reset(qobject_cast<NodeMatrix*>(m_data->Clone()));
        const arma::vec y = m_data->getY()->col(0);
        // Splitting at the median gives two classes of about equal size. Samples equal to the
        // median go to class 1: responses 84, 86 and 88 have the median 86 and become 1, 1 and 2.
        const double med = arma::median(y);
        for (arma::uword i = 0; i < y.n_elem; ++i)
            QVERIFY(m_classData->setY(int(i), 0, y[i] > med ? 2.0 : 1.0));
    }

    // Supplies one row per kind, so resultNodes runs and reports separately for each of the four.
    void resultNodes_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& k : cases().keys())
            QTest::newRow(qPrintable(k)) << k;
    }

    // Exactly the kind's plot nodes, every matrix they name present, the
    // result tables in their folders, all unchanged through a file and a clone.
    void resultNodes()
    {
        QFETCH(QString, kind);
        // value() returns a copy, so c stays valid after the temporary map from cases() is gone.
        const Case c = cases().value(kind);
        NodeProject project;
        std::unique_ptr<NodeCommandModel> cmd(c.command());
        NodeBase* out = nullptr;
        // Apply2Matrix reports success as 0 and hands the new model tree back through out.
        QCOMPARE(cmd->Apply2Matrix(out, c.classes ? m_classData.get() : m_data.get(), {}, false,
                                   KVB_OrvaneDLL_Control_Data()),
                 0);
        QVERIFY(out);
        // The tree becomes a child of the project, which is what gets saved below; no unique_ptr
        // holds it here, unlike in the O-PLS tests.
        project.PushBackChildNode(out);

        NodeBase* plots = out->GetSubNode(NodeType::FolderPlots, false);
        QVERIFY(plots);
        const QList<NodeBase*> children = plots->GetChildren();
        // Comparing the count first makes an extra or a missing plot fail, and keeps the index
        // into c.plots within range.
        QCOMPARE(children.size(), c.plots.size());
        for (int i = 0; i < children.size(); ++i) {
            NodeBase* n = children.at(i);
            QCOMPARE(n->GetNodeType(), c.plots.at(i).type);
            QCOMPARE(n->GetTag(), QString::fromLatin1(c.plots.at(i).tag));
            QCOMPARE(n->GetName(), n->GetTag());
            // The meta-object gives the class name with its namespaces, while the lists hold the
            // bare name, so the prefix is added here.
            QCOMPARE(QString::fromLatin1(n->metaObject()->className()),
                     QStringLiteral("KVB::Interfaces::") + QString::fromLatin1(c.plots.at(i).cls));
            auto* plot = qobject_cast<NodeModelResultPlot*>(n);
            QVERIFY(plot && !plot->resultRoles().isEmpty());
            // One y title per response of the model (PLS2-DA: per dummy column).
            if (auto* latent = qobject_cast<NodeModel*>(out))
                QCOMPARE(plot->getYNames().size(), latent->getYNum());
            // A role is the key under which a plot refers to one of its matrices. Each role must
            // lead to an existing matrix with data in it, and the message names the plot and the
            // role that failed.
            for (const QString& role : plot->resultRoles()) {
                const NodeMatrix* m = plot->resultMatrix(role);
                QVERIFY2(m, qPrintable(n->GetTag() + QStringLiteral(": ") + role));
                QVERIFY(!m->getMat()->is_empty());
                // A matrix of one row per sample carries the data's row
                // GUIDs, calibration and cross-validated alike.
                if (m->getMat()->n_rows == m_data->getMat()->n_rows)
                    QVERIFY2(m->getRowGUIDs() == m_data->getRowGUIDs(),
                             qPrintable(n->GetTag() + QStringLiteral(": ") + role));
            }
        }

        NodeBase* res = out->GetSubNode(NodeType::FolderResults, false);
        NodeBase* val = out->GetSubNode(NodeType::FolderValidation, false);
        // Null for the PLS kinds, which have no orthogonal part; find() accepts that.
        NodeBase* orth = out->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Orthogonal"));
        for (const QString& tag : c.results)
            QVERIFY2(find(res, tag), qPrintable(tag));
        for (const QString& tag : c.validation)
            QVERIFY2(find(val, tag), qPrintable(tag));
        // Checks both directions: the folder exists for the orthogonal kinds and is absent for the
        // others.
        QCOMPARE(orth != nullptr, !c.orthogonal.isEmpty());
        for (const QString& tag : c.orthogonal)
            QVERIFY2(find(orth, tag), qPrintable(tag));
        // A missing folder would satisfy this as well, but O-PLS-DA, the only kind with absent
        // lists, has by now had tables found in both folders.
        for (const QString& tag : c.absentResults)
            QVERIFY2(!find(res, tag), qPrintable(tag));
        for (const QString& tag : c.absentValidation)
            QVERIFY2(!find(val, tag), qPrintable(tag));
        // The class tables of the cross-validation sit with the calibration ones.
        QVERIFY(!find(val, QStringLiteral("Errors Validation")));

        // A file and a clone keep every plot and result as it was.
        const QString before = CanonicalXml::canonicalTree(out);
        // The clone stands alone outside the project, so this pointer has to own it.
        std::unique_ptr<NodeBase> clone(out->Clone());
        // For the clone only the number of lines in the canonical text is compared, whereas the
        // tree read back from the file must match the text exactly. The clone's values and names
        // are covered by the table and role loops below.
        QCOMPARE(CanonicalXml::canonicalTree(clone.get()).count(QLatin1Char('\n')), before.count(QLatin1Char('\n')));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.lmx"));
        QVERIFY(ProjectFile::save(&project, path).ok());
        ProjectFile::Result r;
        // A null project means that reading failed; the reason is then in r.message.
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
        QVERIFY2(back, qPrintable(r.message));
        // Looked up by the model's own type code. The node belongs to back, which therefore has to
        // outlive all uses of again.
        NodeBase* again = back->GetSubNode(out->GetNodeType());
        QVERIFY(again);
        QCOMPARE(CanonicalXml::canonicalTree(again), before);
        // Every result table comes back, and is cloned, with its values and names.
        for (NodeBase* copy : {again, clone.get()}) {
            // Runs for the tree read back and for the clone, each against the original, so a table
            // that was dropped, renamed or altered on either way is reported by its tag.
            for (const QString& tag : c.results)
                QVERIFY2(sameTable(out, copy, NodeType::FolderResults, {}, tag), qPrintable(tag));
            for (const QString& tag : c.validation)
                QVERIFY2(sameTable(out, copy, NodeType::FolderValidation, {}, tag), qPrintable(tag));
            for (const QString& tag : c.orthogonal)
                QVERIFY2(sameTable(out, copy, NodeType::FolderOverview, QStringLiteral("Orthogonal"), tag),
                         qPrintable(tag));
        }
        NodeBase* plotsAgain = again->GetSubNode(NodeType::FolderPlots, false);
        // The three trees are walked in step by position, so this also relies on the plots keeping
        // their order. For the file copy that follows from the equal canonical text above.
        for (int i = 0; i < plotsAgain->GetChildren().size(); ++i) {
            auto* a = qobject_cast<NodeModelResultPlot*>(plotsAgain->GetChildren().at(i));
            auto* b = qobject_cast<NodeModelResultPlot*>(clone->GetSubNode(NodeType::FolderPlots, false)
                                                             ->GetChildren().at(i));
            auto* o = qobject_cast<NodeModelResultPlot*>(children.at(i));
            QVERIFY(a && b);
            // The roles are compared before the matrices because the loop below uses the
            // original's roles to look up matrices in both copies.
            QCOMPARE(a->resultRoles(), o->resultRoles());
            QCOMPARE(b->resultRoles(), o->resultRoles());
            for (const QString& role : o->resultRoles()) {
                // A tolerance of 0.0 asks for exact equality: neither the file format nor the
                // clone may round a value.
                QVERIFY(arma::approx_equal(*a->resultMatrix(role)->getMat(), *o->resultMatrix(role)->getMat(),
                                           "absdiff", 0.0));
                // The clone's references are its own matrices.
                QVERIFY(b->resultMatrix(role) && b->resultMatrix(role) != o->resultMatrix(role));
                QVERIFY(arma::approx_equal(*b->resultMatrix(role)->getMat(), *o->resultMatrix(role)->getMat(),
                                           "absdiff", 0.0));
            }
        }
    }

    // The O-PLS figures the windows read: T² of model c + 1 against limit
    // column c, the S-plot against a direct computation, the orthogonal
    // layouts and the shapes of a model series.
    void oplsFigures()
    {
        std::unique_ptr<NodeCommandModel> cmd(oplsCommand());
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        // Frees the model tree when the test ends, also on a failed check. The plots and matrix
        // references taken below point into this tree and are not to be deleted.
        std::unique_ptr<NodeBase> owner(out);
        const arma::mat& X = *m_data->getMat();
        // A is the number of models in the series, one per component count. It has to match the
        // command made by oplsCommand.
        const arma::uword n = X.n_rows, p = X.n_cols, A = 4;
        OPLS::OplsResult ref;
        // A separate fit with the algorithm alone. The nodes are compared with it, and where a
        // formula is simple the value is also recomputed from the scores.
        QCOMPARE(OPLS::fitOpls(X, *m_data->getY(), kindsLatentParameters(int(n), int(A)), ref), ResultOk);

        auto* lev = plotOf<NodeModelLeverageHotellingT2Base>(out, 0x20f141);
        QVERIFY(lev);
        const arma::mat& t2 = *lev->getT2()->getMat();
        const arma::mat& lim = *lev->getLimits()->getMat();
        QCOMPARE(t2.n_rows, n);
        QCOMPARE(t2.n_cols, A);
        QCOMPARE(lim.n_rows, arma::uword(ModelStats::kSignificanceCount));
        // The limits have no column for the first model, which has only the predictive component,
        // so T² has one column more. Column c of the limits belongs to column c + 1 of T².
        QCOMPARE(lim.n_cols, A - 1);
        QCOMPARE(names(lev->getLimits(), false), QStringList({"PC1 + 1", "PC1 + 2", "PC1 + 3"}));
        // Dropping the leverage's first name must give the limit names, which confirms the shift
        // by one column.
        QCOMPARE(names(lev->getLeverage(), false).mid(1), names(lev->getLimits(), false));
        // For c = 0 this takes predictive score column 1 and orthogonal column 0, two components
        // in all, and compares with T² column 1 and limit column 0. The last pass is c = 2, so c +
        // 1 stays at most A - 1.
        for (arma::uword c = 0; c + 1 < A; ++c) {
            // Model c + 1 has c + 2 components: T² from its own scores.
            const arma::mat T = arma::join_rows(ref.tPredictive.col(c + 1), ref.tOrthogonal.cols(0, c));
            arma::vec want(n, arma::fill::zeros);
            // Scores of different components are uncorrelated, so T² is the plain sum of each
            // squared score over its variance, with no covariance matrix to invert.
            for (arma::uword k = 0; k < T.n_cols; ++k)
                want += arma::square(T.col(k)) / arma::var(T.col(k));
            QVERIFY(arma::approx_equal(t2.col(c + 1), want, "reldiff", 1e-8));
            // Rows are significance levels. The algorithm's limits still have a column for the
            // first model, hence c + 1 on that side.
            for (arma::uword l = 0; l < lim.n_rows; ++l)
                QCOMPARE(lim(l, c), ref.t2Limits(l, c + 1));
            // Most samples lie under the 95% limit (row "5%").
            QVERIFY(arma::accu(t2.col(c + 1) > lim(2, c)) < n / 5);
        }

        // S-plot: covariance and correlation of the predictive score of
        // model j with each centred variable, computed here directly.
        auto* sp = plotOf<NodeModelSplotBase>(out, 0x20b120);
        QVERIFY(sp);
        // Centred only, to match the pretreatment set in oplsCommand; scaling X here would change
        // the covariances.
        const arma::mat Xc = X.each_row() - arma::mean(X, 0);
        const arma::mat& cov = *sp->getCovariance()->getMat();
        const arma::mat& corr = *sp->getCorrelation()->getMat();
        QCOMPARE(cov.n_rows, A);
        QCOMPARE(cov.n_cols, p);
        // The correlation has no row for the first model, so covariance row j goes with
        // correlation row j - 1.
        QCOMPARE(corr.n_rows, A - 1);
        for (arma::uword j = 0; j < A; ++j) {
            const arma::vec t = ref.tPredictive.col(j);
            // The score need not be centred: the columns of Xc sum to zero, so a constant added to
            // t would drop out of the product.
            const arma::rowvec c = t.t() * Xc / double(n - 1);
            // The tolerance follows the largest covariance of the row, because the size of these
            // values depends on the units of X.
            QVERIFY(arma::approx_equal(cov.row(j), c, "absdiff", 1e-10 * arma::abs(c).max()));
            if (j == 0)
                continue;
            // arma::stddev divides by n - 1 by default, as the covariance above does, so the
            // factors cancel and r is a true correlation.
            const arma::rowvec r = c / (arma::stddev(Xc, 0, 0) * arma::stddev(t));
            QVERIFY(arma::approx_equal(corr.row(j - 1), r, "absdiff", 1e-9));
            // The small margin allows for rounding when a variable follows the score almost
            // perfectly.
            QVERIFY(arma::all(arma::abs(corr.row(j - 1)) <= 1.0 + 1e-12));
        }
        // The suggestion is either -1 or at least 1. Zero is ruled out, in line with the first
        // model having no correlation row.
        QCOMPARE(sp->getSuggestedPC() == -1 || sp->getSuggestedPC() >= 1, true);
        QCOMPARE(names(sp->getCorrelation(), true), names(sp->getCovariance(), true).mid(1));

        // Orthogonal scores: column 0 the whole model's predictive score,
        // column j orthogonal component j; the validation side likewise.
        auto* os = plotOf<NodeModelOScoreBase>(out, 0x20b11e);
        QVERIFY(os);
        const arma::mat& oc = *os->getOrthogonalCal()->getMat();
        // With A = 4 this is predictive column 3, the score of the model with all orthogonal
        // components removed.
        QVERIFY(arma::approx_equal(oc.col(0), ref.tPredictive.col(A - 1), "absdiff", 1e-10));
        // Columns 1 to 3 of the node match columns 0 to 2 of the algorithm's orthogonal scores,
        // since column 0 is taken by the predictive score.
        QVERIFY(arma::approx_equal(oc.cols(1, A - 1), ref.tOrthogonal, "absdiff", 1e-10));
        QVERIFY(arma::approx_equal(os->getOrthogonalVal()->getMat()->cols(1, A - 1), ref.tOrthogonalCV, "absdiff", 1e-10));
        // Until something else is chosen, the plot shows the calibration scores and not the
        // validation ones.
        QCOMPARE(os->getCurrentPlotNodeMatrix(), os->getOrthogonalCal());
        QCOMPARE(os->getOrthogonalCal()->getRowGUIDs().size(), int(n));
        // Orthogonal loadings: rows as the scores' columns, one column per variable.
        auto* ol = plotOf<NodeModelOLoadingBase>(out, 0x20b11f);
        QVERIFY(ol);
        // The node stores components as rows while the algorithm stores them as columns, hence the
        // transpose. Row 0 is left out because it has no counterpart in pOrthogonal.
        QVERIFY(arma::approx_equal(ol->getOrthogonalLoadings()->getMat()->rows(1, A - 1), ref.pOrthogonal.t(),
                                   "absdiff", 1e-12));
        QVERIFY(arma::approx_equal(*ol->getPredictiveLoadings()->getMat(), ref.pPredictive.t(), "absdiff", 1e-12));

        // The biplot: x from the predictive side, y from the orthogonal one.
        auto* bi = plotOf<NodeModelBiplotBase>(out, 0x20b10e);
        QVERIFY(bi && bi->getScores2() && bi->getLoadings2());
        QCOMPARE(bi->getScores2()->getMat()->n_cols, A);
        // Both loading matrices must name their rows alike, so that a row chosen for x has its
        // partner for y.
        QCOMPARE(names(bi->getLoadings(), true), names(bi->getLoadings2(), true));
        QCOMPARE(bi->getLoadings()->getMat()->n_cols, p);

        // Influence: held-out T² against the calibration spread.
        auto* inf = plotOf<NodeModelInfluence2Base>(out, 0x20f140);
        QVERIFY(inf && inf->getT2Val() && inf->getLeverageVal());
        // Exact equality, because the table should hold the algorithm's numbers as they are and
        // not a recomputation.
        QVERIFY(arma::approx_equal(*inf->getT2Val()->getMat(), ref.t2CV, "absdiff", 0.0));
        // T² is a sum of squares, so a negative value would be an error; a NaN fails this
        // comparison too.
        QVERIFY(arma::all(arma::vectorise(*inf->getT2Val()->getMat()) >= 0));

        // The "Orthogonal" folder: what each orthogonal component adds.
        NodeBase* orth = out->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Orthogonal"));
        QVERIFY(orth);
        const arma::mat& r2x = *find(orth, QStringLiteral("R2X"))->getMat();
        QCOMPARE(r2x.n_rows, A - 1);
        // The algorithm's r2xOrthogonal runs cumulatively over the A models, while the table holds
        // the steps between them. A series of 0.10, 0.30, 0.40, 0.45 would give the rows 0.20,
        // 0.10 and 0.05.
        QVERIFY(arma::approx_equal(arma::vec(r2x.col(0)), arma::vec(arma::diff(ref.r2xOrthogonal)), "absdiff", 1e-12));
        QVERIFY(arma::all(r2x.col(0) > 0));
        // Variance tables start with the model of no component.
        const NodeMatrix* ex = find(out->GetSubNode(NodeType::FolderValidation, false),
                                    QStringLiteral("Explained X Total Variance"));
        // Row 0 is the model of no component and explains nothing, so the full model is in row A
        // and not in row A - 1.
        QCOMPARE(ex->getMat()->n_rows, A + 1);
        QCOMPARE((*ex->getMat())(0, 0), 0.0);
        // The table is in percent and r2x is a fraction: 0.97 there has to read 97 here.
        QVERIFY(std::abs((*ex->getMat())(A, 0) - 100.0 * ref.r2x[A - 1]) < 1e-9);
    }

    // The O-PLS tables of the variables, the y scores, DModX / DModY, the
    // studentized residuals and the cross-validated X residuals: their
    // shapes and names, and their values against a direct computation (the
    // cross-validated ones refitted here segment by segment).
    void oplsTables()
    {
        std::unique_ptr<NodeCommandModel> cmd(oplsCommand());
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> owner(out);
        const arma::mat& X = *m_data->getMat();
        const arma::vec y = m_data->getY()->col(0);
        const arma::uword n = X.n_rows, p = X.n_cols, A = 4;
        // The sample count as a double, so that expressions such as nd - a - 1.0 are computed in
        // floating point and not with the unsigned integers of Armadillo.
        const double nd = double(n);
        NodeBase* res = out->GetSubNode(NodeType::FolderResults, false);
        NodeBase* val = out->GetSubNode(NodeType::FolderValidation, false);
        NodeBase* orth = out->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Orthogonal"));
        QVERIFY(res && val && orth);

        // Shapes and names: one row / column per model, sample or variable.
        const QStringList samples = m_data->getRowNames().first();
        // The variable names are taken from one table and used as the expectation for the others,
        // so this checks that the tables agree with each other.
        const QStringList vars = names(find(res, QStringLiteral("Loading Weights")), true);
        const QStringList models{"PC1", "PC1 + 1", "PC1 + 2", "PC1 + 3"};
        const QStringList models0 = QStringList{"PC 0"} + models;
        const QStringList orthNames{"Orthogonal 1", "Orthogonal 2", "Orthogonal 3"};
        QCOMPARE(vars.size(), int(p));
        // A table with the row and column names it must carry. The lengths of the two name lists
        // stand for its shape.
        struct Shape
        {
            NodeBase* folder;
            const char* tag;
            QStringList rows, cols;
        };
        const QStringList value{"Value"}, octane{"octane"};
        // Which tables begin with a "PC 0" row differs even between related ones: "X Variable
        // Validation Residuals" starts at PC1, while "X Total Validation Residuals" and the
        // explained variances per variable start at PC 0. Code that reads rows by number must
        // respect this shift.
        const QList<Shape> shapes{
            {res, "SR", models, vars},
            {res, "Variable Leverage", models, vars},
            {res, "VIP", models, vars},
            {res, "Wstar", vars, models},
            {res, "Y Scores", samples, models},
            {res, "Y Weights", value, octane},
            {res, "X Means", value, vars},
            {res, "X Weights", value, vars},
            {orth, "Y Scores", samples, orthNames},
            {val, "Explained X Total Validation Variance", models0, value},
            {val, "Explained X Variable Variance", models0, vars},
            {val, "Explained X Variable Validation Variance", models0, vars},
            {val, "Explained X Sample Validation Variance", samples, models},
            {val, "RMS Error of Calibration", models, octane},
            {val, "RMS Error of Validation", models, octane},
            {val, "X Total Validation Residuals", models0, value},
            {val, "X Variable Validation Residuals", models, vars},
            {val, "X Sample Validation Residuals", samples, models},
            {val, "X DModX", samples, models},
            {val, "X DModX Validation", samples, models},
            {val, "X Sample Validation Q Residuals", samples, models},
            {val, "Y Studentized Residuals", samples, models},
            {val, "Y Studentized Validation Residuals", samples, models},
            {val, "Y DModY", samples, models},
            {val, "Y DModY Validation", samples, models},
        };
        for (const Shape& sh : shapes) {
            const NodeMatrix* m = find(sh.folder, QString::fromLatin1(sh.tag));
            QVERIFY2(m, sh.tag);
            QCOMPARE(names(m, true), sh.rows);
            QCOMPARE(names(m, false), sh.cols);
            // Rejects infinities and NaN, which a division by zero degrees of freedom or by an
            // empty sum of squares would leave behind.
            QVERIFY2(m->getMat()->is_finite(), sh.tag);
        }
        // Returns a copy of the matrix. The table has to exist, because the result of find() is
        // dereferenced directly.
        auto table = [&](NodeBase* f, const char* tag) { return *find(f, QString::fromLatin1(tag))->getMat(); };

        // Factors and figures the tables are checked against.
        const arma::mat Xc = X.each_row() - arma::mean(X, 0);
        const arma::vec yc = y - arma::mean(y);
        // One column per model in both: a model's predictive score and loading change as
        // orthogonal components are removed.
        const arma::mat T = table(res, "X Scores"), P = table(res, "X Loadings");
        // The loading weights are a single column, shared by all models, whereas q has one y
        // loading per model. Assigning to arma::vec requires a single row or column.
        const arma::vec w = table(res, "Loading Weights"), q = table(res, "Y Loadings");
        // One column per orthogonal component, A - 1 in all. Model j uses the first j of them.
        const arma::mat Wo = table(orth, "Orthogonal Weights"), To = table(orth, "X Scores");
        const arma::mat lev = table(res, "Sample Leverage"), Q = table(val, "X Sample Q Residuals");
        const arma::mat e = table(val, "Y Residuals"), eCV = table(val, "Y Validation Residuals");

        // W* gives each model's predictive score straight from X, and with
        // the y loading the model's coefficients.
        const arma::mat Ws = table(res, "Wstar");
        // W* has the removal of the orthogonal components already built in, so centred X gives the
        // scores in one product without deflating step by step.
        QVERIFY(arma::approx_equal(Xc * Ws, T, "absdiff", 1e-9 * arma::abs(T).max()));
        const arma::mat B = table(res, "Beta Coefficients");
        // Only the first p entries of a coefficient row belong to the variables, hence head(p).
        for (arma::uword j = 0; j < A; ++j)
            QVERIFY(arma::approx_equal(B.row(j).head(p), Ws.col(j).t() * q[j], "absdiff", 1e-12 * arma::abs(B).max()));

        // Y scores: u_j q_j = y'. The orthogonal scores carry no y (y't_o
        // vanishes), so their y scores are zero.
        const arma::mat U = table(res, "Y Scores");
        // Written as a product instead of yc / q. With a y loading of 0.5, a centred response of 1
        // has the y score 2.
        for (arma::uword j = 0; j < A; ++j)
            QVERIFY(arma::approx_equal(U.col(j) * q[j], yc, "absdiff", 1e-10 * arma::abs(yc).max()));
        // The bound grows with the norms of both factors, so the check does not depend on the
        // units of X or y.
        QVERIFY(arma::abs(To.t() * yc).max() < 1e-10 * arma::norm(yc) * arma::norm(To, "fro"));
        QVERIFY(arma::all(arma::vectorise(table(orth, "Y Scores")) == 0.0));

        // VIP of the predictive loadings of each model: sqrt(p) |p_kj| / |p_j|,
        // mean square 1; it differs between models, as the loadings do.
        const arma::mat vip = table(res, "VIP");
        for (arma::uword j = 0; j < A; ++j) {
            // Loadings (3, 4) have length 5, so with p = 2 the values are sqrt(2) times 0.6 and
            // 0.8, about 0.85 and 1.13. Their squares, 0.72 and 1.28, add up to p.
            const arma::rowvec want = std::sqrt(double(p)) * arma::abs(P.col(j)).t() / arma::norm(P.col(j));
            QVERIFY(arma::approx_equal(vip.row(j), want, "absdiff", 1e-12));
            QVERIFY(std::abs(arma::accu(arma::square(vip.row(j))) - double(p)) < 1e-8);
        }
        // Fails if one model's row were simply repeated for all of them, which the sum check above
        // would not notice for itself.
        QVERIFY(arma::abs(vip.row(0) - vip.row(A - 1)).max() > 1e-3);

        // Selectivity ratio: target projection on each model's coefficients.
        const arma::mat sr = table(res, "SR");
        for (arma::uword j = 0; j < A; ++j) {
            const arma::vec b = B.row(j).head(p).t();
            // The data projected on the normalised coefficient vector. Its length does not matter
            // for the result, since the score's scale cancels in the explained sum of squares.
            const arma::vec t = Xc * b / arma::norm(b);
            const arma::vec ptp = Xc.t() * t / arma::dot(t, t);
            const arma::vec expl = arma::dot(t, t) * arma::square(ptp);
            // Explained over residual sum of squares per variable: with 8 explained out of 10 the
            // ratio is 8 / 2 = 4. A variable explained almost fully has a tiny denominator that
            // magnifies rounding, so the comparison is relative.
            const arma::vec want = expl / (arma::sum(arma::square(Xc), 0).t() - expl);
            QVERIFY(arma::approx_equal(sr.row(j), want.t(), "reldiff", 1e-7));
        }

        // Variable leverage over the weights [w, w_o1..w_oj]: row j sums to j + 1.
        const arma::mat vl = table(res, "Variable Leverage");
        // Starts with the predictive weights alone. The sum of 1 demanded for row 0 holds because
        // w has unit length.
        arma::rowvec acc = arma::square(w).t();
        for (arma::uword j = 0; j < A; ++j) {
            // Each orthogonal weight vector is divided by its own squared length, so it adds
            // exactly 1 to the row sum whatever its scale: the rows sum to 1, 2, 3 and 4.
            if (j > 0)
                acc += arma::square(Wo.col(j - 1)).t() / arma::dot(Wo.col(j - 1), Wo.col(j - 1));
            QVERIFY(arma::approx_equal(vl.row(j), acc, "absdiff", 1e-12));
            QVERIFY(std::abs(arma::accu(vl.row(j)) - double(j + 1)) < 1e-10);
        }

        // Calibration DModX, DModY and studentized residuals: model j has
        // a = j + 1 components, the model is centred.
        const arma::mat dmx = table(val, "X DModX"), dmy = table(val, "Y DModY");
        const arma::mat st = table(val, "Y Studentized Residuals");
        for (arma::uword j = 0; j < A; ++j) {
            // Counts components, while j counts models from zero. With p = 10, n = 20, a = 2 and Q
            // = 16, DModX is sqrt(16 / 8 * 20 / 17), about 1.53.
            const double a = double(j + 1);
            QVERIFY(arma::approx_equal(dmx.col(j), arma::sqrt(Q.col(j) / (double(p) - a) * nd / (nd - a - 1.0)),
                                       "reldiff", 1e-12));
            // The residual SD of the model, with one degree of freedom lost per component and one
            // for the centring.
            const double s = std::sqrt(arma::dot(e.col(j), e.col(j)) / (nd - a - 1.0));
            // A fitted sample pulls the model towards itself, so its residual is too small by the
            // factor sqrt(1 - h). Dividing by that factor puts samples of high and low leverage on
            // one scale.
            QVERIFY(arma::approx_equal(st.col(j), e.col(j) / (s * arma::sqrt(1.0 - lev.col(j))), "absdiff", 1e-10));
        }
        // With a single response the distance in y is just the size of the residual.
        QVERIFY(arma::approx_equal(dmy, arma::abs(e), "absdiff", 0.0));
        QVERIFY(arma::approx_equal(table(val, "Y DModY Validation"), arma::abs(eCV), "absdiff", 0.0));

        // Explained X per variable: 1 - residual over the centred column's sum of squares.
        const arma::mat exv = table(val, "Explained X Variable Variance");
        const arma::rowvec colSS = arma::sum(arma::square(Xc), 0);
        QVERIFY(arma::all(exv.row(0) == 0.0));
        // The table holds mean squares over the samples, so multiplying by n gives back the sums
        // of squares that colSS is made of.
        arma::mat varSS = table(val, "X Variable Residuals") * nd;
        varSS.each_row() /= colSS;
        // The explained variances have a leading row for no component and the residuals do not, so
        // model j is compared with row j + 1.
        QVERIFY(arma::approx_equal(exv.rows(1, A), 100.0 * (1.0 - varSS), "absdiff", 1e-8));

        // Cross-validation, refitted here: each segment's model without it,
        // its rows preprocessed and deflated by that model.
        OPLS::OplsResult ref;
        LatentModelParameters params = kindsLatentParameters(int(n), int(A));
        // Without this flag the reference would hold no cross-validated X residuals, and the check
        // of xCrossValidated below would fail.
        params.computeXResiduals = true;
        QCOMPARE(OPLS::fitOpls(X, *m_data->getY(), params, ref), ResultOk);
        QVERIFY(ref.xCrossValidated);
        // cvQ and cvStud are filled row by row as samples are held out, while cvVar sums over the
        // segments. This works because a sample is held out exactly once: a row left out would
        // stay unset, and one held out twice would be counted twice in cvVar.
        arma::mat cvQ(n, A), cvVar(A, p, arma::fill::zeros), cvStud(n, A);
        // row0 and col0 collect the sums of squares of the held-out rows before any component, by
        // sample and by variable. They are the baseline for the explained validation variances.
        arma::vec row0(n);
        arma::rowvec col0(p, arma::fill::zeros);
        LatentModelParameters noCV = params;
        // The segment models are plain fits. The index describes all n samples and would not fit
        // the reduced data.
        noCV.cvIndex.reset();
        for (const arma::uvec& held : Gfun::cvSegments(params.cvIndex)) {
            // Marks all samples with 1 and clears the held-out ones, so that find() returns the
            // rows to fit on.
            arma::uvec mask(n, arma::fill::ones);
            mask.elem(held).zeros();
            const arma::uvec kept = arma::find(mask);
            OPLS::OplsResult part;
            QCOMPARE(OPLS::fitOpls(X.rows(kept), arma::mat(y.elem(kept)), noCV, part), ResultOk);
            OPLS::OplsPrediction pr;
            QString msg;
            QCOMPARE(OPLS::predictOpls(part, X.rows(held), pr, msg), ResultOk);
            // The held-out rows are centred with the means of the kept rows. Using the means of
            // all samples would let the held-out data influence their own prediction.
            const arma::mat Xv = X.rows(held).eval().each_row() - arma::mean(X.rows(kept), 0);
            row0.elem(held) = arma::sum(arma::square(Xv), 1);
            col0 += arma::sum(arma::square(Xv), 0);
            const double nk = double(kept.n_elem);
            for (arma::uword j = 0; j < A; ++j) {
                // Rebuilds the rows from model j's own predictive score and loading. For j > 0 the
                // first j orthogonal components are subtracted as well, and what remains is the
                // residual.
                arma::mat E = Xv - pr.tPredictive.col(j) * part.pPredictive.col(j).t();
                arma::mat Tk = part.tPredictive.col(j), Tv = pr.tPredictive.col(j);
                if (j > 0) {
                    E -= pr.tOrthogonal.cols(0, j - 1) * part.pOrthogonal.cols(0, j - 1).t();
                    // Collects the scores of all j + 1 components, Tk for the kept samples and Tv
                    // for the held-out ones, for the leverage below.
                    Tk = arma::join_rows(Tk, part.tOrthogonal.cols(0, j - 1));
                    Tv = arma::join_rows(Tv, pr.tOrthogonal.cols(0, j - 1));
                }
                // The held-out rows need not be adjacent, so they are addressed by an index
                // vector, which also requires the column as one.
                cvQ(held, arma::uvec{j}) = arma::sum(arma::square(E), 1);
                cvVar.row(j) += arma::sum(arma::square(E), 0);
                // Studentized: the segment model's residual SD and the
                // held-out samples' leverage in that model.
                arma::vec h(held.n_elem, arma::fill::value(1.0 / nk));
                // Each component adds the squared held-out score over the sum of squares of the
                // kept scores; h started at 1 / nk, the share of the mean.
                for (arma::uword k = 0; k < Tk.n_cols; ++k)
                    h += arma::square(Tv.col(k)) / arma::dot(Tk.col(k), Tk.col(k));
                // The degrees of freedom come from the kept samples only: with 48 of them and j =
                // 1 the divisor is 48 - 2 - 1 = 45.
                const double s = std::sqrt(arma::dot(part.yResiduals.col(j), part.yResiduals.col(j)) / (nk - double(j + 1) - 1.0));
                const arma::vec eh = y.elem(held) - pr.yPredicted.col(j);
                // The sign is the reverse of the calibration case. A held-out sample took no part
                // in the fit, so the uncertainty of its prediction adds to the noise, giving 1 + h
                // instead of 1 - h.
                cvStud(held, arma::uvec{j}) = eh / (s * arma::sqrt(1.0 + h));
            }
        }
        // The residual checks below use tolerances relative to the largest calibration Q value, so
        // that they do not depend on the units of X.
        const double scale = Q.max();
        QVERIFY(arma::approx_equal(table(val, "X Sample Validation Q Residuals"), cvQ, "absdiff", 1e-10 * scale));
        // The three residual tables come from the same sums: Q per sample as it is, the sample
        // residual divided by p, and the variable residual divided by n.
        QVERIFY(arma::approx_equal(table(val, "X Sample Validation Residuals"), cvQ / double(p), "absdiff", 1e-10 * scale));
        QVERIFY(arma::approx_equal(table(val, "X Variable Validation Residuals"), cvVar / nd, "absdiff", 1e-10 * scale));
        arma::mat exs = cvQ;
        // The baseline is each sample's own sum of squares about the kept mean. Held-out residuals
        // can exceed it, so a negative percentage is possible and correct.
        exs.each_col([&](arma::vec& c) { c = 100.0 * (1.0 - c / row0); });
        QVERIFY(arma::approx_equal(table(val, "Explained X Sample Validation Variance"), exs, "absdiff", 1e-8));
        // Row 0 stays zero for the model of no component; the real models fill rows 1 to A.
        arma::mat exvCV(A + 1, p, arma::fill::zeros);
        arma::mat cvRel = cvVar;
        cvRel.each_row() /= col0;
        exvCV.rows(1, A) = 100.0 * (1.0 - cvRel);
        QVERIFY(arma::approx_equal(table(val, "Explained X Variable Validation Variance"), exvCV, "absdiff", 1e-8));
        arma::vec tot(A + 1), totEx(A + 1, arma::fill::zeros);
        // The mean square of the held-out data before any component. If it is 2.0 and the first
        // model leaves 0.5, that model explains 100 * (1 - 0.5 / 2.0) = 75 percent.
        tot[0] = arma::accu(col0) / (nd * double(p));
        for (arma::uword j = 0; j < A; ++j) {
            tot[j + 1] = arma::accu(cvVar.row(j)) / (nd * double(p));
            totEx[j + 1] = 100.0 * (1.0 - tot[j + 1] / tot[0]);
        }
        QVERIFY(arma::approx_equal(arma::vec(table(val, "X Total Validation Residuals")), tot, "reldiff", 1e-10));
        QVERIFY(arma::approx_equal(arma::vec(table(val, "Explained X Total Validation Variance")), totEx, "absdiff", 1e-8));
        // Held-out samples lie farther from the model than the fitted ones.
        QVERIFY(arma::all(tot.tail(A) > arma::vec(table(val, "X Total Residuals")).tail(A)));
        arma::mat dmxCV(n, A);
        // Unlike the calibration DModX above, this has no factor n / (n - a - 1): held-out
        // residuals are not shrunk by the fit, so nothing has to be corrected.
        for (arma::uword j = 0; j < A; ++j)
            dmxCV.col(j) = arma::sqrt(cvQ.col(j) / (double(p) - double(j + 1)));
        QVERIFY(arma::approx_equal(table(val, "X DModX Validation"), dmxCV, "reldiff", 1e-8));
        QVERIFY(arma::approx_equal(table(val, "Y Studentized Validation Residuals"), cvStud, "absdiff", 1e-8));
        QVERIFY(arma::approx_equal(table(val, "RMS Error of Validation"), ref.rmsecv, "absdiff", 0.0));

        // One component: no orthogonal part, one row or column per table.
        LatentModelParameters oneParams = params;
        // The smallest model is where an orthogonal column range would be empty. The parameters
        // still carry the cross-validation index, so the validation matrices must be filled here
        // as well.
        oneParams.maxComponents = 1;
        OPLS::OplsResult one;
        QCOMPARE(OPLS::fitOpls(X, *m_data->getY(), oneParams, one), ResultOk);
        // No orthogonal component means a matrix without columns, not a column of zeros.
        QCOMPARE(one.yScoresOrthogonal.n_cols, arma::uword(0));
        for (const arma::mat* m : {&one.vip, &one.selectivityRatio, &one.variableLeverage})
            QVERIFY(m->n_rows == 1 && m->n_cols == p && m->is_finite());
        for (const arma::mat* m : {&one.xDModX, &one.xCVDModX, &one.yStudentized, &one.yCVStudentized, &one.yScores})
            QVERIFY(m->n_rows == n && m->n_cols == 1 && m->is_finite());

        // Without the switch the held-out X residuals are neither computed
        // nor stored.
        gCalculate_x_residual = false;
        NodeBase* plain = nullptr;
        // The setting counts at the time the model is made, so a new command and a second fit are
        // needed to see its effect.
        std::unique_ptr<NodeCommandModel> cmd2(oplsCommand());
        QCOMPARE(cmd2->Apply2Matrix(plain, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        // Switched on again because the flag is global and the other tests expect it on.
        gCalculate_x_residual = true;
        std::unique_ptr<NodeBase> plainOwner(plain);
        NodeBase* plainVal = plain->GetSubNode(NodeType::FolderValidation, false);
        for (const char* tag : {"X Total Validation Residuals", "X DModX Validation", "Explained X Sample Validation Variance"})
            QVERIFY2(!find(plainVal, QString::fromLatin1(tag)), tag);
        // The studentized y residuals need only the segment fits and scores, so they are there
        // with or without the X residuals.
        QVERIFY(find(plainVal, QStringLiteral("Y Studentized Validation Residuals")));
    }

    // Puts the global back to the value it had before the tests, which initTestCase saved.
    void cleanupTestCase() { gCalculate_x_residual = m_xResidualSwitch; }

private:
    // The loaded data with its measured response, and the copy whose response holds class 1 or 2.
    std::unique_ptr<NodeMatrix> m_data, m_classData;
    bool m_xResidualSwitch = false;
};

// Runs the tests with a core application and no GUI, so no display is needed. The generated moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestModelResults)
#include "test_model_results.moc"
