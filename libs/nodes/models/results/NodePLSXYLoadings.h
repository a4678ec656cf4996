/*
 * Gives the XY loadings result base its own type code, 0x20a120, returned by GetNodeType(); the
 * class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelXYLoadingsBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSXYLoadings : public NodeModelXYLoadingsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a120;
    explicit NodePLSXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
