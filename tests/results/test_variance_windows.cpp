// The residuals, explained-variance, per-sample variance and influence
// windows on PLS, PCR and PCA models of gasoline: titles, series, tables,
// paired actions, the validation Q residuals of the influence window, and
// the codes that open each window.
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>

#include "algorithms/OrvaneDLLSwitches.h"
#include "ResultFixtures.h"
#include "base/WindowFactory.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "nodes/models/results/NodeModelResidualsBase.h"
#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"
#include "nodes/models/results/NodeModelXYERCalValBase.h"
#include "nodes/models/results/NodePCAInfluence.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/ClassSymbolCurve.h"
#include "results/ExplainedVarianceWindows.h"
#include "results/InfluenceWindows.h"
#include "results/ResidualsWindows.h"
#include "results/ResultWindows.h"
#include "results/SampleVarianceWindows.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;

namespace {

// The inherited constructors take the ribbon page and the node, so a probe is built like the real
// window. The accessors hand out the window's own actions and curves, and the tests drive those
// directly.
class ExplainedProbe : public MdiPCRXYERCalVal
{
public:
    using MdiPCRXYERCalVal::MdiPCRXYERCalVal;
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* explained() const { return m_eAction; }
    QAction* residuals() const { return m_rAction; }
    QAction* x() const { return m_xAction; }
    QAction* y() const { return m_yAction; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* valCurve() const { return m_valCurve; }
};

// Adds no behaviour of its own. What the tests see through m_curve and m_markCurve is what the
// base class has drawn.
class ResidualsProbe : public MdiPLSResiduals
{
public:
    using MdiPLSResiduals::MdiPLSResiduals;
    QComboBox* component() const { return m_componentCombo; }
    QAction* suggested() const { return m_suggestedAction; }
    QwtPlotCurve* curve() const { return m_curve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
};

class SampleVarianceProbe : public MdiPLSXOrY_ERCalVal
{
public:
    using MdiPLSXOrY_ERCalVal::MdiPLSXOrY_ERCalVal;
    QComboBox* component() const { return m_componentCombo; }
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* explained() const { return m_eAction; }
    QAction* residuals() const { return m_rAction; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* valCurve() const { return m_valCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
};

// Covers the calibration and validation curves, the T²/leverage pair and the one-by-one marking
// mode that influenceMarking needs.
class InfluenceProbe : public MdiPLSInfluence2
{
public:
    using MdiPLSInfluence2::MdiPLSInfluence2;
    QComboBox* component() const { return m_componentCombo; }
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* t2() const { return m_t2Action; }
    QAction* lev() const { return m_levAction; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* valCurve() const { return m_valCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    // Pixel position of calibration row i in the current view. It reads the coordinates at the
    // moment of the call, so the result depends on the chosen component and on T² or leverage. The
    // plot must be laid out and replotted first, or the scales do not match what is on screen.
    QPointF calPixel(int i) { return transformToPixel(QPointF(m_calX(arma::uword(i)), m_calY(arma::uword(i)))); }
};

class PcaInfluenceProbe : public MdiPCAInfluence
{
public:
    using MdiPCAInfluence::MdiPCAInfluence;
    QComboBox* component() const { return m_componentCombo; }
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* explained() const { return m_eAction; }
    QAction* residuals() const { return m_rAction; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* valCurve() const { return m_valCurve; }
};

QString plotTitle(MdiChildMatrixPlot& w)
{
    return w.plotWidget()->getPlot()->title().text();
}

// The axis argument is a Qwt axis id such as QwtPlot::xBottom or QwtPlot::yLeft.
QString axisTitle(MdiChildMatrixPlot& w, int axis)
{
    return w.plotWidget()->getPlot()->axisTitle(axis).text();
}

// The y values of a curve, in order.
arma::vec curveY(const QwtPlotCurve* c)
{
    // Read back from the curve itself, so a comparison tests what is drawn and not what the node
    // holds. A curve without samples gives an empty vector.
    arma::vec y(c->dataSize());
    for (size_t i = 0; i < c->dataSize(); ++i)
        y(arma::uword(i)) = c->sample(i).y();
    return y;
}

// The x values of a curve, in the same order as curveY, so element i of both belongs to one point.
arma::vec curveX(const QwtPlotCurve* c)
{
    arma::vec x(c->dataSize());
    for (size_t i = 0; i < c->dataSize(); ++i)
        x(arma::uword(i)) = c->sample(i).x();
    return x;
}

// Returns a copy of one column. The caller picks the offset: matrices whose column 0 is not
// offered in the component combo need entry + 1, while the T² and leverage matrices take the entry
// itself.
arma::vec columnOf(const NodeMatrix* m, int c)
{
    return m->getMat()->col(arma::uword(c));
}

// Colour in which a table cell is written. A model that returns nothing for the foreground role
// yields a default brush, which is black, so a missing colour fails the blue and red comparisons.
QColor textColour(QAbstractItemModel* m, int row, int column)
{
    return m->data(m->index(row, column), Qt::ForegroundRole).value<QBrush>().color();
}

// Goes through trigger() so that the triggered signal fires as it does for a user's click;
// QAction::setChecked would emit only toggled. The test for the present state matters, because
// triggering an action that is already right would flip it. Windows take their view from the node,
// so a test uses this to reach a known start whatever ran before.
void setChecked(QAction* a, bool on)
{
    if (a->isChecked() != on)
        a->trigger();
}

} // namespace

// The three models are built once and shared by all the tests, and Qt Test runs the slots in the
// order they are declared. View state and marks live in the nodes and outlast a window, so each
// test sets the view it relies on, and the tests that mark or replace something clear or restore
// it.
class TestVarianceWindows : public QObject
{
    Q_OBJECT

private:
    GasolinePls m_pls;
    GasolineModel m_pcr, m_pca;
    // Ribbon page shared by the windows under test. They are locals of the test functions, so they
    // are gone before the page is destroyed.
    std::unique_ptr<Qtitan::RibbonPage> m_page;

private slots:
    // A failed check here makes Qt Test skip all the test functions, so they can rely on the three
    // models being built.
    void initTestCase()
    {
        // The cross-validated X residuals, which the validation series read.
        gCalculate_x_residual = true;
        // The switch is set before the first build because the models are calculated from here on.
        // It is a global and stays set for the rest of the run.
        QVERIFY(m_pls.build());
        QVERIFY(m_pcr.build<NodeCommandModelPCR>([](NodeCommandModelPCR* c) {
            return c->setParm(KVB::PCR1::PCR_SVD, KVB::CV_Blocks, KVB::CV_Y_Original, 10, 6, 1, {}, {}, {},
                              KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone);
        }));
        QVERIFY(m_pca.build<NodeCommandModelPCA>([](NodeCommandModelPCA* c) {
            return c->setParm({}, {}, 6, KVB::CV_Blocks, 10, 1, KVB::PCA::PCA_SVD, KVB::CDataPretreat::CenterMean,
                              KVB::CDataPretreat::ScaleNone);
        }));
        m_page = std::make_unique<Qtitan::RibbonPage>(QStringLiteral("Plot"));
    }

    // X, Explained and both sets of a PCR model: two lines over the
    // component counts 0..n-1, the title with two blanks, the table of both
    // columns; one set renames the plot and empties the other column; the Y
    // view changes only the y-axis title; the pairs keep their rules.
    void explainedVarianceOfPcr()
    {
        // The same code that codesOpenTheirClasses expects to open MdiPCRXYERCalVal, the base of
        // the probe used here.
        auto* node = m_pcr.plot<NodeModelXYERCalValBase>(0x20211e);
        QVERIFY(node);
        ExplainedProbe w(m_page.get(), node);
        QVERIFY(w.y()->isEnabled());
        // Fixes the start state, which the node may have kept from an earlier window. The two sets
        // are only switched on here, so the rule that the last shown set stays does not come into
        // play.
        setChecked(w.x(), true);
        setChecked(w.explained(), true);
        setChecked(w.cal(), true);
        setChecked(w.val(), true);
        // The title is made of the mode, the set and "Variance". With both sets shown the middle
        // part is empty and the blanks on either side of it remain.
        QCOMPARE(plotTitle(w), QStringLiteral("Explained  Variance"));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("PCs"));
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("X-Variance"));
        // These matrices have one row per component count, and column 0 holds the series. The
        // copies are reused below for the curves and for the table.
        const arma::vec cal = columnOf(node->getExplainedXCal(), 0), val = columnOf(node->getExplainedXVal(), 0);
        QVERIFY(w.calCurve()->plot() && w.valCurve()->plot());
        // A tolerance of 0.0 asks for identical values, and approx_equal is also false when the
        // sizes differ. With 7 rows, for example, x must run 0, 1, ... 6.
        QVERIFY(arma::approx_equal(curveX(w.calCurve()), arma::regspace(0.0, double(cal.n_elem) - 1.0), "absdiff", 0.0));
        QVERIFY(arma::approx_equal(curveY(w.calCurve()), cal, "absdiff", 0.0));
        QVERIFY(arma::approx_equal(curveY(w.valCurve()), val, "absdiff", 0.0));
        // Keeps the checks above meaningful: if both sets held equal numbers, a validation curve
        // fed with calibration data would pass unnoticed.
        QVERIFY(arma::any(cal != val));
        // Position j of the axis is named after row j.
        const QwtScaleDraw* axis = w.plotWidget()->getPlot()->axisScaleDraw(QwtPlot::xBottom);
        // This axis starts at 0, unlike the sample axes of the other windows, where the first row
        // sits at position 1.
        QCOMPARE(axis->label(0.0).text(), node->getExplainedXCal()->getRowNames().first().first());
        // The pointer is held across the toggles below, so the window has to update this model in
        // place; a replaced model would leave the test with a stale pointer.
        QAbstractItemModel* table = w.tableView()->centreTable()->model();
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->rowCount(), int(cal.n_elem));
        QCOMPARE(table->data(table->index(2, 1)).toDouble(), val(2));
        QCOMPARE(textColour(table, 0, 0), QColor(Qt::blue));
        QCOMPARE(textColour(table, 0, 1), QColor(Qt::red));

        // Hiding one set must reach three places: the title names the remaining set, the
        // validation curve is detached from the plot, and the table loses its second column.
        w.val()->trigger();
        QCOMPARE(plotTitle(w), QStringLiteral("Explained Calibration Variance"));
        QVERIFY(!w.valCurve()->plot());
        QCOMPARE(table->columnCount(), 1);
        w.cal()->trigger();   // the only shown set stays
        QVERIFY(w.cal()->isChecked());

        // Explained cannot be switched off by itself; Residuals switches.
        w.explained()->trigger();
        QVERIFY(w.explained()->isChecked() && !w.residuals()->isChecked());
        w.residuals()->trigger();
        QVERIFY(!w.explained()->isChecked());
        QCOMPARE(plotTitle(w), QStringLiteral("Residuals Calibration Variance"));
        // The mode switch has to change the matrix behind the curve as well as the title.
        QVERIFY(arma::approx_equal(curveY(w.calCurve()), columnOf(node->getResidualXCal(), 0), "absdiff", 0.0));

        // The Y view: the y-axis title changes, the x-axis title stays.
        w.y()->trigger();
        QVERIFY(!w.x()->isChecked());
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("Y-Variance"));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("PCs"));
        QVERIFY(arma::approx_equal(curveY(w.calCurve()), columnOf(node->getResidualYCal(), 0), "absdiff", 0.0));
        // Brings the validation set back, so the middle part of the title is empty again, now in
        // the residuals mode.
        w.val()->trigger();
        QCOMPARE(plotTitle(w), QStringLiteral("Residuals  Variance"));

