#pragma once

#include "nodes/models/results/NodeModelPredictedReferenceBase.h"

namespace KVB {
namespace Interfaces {

// The predicted-versus-reference plot of an SVR model.
class NodeSVRPredictedReference : public NodeModelPredictedReferenceBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x214010;
    explicit NodeSVRPredictedReference(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelPredictedReferenceBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
