/*
 * Plots explained X variance or X sample residuals against leverage for the component chosen in
 * the combo. createToolbar restores the actions and the combo from the node; updatePlot stores
 * them back, sets the titles and hands the matching matrices to drawSets. Explained and residuals
 * exclude each other, so a single flag selects both the axis title and the matrices.
 */
#include "results/MdiPCAInfluence.h"

#include <QAction>
#include <QComboBox>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodePCAInfluence.h"

using namespace KVB::Interfaces;

MdiPCAInfluence::MdiPCAInfluence(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelInfluenceCommon(plotPage, node, NodePCAInfluence::staticMetaObject,
                              Titles{QStringLiteral("Influence"), QStringLiteral("Leverage [PC 1]"),
                                     QStringLiteral("Explained x Variance [PC 1]")})
{
    NodePCAInfluence* n = influenceNode();
    // Without a node neither the curves nor the toolbar are set up here.
    if (!n)
        return;
    n->setCurrentPlotNodeMatrix(n->getLeverageCal(), true);
    createSampleCurves();
    // Called from this body because virtual calls made here reach this class's overrides, which
    // they would not do from a base constructor.
    finishConstruction();
}

NodePCAInfluence* MdiPCAInfluence::influenceNode() const
{
    return static_cast<NodePCAInfluence*>(m_resultNode);
}

void MdiPCAInfluence::createToolbar()
{
    NodePCAInfluence* n = influenceNode();
    addSetActions(n->isCalShown(), n->isValShown());
    addToolSeparator();
    m_eAction = addToolAction("modelToolbarEAction.png", tr("Explained"), true, n->isExplainedShown());
    m_rAction = addToolAction("modelToolbarRAction.png", tr("Residuals"), true, n->isResidualsShown());
    // Settles the stored pair before the slots are connected, so a correction does not run
    // eActionSlot or rActionSlot.
    settleExactlyOne(m_rAction, m_eAction);
    connectChecked(m_eAction, &MdiPCAInfluence::eActionSlot);
    connectChecked(m_rAction, &MdiPCAInfluence::rActionSlot);
    addToolSeparator();

    QComboBox* component = addComponentCombo(n->getLeverageCal(), n->getComponentIndex());
    connectToScatterPanel({m_calAction, m_valAction, m_eAction, m_rAction}, component);
    // Comes last, when the actions and the component combo exist.
    if (n->isAtSuggested())
        optimalActionSlot();
}

void MdiPCAInfluence::eActionSlot()
{
    keepExactlyOne(m_eAction, m_rAction);
}

void MdiPCAInfluence::rActionSlot()
{
    keepExactlyOne(m_rAction, m_eAction);
}

void MdiPCAInfluence::updatePlot()
{
    NodePCAInfluence* n = influenceNode();
    // A combo also means that the actions exist, since createToolbar makes them first.
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int i = m_componentCombo->currentIndex();
    const bool explained = m_eAction->isChecked();
    n->setComponentIndex(i);
    n->setCalShown(m_calAction->isChecked());
    n->setValShown(m_valAction->isChecked());
    n->setExplainedShown(explained);
    n->setResidualsShown(m_rAction->isChecked());
    updateSuggested(i);

    // The combo counts from 0 and the titles from 1: index 2 gives "Leverage [PC 3]", while
    // drawSets receives the 2.
    const QString pc = QStringLiteral(" [PC %1]").arg(i + 1);
    setPlotTitles(QStringLiteral("Influence"), QStringLiteral("Leverage") + pc,
                  (explained ? QStringLiteral("Explained x Variance") : QStringLiteral("X Sample Residuals")) + pc);
    if (explained)
        drawSets(i, n->getLeverageCal(), n->getExplainedCal(), n->getLeverageVal(), n->getExplainedVal());
    else
        drawSets(i, n->getLeverageCal(), n->getResidualCal(), n->getLeverageVal(), n->getResidualVal());
}
