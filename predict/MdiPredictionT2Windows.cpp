/*
 * Plots Hotelling T² or leverage for a calibration set and a second sample set, either per sample
 * or against the Q residuals. In both windows a pair of buttons selects the statistic, and the T2
 * button alone is read to decide the mode. The toolbar code restores buttons and combos from the
 * node, applies the mode and the stored suggestion, and only then connects the combos. updatePlot
 * copies the toolbar state into the node, sets the titles and draws both sets; the per-sample
 * window also places the limit line, which depends on level, component and visible sets.
 */
#include "predict/MdiPredictionT2Windows.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_zoomer.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "plot2d/view/QwtPlotEx.h"

using namespace KVB::Interfaces;

namespace {

// Gives the component names for the combo from the first name list, or an empty list when the
// matrix is null or has no names.
QStringList columnNamesOf(const NodeMatrix* m)
{
    return m && !m->getColNames().isEmpty() ? m->getColNames().first() : QStringList();
}

} // namespace

// ---------------------------------------------------------------- T² / leverage

MdiPredictionBaseHotellingT2Leverage::MdiPredictionBaseHotellingT2Leverage(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBaseHotellingT2Leverage::staticMetaObject, MarkRows,
                              Titles{QStringLiteral("Hotelling's T2 Statistics"), QStringLiteral("Sample [PC1]"),
                                     QStringLiteral("Hotelling's T2")},
                              Line)
{
    // Without a node the limit line is never created, which is why later code tests m_limitLine
    // for null.
    if (!t2Node())
        return;
    m_limitLine = new QwtPlotCurve(QString());
    m_limitLine->setPen(QColor(Qt::red), 0, Qt::SolidLine);
    // The limit line is a guide and not a data series, so it gets no legend entry.
    m_limitLine->setItemAttribute(QwtPlotItem::Legend, false);
    ownPlotItem(m_limitLine);
    createSeries(tr("Calibration Set"), secondSetName());
    finishConstruction();
}

MdiPredictionBaseHotellingT2Leverage::~MdiPredictionBaseHotellingT2Leverage()
{
    releasePlotItems();
}

NodePredictionBaseHotellingT2Leverage* MdiPredictionBaseHotellingT2Leverage::t2Node() const
{
    // An unchecked cast that relies on the meta-object given to the base constructor; null passes
    // through as null.
    return static_cast<NodePredictionBaseHotellingT2Leverage*>(m_resultNode);
}

