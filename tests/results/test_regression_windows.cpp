// The predicted versus reference, regression coefficients and X and Y
// loadings windows on PCR, PLS and MLR models of gasoline and a PLS-DA
// model of two classes, with small hand-made nodes where they show a rule:
// titles, series, tables, view state kept in the node, marking of samples
// and variables, and the registry.
#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>
#include <QUuid>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>

#include "WindowReadings.h"
#include "RegressionFixtures.h"
#include "base/WindowFactory.h"
#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/models/results/NodeModelResidualsBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"
#include "nodes/models/results/NodeModelXYLoadingsBase.h"
#include "nodes/models/results/NodePLSPredictedReference.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/BetaCoefficientsWindows.h"
#include "results/ClassSymbolCurve.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ResultWindows.h"
#include "results/XYLoadingsWindows.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;

namespace {

// Reach the members the tests look at.
class PredictedProbe : public MdiPLSPredictedReference
{
public:
    using MdiPLSPredictedReference::MdiPLSPredictedReference;
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QComboBox* yCombo() const { return m_yCombo; }
    QComboBox* component() const { return m_componentCombo; }
    ClassSymbolCurve* calCurve() const { return m_calCurve; }
    ClassSymbolCurve* valCurve() const { return m_valCurve; }
    QAction* reverse() const { return m_reverseMarkAction; }
    QwtPlotCurve* marks() const { return m_markCurve; }
};

class BetaProbe : public MdiPLSBetaCoefficients
{
public:
    using MdiPLSBetaCoefficients::MdiPLSBetaCoefficients;
    QComboBox* yCombo() const { return m_yCombo; }
    QComboBox* component() const { return m_componentCombo; }
    QwtPlotCurve* curve() const { return m_curve; }
    QAction* suggested() const { return m_suggestedAction; }
    QAction* reverse() const { return m_reverseMarkAction; }
    QwtPlotCurve* marks() const { return m_markCurve; }
};

class ExteriorProbe : public MdiPLSExteriorXYLoadings
{
public:
    using MdiPLSExteriorXYLoadings::MdiPLSExteriorXYLoadings;
    QAction* x() const { return m_xAction; }
    QAction* y() const { return m_yAction; }
    QComboBox* component() const { return m_componentCombo; }
    QwtPlotCurve* xCurve() const { return m_xCurve; }
    QwtPlotCurve* yCurve() const { return m_yCurve; }
    QAction* suggested() const { return m_suggestedAction; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QAction* markRect() const { return m_markRectAction; }
    QwtPlotCurve* marks() const { return m_markCurve; }
};

class XYProbe : public MdiPCRXYLoadings
{
public:
    using MdiPCRXYLoadings::MdiPCRXYLoadings;
    QAction* x() const { return m_xAction; }
    QAction* y() const { return m_yAction; }
    QComboBox* xComponent() const { return m_xComponent; }
    QComboBox* yComponent() const { return m_yComponent; }
    QwtPlotCurve* xCurve() const { return m_xCurve; }
    QwtPlotCurve* yCurve() const { return m_yCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
};

QColor textColour(QAbstractItemModel* m, int row, int col)
{
    return m->data(m->index(row, col), Qt::ForegroundRole).value<QBrush>().color();
}

QSet<QString> asSet(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }

// A predicted versus reference node of six samples: predicted matrices of
// ten named columns, the validation rows in reverse order of the
// calibration rows (the same samples), and classes in the calibration Y.
struct SmallPredicted
{
    NodePLSPredictedReference node{QStringLiteral("pred")};
    NodeMatrix* cal = nullptr;
    NodeMatrix* val = nullptr;
    NodeMatrix* ref = nullptr;
    arma::vec classes{1, 1, 2, 2, 3, 3};
    bool valid = false;

