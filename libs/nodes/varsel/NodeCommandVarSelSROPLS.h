/*
 * Places an OPLS kind under the selectivity ratio base, which supplies computeValues and
 * checkSizes.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelSR.h"

namespace KVB {
namespace Interfaces {

// Selectivity ratio of an OPLS model.
class NodeCommandVarSelSROPLS : public NodeCommandVarSelSR
{
    Q_OBJECT
public:
    // The title is fixed here because NodeCommandVarSelSR would otherwise substitute its folder
    // title.
    explicit NodeCommandVarSelSROPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-OPLS") : name, parent)
    {
    }
    explicit NodeCommandVarSelSROPLS(NodeBase* parent) : NodeCommandVarSelSROPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelSROPLS; }
};

} // namespace Interfaces
} // namespace KVB
