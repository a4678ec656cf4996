/*
 * Gives the scores result base its own type code, 0x20a11f, returned by GetNodeType(); the class
 * adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelScoresBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSScores : public NodeModelScoresBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20a11f;
    explicit NodePLSScores(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
