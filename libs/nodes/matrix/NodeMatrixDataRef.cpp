#include "nodes/matrix/NodeMatrixDataRef.h"

namespace KVB {
namespace Interfaces {

NodeMatrixDataRef::NodeMatrixDataRef(const QString& name, NodeBase* parent)
    : NodeMatrix(name, nullptr)
{
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixDataRef::NodeMatrixDataRef(const QString& name, const arma::mat& values, bool withRowNames,
                                     bool withColNames, NodeBase* parent)
    : NodeMatrix(name, values, withRowNames, withColNames, nullptr)
{
    if (parent)
        parent->PushBackChildNode(this);
}

QString NodeMatrixDataRef::GetIconPath() const
{
    return QStringLiteral(":/res/resultmatrix.png");
}

} // namespace Interfaces
} // namespace KVB
