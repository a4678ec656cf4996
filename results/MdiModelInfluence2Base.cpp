/*
 * Plots Q residuals against T² or leverage for the calibration and validation samples at the
 * chosen component. createToolbar restores the choices from the node, and updatePlot writes them
 * back, sets the titles, selects four matrices and passes them to drawSets. The main care needed
 * is in the column numbers, which depend on m_orthModels.
 */
#include "results/MdiModelInfluence2Base.h"

#include <QAction>
#include <QComboBox>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"

using namespace KVB::Interfaces;

MdiModelInfluence2Base::MdiModelInfluence2Base(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelInfluence2Base(plotPage, node, false)
{
}

MdiModelInfluence2Base::MdiModelInfluence2Base(Qtitan::RibbonPage* plotPage, NodeBase* node, bool orthModels)
    : MdiModelInfluenceCommon(plotPage, node, NodeModelInfluence2Base::staticMetaObject,
                              orthModels ? Titles{QStringLiteral("Influence"), QStringLiteral("Hotelling's T2[PC1 + 1]"),
                                                  QStringLiteral("Q-Residuals[PC1 + 1]")}
                                         : Titles{QStringLiteral("Influence"), QStringLiteral("Hotelling's T2 [PC 1]"),
                                                  QStringLiteral("Q-Residuals [PC 1]")},
                              orthModels)
{
    NodeModelInfluence2Base* n = influenceNode();
    if (!n)
        return;
    n->setCurrentPlotNodeMatrix(n->getT2Cal(), true);
    // The curves are made before finishConstruction so that they are there for the first drawing.
    createSampleCurves();
    finishConstruction();
}

NodeModelInfluence2Base* MdiModelInfluence2Base::influenceNode() const
{
    return static_cast<NodeModelInfluence2Base*>(m_resultNode);
}

void MdiModelInfluence2Base::createToolbar()
{
    NodeModelInfluence2Base* n = influenceNode();
    addSetActions(n->isCalShown(), n->isValShown());
    addToolSeparator();
    m_t2Action = addToolAction("modelToolbarT2Action.png", tr("T2 Value"), true, n->isT2Chosen());
    m_levAction = addToolAction("modelToolbarLevAction.png", tr("Leverage Value"), true, n->isLeverageChosen());
    // Settles the stored pair before the slots are connected, so that one of the two x quantities
    // is chosen from the start.
    settleExactlyOne(m_t2Action, m_levAction);
    connectChecked(m_t2Action, &MdiModelInfluence2Base::t2ActionSlot);
    connectChecked(m_levAction, &MdiModelInfluence2Base::levActionSlot);
    addToolSeparator();

    QComboBox* component = addComponentCombo(n->getLeverageCal(), n->getComponentIndex());
    connectToScatterPanel({m_calAction, m_valAction, m_t2Action, m_levAction}, component);
    // Needs the filled combo, so it comes after addComponentCombo.
    if (n->isAtSuggested())
        optimalActionSlot();
}

void MdiModelInfluence2Base::t2ActionSlot()
{
    keepExactlyOne(m_t2Action, m_levAction);
}

void MdiModelInfluence2Base::levActionSlot()
{
    keepExactlyOne(m_levAction, m_t2Action);
}

void MdiModelInfluence2Base::updatePlot()
{
    NodeModelInfluence2Base* n = influenceNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int i = m_componentCombo->currentIndex();
    // This one flag selects the axis title and both x matrices, so the calibration and validation
    // points share the same quantity.
    const bool t2 = m_t2Action->isChecked();
    n->setComponentIndex(i);
    n->setCalShown(m_calAction->isChecked());
    n->setValShown(m_valAction->isChecked());
    n->setT2Chosen(t2);
    n->setLeverageChosen(m_levAction->isChecked());
    updateSuggested(i);

    const QString component = QLatin1Char('[') + storedText(m_componentCombo) + QLatin1Char(']');
    // The O-PLS titles join the model to the T² and Q names.
    const QString gap = m_orthModels ? QString() : QStringLiteral(" ");
    // For a combo text T the x title is "Hotelling's T2 [T]", or "Hotelling's T2[T]" in a series.
    // "Leverage" keeps its space in both cases.
    setPlotTitles(QStringLiteral("Influence"),
                  (t2 ? QStringLiteral("Hotelling's T2") + gap : QStringLiteral("Leverage ")) + component,
                  QStringLiteral("Q-Residuals") + gap + component);
    // The validation points take the Q residuals of the cross-validated
    // fit; a node saved without them, the one Q matrix.
    NodeMatrix* qCal = n->getQResiduals();
    NodeMatrix* qVal = n->getQResidualsVal() ? n->getQResidualsVal() : qCal;
    NodeMatrix* calX = t2 ? n->getT2Cal() : n->getLeverageCal();
    NodeMatrix* valX = t2 ? n->getT2Val() : n->getLeverageVal();
    if (m_orthModels) {
        // Model i + 1: column i + 1 of each matrix.
        const int column = i < 0 ? -1 : i + 1;
        drawSets(column, column, calX, qCal, valX, qVal);
    } else {
        // T² or leverage column i, Q column i + 1 (the Q matrix begins with
        // the fit without components).
        drawSets(i, calX, qCal, valX, qVal);
    }
}