    SmallPredicted(const QStringList& yNames, int referenceColumns)
    {
        const arma::uword n = 6, cols = 10;
        arma::mat C(n, cols), V(n, cols);
        for (arma::uword i = 0; i < n; ++i)
            for (arma::uword c = 0; c < cols; ++c) {
                C(i, c) = 100.0 * double(c) + double(i);
                V(i, c) = -C(i, c);
            }
        QStringList colNames;
        for (arma::uword c = 0; c < cols; ++c)
            colNames << QStringLiteral("pred %1").arg(c);
        cal = new NodeMatrix(QStringLiteral("cal"));
        cal->resetData(QString(), C, {}, {colNames}, {}, {QStringLiteral("Var. Name")}, {}, arma::mat(classes),
                       {QStringLiteral("class")}, arma::mat(), {}, nullptr, false);
        QStringList reversed;
        for (const QString& g : cal->getRowGUIDs())
            reversed.prepend(g);
        val = new NodeMatrix(QStringLiteral("val"));
        valid = val->resetData(QString(), arma::flipud(V), {}, {colNames}, {}, {QStringLiteral("Var. Name")},
                                       {}, newGuids(1), reversed, newGuids(int(cols)), {}, arma::mat(), {}, {},
                                       arma::mat(), {}, {}, nullptr, false);
        arma::mat R(n, arma::uword(referenceColumns));
        for (arma::uword j = 0; j < R.n_cols; ++j)
            R.col(j) = arma::regspace(1.0, double(n)) * double(j + 1);
        ref = new NodeMatrix(QStringLiteral("ref"), R, true, true);
        for (int j = 0; j < referenceColumns; ++j)
            ref->setColName(0, j, QStringLiteral("ref%1").arg(j + 1));
        for (NodeMatrix* m : {cal, val, ref})
            node.PushBackChildNode(m);
        node.setPredictedCal(cal);
        node.setPredictedVal(val);
        node.setReferenceY(ref);
        node.setYNames(yNames);
        node.setAtSuggested(false);
        node.setGuid1Guid2Proprty(int(n));
    }
};

} // namespace

class TestRegressionWindows : public QObject
{
    Q_OBJECT

private:
    RegressionModels m_models;
    std::unique_ptr<Qtitan::RibbonPage> m_page;

    static int countEmits(MdiChildMatrixPlot* w, const std::function<void()>& act)
    {
        int n = 0;
        auto c = QObject::connect(w, &MdiChildMatrixPlot::markedDataGUIDsChangedSignal,
                                  [&n](QStringList&, bool) { ++n; });
        act();
        QObject::disconnect(c);
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_models.build());
        m_page = std::make_unique<Qtitan::RibbonPage>(QStringLiteral("Plot"));
    }

    // Two class names and ten predicted columns: five component entries;
    // (c2, PC 3) plots prediction column 5 against reference column 0; the
    // titles name both choices. A stored component beyond the entries
    // starts at "PC 1".
    void predictedEntriesColumnsAndTitles()
    {
        SmallPredicted f({QStringLiteral("c1"), QStringLiteral("c2")}, 1);
        QVERIFY(f.valid);
        PredictedProbe w(m_page.get(), &f.node);
        QCOMPARE(w.yCombo()->count(), 2);
        QCOMPARE(w.yCombo()->itemText(1), QStringLiteral("c2"));
        QCOMPARE(w.component()->count(), 5);
        QCOMPARE(w.component()->itemText(0), QStringLiteral("PC 1"));
        QCOMPARE(w.component()->itemText(4), QStringLiteral("PC 5"));

        w.yCombo()->setCurrentIndex(1);
        w.component()->setCurrentIndex(2);
        QVERIFY(TestSupport::approxAbs(curveY(w.calCurve()), f.cal->getMat()->col(5), 0.0));
        QVERIFY(TestSupport::approxAbs(curveX(w.calCurve()), f.ref->getMat()->col(0), 0.0));
        QCOMPARE(plotTitle(&w), QStringLiteral("Predicted vs. Reference"));
        QCOMPARE(yTitle(&w), QStringLiteral("Predicted Y [ c2,  PC 3 ]"));
        QCOMPARE(xTitle(&w), QStringLiteral("Reference Y [ c2 ]"));
        // The table: predicted values, then the reference.
        QAbstractItemModel* t = centre(&w);
        QCOMPARE(t->columnCount(), 2);
        QCOMPARE(t->data(t->index(3, 0)).toDouble(), f.cal->getMat()->at(3, 5));
        QCOMPARE(t->data(t->index(3, 1)).toDouble(), f.ref->getMat()->at(3, 0));

        f.node.setComponentIndex(7);
        f.node.setYIndex(1);
        PredictedProbe again(m_page.get(), &f.node);
        QCOMPARE(again.component()->currentText(), QStringLiteral("PC 1"));
        QCOMPARE(again.yCombo()->currentIndex(), 1);
    }

