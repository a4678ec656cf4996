/*
 * Adapts the shared window of X and Y loadings to a model series by supplying the titles, the
 * shortened model list and the pairing of the two show/hide actions. The drawing itself is left to
 * the base class.
 */
#include "results/MdiModelOrthExteriorXYLoadingsBase.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

MdiModelOrthExteriorXYLoadingsBase::MdiModelOrthExteriorXYLoadingsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelExteriorXYLoadingsBase(
          plotPage, node, Titles{QStringLiteral("X-Loadings"), QStringLiteral("X-Variables"), QStringLiteral("PC1 + 1")})
{
    // Set before finishConstruction, so that every call made from there already sees it.
    m_marksHiddenX = true;
    finishConstruction();
}

void MdiModelOrthExteriorXYLoadingsBase::createToolbar()
{
    // Model 0 (the predictive component alone) is not offered.
    NodeMatrix* l = loadingsNode()->getXLoadings();
    buildToolbar(tr("X"), tr("Y"), ResultLines::names(l, true).mid(1));
}

void MdiModelOrthExteriorXYLoadingsBase::xAction()
{
    keepAtLeastOne(m_xAction, m_yAction);
}

void MdiModelOrthExteriorXYLoadingsBase::yAction()
{
    keepAtLeastOne(m_yAction, m_xAction);
}

QString MdiModelOrthExteriorXYLoadingsBase::componentTitle(int row) const
{
    // The row comes in already shifted by componentRow, so nothing is added: row 1 gives "PC1 +
    // 1".
    return QStringLiteral("PC1 + %1").arg(row);
}
