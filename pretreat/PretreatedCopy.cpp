/*
 * Renames the direct children of a matrix's plots folder that carry the original-spectra tag; a
 * null matrix or a null folder ends the call with nothing changed.
 */
#include "pretreat/PretreatedCopy.h"

#include <QCoreApplication>

#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/PlotTittleProperty.h"

using namespace KVB::Interfaces;

void PretreatedCopy::retitlePlots(NodeMatrix* copy)
{
    NodeBase* plots = copy ? copy->GetSubNode(NodeType::FolderPlots, false) : nullptr;
    if (!plots)
        return;
    const QString name = QCoreApplication::translate("PretreatedCopy", "Pretreated Spectra");
    for (NodeBase* c : plots->GetChildren()) {
        if (c->GetTag() != QLatin1String("Original Spectra"))
            continue;
        // Read before SetName replaces it: the plot's title is compared with this old name below,
        // and a title that differs from it is kept.
        const QString old = c->GetName();
        c->SetTag(QStringLiteral("Pretreated Spectra"));
        c->SetName(plots->AssignNewChildName(name, false));
        if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(c))
            if (PlotTittleProperty* title = plot->getTittleProperty(); title && title->tittle == old)
                title->tittle = c->GetName();
    }
}
