#pragma once

#include <QList>
#include <QModelIndexList>
#include <QStringList>
#include <QVector>

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

// The edits a matrix's table view makes by selection: on the values (centre
// table), on the name and Y columns (fixed columns) and on the label and X
// rows (fixed rows). Each works on the matrix it is made for, announces its
// change through the matrix's signals and returns what NodeMatrix's member of
// the same name returns (see there); NodeMatrix forwards to these.
class NodeMatrixTableEdit
{
public:
    explicit NodeMatrixTableEdit(NodeMatrix& node);

    bool cTableConvertY(const QList<int>& cols);
    bool cTableDelete(const QModelIndexList& selection);
    bool cTableInsert(int position, int count, bool rows);
    bool cTableInsert(const QModelIndexList& selection, int count);
    bool cTableAppend(int count, bool rows);
    bool cTableSortInc(int col);
    bool cTableSortDec(int col);

    bool fixColYConvertData(const QList<int>& yCols);
    bool fixColTableDelete(const QModelIndexList& selection);
    bool fixColTableInsertFixCol(const QModelIndexList& selection);
    bool fixColTableAppendFixCol();
    bool fixColTableInsertY(const QModelIndexList& selection);
    bool fixColTableAppendY();
    bool fixColTableSortInc(int fixedCol);
    bool fixColTableSortDec(int fixedCol);

    bool fixRowTableInsertFixRow(const QModelIndexList& selection, int count);
    bool fixRowTableAppendFixRow();
    bool fixRowTableInsertX(const QModelIndexList& selection, int count);
    bool fixRowTableAppendX();
    bool fixRowTableDelete(const QModelIndexList& selection);

private:
    // Stable sort of the rows by numbers or texts (MatrixLines::stableOrder).
    bool sortRows(const QVector<double>* numbers, const QStringList* texts, bool increasing);
    bool sortByColumn(int col, bool increasing);
    bool sortByFixedColumn(int fixedCol, bool increasing);

    NodeMatrix& m_node;
    NodeMatrixContent& m_c;
};

} // namespace Interfaces
} // namespace KVB
