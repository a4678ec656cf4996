/*
 * Draws one variance value per sample as a line, for the calibration set, the validation set or
 * both, at the component count chosen in the combo. createToolbar sets the controls from the node;
 * updatePlot writes them back, picks the explained or the residual matrices and plots one column
 * of each. The matrices drawn are remembered in m_calDrawn and m_valDrawn, which serve both as
 * flags and as the source that shownSets reports. The combo must be filled before it is connected
 * to updatePlot, and the curves must exist before any redraw.
 */
#include "results/MdiModelXOrY_ERCalValBase.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

MdiModelXOrY_ERCalValBase::MdiModelXOrY_ERCalValBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelResultBase(plotPage, node, NodeModelXOrY_ERCalValBase::staticMetaObject, MarkRows,
                         Titles{QStringLiteral("Residuals Sample Variance"), QStringLiteral("Sample[PC1 + 1]"),
                                QStringLiteral("Variance")})
{
    NodeModelXOrY_ERCalValBase* n = sampleVarianceNode();
    // With no node the window stays without curves, and updatePlot returns at once.
    if (!n)
        return;
    m_calCurve = lineCurve(tr("Calibration Set"), QStringLiteral("cal"));
    ownPlotItem(m_calCurve);
    m_valCurve = lineCurve(tr("Validation Set"), QStringLiteral("val"));
    ownPlotItem(m_valCurve);
    finishConstruction();
}

MdiModelXOrY_ERCalValBase::~MdiModelXOrY_ERCalValBase()
{
    // Called here while the value vectors of this class still exist; they are destroyed before the
    // base destructor runs.
    releasePlotItems();
}

NodeModelXOrY_ERCalValBase* MdiModelXOrY_ERCalValBase::sampleVarianceNode() const
{
    return static_cast<NodeModelXOrY_ERCalValBase*>(m_resultNode);
}

void MdiModelXOrY_ERCalValBase::createToolbar()
{
    NodeModelXOrY_ERCalValBase* n = sampleVarianceNode();
    m_calAction = addToolAction("modelToolbarCalAction.png", tr("Calibration Set"), true, n->isCalShown());
    m_valAction = addToolAction("modelToolbarValAction.png", tr("Validation Set"), true, n->isValShown());
    addToolSeparator();
    m_eAction = addToolAction("modelToolbarEAction.png", tr("Explained"), true, n->isExplainedMode());
    m_rAction = addToolAction("modelToolbarRAction.png", tr("Residuals"), true, n->isResidualMode());
    addToolSeparator();
    // A damaged view state: the calibration set, the residual variance.
    if (!m_calAction->isChecked() && !m_valAction->isChecked())
        m_calAction->setChecked(true);
    // Settled before the slots are connected, so repairing the state does not run them.
    settleExactlyOne(m_rAction, m_eAction);
    connectChecked(m_calAction, &MdiModelXOrY_ERCalValBase::calActionSlot);
    connectChecked(m_valAction, &MdiModelXOrY_ERCalValBase::valActionSlot);
    connectChecked(m_eAction, &MdiModelXOrY_ERCalValBase::eActionSlot);
    connectChecked(m_rAction, &MdiModelXOrY_ERCalValBase::rActionSlot);

    QComboBox* component = addToolCombo(QString(), 0, 70);
    addSuggestedAction(component);
    // Item k stands for column k + 1: the fit without components is never
    // offered.
    NodeMatrix* r = n->getResidualCal();
    const QStringList names = r && !r->getColNames().isEmpty() ? r->getColNames().first() : QStringList();
    // The first name is dropped: columns 0 to 4 give four items, and item 0 stands for column 1.
    // Filling comes before the connection below, so it does not trigger a redraw.
    fillCombo(component, names.mid(1), n->getComponentIndex());
    connect(component, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiModelXOrY_ERCalValBase::updatePlot);
    // Comes last because the combo is now filled and connected: a change of its index made here
    // leads to a redraw.
    if (n->isAtSuggested())
        optimalActionSlot();
}

void MdiModelXOrY_ERCalValBase::calActionSlot()
{
    keepAtLeastOne(m_calAction, m_valAction);
}

