/*
 * Gives the XYERCalVal result base its own type code, 0x20a121, returned by GetNodeType(); the
 * class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelXYERCalValBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSXYERCalVal : public NodeModelXYERCalValBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a121;
    explicit NodePLSXYERCalVal(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
