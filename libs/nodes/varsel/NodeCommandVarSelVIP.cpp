/*
 * Builds the VIP command node, which can be given a parent alone and then takes the translated
 * default name.
 */
#include "nodes/varsel/NodeCommandVarSelVIP.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelVIP::NodeCommandVarSelVIP(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("VIP Methods") : name, parent)
{
}

NodeCommandVarSelVIP::NodeCommandVarSelVIP(NodeBase* parent)
    : NodeCommandVarSelVIP(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