    // Without y names the reference matrix's columns are the entries, and
    // each is plotted against its own reference column.
    void predictedWithoutYNames()
    {
        SmallPredicted f({}, 2);
        QVERIFY(f.valid);
        PredictedProbe w(m_page.get(), &f.node);
        QCOMPARE(w.yCombo()->count(), 2);
        QCOMPARE(w.yCombo()->itemText(1), QStringLiteral("ref2"));
        w.yCombo()->setCurrentIndex(1);
        w.component()->setCurrentIndex(1);
        QVERIFY(TestSupport::approxAbs(curveX(w.calCurve()), f.ref->getMat()->col(1), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.calCurve()), f.cal->getMat()->col(3), 0.0));
        QCOMPARE(xTitle(&w), QStringLiteral("Reference Y [ ref2 ]"));
    }

    // Each validation point takes the class of its own sample, also where
    // the validation rows come in another order than the calibration rows.
    void predictedValidationClassesBySample()
    {
        SmallPredicted f({QStringLiteral("c1"), QStringLiteral("c2")}, 1);
        QVERIFY(f.valid);
        f.node.getProperty1()->classColumn = 0;
        PredictedProbe w(m_page.get(), &f.node);
        QVERIFY(TestSupport::approxAbs(w.calCurve()->classValues(), f.classes, 0.0));
        QVERIFY(TestSupport::approxAbs(w.valCurve()->classValues(), arma::flipud(f.classes), 0.0));

        // Both sets show the same samples: Mark Reverse toggles each once,
        // and a mark shows on both of its points.
        w.val()->trigger();
        QVERIFY(w.cal()->isChecked() && w.val()->isChecked());
        w.reverse()->trigger();
        QCOMPARE(asSet(f.node.getMarkedGUIDs()), asSet(f.cal->getRowGUIDs()));
        QCOMPARE(f.node.getMarkedGUIDs().size(), 6);
        QCOMPARE(w.marks()->dataSize(), size_t(12));
        QStringList one{f.cal->getRowGUIDs().at(0)};
        emit w.markedDataGUIDsChangedSignal(one, true);
        QCOMPARE(w.marks()->dataSize(), size_t(2));
        // Point i of a set is row i of its own matrix: the sample is row 5
        // of the validation matrix.
        QCOMPARE(w.marks()->sample(1), QPointF(f.ref->getMat()->at(5, 0), f.val->getMat()->at(5, 0)));
    }

    // The two sets of a PLS model: the table holds the calibration pair in
    // blue and the validation pair in red; the only shown set cannot be
    // hidden; hiding the calibration set removes its points. A sample shown
    // in both sets is toggled once by Mark Reverse.
    void predictedSetsOfAModel()
    {
        auto* node = RegressionModels::plot<NodeModelPredictedReferenceBase>(m_models.pls.get(), 0x20a124);
        QVERIFY(node);
        node->setMarkedGUIDs({});
        PredictedProbe w(m_page.get(), node);
        QCOMPARE(w.yCombo()->currentText(), QStringLiteral("octane"));
        if (w.val()->isChecked())
            w.val()->trigger();
        w.cal()->trigger();
        QVERIFY(w.cal()->isChecked());
        QVERIFY(w.calCurve()->plot());

        w.val()->trigger();
        QVERIFY(w.val()->isChecked() && w.valCurve()->plot());
        const int n = int(node->getPredictedCal()->getMat()->n_rows);
        const int p = w.component()->currentIndex();
        QAbstractItemModel* t = centre(&w);
        QCOMPARE(t->rowCount(), n);
        QCOMPARE(t->columnCount(), 4);
        QCOMPARE(textColour(t, 0, 1), QColor(Qt::blue));
        QCOMPARE(textColour(t, 0, 2), QColor(Qt::red));
        QCOMPARE(t->data(t->index(4, 2)).toDouble(), node->getPredictedVal()->getMat()->at(4, arma::uword(p)));
        QCOMPARE(t->data(t->index(4, 3)).toDouble(), node->getReferenceY()->getMat()->at(4, 0));

        w.reverse()->trigger();
        QCOMPARE(asSet(node->getMarkedGUIDs()),
                 asSet(node->getPredictedCal()->getRowGUIDs() + node->getPredictedVal()->getRowGUIDs()));
        QCOMPARE(w.marks()->dataSize(), size_t(2 * n));
        w.reverse()->trigger();
        QVERIFY(node->getMarkedGUIDs().isEmpty());

        w.cal()->trigger();
        QVERIFY(!w.cal()->isChecked());
        QVERIFY(!w.calCurve()->plot());
        QCOMPARE(textColour(centre(&w), 0, 0), QColor(Qt::red));
        w.cal()->trigger();
        w.val()->trigger();
    }

