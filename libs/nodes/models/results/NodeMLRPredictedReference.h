/*
 * Gives the predicted-versus-reference base a concrete class whose node type number differs from
 * that of the MLR coefficient plot beside it.
 */
#pragma once

#include "nodes/models/results/NodeModelPredictedReferenceBase.h"

namespace KVB {
namespace Interfaces {

class NodeMLRPredictedReference : public NodeModelPredictedReferenceBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x209102;
    explicit NodeMLRPredictedReference(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
