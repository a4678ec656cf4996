/*
 * Builds the Fisher ratio command, which adds no parameter here; a null or empty name becomes the
 * translated title, also when only a parent is given.
 */
#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelFisherCoeff::NodeCommandVarSelFisherCoeff(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("Fisher Ratio") : name, parent)
{
}

NodeCommandVarSelFisherCoeff::NodeCommandVarSelFisherCoeff(NodeBase* parent)
    : NodeCommandVarSelFisherCoeff(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
