/*
 * Gives PCA the per-sample variance plot under its own type code, with roles and view state
 * inherited from NodeModelXOrY_ERCalValBase.
 */
#pragma once

#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"

namespace KVB {
namespace Interfaces {

class NodePCACalValERSamples : public NodeModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x201119;
    explicit NodePCACalValERSamples(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
