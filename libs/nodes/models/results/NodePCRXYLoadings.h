/*
 * Gives the XY loadings result base its own type code, 0x202106, returned by GetNodeType(); the
 * class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelXYLoadingsBase.h"

namespace KVB {
namespace Interfaces {

class NodePCRXYLoadings : public NodeModelXYLoadingsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x202106;
    explicit NodePCRXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
