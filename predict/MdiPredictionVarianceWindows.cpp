/*
 * Draws three windows with explained or residual variance for the calibration set and a second
 * set: per component, per sample, and for X or y. Paired toolbar actions hold the choice, and
 * their slots keep one of each pair checked. updatePlot copies the toolbar state to the node,
 * builds the title from the sets shown, and then fetches the matrices and draws them. The first
 * two windows tell the node the mode and ask it for its two matrices, while the X and y window
 * picks its matrices itself.
 */
#include "predict/MdiPredictionVarianceWindows.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/ScaleDraw.h"

using namespace KVB::Interfaces;

namespace {

// "<mode> <set> Variance" for the sets shown; both sets: "<mode><both>Variance".
QString varianceTitle(bool explained, bool cal, bool second, const QString& calWord, const QString& secondWord,
                      const QString& both)
{
    // The first word of the title depends on the mode alone, whichever sets are shown.
    const QString mode = explained ? QStringLiteral("Explained") : QStringLiteral("Residuals");
    // The caller's text must bring its own blanks: " Sample " gives "Explained Sample Variance",
    // and a single blank gives "Explained Variance".
    if (cal && second)
        return mode + both + QStringLiteral("Variance");
    // Only one set is shown here, as the set toggles keep at least one checked. Calibration alone
    // gives, for example, "Residuals Calibration Variance"; with cal false the second word is
    // taken.
    return mode + QLatin1Char(' ') + (cal ? calWord : secondWord) + QStringLiteral(" Variance");
}

} // namespace

// ---------------------------------------------------------------- per component

MdiPredictionBaseXExplainedResiduals::MdiPredictionBaseXExplainedResiduals(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBaseXExplainedResiduals::staticMetaObject, NoMarking,
                              Titles{QStringLiteral("Explained Calibration Variance"), QStringLiteral("PCs"),
                                     QStringLiteral("Variance")},
                              Line)
{
    if (!varianceNode())
        return;
    // The curves have to exist before the first drawing, because drawLine treats a set without a
    // curve as hidden.
    createSeries(tr("Calibration Set"), secondSetName());
    finishConstruction();
}

MdiPredictionBaseXExplainedResiduals::~MdiPredictionBaseXExplainedResiduals()
{
    // Called here and once more from the base destructor.
    releasePlotItems();
}

NodePredictionBaseXExplainedResiduals* MdiPredictionBaseXExplainedResiduals::varianceNode() const
{
    // An unchecked downcast: it relies on the class named to the base constructor, and a null node
    // stays null.
    return static_cast<NodePredictionBaseXExplainedResiduals*>(m_resultNode);
}

void MdiPredictionBaseXExplainedResiduals::createToolbar()
{
    NodePredictionBaseXExplainedResiduals* n = varianceNode();
    addSetToggles(tr("Calibration Set"));
    addToolSeparator();
    // Both actions start from the same node flag, one negated, so exactly one is checked whatever
    // state was stored.
    m_eAction = addToolAction("modelToolbarEAction.png", tr("Explained"), true, n->isExplainedShown());
    m_rAction = addToolAction("modelToolbarRAction.png", tr("Residuals"), true, !n->isExplainedShown());
    connectChecked(m_eAction, &MdiPredictionBaseXExplainedResiduals::slot_eAction);
    connectChecked(m_rAction, &MdiPredictionBaseXExplainedResiduals::slot_rAction);
    // Brings the node into line with the toolbar before any matrix is fetched from it.
    n->showExplained(m_eAction->isChecked());
}

void MdiPredictionBaseXExplainedResiduals::slot_eAction()
{
    // The pressed action goes first and its partner second; slot_rAction passes them the other way
    // round.
    keepExactlyOne(m_eAction, m_rAction);
    varianceNode()->showExplained(m_eAction->isChecked());
}

