/*
 * Splits the fixed columns by index: with two row names, columns 0 and 1 take text, later ones
 * numbers.
 */
#include "tables/delegateForFixColTab.h"

#include "nodes/matrix/NodeMatrix.h"

delegateForFixColTab::delegateForFixColTab(KVB::Interfaces::NodeMatrix* node, QObject*)
    : MatrixHeaderCellDelegate(node)
{
}

bool delegateForFixColTab::isTextCell(const KVB::Interfaces::NodeMatrix& node, const QModelIndex& index) const
{
    return index.column() < node.getRowNames().size();
}