    // A model's validation series are the cross-validated fits of its own
    // calibration samples: every per-sample result matrix of the scores,
    // predicted-versus-reference, influence, residual, T² and
    // sample-variance plots
    // carries the training matrix's row GUIDs, so a sample marked in one set
    // shows marked in the other.
    void calibrationAndValidationShareSamples()
    {
        const QStringList samples = m_models.gasoline->getRowGUIDs();
        NodeBase* plots = m_models.pls->GetSubNode(0x109, false);
        QVERIFY(plots);
        QVector<NodeMatrix*> perSample;
        int kinds = 0;
        for (NodeBase* child : plots->GetChildren()) {
            if (auto* sc = qobject_cast<NodeModelScoresBase*>(child)) {
                perSample << sc->getCalScores() << sc->getValScores();
                ++kinds;
            } else if (auto* pr = qobject_cast<NodeModelPredictedReferenceBase*>(child)) {
                perSample << pr->getPredictedCal() << pr->getPredictedVal() << pr->getReferenceY();
                ++kinds;
            } else if (auto* in = qobject_cast<NodeModelInfluence2Base*>(child)) {
                perSample << in->getT2Cal() << in->getT2Val() << in->getLeverageCal() << in->getLeverageVal()
                          << in->getQResiduals() << in->getQResidualsVal();
                ++kinds;
            } else if (auto* re = qobject_cast<NodeModelResidualsBase*>(child)) {
                perSample << re->getResiduals();
                ++kinds;
            } else if (auto* lv = qobject_cast<NodeModelLeverageHotellingT2Base*>(child)) {
                perSample << lv->getT2() << lv->getLeverage();
                ++kinds;
            } else if (auto* sv = qobject_cast<NodeModelXOrY_ERCalValBase*>(child)) {
                perSample << sv->getResidualCal() << sv->getResidualVal() << sv->getExplainedCal()
                          << sv->getExplainedVal();
                ++kinds;
            }
        }
        // Scores, predicted, influence, residuals, T² / leverage, X and Y
        // sample variance.
        QCOMPARE(kinds, 7);
        // The cross-validated X residuals are made only when X residuals
        // are computed: the absent matrices are skipped, the scores and
        // predicted pairs are always there.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(perSample.at(i), qPrintable(QString::number(i)));
        int checked = 0;
        for (const NodeMatrix* m : perSample)
            if (m) {
                QVERIFY2(m->getRowGUIDs() == samples, qPrintable(m->GetName()));
                ++checked;
            }
        QVERIFY(checked >= 12);

        // Marking one sample of the data marks its calibration and its
        // validation point.
        auto* node = RegressionModels::plot<NodeModelPredictedReferenceBase>(m_models.pls.get(), 0x20a124);
        node->setMarkedGUIDs({});
        node->setCalShown(true);
        node->setValShown(true);
        PredictedProbe w(m_page.get(), node);
        QVERIFY(w.cal()->isChecked() && w.val()->isChecked());
        const int p = w.component()->currentIndex();
        QStringList one{samples.at(7)};
        emit w.markedDataGUIDsChangedSignal(one, true);
        QCOMPARE(w.marks()->dataSize(), size_t(2));
        const double reference = node->getReferenceY()->getMat()->at(7, 0);
        QCOMPARE(w.marks()->sample(0), QPointF(reference, node->getPredictedCal()->getMat()->at(7, arma::uword(p))));
        QCOMPARE(w.marks()->sample(1), QPointF(reference, node->getPredictedVal()->getMat()->at(7, arma::uword(p))));

        // Mark Reverse toggles each sample once: all of them, then none.
        w.reverse()->trigger();
        QCOMPARE(asSet(node->getMarkedGUIDs()), asSet(samples) - asSet(one));
        w.reverse()->trigger();
        QCOMPARE(node->getMarkedGUIDs(), one);
        node->setMarkedGUIDs({});
    }

