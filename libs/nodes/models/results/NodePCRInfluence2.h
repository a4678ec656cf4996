/*
 * Gives the second influence result base its own type code, 0x202124, returned by GetNodeType();
 * the class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelInfluence2Base.h"

namespace KVB {
namespace Interfaces {

class NodePCRInfluence2 : public NodeModelInfluence2Base
{
    Q_OBJECT
public:
    static constexpr int Type = 0x202124;
    explicit NodePCRInfluence2(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
