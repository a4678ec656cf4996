// The result plot nodes and result tables of the discriminant and orthogonal
// models: each kind makes exactly its plot nodes (codes, classes, tags), the
// matrices they read have the model's shapes and the algorithm's values, the
// "Other Results" tables sit in their folders under their names, and
// everything survives a project file and a clone unchanged.
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "algorithms/models/ModelStatistics.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelResultPlot.h"
#include "nodes/models/results/NodeModelSplotBase.h"
#include "nodes/models/results/NodeModelOScoreBase.h"
#include "nodes/models/results/NodeModelOLoadingBase.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "CanonicalXml.h"
#include "TestFixtures.h"
#include "kinds_extra.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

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
const QStringList kOplsResults{"Beta Coefficients", "CovTX", "CorrTX", "Hotelling T2", "Hotelling T2 Validation",
                               "Hotelling T2 Limits", "Loading Weights", "Q2Y", "R2X", "R2Y", "Sample Leverage",
                               "X Means", "X Weights", "Y Means", "X Loadings", "Y Loadings", "X Scores"};
const QStringList kOrthogonal{"R2X", "R2Y", "X Loadings", "Y Loadings", "X Scores", "X Scores Validation"};
const QStringList kOplsValidation{
    "Explained X Total Variance", "Explained X Sample Variance", "Explained Y Total Variance",
    "Explained Y Total Validation Variance", "Explained Y Variable Variance",
    "Explained Y Variable Validation Variance", "Explained Y Sample Variance",
    "Explained Y Sample Validation Variance", "Test Sample Scores", "Test Sample Leverage", "X Total Residuals",
    "X Variable Residuals", "X Sample Residuals", "X Sample Q Residuals", "Y Residuals", "Y Validation Residuals",
    "Y Total Residuals", "Y Total Validation Residuals", "Y Variable Residuals", "Y Variable Validation Residuals",
    "Y Sample Residuals", "Y Sample Validation Residuals", "Y Predicted Calibration", "Y Predicted Validation",
    "Y Predicted Error Calibration", "Y Predicted Error Validation"};

struct Case
{
    std::function<NodeCommandModel*()> command;
    bool classes;
    QList<Plot> plots;
    QStringList results, validation, orthogonal;
};

NodeCommandModel* oplsCommand()
{
    auto* c = new NodeCommandModelOPLS();
    c->setParm(PLS1::PLS_Algorithm(1), CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {}, CDataPretreat::CenterMean,
               CDataPretreat::ScaleNone);
    return c;
}

QMap<QString, Case> cases()
{
    QMap<QString, Case> c;
    c[QStringLiteral("O-PLS")] = {oplsCommand, false, kOplsPlots, kOplsResults, kOplsValidation, kOrthogonal};
    c[QStringLiteral("O-PLS-DA")] = {kindsLatentCommand<NodeCommandModelOPLSDA, PLS1::PLS_Algorithm>, true,
                                     kOplsDaPlots, kOplsResults + kClassFigures,
                                     kOplsValidation + QStringList{"Class Predicted Calibration",
                                                                   "Class Predicted Validation"},
                                     kOrthogonal};
    c[QStringLiteral("PLS-DA")] = {kindsLatentCommand<NodeCommandModelPLSDA, PLS1::PLS_Algorithm>, true, kPlsDaPlots,
                                   kClassFigures, {}, {}};
    c[QStringLiteral("PLS2-DA")] = {kindsLatentCommand<NodeCommandModelPLS2DA, PLS2::PLS_Algorithm>, true,
                                    kPlsDaPlots, kClassFigures,
                                    {"Class Predicted Calibration", "Class Predicted Validation"}, {}};
    return c;
}

const NodeMatrix* find(NodeBase* folder, const QString& tag)
{
    return folder ? qobject_cast<NodeMatrix*>(folder->GetSubNodeByTag(NodeType::MatrixDataRef, tag, false)) : nullptr;
}

