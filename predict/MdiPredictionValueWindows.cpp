/*
 * Draws two windows that plot one value per sample, a predicted value or an X residual, for the
 * calibration set and a second set. Each constructor makes the curves before it finishes the
 * window, and createToolbar fills the combos from the node's names and matrices. updatePlot reads
 * the toolbar, writes the choice back to the node, turns the combo indexes into a matrix column
 * and passes it to drawLine for each set. Table, sample axis and marks follow, because they depend
 * on what was drawn.
 */
#include "predict/MdiPredictionValueWindows.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "plot2d/view/QwtPlotEx.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

// ---------------------------------------------------------------- predicted

MdiPredictionBasePredicted::MdiPredictionBasePredicted(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBasePredicted::staticMetaObject, MarkRows,
                              Titles{QStringLiteral("Predicted"), QStringLiteral("Samples"), QStringLiteral("PC 1")},
                              Line)
{
    // Without a result node no curves are made and the window stays unfinished; updatePlot has the
    // same test.
    if (!predictedNode())
        return;
    createSeries(tr("Calibration Set"), secondSetName());
    finishConstruction();
    // Comes last because the panel may label the curves at once, and labelSet gives texts only to
    // a set already drawn.
    createLabelPanel(tr("Calibration Set"), secondSetName());
}

MdiPredictionBasePredicted::~MdiPredictionBasePredicted()
{
    // The base destructor calls this again, so it has to tolerate a repeated call.
    releasePlotItems();
}

NodePredictionBasePredicted* MdiPredictionBasePredicted::predictedNode() const
{
    return static_cast<NodePredictionBasePredicted*>(m_resultNode);
}

void MdiPredictionBasePredicted::createToolbar()
{
    NodePredictionBasePredicted* n = predictedNode();
    addSetToggles(tr("Calibration Set"));
    addToolSeparator();
    addSuggestedAction(nullptr);     // before the combos
    // Made before the component combo, so updatePlot can test m_componentCombo alone and still use
    // both.
    m_targetCombo = addToolCombo(QString(), 0, 70);
    m_componentCombo = addToolCombo(QString(), 0, 70);

    QStringList targets = n->getYNames();
    // If the fallback finds no names either, the component count below becomes 0 instead of
    // dividing by zero.
    if (targets.isEmpty())
        targets = ResultLines::names(n->getResponseMatrix(), false);
    QStringList targetItems;
    for (const QString& t : targets)
        targetItems << QLatin1Char(' ') + t;
    // Components per response, from the predicted matrix of the new
    // samples (the calibration's when there is none).
    const NodeMatrix* predicted = n->getNodeMatrix2() ? n->getNodeMatrix2() : n->getNodeMatrix1();
    // Each component has one column per response: 12 columns for 3 responses give 4 components.
    const int m = targets.isEmpty() ? 0 : ResultLines::names(predicted, false).size() / targets.size();
    QStringList components;
    // With 4 components the entries run from "PC1 + 0" to "PC1 + 3" for an orth node, otherwise
    // from "PC 1" to "PC 4"; suggestedIndex uses the same offset.
    for (int c = 0; c < m; ++c)
        components << (isOrth() ? QStringLiteral("PC1 + %1").arg(c) : QStringLiteral("PC %1").arg(c + 1));
    fillCombo(m_targetCombo, targetItems, n->getTargetIndex());
    fillCombo(m_componentCombo, components, n->getComponentIndex());
    // Runs after the combos are filled, so there is an entry to select, and before they are
    // connected to updatePlot.
    applyStoredSuggestion();
    for (QComboBox* c : {m_targetCombo, m_componentCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiPredictionBasePredicted::updatePlot);
}

void MdiPredictionBasePredicted::updatePlot()
{
    NodePredictionBasePredicted* n = predictedNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int t = m_targetCombo->currentIndex(), k = m_componentCombo->currentIndex();
    n->setCalShown(m_calAction->isChecked());
    n->setSecondShown(m_secondAction->isChecked());
    n->setComponentIndex(k);
    n->setTargetIndex(t);
    // applyStoredSuggestion reads this flag while the toolbar is built; clearing it here makes the
    // request count once.
    n->setSuggestedOn(false);
    setPlotTitles(QString(), QString(),
                  storedText(m_targetCombo) + QStringLiteral(" , ") + storedText(m_componentCombo));
    updateSuggested(k);

    // No response or no component chosen: nothing is drawn.
    const int c = t < 0 || k < 0 ? -1 : t + m_targetCombo->count() * k;
    // With 3 responses, response index 1 and component index 2 give column 1 + 3 * 2 = 7. A column
    // of -1 makes drawLine hide the set.
    drawLine(Second, n->getNodeMatrix2(), c);
    drawLine(Calibration, n->getNodeMatrix1(), c);
    fillLineTable(true);
    updateSampleAxis();
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}

// ---------------------------------------------------------------- residuals

MdiPredictionBaseResiduals::MdiPredictionBaseResiduals(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBaseResiduals::staticMetaObject, MarkRows,
                              Titles{QStringLiteral("Residuals"), QStringLiteral("Samples"),
                                     QStringLiteral("X Sample Residuals [PC 1]")},
                              Line)
{
    if (!residualsNode())
        return;
    createSeries(tr("Calibration Set"), secondSetName());
    finishConstruction();
}

MdiPredictionBaseResiduals::~MdiPredictionBaseResiduals()
{
    releasePlotItems();
}

NodePredictionBaseResiduals* MdiPredictionBaseResiduals::residualsNode() const
{
    return static_cast<NodePredictionBaseResiduals*>(m_resultNode);
}

void MdiPredictionBaseResiduals::createToolbar()
{
    NodePredictionBaseResiduals* n = residualsNode();
    addSetToggles(tr("Calibration Set"));
    addToolSeparator();
    addSuggestedAction(nullptr);     // before the combo
    m_componentCombo = addToolCombo(QString(), 0, 70);
    // Entry k names column k of the calibration matrix, so updatePlot can use the combo index as
    // the column without an offset.
    fillCombo(m_componentCombo, ResultLines::names(n->getNodeMatrix1(), false), n->getComponentIndex());
    applyStoredSuggestion();
    connect(m_componentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPredictionBaseResiduals::updatePlot);
}

void MdiPredictionBaseResiduals::updatePlot()
{
    NodePredictionBaseResiduals* n = residualsNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int k = m_componentCombo->currentIndex();
    n->setCalShown(m_calAction->isChecked());
    n->setSecondShown(m_secondAction->isChecked());
    n->setComponentIndex(k);
    n->setSuggestedOn(false);
    setPlotTitles(QString(), QString(),
                  QStringLiteral("X Sample Residuals [") + storedText(m_componentCombo) + QStringLiteral(" ]"));
    updateSuggested(k);

    // The same index serves both matrices; a set whose matrix lacks that column is hidden while
    // the other can still be drawn.
    drawLine(Second, n->getNodeMatrix2(), k);
    drawLine(Calibration, n->getNodeMatrix1(), k);
    // Reads the drawn state that both drawLine calls leave behind; true puts the second set first
    // when both have equally many rows.
    fillLineTable(true);
    updateSampleAxis();
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
