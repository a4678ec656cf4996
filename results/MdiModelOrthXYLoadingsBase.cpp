/*
 * Adapts the shared scatter of X and Y loadings to a model series, supplying the start titles, a
 * model list without the first row and axis titles that count from the shifted row.
 */
#include "results/MdiModelOrthXYLoadingsBase.h"

#include <QComboBox>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelXYLoadingsBase.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

MdiModelOrthXYLoadingsBase::MdiModelOrthXYLoadingsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelXYLoadingsBase(plotPage, node,
                             Titles{QStringLiteral("X-Loadings"), QStringLiteral("PC1 + 1"), QStringLiteral("PC1 + 2")})
{
    // Set before finishConstruction, so that calls made from there already see it.
    m_marksHiddenX = true;
    finishConstruction();
}

void MdiModelOrthXYLoadingsBase::createToolbar()
{
    // Model 0 (the predictive component alone) is not offered.
    NodeMatrix* l = loadingsNode()->getXLoadings();
    buildToolbar(tr("X"), tr("Y"), ResultLines::names(l, true).mid(1));
}

QString MdiModelOrthXYLoadingsBase::componentTitle(const QComboBox* combo, bool) const
{
    // Item 0 becomes row 1 and reads "PC1 + 1". The flag is ignored, so the title is the same in
    // both cases.
    return QStringLiteral("PC1 + %1").arg(componentRow(combo->currentIndex()));
}
