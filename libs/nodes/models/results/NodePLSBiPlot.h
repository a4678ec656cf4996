/*
 * Gives the biplot result base its own type code, 0x20a10e, returned by GetNodeType(); the class
 * adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelBiplotBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSBiPlot : public NodeModelBiplotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a10e;
    explicit NodePLSBiPlot(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
