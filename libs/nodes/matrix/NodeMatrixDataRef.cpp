/*
 * Builds result matrix nodes, which append themselves to a given parent node, and copies one
 * getter by getter into a new plain matrix.
 */
#include "nodes/matrix/NodeMatrixDataRef.h"

namespace KVB {
namespace Interfaces {

NodeMatrixDataRef::NodeMatrixDataRef(const QString& name, NodeBase* parent)
    : NodeMatrix(name, nullptr)
{
    // Appended here, not by the base: while the base constructor runs, a virtual call such as
    // GetNodeType does not yet reach this class's override.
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

NodeMatrix* NodeMatrixDataRef::Convert2Matrix() const
{
    auto* matrix = new NodeMatrix(QStringLiteral("pMatrix"), nullptr);
    // Replaces the values, X or Y when their getter returns null, so resetData gets a matrix in
    // each place.
    const arma::mat none;
    const bool ok = matrix->resetData(GetName(), getMat() ? *getMat() : none, getRowNames(), getColNames(),
                                      getRowNamesTitles(), getColNamesTitles(), getRowNamesGUIDs(),
                                      getColNamesGUIDs(), getRowGUIDs(), getColGUIDs(), getSampleClassTables(),
                                      getY() ? *getY() : none, getY_Title(), getYcolGUIDs(),
                                      getX() ? *getX() : none, getX_Title(), getXrowGUIDs(), nullptr, false);
    // The new matrix has no parent node yet, so a failed copy is deleted here.
    if (!ok) {
        delete matrix;
        return nullptr;
    }
    return matrix;
}

} // namespace Interfaces
} // namespace KVB
