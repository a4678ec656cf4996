/*
 * Adapts the shared loading weights window to a model series: the toolbar offers the row names
 * without the first, and the axis titles are made from the same shifted row number.
 */
#include "results/MdiModelOrthLoadingWeightsBase.h"

#include <QComboBox>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

MdiModelOrthLoadingWeightsBase::MdiModelOrthLoadingWeightsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelLoadingWeightsBase(plotPage, node,
                                 Titles{QStringLiteral("X-Loading Weights"), QStringLiteral("PC1 + 1"),
                                        QStringLiteral("PC1 + 2")})
{
    finishConstruction();
}

void MdiModelOrthLoadingWeightsBase::createToolbar()
{
    // Row 0 (the predictive weights) is not offered.
    NodeMatrix* w = weightsNode()->getXLoadingWeights();
    buildToolbar(tr("X"), tr("Y"), ResultLines::names(w, true).mid(1));
}

QString MdiModelOrthLoadingWeightsBase::componentTitle(const QComboBox* combo) const
{
    // The combo item is shifted here, so item 1 becomes row 2 and reads "PC1 + 2"; an empty combo
    // (-1) reads "PC1 + 0".
    return QStringLiteral("PC1 + %1").arg(componentRow(combo->currentIndex()));
}
