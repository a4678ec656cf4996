/*
 * Replaces the x axis title of the per-sample window with one naming the chosen model. The base
 * constructor cannot reach this class's updatePlot, so the title is set once in the constructor
 * and again after each base redraw.
 */
#include "results/MdiModelOrthXOrY_ERCalValBase.h"

#include <QComboBox>

MdiModelOrthXOrY_ERCalValBase::MdiModelOrthXOrY_ERCalValBase(Qtitan::RibbonPage* plotPage,
                                                             KVB::Interfaces::NodeBase* node)
    : MdiModelXOrY_ERCalValBase(plotPage, node)
{
    // The base drew once while it was being built.
    setModelAxisTitle();
}

void MdiModelOrthXOrY_ERCalValBase::updatePlot()
{
    MdiModelXOrY_ERCalValBase::updatePlot();
    setModelAxisTitle();
}

void MdiModelOrthXOrY_ERCalValBase::setModelAxisTitle()
{
    if (!sampleVarianceNode() || !m_componentCombo)
        return;
    // Item 1 reads "Sample[PC1 + 2]".
    setPlotTitles(QString(), QStringLiteral("Sample[PC1 + %1]").arg(m_componentCombo->currentIndex() + 1), QString());
}
