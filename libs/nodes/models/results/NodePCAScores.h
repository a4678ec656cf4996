/*
 * Gives the scores result base its own type code, 0x201114, returned by GetNodeType(); the class
 * adds no data.
 */
#pragma once

#include "nodes/models/results/NodeModelScoresBase.h"

namespace KVB {
namespace Interfaces {

class NodePCAScores : public NodeModelScoresBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x201114;
    explicit NodePCAScores(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