        // The view state is the node's.
        QVERIFY(node->isYShown() && !node->isXShown() && node->isResidualsShown() && node->isValShown());
        // A second window opened while the first still exists must take its checks from the node.
        ExplainedProbe again(m_page.get(), node);
        QVERIFY(again.y()->isChecked() && again.residuals()->isChecked() && again.val()->isChecked());
        // Puts the shared node back into the X and Explained view through the window's own
        // actions.
        setChecked(again.x(), true);
        setChecked(again.explained(), true);
    }

    // The PCA window keeps "Dependent Variable y" disabled; a PLS one has
    // it enabled.
    void pcaExplainedHasNoY()
    {
        auto* pca = m_pca.plot<NodeModelXYERCalValBase>(0x201117);
        auto* pls = m_pls.plot<NodeModelXYERCalValBase>(0x20a121);
        QVERIFY(pca && pls);
        MdiPCAExplained a(m_page.get(), pca);
        const QList<QAction*> actions = a.findChildren<QAction*>();
        // The plain window classes are used here, without a probe, so the action is found by its
        // text among the window's child objects. It gives nullptr when no text matches.
        auto yOf = [](const QList<QAction*>& list) -> QAction* {
            for (QAction* x : list)
                if (x->text() == QStringLiteral("Dependent Variable y"))
                    return x;
            return nullptr;
        };
        // Stops the test if the action is not found, as the next line dereferences it.
        QVERIFY(yOf(actions));
        QVERIFY(!yOf(actions)->isEnabled());
        // Compares the nine letters of the mode only; the rest of the title depends on which sets
        // the node has shown, and this test does not set that.
        QCOMPARE(plotTitle(a).left(9), QStringLiteral("Explained"));
        MdiPLSXYERCalVal b(m_page.get(), pls);
        QVERIFY(yOf(b.findChildren<QAction*>())->isEnabled());
    }

