#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variable selection by the Fisher ratio of the classes.
class NodeCommandVarSelFisherCoeff : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelFisherCoeff(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Fisher Ratio") : name, parent)
    {
    }
    explicit NodeCommandVarSelFisherCoeff(NodeBase* parent) : NodeCommandVarSelFisherCoeff(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelFisherCoeff; }
};

} // namespace Interfaces
} // namespace KVB
