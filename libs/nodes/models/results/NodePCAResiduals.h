/*
 * Gives the residuals result base its own type code, 0x201118, returned by GetNodeType(); the
 * class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelResidualsBase.h"

namespace KVB {
namespace Interfaces {

class NodePCAResiduals : public NodeModelResidualsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x201118;
    explicit NodePCAResiduals(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
