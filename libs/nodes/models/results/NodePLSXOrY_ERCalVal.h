/*
 * Gives the XOrY_ERCalVal result base its own type code, 0x20a126, returned by GetNodeType(); the
 * class adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSXOrY_ERCalVal : public NodeModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a126;
    explicit NodePLSXOrY_ERCalVal(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
