/*
 * Builds the unweighted-loadings command node. A null or empty name becomes the translated
 * default, chosen once at construction, so a later language change leaves it as it was.
 */
#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelUnweightedW::NodeCommandVarSelUnweightedW(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("Unweighted Loadings") : name, parent)
{
}

NodeCommandVarSelUnweightedW::NodeCommandVarSelUnweightedW(NodeBase* parent)
    : NodeCommandVarSelUnweightedW(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
