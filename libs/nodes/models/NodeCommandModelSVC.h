#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// Support vector classification (SvmType 0 C-SVC, 1 nu-SVC).
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelSVC : public NodeCommandModelPlanned<SvmParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelSVC(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelSVC; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelSVC").
    static NodeCommandModelSVC* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
