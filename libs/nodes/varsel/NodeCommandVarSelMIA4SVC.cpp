/*
 * Sets up the MIA command for classification: the constructor body registers the SVM settings by
 * key after the base exists.
 */
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelMIA4SVC::NodeCommandVarSelMIA4SVC(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("MIA-SVC") : name, parent)
{
    // Only 0 and 1 fit a classifier; libsvm's higher codes are one-class and regression.
    defineParm(QStringLiteral("SvmType"), 0, 0, 1, true);
    defineParm(QStringLiteral("KernelType"), 2, 0, 3, true);
    defineParm(QStringLiteral("Degree"), 3, 1, 100, true);
    defineParm(QStringLiteral("Gamma"), 0.1, 0, 10000000000.0, false);
    // The lower bound stays above zero because libsvm rejects C <= 0.
    defineParm(QStringLiteral("C"), 1, 1e-10, 10000000000.0, false);
}

NodeCommandVarSelMIA4SVC::NodeCommandVarSelMIA4SVC(NodeBase* parent)
    : NodeCommandVarSelMIA4SVC(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