void MdiPredictionBaseXExplainedResiduals::slot_rAction()
{
    keepExactlyOne(m_rAction, m_eAction);
    // Still reads m_eAction, because the node takes the mode as "explained or not" and residuals
    // is simply false.
    varianceNode()->showExplained(m_eAction->isChecked());
}

void MdiPredictionBaseXExplainedResiduals::updatePlot()
{
    NodePredictionBaseXExplainedResiduals* n = varianceNode();
    // addSetToggles runs before m_eAction is made, so this one test also covers the two set
    // actions read below.
    if (!n || !m_eAction || !m_plotWidget)
        return;
    const bool cal = m_calAction->isChecked(), second = m_secondAction->isChecked();
    const bool explained = m_eAction->isChecked();
    n->setCalShown(cal);
    n->setSecondShown(second);
    // The node keeps two flags for one choice; they are written together so that they stay
    // opposite.
    n->setExplainedShown(explained);
    n->setResidualsShown(!explained);
    setPlotTitles(varianceTitle(explained, cal, second, QStringLiteral("Calibration"), QStringLiteral("Prediction"),
                                QStringLiteral(" ")),
                  QString(), QString());
    // Column 0 is the only one plotted, and the last argument starts the x values at 0: five rows
    // lie at 0 to 4. The mode is not passed here; the node has it from showExplained and the
    // setters above.
    drawLine(Second, n->getNodeMatrix2(), 0, true);
    drawLine(Calibration, n->getNodeMatrix1(), 0, true);
    fillLineTable(true);
    // No sample axis or marks are refreshed before this, since the rows stand for components and
    // the window has no marking.
    m_plotWidget->getPlot()->replot();
}

// ---------------------------------------------------------------- per sample

MdiPredictionBaseXSampleExplainedResiduals::MdiPredictionBaseXSampleExplainedResiduals(Qtitan::RibbonPage* plotPage,
                                                                                       NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBaseXSampleExplainedResiduals::staticMetaObject, MarkRows,
                              Titles{QString(), QString(), QStringLiteral("Variance")}, Line)
{
    if (!varianceNode())
        return;
    // The second set is called the prediction set here even if it comes from a validation;
    // createToolbar passes true to addSetToggles so that the button agrees.
    createSeries(tr("Calibration Set"), tr("Prediction Set"));
    finishConstruction();
}

MdiPredictionBaseXSampleExplainedResiduals::~MdiPredictionBaseXSampleExplainedResiduals()
{
    releasePlotItems();
}

NodePredictionBaseXSampleExplainedResiduals* MdiPredictionBaseXSampleExplainedResiduals::varianceNode() const
{
    return static_cast<NodePredictionBaseXSampleExplainedResiduals*>(m_resultNode);
}

void MdiPredictionBaseXSampleExplainedResiduals::createToolbar()
{
    NodePredictionBaseXSampleExplainedResiduals* n = varianceNode();
    addSetToggles(tr("Calibration Set"), true);
    addToolSeparator();
    m_eAction = addToolAction("modelToolbarEAction.png", tr("Explained"), true, n->isExplainedShown());
    m_rAction = addToolAction("modelToolbarRAction.png", tr("Residuals"), true, !n->isExplainedShown());
    connectChecked(m_eAction, &MdiPredictionBaseXSampleExplainedResiduals::slot_eAction);
    connectChecked(m_rAction, &MdiPredictionBaseXSampleExplainedResiduals::slot_rAction);
    // Comes before getNodeMatrix1 below, so the column names are read with the node already in the
    // chosen mode.
    n->showExplained(m_eAction->isChecked());
    addSuggestedAction(nullptr);     // before the combo
    m_componentCombo = addToolCombo(QString(), 0, 70);
    const NodeMatrix* m = n->getNodeMatrix1();
    // first() must not be called on an empty list, so a missing matrix or missing names give an
    // empty combo. Its index is then -1, and updatePlot hides both sets.
    fillCombo(m_componentCombo, m && !m->getColNames().isEmpty() ? m->getColNames().first() : QStringList(),
              n->getComponentIndex());
    // Has to stand between filling and connecting: the suggested entry must exist, and selecting
    // it should not yet start updatePlot through this connection.
    applyStoredSuggestion();
    connect(m_componentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPredictionBaseXSampleExplainedResiduals::updatePlot);
}