    // The coefficients of a PLS model: one point per variable, the
    // intercept column left out of the curve, the axis labels and the
    // marks; the choices come back in a window opened again.
    void betaCoefficients()
    {
        auto* node = RegressionModels::plot<NodeModelBetaCoefficientsBase>(m_models.pls.get(), 0x20a125);
        QVERIFY(node);
        node->setMarkedGUIDs({});
        const NodeMatrix* b = node->getCoefficients();
        const arma::uword p = b->getMat()->n_cols - 1;
        QPointer<BetaProbe> w = new BetaProbe(m_page.get(), node);
        QCOMPARE(plotTitle(w), QStringLiteral("Weighted regression coefficients"));
        QCOMPARE(yTitle(w), QStringLiteral("Regression Coefficients"));
        QCOMPARE(w->component()->count(), 6);
        w->component()->setCurrentIndex(1);
        QCOMPARE(xTitle(w), QStringLiteral("octane , PC 2"));
        QCOMPARE(w->curve()->dataSize(), size_t(p));
        QCOMPARE(w->curve()->sample(0).x(), 1.0);
        QVERIFY(TestSupport::approxAbs(curveY(w->curve()), b->getMat()->row(1).head(p).t(), 0.0));
        const QStringList names = b->getColNames().first();
        QCOMPARE(axisLabel(w, 1.0), names.first());
        QCOMPARE(axisLabel(w, double(p)), names.at(int(p) - 1));
        QCOMPARE(names.last(), QStringLiteral("Intercept"));
        QCOMPARE(centre(w)->columnCount(), int(p) + 1);

        // Mark Reverse toggles the drawn variables only, not the intercept.
        const QStringList variables = b->getColGUIDs().mid(0, int(p));
        w->reverse()->trigger();
        QCOMPARE(asSet(node->getMarkedGUIDs()), asSet(variables));
        QVERIFY(!node->getMarkedGUIDs().contains(b->getColGUIDs().last()));
        QCOMPARE(w->marks()->dataSize(), size_t(p));
        // Sample marks leave it as it was.
        QStringList samples{QStringLiteral("{a-sample}")};
        w->markThisSlot(samples, true);
        QCOMPARE(node->getMarkedGUIDs().size(), int(p));
        w->reverse()->trigger();
        QVERIFY(node->getMarkedGUIDs().isEmpty());

        w->close();
        QTRY_VERIFY(!w);
        BetaProbe again(m_page.get(), node);
        QCOMPARE(again.component()->currentIndex(), 1);
    }

    // "Suggested PC": absent without a suggested count; disabled on the
    // suggested entry.
    void betaSuggestedComponent()
    {
        auto* node = RegressionModels::plot<NodeModelBetaCoefficientsBase>(m_models.pcr.get(), 0x202122);
        QVERIFY(node);
        const int kept = node->getSuggestedPC();
        auto restore = qScopeGuard([&] { node->setSuggestedPC(kept); });
        node->setSuggestedPC(-1);
        {
            BetaProbe w(m_page.get(), node);
            QVERIFY(!w.suggested());
        }
        node->setSuggestedPC(3);
        node->setAtSuggested(false);
        BetaProbe w(m_page.get(), node);
        QVERIFY(w.suggested());
        w.component()->setCurrentIndex(0);
        QVERIFY(w.suggested()->isEnabled());
        w.suggested()->trigger();
        QCOMPARE(w.component()->currentIndex(), 2);
        QVERIFY(!w.suggested()->isEnabled());
    }

