/*
 * Splits the fixed rows by index: with two column names, rows 0 and 1 take text, later ones
 * numbers.
 */
#include "tables/delegateForFixRowTab.h"

#include "nodes/matrix/NodeMatrix.h"

delegateForFixRowTab::delegateForFixRowTab(KVB::Interfaces::NodeMatrix* node, QObject*)
    : MatrixHeaderCellDelegate(node)
{
}

bool delegateForFixRowTab::isTextCell(const KVB::Interfaces::NodeMatrix& node, const QModelIndex& index) const
{
    return index.row() < node.getColNames().size();
}