    // The combo starts at one component (column 1), the y-axis title names
    // the entry, the suggested component selects itself and disables its
    // action, and a mark made in the table shows on the plot.
    void residualsWindow()
    {
        auto* node = m_pls.plot<NodeModelResidualsBase>(0x20a122);
        QVERIFY(node);
        // The suggestion is put back by the guard, which also runs when a failing check returns
        // early from the test.
        const int kept = node->getSuggestedPC();
        node->setSuggestedPC(3);
        auto restore = qScopeGuard([&] { node->setSuggestedPC(kept); });
        // These three calls must come before the window is made, because it takes its starting
        // component and its marks from the node.
        node->setAtSuggested(false);
        node->setComponentIndex(0);
        node->setMarkedGUIDs({});
        ResidualsProbe w(m_page.get(), node);
        const NodeMatrix* r = node->getResiduals();
        // Column 0 of the residuals is not offered, so combo entry k stands for column k + 1: a
        // matrix of 7 columns gives 6 entries, and entry 0 shows column 1.
        QCOMPARE(w.component()->count(), int(r->getMat()->n_cols) - 1);
        QCOMPARE(w.component()->itemText(0), r->getColNames().first().at(1));
        QCOMPARE(plotTitle(w), QStringLiteral("Q-Residuals"));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("Samples"));
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("X Sample Residuals [") + w.component()->itemText(0) + "]");
        QVERIFY(arma::approx_equal(curveY(w.curve()), columnOf(r, 1), "absdiff", 0.0));
        QCOMPARE(w.curve()->title().text(), QStringLiteral("Q-r Value"));
        // Sample r is drawn at x = r + 1, so the first name belongs to position 1.
        QCOMPARE(w.plotWidget()->getPlot()->axisScaleDraw(QwtPlot::xBottom)->label(1.0).text(),
                 r->getRowNames().first().first());