    // Loadings over the variables: X and Y together, Y alone (X switched
    // off by the exactly-one rule), X alone; marking acts on the X points
    // only while they are shown.
    void exteriorLoadings()
    {
        auto* node = RegressionModels::plot<NodeModelExteriorXYLoadingsBase>(m_models.pls.get(), 0x20a11e);
        QVERIFY(node);
        node->setXShown(true);
        node->setYShown(true);
        node->setMarkedGUIDs({});
        const NodeMatrix* xl = node->getXLoadings();
        const NodeMatrix* yl = node->getYLoadings();
        ExteriorProbe w(m_page.get(), node);
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        const int k = w.component()->currentIndex();
        QVERIFY(w.xCurve()->plot() && w.yCurve()->plot());
        QCOMPARE(plotTitle(&w), QStringLiteral("X- and Y-Loadings"));
        QCOMPARE(xTitle(&w), QStringLiteral("X- and Y-Variables"));
        QCOMPARE(yTitle(&w), w.component()->currentText());
        QAbstractItemModel* t = centre(&w);
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(textColour(t, 0, 0), QColor(Qt::blue));
        QCOMPARE(textColour(t, 1, 0), QColor(Qt::red));
        QCOMPARE(t->data(t->index(1, 0)).toDouble(), yl->getMat()->at(arma::uword(k), 0));

        // Marks of X variables.
        QStringList cols{xl->getColGUIDs().at(3), xl->getColGUIDs().at(30)};
        emit w.markedDataGUIDsChangedSignal(cols, false);
        QCOMPARE(w.marks()->dataSize(), size_t(2));
        QCOMPARE(w.marks()->sample(1), QPointF(31.0, xl->getMat()->at(arma::uword(k), 30)));

        w.x()->trigger();
        QVERIFY(!w.x()->isChecked() && w.y()->isChecked());
        QVERIFY(!w.xCurve()->plot());
        QCOMPARE(w.yCurve()->dataSize(), size_t(yl->getMat()->n_cols));
        QCOMPARE(w.yCurve()->sample(0), QPointF(1.0, yl->getMat()->at(arma::uword(k), 0)));
        QCOMPARE(plotTitle(&w), QStringLiteral("Y-Loadings"));
        QCOMPARE(xTitle(&w), QStringLiteral("Y-Variables"));
        QCOMPARE(axisLabel(&w, 1.0), yl->getColNames().first().first());
        QCOMPARE(centre(&w)->rowCount(), 1);
        QCOMPARE(textColour(centre(&w), 0, 0), QColor(Qt::red));
        // No X points: nothing marked, nothing drawn, marks kept.
        QCOMPARE(w.marks()->dataSize(), size_t(0));
        w.oneByOne()->trigger();
        QCOMPARE(countEmits(&w, [&] { w.markOneByOne(QPointF(100, 100)); }), 0);
        QCOMPARE(node->getMarkedGUIDs(), cols);

        w.x()->trigger();
        QVERIFY(w.x()->isChecked() && !w.y()->isChecked());
        QVERIFY(w.xCurve()->plot() && !w.yCurve()->plot());
        QCOMPARE(plotTitle(&w), QStringLiteral("X-Loadings"));
        QCOMPARE(axisLabel(&w, 1.0), xl->getColNames().first().first());
        QCOMPARE(centre(&w)->rowCount(), 1);
        QCOMPARE(centre(&w)->columnCount(), int(xl->getMat()->n_cols));
        QCOMPARE(w.marks()->dataSize(), size_t(2));
        w.x()->trigger();   // the only one shown stays
        QVERIFY(w.x()->isChecked());
    }

    void exteriorSuggestedComponent()
    {
        auto* node = RegressionModels::plot<NodeModelExteriorXYLoadingsBase>(m_models.pcr.get(), 0x20211f);
        QVERIFY(node);
        const int kept = node->getSuggestedPC();
        auto restore = qScopeGuard([&] { node->setSuggestedPC(kept); });
        node->setSuggestedPC(2);
        node->setAtSuggested(true);
        ExteriorProbe w(m_page.get(), node);
        QCOMPARE(w.component()->currentIndex(), 1);
        QVERIFY(!w.suggested()->isEnabled());
        w.component()->setCurrentIndex(0);
        QVERIFY(w.suggested()->isEnabled());
        QVERIFY(!node->isAtSuggested());
    }