void MdiPredictionBaseXSampleExplainedResiduals::slot_eAction()
{
    keepExactlyOne(m_eAction, m_rAction);
    // Passes the state after keepExactlyOne has settled it, not the state the click left.
    varianceNode()->showExplained(m_eAction->isChecked());
}

void MdiPredictionBaseXSampleExplainedResiduals::slot_rAction()
{
    keepExactlyOne(m_rAction, m_eAction);
    varianceNode()->showExplained(m_eAction->isChecked());
}

void MdiPredictionBaseXSampleExplainedResiduals::updatePlot()
{
    NodePredictionBaseXSampleExplainedResiduals* n = varianceNode();
    // The combo is the last of these controls to be made, so once it exists the set toggles and
    // the mode actions exist too.
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const bool cal = m_calAction->isChecked(), second = m_secondAction->isChecked();
    const bool explained = m_eAction->isChecked();
    const int k = m_componentCombo->currentIndex();
    n->setCalShown(cal);
    n->setSecondShown(second);
    n->setComponentIndex(k);
    // Ends a stored request for the suggestion, which createToolbar has already served by now.
    n->setSuggestedOn(false);
    n->setExplainedShown(explained);
    n->setResidualsShown(!explained);
    // Both sets in residual mode give "Residuals Sample Variance"; the prediction set alone gives
    // "Residuals Sample Prediction Variance".
    setPlotTitles(varianceTitle(explained, cal, second, QStringLiteral("Sample Validation"),
                                QStringLiteral("Sample Prediction"), QStringLiteral(" Sample ")),
                  QStringLiteral("Sample [") + storedText(m_componentCombo) + QStringLiteral(" ]"), QString());
    updateSuggested(k);
    // The combo index is the column itself, as the entries are the column names in order. Index -1
    // or a column beyond the matrix hides the set.
    drawLine(Second, n->getNodeMatrix2(), k);
    drawLine(Calibration, n->getNodeMatrix1(), k);
    fillLineTable(true);
    // Must follow both drawLine calls, because sample names are used only when a single set was
    // drawn.
    updateSampleAxis();
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}

// ---------------------------------------------------------------- X and y

MdiPredictionBaseXYExplainedResiduals::MdiPredictionBaseXYExplainedResiduals(Qtitan::RibbonPage* plotPage,
                                                                             NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBaseXYExplainedResiduals::staticMetaObject, NoMarking,
                              Titles{QStringLiteral("Explained Prediction Variance"), QStringLiteral("PCs"),
                                     QStringLiteral("X-Variance")},
                              Line)
{
    // Leaves the window without curves when there is no node; updatePlot then returns early as
    // well.
    if (!varianceNode())
        return;
    createSeries(tr("Calibration Set"), secondSetName());
    finishConstruction();
}

MdiPredictionBaseXYExplainedResiduals::~MdiPredictionBaseXYExplainedResiduals()
{
    releasePlotItems();
}

NodePredictionBaseXYExplainedResiduals* MdiPredictionBaseXYExplainedResiduals::varianceNode() const
{
    return static_cast<NodePredictionBaseXYExplainedResiduals*>(m_resultNode);
}

