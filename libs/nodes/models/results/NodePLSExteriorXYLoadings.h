/*
 * Gives the exterior XY loadings result base its own type code, 0x20a11e, returned by
 * GetNodeType(); the class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSExteriorXYLoadings : public NodeModelExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a11e;
    explicit NodePLSExteriorXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