    // Component against component: both sets in the table (blue X rows,
    // red Y rows); X alone with "PC" axis titles; at least one set shown;
    // marks on the X points; a stored y index beyond the components is 0.
    void xyLoadings()
    {
        auto* node = RegressionModels::plot<NodeModelXYLoadingsBase>(m_models.pcr.get(), 0x202106);
        QVERIFY(node);
        node->setXShown(true);
        node->setYShown(true);
        node->setMarkedGUIDs({});
        const NodeMatrix* xl = node->getXLoadings();
        XYProbe w(m_page.get(), node);
        w.xComponent()->setCurrentIndex(2);
        w.yComponent()->setCurrentIndex(0);
        QCOMPARE(plotTitle(&w), QStringLiteral("X- and Y-Loadings"));
        QVERIFY(TestSupport::approxAbs(curveX(w.xCurve()), xl->getMat()->row(2).t(), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.xCurve()), xl->getMat()->row(0).t(), 0.0));
        QVERIFY(w.yCurve()->plot());
        QAbstractItemModel* t = centre(&w);
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(textColour(t, 1, 0), QColor(Qt::blue));
        QCOMPARE(textColour(t, 2, 0), QColor(Qt::red));
        QCOMPARE(t->data(t->index(2, 0)).toDouble(), node->getYLoadings()->getMat()->at(2, 0));

