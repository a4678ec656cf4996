/*
 * Turns the centre table's selection, or the whole matrix, into something the rest of the project
 * can use. The commands start from the node behind the centre model and give false when it is
 * missing; the two that work on cells also need a selection in the centre. New nodes are put into
 * a folder of the tree first, and then a signal of the matrix editor announces them. Sets refer to
 * their rows and columns by GUID, not by position.
 */
#include "tables/MatrixEditorNodeCommands.h"

#include <QStringList>

#include <functional>

#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "tables/FreezeTabeView.h"
#include "tables/SampleRowsCollector.h"
#include "tables/models/MatrixFixedCTableViewModel.h"
#include "tables/models/TableTextOps.h"
#include "tables/tableView.h"

using namespace KVB::Interfaces;

bool MatrixEditorNodeCommands::createSets()
{
    MatrixFixedCTableViewModel* m = m_editor->centreModel();
    NodeMatrix* node = m ? m->nodeMatrix() : nullptr;
    const QModelIndexList cells = m_editor->selected(m_editor->m_centre);
    if (!node || cells.isEmpty())
        return false;
    int top = 0, left = 0, bottom = -1, right = -1;
    TableTextOps::bounds(cells, top, left, bottom, right);
    const QList<int> rows = TableTextOps::distinctRows(cells), cols = TableTextOps::distinctColumns(cells);
    // Turns row or column numbers into GUIDs, keeping their order. QStringList::value gives an
    // empty string for a number outside the list, where at() would assert.
    auto pick = [](const QStringList& all, const QList<int>& at) {
        QStringList out;
        for (int i : at)
            out.append(all.value(i));
        return out;
    };
    // The two tests are independent. In a matrix of 100 rows and 5 columns, selecting all rows of
    // columns 1 and 2 gives 99 - 0 + 1 = 100 and makes a column set; selecting the entire matrix
    // passes both tests and makes a column set and a row set. A subset is made only when neither
    // test holds.
    const bool spanRows = bottom - top + 1 == m->rowCount();
    const bool spanCols = right - left + 1 == m->columnCount();
    if (spanRows) {
        if (NodeBase* folder = node->GetSubNode(NodeType::FolderColSets, true)) {
            auto* set = new NodeMatrixColSet(folder->AssignNewChildName(QStringLiteral("CSets"), true), node,
                                             pick(node->getColGUIDs(), cols), nullptr);
            // The set joins its folder before the signal goes out, so a directly connected slot
            // can already find its GUID in the tree.
            folder->PushBackChildNode(set);
            emit m_editor->updata_project(set->GetGUID());
        }
    }
    if (spanCols) {
        if (NodeBase* folder = node->GetSubNode(NodeType::FolderRowSets, true)) {
            auto* set = new NodeMatrixRowSet(folder->AssignNewChildName(QStringLiteral("RSets"), true), node,
                                             pick(node->getRowGUIDs(), rows), nullptr);
            folder->PushBackChildNode(set);
            emit m_editor->updata_project(set->GetGUID());
        }
    }
    if (!spanRows && !spanCols) {
        if (NodeBase* folder = node->GetSubNode(NodeType::FolderSubSets, true)) {
            auto* set = new NodeMatrixSubSet(folder->AssignNewChildName(QStringLiteral("SSets"), true), node,
                                             pick(node->getRowGUIDs(), rows), pick(node->getColGUIDs(), cols),
                                             nullptr);
            folder->PushBackChildNode(set);
            emit m_editor->updata_project(set->GetGUID());
        }
    }
    return true;
}

bool MatrixEditorNodeCommands::loadToDatabase()
{
    MatrixFixedCTableViewModel* m = m_editor->centreModel();
    NodeMatrix* node = m ? m->nodeMatrix() : nullptr;
    const QModelIndexList cells = m_editor->selected(m_editor->m_centre);
    if (!node || cells.isEmpty())
        return false;
    const bool hasX = !node->isX_Empty();
    // The collector gets a way to read the first X row by column, or an empty std::function when
    // the matrix has no X. Both branches are spelled out as std::function because the conditional
    // operator needs one common type, which a lambda and an empty function do not offer by
    // themselves.
    const SampleRowsCollector::Result r = SampleRowsCollector::collect(
        *m, cells, hasX ? std::function<double(int)>([node](int c) { return node->getX(0, c); })
                        : std::function<double(int)>());
    // The GUIDs follow the order of the collected rows, not the order of the selected cells, so
    // they must be built from r.rows.
    QStringList guids;
    for (int row : r.rows)
        guids << node->getRowGUIDs().value(row);
    emit m_editor->updateBaseDataSignal();
    emit m_editor->signal_importToDatabase(r.data, guids, QStringLiteral("The Basic Table"), node->GetName(), hasX);
    emit m_editor->updateBaseDataSignal();
    return true;
}

bool MatrixEditorNodeCommands::addToFavorites()
{
    MatrixFixedCTableViewModel* m = m_editor->centreModel();
    NodeMatrix* node = m ? m->nodeMatrix() : nullptr;
    if (!node)
        return false;
    // The favourites folder is looked up from the root of the tree, not below the matrix. A clone
    // goes in, so the matrix itself keeps its place.
    NodeBase* folder = node->GetRoot()->GetSubNode(NodeType::FolderFavorites, true);
    if (!folder)
        return false;
    if (NodeBase* copy = node->Clone())
        folder->PushBackChildNode(copy);
    emit m_editor->updata_project();
    return true;
}
