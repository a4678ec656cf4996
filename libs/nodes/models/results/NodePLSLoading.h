/*
 * Gives the loading result base its own type code, 0x20a106, returned by GetNodeType(); the class
 * adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelLoadingBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSLoading : public NodeModelLoadingBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a106;
    explicit NodePLSLoading(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
