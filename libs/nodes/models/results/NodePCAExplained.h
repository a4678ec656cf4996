/*
 * Gives the XYERCalVal result base its own type code, 0x201117, returned by GetNodeType(); the
 * class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelXYERCalValBase.h"

namespace KVB {
namespace Interfaces {

class NodePCAExplained : public NodeModelXYERCalValBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x201117;
    explicit NodePCAExplained(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
