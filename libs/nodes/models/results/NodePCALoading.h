/*
 * Gives the loading result base its own type code, 0x201115, returned by GetNodeType(); the class
 * adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelLoadingBase.h"

namespace KVB {
namespace Interfaces {

class NodePCALoading : public NodeModelLoadingBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x201115;
    explicit NodePCALoading(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