        QVERIFY(w.suggested() && w.suggested()->isEnabled());
        // The suggested component is 3, which is combo entry 2, and that entry draws column 3 of
        // the matrix. Being there already, the action has nothing left to do and is disabled.
        w.suggested()->trigger();
        QCOMPARE(w.component()->currentIndex(), 2);
        QVERIFY(!w.suggested()->isEnabled());
        QVERIFY(arma::approx_equal(curveY(w.curve()), columnOf(r, 3), "absdiff", 0.0));
        // The table has to follow the component too: its row 4 shows the value of row 4, column 3
        // of the matrix.
        QCOMPARE(w.tableView()->centreTable()->model()->data(w.tableView()->centreTable()->model()->index(4, 0)).toDouble(),
                 (*r->getMat())(4, 3));

        // The table view must be opened before the selection is made; the selected rows become
        // marks when showGraphicsSlot returns to the plot. Row 5 gives the GUID of sample 5,
        // marked at x = 6 with the value of column 3. The node's marks were cleared at the start,
        // so the list holds exactly this one.
        w.showSelectedMatrixSlot();
        QTableView* centre = w.tableView()->centreTable();
        centre->selectionModel()->select(centre->model()->index(5, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w.showGraphicsSlot();
        QCOMPARE(node->getMarkedGUIDs(), QStringList{r->getRowGUIDs().at(5)});
        QCOMPARE(w.marks()->dataSize(), size_t(1));
        QCOMPARE(w.marks()->sample(0), QPointF(6.0, (*r->getMat())(5, 3)));
        // Clears the shared node, so that the mark does not show up in a later window.
        node->setMarkedGUIDs({});
    }

    // Residual mode by default, "Explained" switches mode and title; both
    // sets draw the same samples and fill the table side by side; marks of
    // variables leave the marks as they were.
    void sampleVarianceWindow()
    {
        auto* node = m_pls.plot<NodeModelXOrY_ERCalValBase>(0x20a126);
        QVERIFY(node);
        node->setMarkedGUIDs({});
        SampleVarianceProbe w(m_page.get(), node);
        // Sets the mode and both sets explicitly, since the node may carry another view. Entry 1
        // of the combo then stands for column 2 of all the matrices read below.
        setChecked(w.residuals(), true);
        setChecked(w.cal(), true);
        setChecked(w.val(), true);
        w.component()->setCurrentIndex(1);
        const int column = 2;
        QCOMPARE(plotTitle(w), QStringLiteral("Residual Sample Variance"));
        // The component appears in the x-axis title here, while the residuals window puts it in
        // the y-axis title.
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("Sample [") + w.component()->currentText() + "]");
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("Variance"));
        QCOMPARE(w.component()->itemText(1), node->getResidualCal()->getColNames().first().at(column));
        QVERIFY(arma::approx_equal(curveY(w.calCurve()), columnOf(node->getResidualCal(), column), "absdiff", 0.0));
        QVERIFY(arma::approx_equal(curveY(w.valCurve()), columnOf(node->getResidualVal(), column), "absdiff", 0.0));
        QAbstractItemModel* table = w.tableView()->centreTable()->model();
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->data(table->index(3, 1)).toDouble(), (*node->getResidualVal()->getMat())(3, column));
        QCOMPARE(textColour(table, 3, 0), QColor(Qt::blue));
        QCOMPARE(textColour(table, 3, 1), QColor(Qt::red));

