/*
 * Gives the project root its icon and the version text "1.1.0"; the rest comes from NodeBase.
 */
#include "nodes/core/NodeProject.h"

namespace KVB {
namespace Interfaces {

NodeProject::NodeProject(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

QString NodeProject::GetIconPath() const
{
    return QStringLiteral(":/res/project.png");
}

QString NodeProject::getVersion() const
{
    return QStringLiteral("1.1.0");
}

} // namespace Interfaces
} // namespace KVB
