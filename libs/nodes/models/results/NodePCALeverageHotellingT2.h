/*
 * Gives the leverage and Hotelling T2 result base its own type code, 0x201108, returned by
 * GetNodeType(); the class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"

namespace KVB {
namespace Interfaces {

class NodePCALeverageHotellingT2 : public NodeModelLeverageHotellingT2Base
{
    Q_OBJECT
public:
    static constexpr int Type = 0x201108;
    explicit NodePCALeverageHotellingT2(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
