/*
 * Gives the residuals result base its own type code, 0x202123, returned by GetNodeType(); the
 * class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelResidualsBase.h"

namespace KVB {
namespace Interfaces {

class NodePCRResiduals : public NodeModelResidualsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x202123;
    explicit NodePCRResiduals(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