void MdiPredictionBaseHotellingT2Leverage::createToolbar()
{
    NodePredictionBaseHotellingT2Leverage* n = t2Node();
    addSetToggles(tr("Calibration Set"));
    addToolSeparator();
    m_t2Action = addToolAction("modelToolbarT2Action.png", tr("T2 Value"), true, n->isT2Shown());
    // Starts as the opposite of the T2 button, so exactly one of the two is checked from the
    // beginning.
    m_levAction = addToolAction("modelToolbarLevAction.png", tr("Leverage Value"), true, !n->isT2Shown());
    connectChecked(m_t2Action, &MdiPredictionBaseHotellingT2Leverage::slot_t2Action);
    connectChecked(m_levAction, &MdiPredictionBaseHotellingT2Leverage::slot_levAction);
    addSuggestedAction(nullptr);     // before the combo it sets
    QComboBox* component = addToolCombo(QString(), 0, 70);
    m_componentCombo = component;
    m_limitCombo = addToolCombo(QString(), 0, 70);
    fillCombo(component, columnNamesOf(n->getNodeMatrix1()), n->getComponentIndex());
    const NodeMatrix* limits = n->getLimits();
    // The limit matrix names its levels in its rows; its columns are components, as
    // slot_updateRedLine reads them.
    fillCombo(m_limitCombo,
              limits && !limits->getRowNames().isEmpty() ? limits->getRowNames().first() : QStringList(),
              n->getLimitIndex());
    // Has to come after the limit combo is created, because applyMode uses that combo without a
    // null test.
    applyMode();
    // Done before the connections below, so a change it makes to a combo does not reach updatePlot
    // through them.
    applyStoredSuggestion();
    for (QComboBox* c : {component, m_limitCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MdiPredictionBaseHotellingT2Leverage::updatePlot);
}

void MdiPredictionBaseHotellingT2Leverage::slot_t2Action()
{
    // The clicked button is passed first and the other second; slot_levAction swaps them.
    // applyMode then reads the outcome from the T2 button alone.
    keepExactlyOne(m_t2Action, m_levAction);
    applyMode();
}

void MdiPredictionBaseHotellingT2Leverage::slot_levAction()
{
    keepExactlyOne(m_levAction, m_t2Action);
    applyMode();
}

// Brings the node, the limit combo and the line in step with the T2 button. It only ever removes
// the line; attaching it is left to slot_updateRedLine, which knows the limit value.
void MdiPredictionBaseHotellingT2Leverage::applyMode()
{
    const bool t2 = m_t2Action->isChecked();
    t2Node()->showT2(t2);
    // The limits apply to T² only, so the level cannot be chosen in leverage mode.
    m_limitCombo->setEnabled(t2);
    if (!t2 && m_limitLine)
        m_limitLine->detach();
}

void MdiPredictionBaseHotellingT2Leverage::slot_updateRedLine()
{
    NodePredictionBaseHotellingT2Leverage* n = t2Node();
    if (!n || !m_t2Action || !m_plotWidget || !m_limitLine)
        return;
    // This path does not replot. When updatePlot is the caller, its own replot at the end makes
    // the removal visible.
    if (!m_t2Action->isChecked()) {
        m_limitLine->detach();
        return;
    }
    // The limit of the chosen level and component, when the limit matrix
    // has that cell; no line otherwise.
    const NodeMatrix* limits = n->getLimits();
    const arma::mat* lm = limits ? limits->getMat() : nullptr;
    // A missing or empty component combo gives -1, which leads to the branch without a line.
    const int level = m_limitCombo->currentIndex(), k = m_componentCombo ? m_componentCombo->currentIndex() : -1;
    if (!lm || level < 0 || k < 0 || arma::uword(level) >= lm->n_rows || arma::uword(k) >= lm->n_cols) {
        m_limitLine->detach();
        m_plotWidget->getPlot()->replot();
        return;
    }
    const double v = (*lm)(arma::uword(level), arma::uword(k));
    auto rows = [](const NodeMatrix* m) { return m && m->getMat() ? double(m->getMat()->n_rows) : 0.0; };
    // The leverage matrices serve here only for their row count, the number of samples. A hidden
    // or missing set counts as 0.
    const double n1 = m_calAction->isChecked() ? rows(n->getLeverageCal()) : 0.0;
    const double n2 = m_secondAction->isChecked() ? rows(n->getLeverageSecond()) : 0.0;
    // A horizontal line from 0 to the larger visible sample count. With 40 calibration and 12
    // second samples it ends at 40; with the calibration set hidden it ends at 12.
    m_limitLine->setSamples(QVector<QPointF>{QPointF(0.0, v), QPointF(std::max(n1, n2), v)});
    m_limitLine->attach(m_plotWidget->getPlot());
    m_plotWidget->getPlot()->replot();
}

void MdiPredictionBaseHotellingT2Leverage::updatePlot()
{
    NodePredictionBaseHotellingT2Leverage* n = t2Node();
    // The combo is null until the toolbar exists, so an earlier call does nothing.
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int k = m_componentCombo->currentIndex();
    const bool t2 = m_t2Action->isChecked();
    n->setCalShown(m_calAction->isChecked());
    n->setSecondShown(m_secondAction->isChecked());
    n->setComponentIndex(k);
    n->setSuggestedOn(false);
    // T² and leverage are stored as two flags that are set as opposites here, so the node never
    // receives both as shown from this method.
    n->setT2Shown(t2);
    n->setLeverageShown(!t2);
    n->setLimitIndex(m_limitCombo->currentIndex());
    const QString component = storedText(m_componentCombo);
    if (t2)
        setPlotTitles(QStringLiteral("Hotelling's T2 Statistics"), QStringLiteral("Sample [") + component + QStringLiteral(" ]"),
                      QStringLiteral("Hotelling's T2"));
    else
        setPlotTitles(QStringLiteral("Leverage"), QStringLiteral("Leverage [") + component + QStringLiteral(" ]"),
                      QStringLiteral("Leverage"));
    updateSuggested(k);

    // The component index is the matrix column, and both sets use the same one, so their values
    // are comparable.
    drawLine(Second, n->getNodeMatrix2(), k);
    drawLine(Calibration, n->getNodeMatrix1(), k);
    fillLineTable(true);
    updateSampleAxis();
    refreshMarks();
    slot_updateRedLine();
    // Replots and takes the resulting scales as the new base of the zoom stack. It must follow the
    // curves and the limit line; otherwise zooming out would return to the range of the previous
    // component or mode.
    if (QwtPlotZoomer* zoomer = m_plotWidget->findChild<QwtPlotZoomer*>())
        zoomer->setZoomBase(true);
    m_plotWidget->getPlot()->replot();
}

// ---------------------------------------------------------------- influence

MdiPredictionBaseInfluence2::MdiPredictionBaseInfluence2(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBaseInfluence2::staticMetaObject, MarkRows,
                              Titles{QStringLiteral("Influence"), QString(), QString()}, Scatter)
{
    if (!influenceNode())
        return;
    createSeries(tr("Calibration Set"), secondSetName());
    finishConstruction();
    createLabelPanel(tr("Calibration Set"), secondSetName());
}

MdiPredictionBaseInfluence2::~MdiPredictionBaseInfluence2()
{
    // Called while this class's part of the object still exists, ahead of the base destructor.
    releasePlotItems();
}

NodePredictionBaseInfluence2* MdiPredictionBaseInfluence2::influenceNode() const
{
    return static_cast<NodePredictionBaseInfluence2*>(m_resultNode);
}

void MdiPredictionBaseInfluence2::createToolbar()
{
    NodePredictionBaseInfluence2* n = influenceNode();
    addSetToggles(tr("Calibration Set"));
    addToolSeparator();
    m_t2Action = addToolAction("modelToolbarT2Action.png", tr("T2 Value"), true, n->isT2Shown());
    m_levAction = addToolAction("modelToolbarLevAction.png", tr("Leverage Value"), true, !n->isT2Shown());
    connectChecked(m_t2Action, &MdiPredictionBaseInfluence2::slot_t2Action);
    connectChecked(m_levAction, &MdiPredictionBaseInfluence2::slot_levAction);
    addToolSeparator();
    addSuggestedAction(nullptr);     // before the combo it sets
    QComboBox* component = addToolCombo(QString(), 0, 70);
    m_componentCombo = component;
    fillCombo(component, columnNamesOf(n->getNodeMatrix1()), n->getComponentIndex());
    // Gives the node the mode before the first draw; there is no limit combo to adjust, so one
    // call replaces applyMode.
    n->showT2(m_t2Action->isChecked());
    applyStoredSuggestion();
    // The combo is connected last, so that filling it and applying the suggestion cause no redraw
    // through this connection.
    connect(component, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPredictionBaseInfluence2::updatePlot);
}

void MdiPredictionBaseInfluence2::slot_t2Action()
{
    // As in the T² window, the clicked button goes first, and the node then takes its mode from
    // the T2 button.
    keepExactlyOne(m_t2Action, m_levAction);
    influenceNode()->showT2(m_t2Action->isChecked());
}

void MdiPredictionBaseInfluence2::slot_levAction()
{
    keepExactlyOne(m_levAction, m_t2Action);
    influenceNode()->showT2(m_t2Action->isChecked());
}

void MdiPredictionBaseInfluence2::updatePlot()
{
    NodePredictionBaseInfluence2* n = influenceNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int k = m_componentCombo->currentIndex();
    // The Q residuals start at no components; an orthogonal model counts
    // its components from the predictive one.
    const int ky = isOrth() ? k : k + 1;
    const bool t2 = m_t2Action->isChecked();
    n->setCalShown(m_calAction->isChecked());
    n->setSecondShown(m_secondAction->isChecked());
    n->setComponentIndex(k);
    // The Y column is stored beside the component index because the two can differ by one.
    n->setYColumnIndex(ky);
    n->setT2Shown(t2);
    n->setLeverageShown(!t2);
    const QString component = storedText(m_componentCombo);
    // Only the X title follows the mode; the Y axis shows Q residuals in both.
    setPlotTitles(QString(),
                  (t2 ? QStringLiteral("Hotelling's T2 [") + component + QStringLiteral("]")
                      : QStringLiteral("Leverage [") + component + QStringLiteral(" ]")),
                  QStringLiteral("Q-Residuals [") + component + QStringLiteral(" ]"));
    updateSuggested(k);

    // X and Y use different columns for the same component count. With k = 2, the third component,
    // T² or leverage comes from column 2 and the Q residuals from column 3, as column 0 stands for
    // no components; an orthogonal model reads column 2 in both.
    drawScatter(Second, n->getNodeMatrix2(), k, n->getNodeMatrix2y(), ky);
    drawScatter(Calibration, n->getNodeMatrix1(), k, n->getNodeMatrix1y(), ky);
    fillScatterTable();
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
