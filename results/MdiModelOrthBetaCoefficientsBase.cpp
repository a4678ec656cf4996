/*
 * Draws the regression coefficients of one model of a series whose first matrix row is left out of
 * the model combo. The toolbar code fills and presets the combo; from then on each change of item
 * runs updatePlot, which stores the item in the node, turns it into a matrix row and hands that
 * row to the base class to draw.
 */
#include "results/MdiModelOrthBetaCoefficientsBase.h"

#include <QComboBox>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

MdiModelOrthBetaCoefficientsBase::MdiModelOrthBetaCoefficientsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelBetaCoefficientsBase(plotPage, node,
                                   Titles{QStringLiteral("Weighted regression coefficients"),
                                          QStringLiteral("X-Variables [PC1 + 1]"),
                                          QStringLiteral("Regression Coefficients")})
{
    finishConstruction();
}

void MdiModelOrthBetaCoefficientsBase::createToolbar()
{
    NodeModelBetaCoefficientsBase* n = coefficientsNode();
    addSuggestedAction(nullptr);
    m_componentCombo = addToolCombo();
    // Model 0 (the predictive component alone) is not offered.
    NodeMatrix* b = n->getCoefficients();
    fillCombo(m_componentCombo, ResultLines::names(b, true).mid(1),
              n->getComponentIndex());
    if (n->isAtSuggested())
        optimalActionSlot();
    // Connected last, so filling and presetting the combo above do not reach updatePlot through
    // this connection.
    connect(m_componentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiModelOrthBetaCoefficientsBase::updatePlot);
}

void MdiModelOrthBetaCoefficientsBase::updatePlot()
{
    NodeModelBetaCoefficientsBase* n = coefficientsNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int c = m_componentCombo->currentIndex();
    // The node keeps the combo item, not the matrix row: item 2 is stored as 2, drawn as row 3 and
    // titled "X-Variables [PC1 + 3]".
    n->setComponentIndex(c);
    updateSuggested(c);
    // An empty combo (-1) shows model 0, the first row.
    const int k = c + 1;
    drawCoefficients(k, QStringLiteral("X-Variables [PC1 + %1]").arg(k));
}
