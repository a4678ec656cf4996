/*
 * Sets up the MIA command for regression, with the same kernel settings as classification but its
 * own range of SVM types.
 */
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelMIA4SVR::NodeCommandVarSelMIA4SVR(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("MIA-SVR") : name, parent)
{
    // Starts at 3, epsilon-SVR; codes below 3 are not regression.
    defineParm(QStringLiteral("SvmType"), 3, 3, 4, true);
    defineParm(QStringLiteral("KernelType"), 2, 0, 3, true);
    defineParm(QStringLiteral("Degree"), 3, 1, 100, true);
    // Zero is allowed, and the linear kernel ignores gamma.
    defineParm(QStringLiteral("Gamma"), 0.1, 0, 10000000000.0, false);
    defineParm(QStringLiteral("C"), 1, 1e-10, 10000000000.0, false);
}

NodeCommandVarSelMIA4SVR::NodeCommandVarSelMIA4SVR(NodeBase* parent)
    : NodeCommandVarSelMIA4SVR(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
