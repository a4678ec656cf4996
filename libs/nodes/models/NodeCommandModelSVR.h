#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// Its own parameters: the libsvm ones and P, the epsilon of the regression loss.
struct SvrParms : SvmParms
{
    double p = 0.1;
};

// Support vector regression (SvmType 3 epsilon-SVR, 4 nu-SVR) with P, the epsilon of the loss.
// Its computation comes later (NodeCommandModelPlanned).
class NodeCommandModelSVR : public NodeCommandModelPlanned<SvrParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelSVR(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelSVR; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelSVR").
    static NodeCommandModelSVR* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();
};

} // namespace Interfaces
} // namespace KVB
