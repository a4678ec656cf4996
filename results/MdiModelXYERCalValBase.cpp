/*
 * Plots variance against the number of components, for X or for Y, explained or residual, and for
 * the calibration set, the validation set or both. createToolbar restores six actions from the
 * node and settles them into a valid combination. updatePlot stores their state back and calls
 * plotVariance, which picks two of the eight matrices, draws the first column of each and sets
 * titles and table. The two curves share one vector of x positions, m_x. Samples play no part
 * here, so the window is built without marking.
 */
#include "results/MdiModelXYERCalValBase.h"

#include <QAction>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelXYERCalValBase.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/ScaleDraw.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

namespace {

// The first column of a variance matrix, empty when there is none.
bool varianceColumnOf(const NodeMatrix* m, arma::vec& out)
{
    const arma::mat* v = m ? m->getMat() : nullptr;
    // The output is emptied on failure, so a caller never goes on with the values of an earlier
    // matrix. Testing the rows as well means that true guarantees at least one point to draw.
    if (!v || v->n_cols == 0 || v->n_rows == 0) {
        out.reset();
        return false;
    }
    out = v->col(0);
    return true;
}

} // namespace

MdiModelXYERCalValBase::MdiModelXYERCalValBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelResultBase(plotPage, node, NodeModelXYERCalValBase::staticMetaObject, NoMarking,
                         Titles{QStringLiteral("Explained Calibration Variance"), QStringLiteral("PCs"),
                                QStringLiteral("X-Variance")})
{
    NodeModelXYERCalValBase* n = varianceNode();
    // Without a node no curves are made; updatePlot tests the same pointer before it touches them.
    if (!n)
        return;
    // Both curves are made before finishConstruction because plotVariance uses them without a null
    // check, even for a set that is hidden.
    m_calCurve = lineCurve(tr("Calibration Set"), QStringLiteral("cal"));
    ownPlotItem(m_calCurve);
    m_valCurve = lineCurve(tr("Validation Set"), QStringLiteral("val"));
    ownPlotItem(m_valCurve);
    finishConstruction();
}

MdiModelXYERCalValBase::~MdiModelXYERCalValBase()
{
    // Has to happen before m_x, m_calY and m_valY are destroyed, which is before the base
    // destructor begins.
    releasePlotItems();
}

NodeModelXYERCalValBase* MdiModelXYERCalValBase::varianceNode() const
{
    return static_cast<NodeModelXYERCalValBase*>(m_resultNode);
}

void MdiModelXYERCalValBase::createToolbar()
{
    NodeModelXYERCalValBase* n = varianceNode();
    m_calAction = addToolAction("modelToolbarCalAction.png", tr("Calibration Set"), true, n->isCalShown());
    m_valAction = addToolAction("modelToolbarValAction.png", tr("Validation Set"), true, n->isValShown());
    addToolSeparator();
    m_eAction = addToolAction("modelToolbarEAction.png", tr("Explained"), true, n->isExplainedShown());
    m_rAction = addToolAction("modelToolbarRAction.png", tr("Residuals"), true, n->isResidualsShown());
    addToolSeparator();
    m_xAction = addToolAction("modelToolbarXAction.png", tr("Dataset X"), true, n->isXShown());
    m_yAction = addToolAction("modelToolbarYAction.png", tr("Dependent Variable y"), true, n->isYShown());
    // A damaged view state (no set, or both or neither of a pair): the
    // calibration set, the explained variance, X.
    if (!m_calAction->isChecked() && !m_valAction->isChecked())
        m_calAction->setChecked(true);
    // The action to fall back on is the first argument. Both pairs are settled before the
    // connections below, so the slots do not run during the repair.
    settleExactlyOne(m_eAction, m_rAction);
    settleExactlyOne(m_xAction, m_yAction);
    connectChecked(m_calAction, &MdiModelXYERCalValBase::calActionSlot);
    connectChecked(m_valAction, &MdiModelXYERCalValBase::valActionSlot);
    connectChecked(m_eAction, &MdiModelXYERCalValBase::eActionSlot);
    connectChecked(m_rAction, &MdiModelXYERCalValBase::rActionSlot);
    connectChecked(m_xAction, &MdiModelXYERCalValBase::xActionSlot);
    connectChecked(m_yAction, &MdiModelXYERCalValBase::yActionSlot);
}

void MdiModelXYERCalValBase::calActionSlot()
{
    keepAtLeastOne(m_calAction, m_valAction);
}

void MdiModelXYERCalValBase::valActionSlot()
{
    keepAtLeastOne(m_valAction, m_calAction);
}

void MdiModelXYERCalValBase::eActionSlot()
{
    // The action that was operated comes first and its partner second; the other slots of the two
    // pairs follow the same order.
    keepExactlyOne(m_eAction, m_rAction);
}

void MdiModelXYERCalValBase::rActionSlot()
{
    keepExactlyOne(m_rAction, m_eAction);
}

void MdiModelXYERCalValBase::xActionSlot()
{
    keepExactlyOne(m_xAction, m_yAction);
}

void MdiModelXYERCalValBase::yActionSlot()
{
    keepExactlyOne(m_yAction, m_xAction);
}