        // Switching the mode must keep the component: the curve now reads the same column from the
        // explained matrix.
        w.explained()->trigger();
        QVERIFY(!w.residuals()->isChecked());
        QCOMPARE(plotTitle(w), QStringLiteral("Explained Sample Variance"));
        QVERIFY(arma::approx_equal(curveY(w.calCurve()), columnOf(node->getExplainedCal(), column), "absdiff", 0.0));
        w.val()->trigger();
        QVERIFY(!w.valCurve()->plot());
        // The column left over must be the calibration one, so its text is still blue.
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(textColour(table, 0, 0), QColor(Qt::blue));

        // A sample mark shows on the calibration line; a column mark is
        // not this window's.
        QStringList marks{node->getExplainedCal()->getRowGUIDs().at(4)};
        // The signal takes its list by non-const reference, so a named variable is needed. The
        // second argument is true for samples and false for variables. Row 4 is marked at x = 5 on
        // the calibration line, and there is one point only because the validation set is hidden
        // at this stage.
        emit w.markedDataGUIDsChangedSignal(marks, true);
        QCOMPARE(w.marks()->dataSize(), size_t(1));
        QCOMPARE(w.marks()->sample(0), QPointF(5.0, (*node->getExplainedCal()->getMat())(4, column)));
        QStringList columns{QStringLiteral("{a-variable}")};
        w.markThisSlot(columns, false);
        QCOMPARE(node->getMarkedGUIDs(), marks);
        // Returns to the residuals mode, because the next step takes away the validation matrix of
        // that mode alone.
        w.residuals()->trigger();
        node->setMarkedGUIDs({});