        w.y()->trigger();
        QVERIFY(!w.yCurve()->plot());
        QCOMPARE(xTitle(&w), QStringLiteral("PC 3"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC 1"));
        QCOMPARE(centre(&w)->rowCount(), 2);
        w.x()->trigger();
        QVERIFY(w.x()->isChecked());

        QStringList cols{xl->getColGUIDs().at(5)};
        emit w.markedDataGUIDsChangedSignal(cols, false);
        QCOMPARE(w.marks()->dataSize(), size_t(1));
        QCOMPARE(w.marks()->sample(0), QPointF(xl->getMat()->at(2, 5), xl->getMat()->at(0, 5)));

        node->setYIndex(40);
        XYProbe again(m_page.get(), node);
        QCOMPARE(again.yComponent()->currentIndex(), 0);
        QCOMPARE(again.xComponent()->currentIndex(), 2);
        QVERIFY(!again.y()->isChecked());
    }

    // An empty selector (index -1) draws nothing, empties the table and
    // does not crash.
    void emptySelectors()
    {
        auto* pred = RegressionModels::plot<NodeModelPredictedReferenceBase>(m_models.pcr.get(), 0x202103);
        PredictedProbe p(m_page.get(), pred);
        QVERIFY(centre(&p)->rowCount() > 0);
        p.component()->setCurrentIndex(-1);
        QVERIFY(!p.calCurve()->plot());
        QCOMPARE(centre(&p)->rowCount(), 0);
        QCOMPARE(centre(&p)->columnCount(), 0);
        p.component()->setCurrentIndex(0);
        QVERIFY(p.calCurve()->plot());
        QVERIFY(centre(&p)->rowCount() > 0);

        auto* beta = RegressionModels::plot<NodeModelBetaCoefficientsBase>(m_models.pcr.get(), 0x202122);
        BetaProbe b(m_page.get(), beta);
        b.yCombo()->setCurrentIndex(-1);
        QVERIFY(!b.curve()->plot());
        b.reverse()->trigger();
        QVERIFY(beta->getMarkedGUIDs().isEmpty());

        auto* ext = RegressionModels::plot<NodeModelExteriorXYLoadingsBase>(m_models.pcr.get(), 0x20211f);
        ExteriorProbe e(m_page.get(), ext);
        e.component()->setCurrentIndex(-1);
        QVERIFY(!e.xCurve()->plot() && !e.yCurve()->plot());

        auto* xy = RegressionModels::plot<NodeModelXYLoadingsBase>(m_models.pcr.get(), 0x202106);
        XYProbe x(m_page.get(), xy);
        x.xComponent()->setCurrentIndex(-1);
        QVERIFY(!x.xCurve()->plot() && !x.yCurve()->plot());
        x.xComponent()->setCurrentIndex(0);
    }

    // Each code opens its class from the registry with its titles and
    // series; the SVC and SVR codes are not registered here; a listed code
    // on a node of another class gives an empty window.
    void registry()
    {
        WindowFactory factory;
        registerResultWindows(factory);
        struct Case
        {
            NodeBase* model;
            int code;
            const char* className;
            const char* title;
            int series;
        };
        NodeBase* pcr = m_models.pcr.get();
        NodeBase* pls = m_models.pls.get();
        NodeBase* da = m_models.plsda.get();
        NodeBase* mlr = m_models.mlr.get();
        const QVector<Case> cases{
            {pcr, 0x20211f, "MdiPCRExteriorXYLoadings", "X- and Y-Loadings", 2},
            {pls, 0x20a11e, "MdiPLSExteriorXYLoadings", "X- and Y-Loadings", 2},
            {da, 0x20e11f, "MdiPLSDAExteriorXYLoadings", "X- and Y-Loadings", 2},
            {pcr, 0x202106, "MdiPCRXYLoadings", "X- and Y-Loadings", 2},
            {pls, 0x20a120, "MdiPLSXYLoadings", "X- and Y-Loadings", 2},
            {da, 0x20e128, "MdiPLSDAXYLoadings", "X- and Y-Loadings", 2},
            {pcr, 0x202122, "MdiPCRBetaCoefficients", "Weighted regression coefficients", 1},
            {pls, 0x20a125, "MdiPLSBetaCoefficients", "Weighted regression coefficients", 1},
            {da, 0x20e11e, "MdiPLSDABetaCoefficients", "Weighted regression coefficients", 1},
            {mlr, 0x209101, "MdiMLRBetaCoefficients", "Weighted regression coefficients", 1},
            {pcr, 0x202103, "MdiPCRPredictedReference", "Predicted vs. Reference", 1},
            {pls, 0x20a124, "MdiPLSPredictedReference", "Predicted vs. Reference", 1},
            {da, 0x20e123, "MdiPLSDAPredictedReference", "Predicted vs. Reference", 1},
            {mlr, 0x209102, "MdiMLRPredictedReference", "Predicted vs. Reference", 1},
        };
        for (const Case& c : cases) {
            const QString code = QString::number(c.code, 16);
            auto* node = RegressionModels::plot<NodeModelResultPlot>(c.model, c.code);
            QVERIFY2(node, qPrintable(code));
            // Fresh view state: the defaults of the node.
            if (auto* e = qobject_cast<NodeModelExteriorXYLoadingsBase*>(node)) {
                e->setXShown(true);
                e->setYShown(true);
            }
            if (auto* x = qobject_cast<NodeModelXYLoadingsBase*>(node)) {
                x->setXShown(true);
                x->setYShown(true);
            }
            if (auto* p = qobject_cast<NodeModelPredictedReferenceBase*>(node)) {
                p->setCalShown(true);
                p->setValShown(false);
            }
            std::unique_ptr<MdiChild> child(factory.create(node));
            auto* w = qobject_cast<MdiChildMatrixPlot*>(child.get());
            QVERIFY2(w && w->plotWidget(), qPrintable(code));
            QCOMPARE(child->metaObject()->className(), c.className);
            QCOMPARE(plotTitle(w), QString::fromLatin1(c.title));
            QVERIFY2(drawnSeries(w) == c.series, qPrintable(code));
        }
        // The MLR windows offer one component entry.
        auto* mlrBeta = RegressionModels::plot<NodeModelBetaCoefficientsBase>(mlr, 0x209101);
        BetaProbe mlrWindow(m_page.get(), mlrBeta);
        QCOMPARE(mlrWindow.component()->count(), 1);
        QCOMPARE(mlrWindow.curve()->dataSize(), size_t(5));

        QVERIFY(!factory.has(0x213010));
        QVERIFY(!factory.has(0x214010));

        Qtitan::RibbonPage empty(QStringLiteral("Plot"));
        MdiPLSPredictedReference wrong(&empty, mlrBeta);
        QVERIFY(!wrong.plotWidget());
        QVERIFY(!wrong.toolbarGroup());
        QCOMPARE(empty.groupCount(), 0);
        MdiPLSBetaCoefficients wrong2(&empty, RegressionModels::plot<NodeBase>(pls, 0x20a124));
        QVERIFY(!wrong2.plotWidget());
        QCOMPARE(empty.groupCount(), 0);
    }
};

QTEST_MAIN(TestRegressionWindows)
#include "test_regression_windows.moc"
