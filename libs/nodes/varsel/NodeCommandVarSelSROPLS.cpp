/*
 * Passes the SR-OPLS title up to NodeCommandVarSelSR, which sees a non-empty name and so skips its
 * own default.
 */
#include "nodes/varsel/NodeCommandVarSelSROPLS.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelSROPLS::NodeCommandVarSelSROPLS(const QString& name, NodeBase* parent)
    : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-OPLS") : name, parent)
{
}

NodeCommandVarSelSROPLS::NodeCommandVarSelSROPLS(NodeBase* parent)
    : NodeCommandVarSelSROPLS(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
