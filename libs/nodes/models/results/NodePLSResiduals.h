/*
 * Gives the residuals result base its own type code, 0x20a122, returned by GetNodeType(); the
 * class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelResidualsBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSResiduals : public NodeModelResidualsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a122;
    explicit NodePLSResiduals(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