template <class T>
T* plotOf(NodeBase* model, int type)
{
    NodeBase* plots = model->GetSubNode(NodeType::FolderPlots, false);
    return plots ? qobject_cast<T*>(plots->GetSubNode(type, false)) : nullptr;
}

QStringList names(const NodeMatrix* m, bool rows)
{
    const QVector<QStringList>& n = rows ? m->getRowNames() : m->getColNames();
    return n.isEmpty() ? QStringList() : n.first();
}

} // namespace

class TestModelResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
        m_classData.reset(qobject_cast<NodeMatrix*>(m_data->Clone()));
        const arma::vec y = m_data->getY()->col(0);
        const double med = arma::median(y);
        for (arma::uword i = 0; i < y.n_elem; ++i)
            QVERIFY(m_classData->setY(int(i), 0, y[i] > med ? 2.0 : 1.0));
    }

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
        const Case c = cases().value(kind);
        NodeProject project;
        std::unique_ptr<NodeCommandModel> cmd(c.command());
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, c.classes ? m_classData.get() : m_data.get(), {}, false,
                                   KVB_OrvaneDLL_Control_Data()),
                 0);
        QVERIFY(out);
        project.PushBackChildNode(out);

        NodeBase* plots = out->GetSubNode(NodeType::FolderPlots, false);
        QVERIFY(plots);
        const QList<NodeBase*> children = plots->GetChildren();
        QCOMPARE(children.size(), c.plots.size());
        for (int i = 0; i < children.size(); ++i) {
            NodeBase* n = children.at(i);
            QCOMPARE(n->GetNodeType(), c.plots.at(i).type);
            QCOMPARE(n->GetTag(), QString::fromLatin1(c.plots.at(i).tag));
            QCOMPARE(n->GetName(), n->GetTag());
            QCOMPARE(QString::fromLatin1(n->metaObject()->className()),
                     QStringLiteral("KVB::Interfaces::") + QString::fromLatin1(c.plots.at(i).cls));
            auto* plot = qobject_cast<NodeModelResultPlot*>(n);
            QVERIFY(plot && !plot->resultRoles().isEmpty());
            for (const QString& role : plot->resultRoles()) {
                QVERIFY2(plot->resultMatrix(role), qPrintable(n->GetTag() + QStringLiteral(": ") + role));
                QVERIFY(!plot->resultMatrix(role)->getMat()->is_empty());
            }
        }

        NodeBase* res = out->GetSubNode(NodeType::FolderResults, false);
        NodeBase* val = out->GetSubNode(NodeType::FolderValidation, false);
        NodeBase* orth = out->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Orthogonal"));
        for (const QString& tag : c.results)
            QVERIFY2(find(res, tag), qPrintable(tag));
        for (const QString& tag : c.validation)
            QVERIFY2(find(val, tag), qPrintable(tag));
        QCOMPARE(orth != nullptr, !c.orthogonal.isEmpty());
        for (const QString& tag : c.orthogonal)
            QVERIFY2(find(orth, tag), qPrintable(tag));
        // The class tables of the cross-validation sit with the calibration ones.
        QVERIFY(!find(val, QStringLiteral("Errors Validation")));

        // A file and a clone keep every plot and result as it was.
        const QString before = CanonicalXml::canonicalTree(out);
        std::unique_ptr<NodeBase> clone(out->Clone());
        QCOMPARE(CanonicalXml::canonicalTree(clone.get()).count(QLatin1Char('\n')), before.count(QLatin1Char('\n')));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.lmx"));
        QVERIFY(ProjectFile::save(&project, path).ok());
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
        QVERIFY2(back, qPrintable(r.message));
        NodeBase* again = back->GetSubNode(out->GetNodeType());
        QVERIFY(again);
        QCOMPARE(CanonicalXml::canonicalTree(again), before);
        NodeBase* plotsAgain = again->GetSubNode(NodeType::FolderPlots, false);
        for (int i = 0; i < plotsAgain->GetChildren().size(); ++i) {
            auto* a = qobject_cast<NodeModelResultPlot*>(plotsAgain->GetChildren().at(i));
            auto* b = qobject_cast<NodeModelResultPlot*>(clone->GetSubNode(NodeType::FolderPlots, false)
                                                             ->GetChildren().at(i));
            auto* o = qobject_cast<NodeModelResultPlot*>(children.at(i));
            QVERIFY(a && b);
            QCOMPARE(a->resultRoles(), o->resultRoles());
            QCOMPARE(b->resultRoles(), o->resultRoles());
            for (const QString& role : o->resultRoles()) {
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
        std::unique_ptr<NodeBase> owner(out);
        const arma::mat& X = *m_data->getMat();
        const arma::uword n = X.n_rows, p = X.n_cols, A = 4;
        OPLS::OplsResult ref;
        QCOMPARE(OPLS::fitOpls(X, *m_data->getY(), kindsLatentParameters(int(n), int(A)), ref), ResultOk);

        auto* lev = plotOf<NodeModelLeverageHotellingT2Base>(out, 0x20f141);
        QVERIFY(lev);
        const arma::mat& t2 = *lev->getT2()->getMat();
        const arma::mat& lim = *lev->getLimits()->getMat();
        QCOMPARE(t2.n_rows, n);
        QCOMPARE(t2.n_cols, A);
        QCOMPARE(lim.n_rows, arma::uword(ModelStats::kSignificanceCount));
        QCOMPARE(lim.n_cols, A - 1);
        QCOMPARE(names(lev->getLimits(), false), QStringList({"PC1 + 1", "PC1 + 2", "PC1 + 3"}));
        QCOMPARE(names(lev->getLeverage(), false).mid(1), names(lev->getLimits(), false));
        for (arma::uword c = 0; c + 1 < A; ++c) {
            // Model c + 1 has c + 2 components: T² from its own scores.
            const arma::mat T = arma::join_rows(ref.tPredictive.col(c + 1), ref.tOrthogonal.cols(0, c));
            arma::vec want(n, arma::fill::zeros);
            for (arma::uword k = 0; k < T.n_cols; ++k)
                want += arma::square(T.col(k)) / arma::var(T.col(k));
            QVERIFY(arma::approx_equal(t2.col(c + 1), want, "reldiff", 1e-8));
            for (arma::uword l = 0; l < lim.n_rows; ++l)
                QCOMPARE(lim(l, c), ref.t2Limits(l, c + 1));
            // Most samples lie under the 95% limit (row "5%").
            QVERIFY(arma::accu(t2.col(c + 1) > lim(2, c)) < n / 5);
        }

        // S-plot: covariance and correlation of the predictive score of
        // model j with each centred variable, computed here directly.
        auto* sp = plotOf<NodeModelSplotBase>(out, 0x20b120);
        QVERIFY(sp);
        const arma::mat Xc = X.each_row() - arma::mean(X, 0);
        const arma::mat& cov = *sp->getCovariance()->getMat();
        const arma::mat& corr = *sp->getCorrelation()->getMat();
        QCOMPARE(cov.n_rows, A);
        QCOMPARE(cov.n_cols, p);
        QCOMPARE(corr.n_rows, A - 1);
        for (arma::uword j = 0; j < A; ++j) {
            const arma::vec t = ref.tPredictive.col(j);
            const arma::rowvec c = t.t() * Xc / double(n - 1);
            QVERIFY(arma::approx_equal(cov.row(j), c, "absdiff", 1e-10 * arma::abs(c).max()));
            if (j == 0)
                continue;
            const arma::rowvec r = c / (arma::stddev(Xc, 0, 0) * arma::stddev(t));
            QVERIFY(arma::approx_equal(corr.row(j - 1), r, "absdiff", 1e-9));
            QVERIFY(arma::all(arma::abs(corr.row(j - 1)) <= 1.0 + 1e-12));
        }
        QCOMPARE(sp->getSuggestedPC() == -1 || sp->getSuggestedPC() >= 1, true);
        QCOMPARE(names(sp->getCorrelation(), true), names(sp->getCovariance(), true).mid(1));

        // Orthogonal scores: column 0 the whole model's predictive score,
        // column j orthogonal component j; the validation side likewise.
        auto* os = plotOf<NodeModelOScoreBase>(out, 0x20b11e);
        QVERIFY(os);
        const arma::mat& oc = *os->getOrthogonalCal()->getMat();
        QVERIFY(arma::approx_equal(oc.col(0), ref.tPredictive.col(A - 1), "absdiff", 1e-10));
        QVERIFY(arma::approx_equal(oc.cols(1, A - 1), ref.tOrthogonal, "absdiff", 1e-10));
        QVERIFY(arma::approx_equal(os->getOrthogonalVal()->getMat()->cols(1, A - 1), ref.tOrthogonalCV, "absdiff", 1e-10));
        QCOMPARE(os->getCurrentPlotNodeMatrix(), os->getOrthogonalCal());
        QCOMPARE(os->getOrthogonalCal()->getRowGUIDs().size(), int(n));
        // Orthogonal loadings: rows as the scores' columns, one column per variable.
        auto* ol = plotOf<NodeModelOLoadingBase>(out, 0x20b11f);
        QVERIFY(ol);
        QVERIFY(arma::approx_equal(ol->getOrthogonalLoadings()->getMat()->rows(1, A - 1), ref.pOrthogonal.t(),
                                   "absdiff", 1e-12));
        QVERIFY(arma::approx_equal(*ol->getPredictiveLoadings()->getMat(), ref.pPredictive.t(), "absdiff", 1e-12));

        // The biplot: x from the predictive side, y from the orthogonal one.
        auto* bi = plotOf<NodeModelBiplotBase>(out, 0x20b10e);
        QVERIFY(bi && bi->getScores2() && bi->getLoadings2());
        QCOMPARE(bi->getScores2()->getMat()->n_cols, A);
        QCOMPARE(names(bi->getLoadings(), true), names(bi->getLoadings2(), true));
        QCOMPARE(bi->getLoadings()->getMat()->n_cols, p);

        // Influence: held-out T² against the calibration spread.
        auto* inf = plotOf<NodeModelInfluence2Base>(out, 0x20f140);
        QVERIFY(inf && inf->getT2Val() && inf->getLeverageVal());
        QVERIFY(arma::approx_equal(*inf->getT2Val()->getMat(), ref.t2CV, "absdiff", 0.0));
        QVERIFY(arma::all(arma::vectorise(*inf->getT2Val()->getMat()) >= 0));

        // The "Orthogonal" folder: what each orthogonal component adds.
        NodeBase* orth = out->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Orthogonal"));
        QVERIFY(orth);
        const arma::mat& r2x = *find(orth, QStringLiteral("R2X"))->getMat();
        QCOMPARE(r2x.n_rows, A - 1);
        QVERIFY(arma::approx_equal(arma::vec(r2x.col(0)), arma::vec(arma::diff(ref.r2xOrthogonal)), "absdiff", 1e-12));
        QVERIFY(arma::all(r2x.col(0) > 0));
        // Variance tables start with the model of no component.
        const NodeMatrix* ex = find(out->GetSubNode(NodeType::FolderValidation, false),
                                    QStringLiteral("Explained X Total Variance"));
        QCOMPARE(ex->getMat()->n_rows, A + 1);
        QCOMPARE((*ex->getMat())(0, 0), 0.0);
        QVERIFY(std::abs((*ex->getMat())(A, 0) - 100.0 * ref.r2x[A - 1]) < 1e-9);
    }

private:
    std::unique_ptr<NodeMatrix> m_data, m_classData;
};

QTEST_GUILESS_MAIN(TestModelResults)
#include "test_model_results.moc"