void MdiModelXOrY_ERCalValBase::valActionSlot()
{
    keepAtLeastOne(m_valAction, m_calAction);
}

void MdiModelXOrY_ERCalValBase::eActionSlot()
{
    keepExactlyOne(m_eAction, m_rAction);
}

void MdiModelXOrY_ERCalValBase::rActionSlot()
{
    keepExactlyOne(m_rAction, m_eAction);
}

// The matrix reported is the one last plotted, explained or residual, so the samples are tied to
// the values on screen even though the two modes use different matrices.
QVector<MdiModelResultBase::ShownSet> MdiModelXOrY_ERCalValBase::shownSets() const
{
    QVector<ShownSet> sets;
    if (m_calDrawn)
        sets.append({&m_calX, &m_calY, m_calDrawn});
    if (m_valDrawn)
        sets.append({&m_valX, &m_valY, m_valDrawn});
    return sets;
}

void MdiModelXOrY_ERCalValBase::updatePlot()
{
    NodeModelXOrY_ERCalValBase* n = sampleVarianceNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int k = m_componentCombo->currentIndex();
    const bool showCal = m_calAction->isChecked(), showVal = m_valAction->isChecked();
    const bool explained = m_eAction->isChecked();
    // Stored as a combo item, the form in which createToolbar gives it back to fillCombo, and not
    // as a matrix column.
    n->setComponentIndex(k);
    n->setCalShown(showCal);
    n->setValShown(showVal);
    n->setExplainedMode(explained);
    n->setResidualMode(m_rAction->isChecked());

    // Sample names are taken from the residual calibration matrix whichever matrices are plotted.
    NodeMatrix* rows = n->getResidualCal();
    setAxisNames(rows && !rows->getRowNames().isEmpty() ? rows->getRowNames().first() : QStringList());
    updateSuggested(k);
    setPlotTitles(explained ? QStringLiteral("Explained Sample Variance") : QStringLiteral("Residual Sample Variance"),
                  QStringLiteral("Sample [") + storedText(m_componentCombo) + QLatin1Char(']'),
                  QStringLiteral("Variance"));

    NodeMatrix* cal = explained ? n->getExplainedCal() : n->getResidualCal();
    NodeMatrix* val = explained ? n->getExplainedVal() : n->getResidualVal();
    // Item k is column k + 1; no item (an empty selector) draws nothing.
    const int column = k + 1;
    auto draw = [&](QwtPlotCurve* curve, NodeMatrix* m, arma::vec& vx, arma::vec& vy, bool show) -> NodeMatrix* {
        const arma::mat* v = m ? m->getMat() : nullptr;
        // The test on k cannot be left to the column check: with no item selected k is -1 and
        // column is 0, which exists in the matrix but is the fit without components.
        if (show && k >= 0 && v && v->n_rows > 0 && arma::uword(column) < v->n_cols) {
            // Samples are counted from 1 on the axis, so row i sits at position i + 1: three rows
            // give 1, 2, 3.
            vx = arma::regspace(1.0, double(v->n_rows));
            vy = v->col(arma::uword(column));
            m_plotWidget->plotThis(curve, vx, vy, QwtPlotCurve::Lines);
            n->setCurrentPlotNodeMatrix(m, true);
            return m;
        }
        // Clears what the last redraw left, so a hidden set keeps neither its values nor its
        // series. The null returned marks the set as not drawn.
        vx.reset();
        vy.reset();
        curve->detach();
        forgetSeries(curve, 0);
        return nullptr;
    };
    m_calDrawn = draw(m_calCurve, cal, m_calX, m_calY, showCal);
    m_valDrawn = draw(m_valCurve, val, m_valX, m_valY, showVal);

    // With both sets drawn the table takes the same column from each matrix, blue for calibration
    // and red for validation. A single set uses its own colour for both arguments.
    if (m_calDrawn && m_valDrawn)
        setTableData(Qt::blue, Qt::red, false, cal, column, nullptr, 0, val, column);
    else if (m_calDrawn)
        setTableData(Qt::blue, Qt::blue, false, cal, column);
    else if (m_valDrawn)
        setTableData(Qt::red, Qt::red, false, val, column);
    // The drawn matrices and vectors are set by now, so shownSets matches the new curves; the
    // replot then shows everything at once.
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
