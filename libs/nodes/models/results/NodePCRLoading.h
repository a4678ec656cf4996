/*
 * Gives the loading result base its own type code, 0x202125, returned by GetNodeType(); the class
 * adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelLoadingBase.h"

namespace KVB {
namespace Interfaces {

class NodePCRLoading : public NodeModelLoadingBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x202125;
    explicit NodePCRLoading(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