        // A model built without cross-validated X residuals: the
        // calibration line alone.
        NodeMatrix* kept = node->getResidualVal();
        node->setResidualVal(nullptr);
        auto restore = qScopeGuard([&] { node->setResidualVal(kept); });
        // Switching the set on makes the window draw again, now without a validation matrix. It
        // must leave that curve off the plot and its column out of the table.
        setChecked(w.val(), true);
        QVERIFY(w.calCurve()->plot() && !w.valCurve()->plot());
        QCOMPARE(table->columnCount(), 1);
    }

    // The validation points of the influence window take the validation Q
    // residuals; a node saved without them reads the one Q matrix. T² and
    // leverage switch the x values and title; the table holds the
    // calibration pair (blue) then the validation pair (red).
    void influenceValidationQ()
    {
        auto* node = m_pls.plot<NodeModelInfluence2Base>(0x20b10f);
        // Both Q matrices must exist, or the comparison of the two series further down would have
        // nothing to tell apart.
        QVERIFY(node && node->getQResiduals() && node->getQResidualsVal());
        InfluenceProbe w(m_page.get(), node);
        setChecked(w.cal(), true);
        setChecked(w.val(), true);
        setChecked(w.t2(), true);
        // Entry 2 is column 2 in the T² and leverage matrices but column 3 in the Q matrices,
        // which have one column in front. Hence i for the x values and i + 1 for the y values
        // below.
        w.component()->setCurrentIndex(2);
        const int i = 2;
        QCOMPARE(plotTitle(w), QStringLiteral("Influence"));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("Hotelling's T2 [") + w.component()->currentText() + "]");
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("Q-Residuals [") + w.component()->currentText() + "]");
        const arma::vec qCal = columnOf(node->getQResiduals(), i + 1), qVal = columnOf(node->getQResidualsVal(), i + 1);
        // If both Q matrices were equal, validation points drawn from the calibration residuals
        // would go undetected.
        QVERIFY(arma::any(qCal != qVal));
        QVERIFY(arma::approx_equal(curveY(w.calCurve()), qCal, "absdiff", 0.0));
        QVERIFY(arma::approx_equal(curveY(w.valCurve()), qVal, "absdiff", 0.0));
        QVERIFY(arma::approx_equal(curveX(w.valCurve()), columnOf(node->getT2Val(), i), "absdiff", 0.0));
        QAbstractItemModel* table = w.tableView()->centreTable()->model();
        // The order is calibration x, calibration Q, validation x, validation Q. Column 3 is
        // therefore the validation Q, and the colour changes between columns 1 and 2.
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->data(table->index(0, 3)).toDouble(), qVal(0));
        QCOMPARE(textColour(table, 0, 1), QColor(Qt::blue));
        QCOMPARE(textColour(table, 0, 2), QColor(Qt::red));

        w.lev()->trigger();
        QVERIFY(!w.t2()->isChecked());
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("Leverage [") + w.component()->currentText() + "]");
        // The x values come from the leverage matrix, at the same column i as for T².
        QVERIFY(arma::approx_equal(curveX(w.calCurve()), columnOf(node->getLeverageCal(), i), "absdiff", 0.0));
        w.lev()->trigger();   // the checked one of the pair stays
        QVERIFY(w.lev()->isChecked());
        w.t2()->trigger();

        // A node saved before the validation Q residuals were kept.
        NodeMatrix* kept = node->getQResidualsVal();
        node->setQResidualsVal(nullptr);
        auto restore = qScopeGuard([&] { node->setQResidualsVal(kept); });
        // A new window is opened on the changed node. It is compared with column i + 1 = 3 without
        // touching its combo, so the check also depends on the node having kept the component and
        // the shown sets from the first window.
        InfluenceProbe old(m_page.get(), node);
        QVERIFY(arma::approx_equal(curveY(old.valCurve()), qCal, "absdiff", 0.0));
    }

    // A click near a point marks the calibration sample first; the mark
    // shows in a second window of the node, on the sample's calibration and
    // validation points (both sets hold the same samples).
    void influenceMarking()
    {
        // The same node as in influenceValidationQ, so its marks are cleared before the windows
        // are made.
        auto* node = m_pls.plot<NodeModelInfluence2Base>(0x20b10f);
        node->setMarkedGUIDs({});
        InfluenceProbe a(m_page.get(), node);
        InfluenceProbe b(m_page.get(), node);
        // Both windows exist already, so the validation set is switched on in each of them.
        setChecked(a.val(), true);
        setChecked(b.val(), true);
        a.resize(700, 500);
        // The window must be on screen and replotted before calPixel is used, since the pixel
        // positions come from the final plot size. Window b is never shown; its mark curve can be
        // read all the same.
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a, kPatientMs));
        a.plotWidget()->getPlot()->replot();
        a.oneByOne()->trigger();
        a.markOneByOne(a.calPixel(6));
        // The test does not choose between T² and leverage, so the expected GUID is taken from the
        // matrix that window a is showing.
        const NodeMatrix* x = a.t2()->isChecked() ? node->getT2Cal() : node->getLeverageCal();
        QCOMPARE(node->getMarkedGUIDs(), QStringList{x->getRowGUIDs().at(6)});
        // One marked GUID gives two points, the calibration one first and then the validation one,
        // each at the place of sample 6 in its own curve.
        QCOMPARE(b.marks()->dataSize(), size_t(2));
        QCOMPARE(b.marks()->sample(0), a.calCurve()->sample(6));
        QCOMPARE(b.marks()->sample(1), a.valCurve()->sample(6));
        node->setMarkedGUIDs({});
    }

    // The PCA influence window: leverage against the X sample residuals
    // or the explained X variance, entry 0 titled "[PC 1]".
    void pcaInfluence()
    {
        auto* node = m_pca.plot<NodePCAInfluence>(0x201112);
        QVERIFY(node);
        PcaInfluenceProbe w(m_page.get(), node);
        setChecked(w.cal(), true);
        setChecked(w.val(), true);
        setChecked(w.residuals(), true);
        // Entry 0 reads column 0 of the leverage matrix but column 1 of the residual and explained
        // matrices, which have one column in front.
        w.component()->setCurrentIndex(0);
        QCOMPARE(plotTitle(w), QStringLiteral("Influence"));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("Leverage [PC 1]"));
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("X Sample Residuals [PC 1]"));
        QVERIFY(arma::approx_equal(curveX(w.calCurve()), columnOf(node->getLeverageCal(), 0), "absdiff", 0.0));
        QVERIFY(arma::approx_equal(curveY(w.calCurve()), columnOf(node->getResidualCal(), 1), "absdiff", 0.0));
        QVERIFY(arma::approx_equal(curveY(w.valCurve()), columnOf(node->getResidualVal(), 1), "absdiff", 0.0));
        // Only the y side changes: the y-axis title and the curves now come from the explained
        // matrices.
        w.explained()->trigger();
        QVERIFY(!w.residuals()->isChecked());
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("Explained x Variance [PC 1]"));
        QVERIFY(arma::approx_equal(curveY(w.valCurve()), columnOf(node->getExplainedVal(), 1), "absdiff", 0.0));
        w.val()->trigger();
        QVERIFY(!w.valCurve()->plot());
        // Each set fills two columns, x and y, so one pair is left.
        QCOMPARE(w.tableView()->centreTable()->model()->columnCount(), 2);
        // Leaves the shared node in the residuals mode.
        w.residuals()->trigger();
    }

    // Each code opens its class from the registry; a listed code on a node
    // of another class gives an empty window without groups.
    void codesOpenTheirClasses()
    {
        WindowFactory factory;
        registerResultWindows(factory);
        struct Case
        {
            // Null stands for m_pls, which is a separate fixture type and is asked directly in the
            // loop.
            const GasolineModel* model;
            int code;
            const char* className;
        };
        const QVector<Case> cases{
            {nullptr, 0x20a122, "MdiPLSResiduals"},       {nullptr, 0x20a121, "MdiPLSXYERCalVal"},
            {nullptr, 0x20a126, "MdiPLSXOrY_ERCalVal"},   {nullptr, 0x20b10f, "MdiPLSInfluence2"},
            {&m_pcr, 0x202123, "MdiPCRResiduals"},        {&m_pcr, 0x20211e, "MdiPCRXYERCalVal"},
            {&m_pcr, 0x202120, "MdiPCRXOrY_ERCalVal"},    {&m_pcr, 0x202124, "MdiPCRInfluence2"},
            {&m_pca, 0x201118, "MdiPCAResiduals"},        {&m_pca, 0x201117, "MdiPCAExplained"},
            {&m_pca, 0x201119, "MdiPCACalValERSamples"},  {&m_pca, 0x201112, "MdiPCAInfluence"},
            {&m_pca, 0x201113, "MdiPCAInfluence2"},
        };
        for (const Case& c : cases) {
            NodeBase* node = c.model ? c.model->plot<NodeBase>(c.code) : m_pls.plot<NodeBase>(c.code);
            QVERIFY2(node, qPrintable(QString::number(c.code, 16)));
            // The factory picks the class from the node's code and returns a window the caller
            // must delete, hence the unique_ptr.
            std::unique_ptr<MdiChild> w(factory.create(node));
            QVERIFY2(w, qPrintable(QString::number(c.code, 16)));
            // Compares the exact class name, so a window of a related class would not pass. The
            // plot widget checked next tells a filled window from an empty one.
            QCOMPARE(w->metaObject()->className(), c.className);
            auto* plot = qobject_cast<MdiModelResultBase*>(w.get());
            QVERIFY(plot && plot->plotWidget());
        }
        // The PLS-DA codes (no PLS-DA model here).
        for (int code : {0x20e124, 0x20e127, 0x20e126, 0x20e120})
            QVERIFY2(factory.has(code), qPrintable(QString::number(code, 16)));

        // Declared before the windows built on it, so that it outlives them.
        Qtitan::RibbonPage empty(QStringLiteral("Plot"));
        auto* scores = m_pls.plot<NodeBase>(0x20a11f);
        // None of these six classes fits a scores node. Each window is made and destroyed within
        // its own turn of the loop, and the page must have no group while the window still exists.
        for (auto make : std::initializer_list<std::function<MdiModelResultBase*()>>{
                 [&] { return new MdiPLSResiduals(&empty, scores); },
                 [&] { return new MdiPLSXYERCalVal(&empty, scores); },
                 [&] { return new MdiPLSXOrY_ERCalVal(&empty, scores); },
                 [&] { return new MdiPLSInfluence2(&empty, scores); },
                 [&] { return new MdiPCAInfluence(&empty, scores); },
                 [&] { return new MdiPCAExplained(&empty, scores); }}) {
            std::unique_ptr<MdiModelResultBase> w(make());
            QVERIFY(!w->plotWidget());
            QVERIFY(!w->toolbarGroup());
            QCOMPARE(empty.groupCount(), 0);
        }
    }
};

// Supplies a main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestVarianceWindows)
#include "test_variance_windows.moc"
