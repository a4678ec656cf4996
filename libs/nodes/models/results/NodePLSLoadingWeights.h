/*
 * Gives the loading weights result base its own type code, 0x20a123, returned by GetNodeType();
 * the class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelLoadingWeightsBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSLoadingWeights : public NodeModelLoadingWeightsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a123;
    explicit NodePLSLoadingWeights(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