void MdiPredictionBaseXYExplainedResiduals::createToolbar()
{
    NodePredictionBaseXYExplainedResiduals* n = varianceNode();
    addSetToggles(tr("Calibration Set"));
    addToolSeparator();
    m_eAction = addToolAction("modelToolbarEAction.png", tr("Explained"), true, n->isExplainedShown());
    m_rAction = addToolAction("modelToolbarRAction.png", tr("Residuals"), true, !n->isExplainedShown());
    addToolSeparator();
    // X or y is a second pair, independent of explained or residual, and also starts from one flag
    // so that one action is checked.
    m_xAction = addToolAction("modelToolbarXAction.png", tr("Dataset X"), true, !n->isYShown());
    m_yAction = addToolAction("modelToolbarYAction.png", tr("Dependent Variable y"), true, n->isYShown());
    // Connected after all four actions exist, since each slot touches both actions of its pair.
    connectChecked(m_eAction, &MdiPredictionBaseXYExplainedResiduals::eActionSlot);
    connectChecked(m_rAction, &MdiPredictionBaseXYExplainedResiduals::rActionSlot);
    connectChecked(m_xAction, &MdiPredictionBaseXYExplainedResiduals::xActionSlot);
    connectChecked(m_yAction, &MdiPredictionBaseXYExplainedResiduals::yActionSlot);
}

void MdiPredictionBaseXYExplainedResiduals::eActionSlot()
{
    // Unlike in the other two windows, the node is not told here; updatePlot writes the mode and
    // picks the matrices by it.
    keepExactlyOne(m_eAction, m_rAction);
}

void MdiPredictionBaseXYExplainedResiduals::rActionSlot()
{
    keepExactlyOne(m_rAction, m_eAction);
}

void MdiPredictionBaseXYExplainedResiduals::xActionSlot()
{
    // Touches only the X and y pair, so changing the variable keeps the explained or residual
    // choice.
    keepExactlyOne(m_xAction, m_yAction);
}

void MdiPredictionBaseXYExplainedResiduals::yActionSlot()
{
    keepExactlyOne(m_yAction, m_xAction);
}

void MdiPredictionBaseXYExplainedResiduals::updatePlot()
{
    NodePredictionBaseXYExplainedResiduals* n = varianceNode();
    // Only m_eAction is tested, yet m_yAction is read too; createToolbar makes all four actions in
    // one go.
    if (!n || !m_eAction || !m_plotWidget)
        return;
    const bool cal = m_calAction->isChecked(), second = m_secondAction->isChecked();
    const bool explained = m_eAction->isChecked(), y = m_yAction->isChecked();
    n->setSecondShown(second);
    n->setCalShown(cal);
    n->setExplainedShown(explained);
    n->setResidualsShown(!explained);
    // X and y are stored as opposite flags, like the mode; createToolbar restores the pair from
    // isYShown alone.
    n->setXShown(!y);
    n->setYShown(y);
    setPlotTitles(varianceTitle(explained, cal, second, QStringLiteral("Calibration"), QStringLiteral("Prediction"),
                                QStringLiteral("  ")),
                  QStringLiteral("PCs"), y ? QStringLiteral("Y-Variance") : QStringLiteral("X-Variance"));
    // Two choices select one of four matrices per set. With y on and explained off these are
    // getYResidualSecond here and getYResidualCal below, so both curves show the same quantity.
    NodeMatrix* secondM = y ? (explained ? n->getYExplainedSecond() : n->getYResidualSecond())
                            : (explained ? n->getXExplainedSecond() : n->getXResidualSecond());
    NodeMatrix* calM = y ? (explained ? n->getYExplainedCal() : n->getYResidualCal())
                         : (explained ? n->getXExplainedCal() : n->getXResidualCal());
    // A null matrix is allowed: drawLine hides that set and the other one is still drawn.
    drawLine(Second, secondM, 0, true);
    drawLine(Calibration, calM, 0, true);
    fillLineTable(true);

    // The component names at 0, 1, ... along the bottom axis.
    const NodeMatrix* names = n->getXExplainedSecond();
    // The names come from the explained X matrix of the second set whatever is plotted. They fit
    // because the curves start at x = 0, so the first name belongs to the first row. Without names
    // the axis keeps its present scale draw. QwtPlot takes ownership of the new object, so it must
    // not be deleted here.
    if (names && !names->getRowNames().isEmpty() && !names->getRowNames().first().isEmpty())
        m_plotWidget->getPlot()->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(names->getRowNames().first()));
    m_plotWidget->getPlot()->replot();
}
