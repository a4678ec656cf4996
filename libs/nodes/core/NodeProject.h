#pragma once

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

// Root of a project tree.
class NodeProject : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeProject(const QString& name = QStringLiteral("New Project"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::Project; }
    QString GetIconPath() const override;
    QString getVersion() const override;
};

} // namespace Interfaces
} // namespace KVB