void MdiModelXYERCalValBase::updatePlot()
{
    NodeModelXYERCalValBase* n = varianceNode();
    // The actions are null until createToolbar has run, so testing the first of them keeps an
    // early call from reading any of them.
    if (!n || !m_calAction || !m_plotWidget)
        return;
    // The state is saved before drawing, so the node has the user's choice even if the chosen
    // matrices turn out to be empty.
    n->setCalShown(m_calAction->isChecked());
    n->setValShown(m_valAction->isChecked());
    n->setExplainedShown(m_eAction->isChecked());
    n->setResidualsShown(m_rAction->isChecked());
    n->setXShown(m_xAction->isChecked());
    n->setYShown(m_yAction->isChecked());

    if (m_xAction->isChecked())
        plotVariance(false);
    else if (m_yAction->isChecked())
        plotVariance(true);

    // Position j is the fit with j components.
    QwtPlot* plot = m_plotWidget->getPlot();
    // The labels come from the explained X calibration matrix whatever is plotted; its row names
    // serve as the component labels for Y and for the residuals too.
    NodeMatrix* labels = n->getExplainedXCal();
    // The plot takes ownership of the scale draw and deletes the one it replaces, so a new object
    // for each redraw does not pile up. Without row names the current scale draw stays in place.
    if (labels && !labels->getRowNames().isEmpty() && !labels->getRowNames().first().isEmpty())
        plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(labels->getRowNames().first()));
    plot->replot();
}

// Draws the Y variance when ofY is true and the X variance otherwise. Whether it is explained or
// residual is read from the action, since the two share the same steps and differ in matrices and
// titles.
void MdiModelXYERCalValBase::plotVariance(bool ofY)
{
    NodeModelXYERCalValBase* n = varianceNode();
    const bool explained = m_eAction->isChecked();
    NodeMatrix* cal = ofY ? (explained ? n->getExplainedYCal() : n->getResidualYCal())
                          : (explained ? n->getExplainedXCal() : n->getResidualXCal());
    NodeMatrix* val = ofY ? (explained ? n->getExplainedYVal() : n->getResidualYVal())
                          : (explained ? n->getExplainedXVal() : n->getResidualXVal());
    const QString what = explained ? QStringLiteral("Explained") : QStringLiteral("Residuals");
    // These titles are set before it is known which sets can be drawn. The main title is set again
    // at the end, once that is settled.
    if (ofY)
        setPlotTitles(QString(), QString(), QStringLiteral("Y-Variance"));
    else
        setPlotTitles(what + QStringLiteral(" Calibration Variance"), QStringLiteral("PCs"),
                      QStringLiteral("X-Variance"));

    const bool showCal = m_calAction->isChecked(), showVal = m_valAction->isChecked();
    // A set counts as drawn only if it is checked and its matrix has data, so a model without
    // validation results gives a calibration plot even with both actions checked.
    const bool calDrawn = showCal && varianceColumnOf(cal, m_calY);
    const bool valDrawn = showVal && varianceColumnOf(val, m_valY);
    // x counts the components from 0, one position per row of the matrix.
    NodeMatrix* rows = calDrawn ? cal : val;
    // Four rows give the positions 0, 1, 2, 3, the first being the fit without components. The
    // length comes from the calibration matrix when that is drawn, and since both curves use this
    // vector, the two matrices are expected to have the same number of rows.
    m_x = rows && rows->getMat() ? arma::regspace(0.0, double(rows->getMat()->n_rows) - 1.0) : arma::vec();
    // The test on the flags also covers a matrix with no rows: regspace from 0 to -1 counts
    // downwards and returns two values instead of none.
    if (m_x.n_elem == 0 || (!calDrawn && !valDrawn))
        m_x.reset();

    // Each set is either plotted anew or detached and its series dropped, so a curve from the
    // previous choice does not stay in the plot.
    if (calDrawn) {
        m_plotWidget->plotThis(m_calCurve, m_x, m_calY, QwtPlotCurve::Lines);
    } else {
        m_calCurve->detach();
        forgetSeries(m_calCurve, 0);
    }
    if (valDrawn) {
        m_plotWidget->plotThis(m_valCurve, m_x, m_valY, QwtPlotCurve::Lines);
    } else {
        m_valCurve->detach();
        forgetSeries(m_valCurve, 0);
    }

    // The title names the set only when it stands alone. The table gets column 0 of each drawn
    // matrix, the same column varianceColumnOf copied, so table and curves show the same numbers.
    if (calDrawn && valDrawn) {
        setPlotTitles(what + QStringLiteral("  Variance"), QString(), QString());
        setTableData(Qt::blue, Qt::red, false, cal, 0, nullptr, 0, val, 0);
    } else if (calDrawn) {
        setPlotTitles(what + QStringLiteral(" Calibration Variance"), QString(), QString());
        setTableData(Qt::blue, Qt::blue, false, cal, 0);
    } else if (valDrawn) {
        setPlotTitles(what + QStringLiteral(" Validation Variance"), QString(), QString());
        setTableData(Qt::red, Qt::red, false, val, 0);
    }
}
