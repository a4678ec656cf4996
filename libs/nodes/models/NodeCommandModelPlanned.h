#pragma once

#include "algorithms/Result.h"

#include <QCoreApplication>
#include "nodes/models/NodeCommandModelWith.h"

namespace KVB {
namespace Interfaces {

// A model command that this version does not compute (MCR, K-medians, ANN,
// LPLS, LDA): it holds the model commands' common parameters (saved under
// <ModelParameters>, with an empty <Parameters> beside them) so that the
// method catalogue, the batches and the project files carry them; its run
// reports that the model is not available and builds nothing. A class of
// this kind is its name and type code.
class NodeCommandModelPlanned : public NodeCommandModelWith<NoOwnParms>
{
protected:
    NodeCommandModelPlanned(const QString& name, NodeBase* parent, const ParmTable& table)
        : NodeCommandModelWith(name, parent, table)
    {
    }

    // The declaration of such a class: the common fields, algorithm code 0.
    static ParmTable plannedTable(const char* owner) { return ownTable(owner, 0, 0, {}); }

    int run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&) override
    {
        return fail(ResultError,
                    QCoreApplication::translate("KVB::Interfaces::NodeCommandModelPlanned",
                                                "This model is not available in this version; nothing was built."));
    }
};

} // namespace Interfaces
} // namespace KVB
