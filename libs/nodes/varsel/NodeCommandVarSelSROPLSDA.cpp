/*
 * Builds the SR-OPLS-DA node in layers, first NodeCommandVarSelXY and NodeCommandVarSelSR, then
 * this class, whose constructor bodies add nothing.
 */
#include "nodes/varsel/NodeCommandVarSelSROPLSDA.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelSROPLSDA::NodeCommandVarSelSROPLSDA(const QString& name, NodeBase* parent)
    : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-OPLS-DA") : name, parent)
{
}

NodeCommandVarSelSROPLSDA::NodeCommandVarSelSROPLSDA(NodeBase* parent)
    : NodeCommandVarSelSROPLSDA(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
