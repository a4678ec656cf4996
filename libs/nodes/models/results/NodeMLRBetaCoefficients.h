/*
 * Gives the coefficient plot base a concrete class with its own node type number, which
 * GetNodeType returns even through a base pointer.
 */
#pragma once

#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"

namespace KVB {
namespace Interfaces {

class NodeMLRBetaCoefficients : public NodeModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x209101;
    explicit NodeMLRBetaCoefficients(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
