/*
 * Keeps a panel's visible list and its GUID list in step, and turns the GUIDs back into nodes,
 * sizes or one matrix when asked. addCurrent and removeCurrent change both lists and then call
 * updateAddButton, whose rules hold a list to one whole data set or to a row set and a column set
 * of one parent. matrix, rowsAndYTitles and columns rely on that shape and branch on one or two
 * GUIDs.
 */
#include "modeling/ModelDataSelection.h"

#include <QListWidget>
#include <QModelIndex>
#include <QPushButton>
#include <QTreeView>

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

namespace {

constexpr int kSelMatrix = NodeType::Matrix;
constexpr int kSelRowSet = NodeType::RowSet;
constexpr int kSelColSet = NodeType::ColSet;
constexpr int kSelSubSet = NodeType::SubSet;
constexpr int kSelResult = NodeType::MatrixDataRef;

// A whole type fills the list by itself; a row set or a column set is only half of a pair and can
// wait for its partner.
bool selectionIsWhole(int type)
{
    return type == kSelMatrix || type == kSelSubSet || type == kSelResult;
}

} // namespace

ModelDataSelection::ModelDataSelection(NodeBase* rootNode) : m_rootNode(rootNode) {}

// Defined here, where NodeMatrix is complete: the header only forward-declares it, and the
// unique_ptrs in m_converted need the full type to delete.
ModelDataSelection::~ModelDataSelection() = default;

NodeBase* ModelDataSelection::findNode(const QString& guid) const
{
    if (!m_rootNode || guid.isEmpty())
        return nullptr;
    if (m_rootNode->GetGUID() == guid)
        return m_rootNode;
    return m_rootNode->FindNodeInWholeTree(guid);
}

NodeBase* ModelDataSelection::currentNode(const ModelDataPanel& panel)
{
    const QModelIndex i = panel.tree->currentIndex();
    if (!i.isValid())
        return nullptr;
    // Holds only while the view's model stores a NodeBase pointer in its indexes; a proxy model
    // set on the view would hand out its own internal pointers here.
    return static_cast<NodeBase*>(i.internalPointer());
}

// Collects at most two nodes that resolve, and lets joining in only while there is room. With one
// row set listed and a column set joining, listedSource gets both; with a single node its second
// argument is null.
const NodeBase* ModelDataSelection::source(const ModelDataPanel& panel, const NodeBase* joining) const
{
    QList<const NodeBase*> nodes;
    for (const QString& guid : panel.guids)
        if (const NodeBase* n = findNode(guid); n && nodes.size() < 2)
            nodes << n;
    if (joining && nodes.size() < 2)
        nodes << joining;
    return nodes.isEmpty() ? nullptr : MakingMethods::listedSource(nodes.first(), nodes.value(1));
}

bool ModelDataSelection::addCurrent(ModelDataPanel& panel) const
{
    NodeBase* node = currentNode(panel);
    if (!node)
        return false;
    auto* item = new QListWidgetItem(node->GetIcon(), NodeText::shown(node->GetName()));
    item->setData(Qt::UserRole, node->GetGUID());
    panel.list->addItem(item);
    panel.list->setCurrentItem(item);
    // The GUID goes in before updateAddButton runs, so the node just added counts as listed and
    // Add goes off.
    panel.guids << node->GetGUID();
    panel.remove->setEnabled(true);
    updateAddButton(panel);
    return true;
}

bool ModelDataSelection::removeCurrent(ModelDataPanel& panel) const
{
    QListWidgetItem* item = panel.list->currentItem();
    if (!item)
        return false;
    // The GUID is read before the item is deleted; takeItem only detaches the item and leaves the
    // deleting to the caller.
    panel.guids.removeOne(item->data(Qt::UserRole).toString());
    delete panel.list->takeItem(panel.list->row(item));
    if (panel.list->count() == 0)
        panel.remove->setEnabled(false);
    updateAddButton(panel);
    return true;
}

// Decides from the node under the cursor and the GUIDs listed so far. With a row set of one matrix
// listed, a column set of that matrix turns Add on, while a second row set, a column set of
// another matrix or a whole matrix turns it off. Without a current node the button stays as it
// was.
void ModelDataSelection::updateAddButton(ModelDataPanel& panel) const
{
    NodeBase* node = currentNode(panel);
    if (!node)
        return;
    bool enable = false;
    const int type = node->GetNodeType();
    const auto* matrix = qobject_cast<NodeMatrix*>(node);
    const auto* subset = qobject_cast<NodeMatrixSubSet*>(node);
    if (panel.guids.contains(node->GetGUID()) || (matrix && matrix->isMatEmpty())
        || (subset && subset->getMatRowNum() == 0)) {
        enable = false;
    } else if (selectionIsWhole(type)) {
        enable = panel.guids.isEmpty();
    } else if (type == kSelRowSet || type == kSelColSet) {
        const int partner = type == kSelRowSet ? kSelColSet : kSelRowSet;
        enable = true;
        for (const QString& guid : panel.guids) {
            NodeBase* listed = findNode(guid);
            if (!listed)
                continue;
            const int t = listed->GetNodeType();
            if (t == type || selectionIsWhole(t)) {
                enable = false;
                break;
            }
            // matrix() cuts both sets out of a single parent, so sets of two different parents
            // must not come together.
            if (t == partner) {
                const auto* a = qobject_cast<NodeMatrixSubSet*>(listed);
                if (!a || !subset || a->getParentMatrix() != subset->getParentMatrix()) {
                    enable = false;
                    break;
                }
            }
        }
    }
    panel.add->setEnabled(enable);
}

bool ModelDataSelection::candidateSize(const ModelDataPanel& panel, int& rows, int& cols) const
{
    NodeBase* current = currentNode(panel);
    if (!current)
        return false;
    NodeBase* node = findNode(current->GetGUID());
    if (!node)
        node = current;
    const int type = node->GetNodeType();
    const auto* matrix = qobject_cast<NodeMatrix*>(node);
    const auto* subset = qobject_cast<NodeMatrixSubSet*>(node);
    if (selectionIsWhole(type) || type == kSelRowSet || type == kSelColSet) {
        if (matrix && matrix->getMat()) {
            rows = int(matrix->getMat()->n_rows);
            cols = int(matrix->getMat()->n_cols);
        } else if (subset) {
            rows = subset->getMatRowNum();
            cols = subset->getMatColNum();
        }
    } else {
        return false;
    }
    // A pair has the rows of one set and the columns of the other: a row set of 20 rows joining a
    // listed column set of 3 columns counts as 20 by 3.
    if (type == kSelRowSet || type == kSelColSet) {
        for (const QString& guid : panel.guids) {
            const auto* listed = qobject_cast<NodeMatrixSubSet*>(findNode(guid));
            if (!listed)
                continue;
            if (type == kSelRowSet && listed->GetNodeType() == kSelColSet)
                cols = listed->getMatColNum();
            if (type == kSelColSet && listed->GetNodeType() == kSelRowSet)
                rows = listed->getMatRowNum();
        }
    }
    return true;
}

// A listed matrix is handed out itself, not a copy; one converted from sets belongs to
// m_converted, and each such call adds another. A true result can still come with a null out, so
// callers need to test both.
bool ModelDataSelection::matrix(const ModelDataPanel& panel, NodeMatrix*& out)
{
    if (panel.guids.size() == 1) {
        NodeBase* node = findNode(panel.guids.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node)) {
            out = m;
            return true;
        }
        if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
            // Converted with the methods that made the set's matrix, which a
            // model fitted to it keeps.
            NodeMatrix* made = s->Convert2Matrix();
            if (made && !MakingMethods::record(s, *made)) {
                delete made;
                made = nullptr;
            }
            if (!made)
                return false;
            m_converted.emplace_back(made);
            out = made;
            return true;
        }
        out = nullptr;
        return true;
    }
    if (panel.guids.size() == 2) {
        QStringList rows, cols;
        NodeMatrix* parent = nullptr;
        const NodeBase* colSet = nullptr;
        for (const QString& guid : panel.guids) {
            auto* s = qobject_cast<NodeMatrixSubSet*>(findNode(guid));
            if (!s)
                return false;
            if (s->GetNodeType() == kSelRowSet) {
                rows = s->getRowGUIDs();
            } else {
                cols = s->getColGUIDs();
                colSet = s;
            }
            // The last set's parent stands for both, which holds as long as updateAddButton
            // admitted the pair.
            parent = s->getParentMatrix();
        }
        if (!parent)
            return false;
        NodeMatrixSubSet temporary(QStringLiteral("newSubSet"), parent, rows, cols, nullptr);
        NodeMatrix* made = temporary.Convert2Matrix();
        // The record of the column set: the parent's and the cut to its
        // columns.
        if (made && !MakingMethods::record(colSet ? colSet : parent, *made)) {
            delete made;
            made = nullptr;
        }
        if (!made)
            return false;
        m_converted.emplace_back(made);
        out = made;
        return true;
    }
    return false;
}

// Reads the nodes without converting anything. True only says that one or two GUIDs are listed:
// where none resolves, rows stays 0 and yNames empty. In a pair the row set alone decides, and a
// subset takes its y titles from its parent matrix.
bool ModelDataSelection::rowsAndYTitles(const ModelDataPanel& panel, int& rows, QVector<QString>& yNames) const
{
    rows = 0;
    yNames.clear();
    if (panel.guids.size() == 1) {
        NodeBase* node = findNode(panel.guids.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node)) {
            rows = m->getMat() ? int(m->getMat()->n_rows) : 0;
            yNames = m->getY_Title();
        } else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
            rows = s->getMatRowNum();
            if (s->getParentMatrix())
                yNames = s->getParentMatrix()->getY_Title();
        }
        return true;
    }
    if (panel.guids.size() == 2) {
        for (const QString& guid : panel.guids) {
            auto* s = qobject_cast<NodeMatrixSubSet*>(findNode(guid));
            if (s && s->GetNodeType() == kSelRowSet) {
                rows = s->getMatRowNum();
                if (s->getParentMatrix())
                    yNames = s->getParentMatrix()->getY_Title();
            }
        }
        return true;
    }
    return false;
}

// The counterpart for columns: in a pair the column set decides, and cols stays 0 when nothing
// listed resolves.
bool ModelDataSelection::columns(const ModelDataPanel& panel, int& cols) const
{
    cols = 0;
    if (panel.guids.size() == 1) {
        NodeBase* node = findNode(panel.guids.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node))
            cols = m->getMat() ? int(m->getMat()->n_cols) : 0;
        else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
            cols = s->getMatColNum();
        return true;
    }
    if (panel.guids.size() == 2) {
        for (const QString& guid : panel.guids) {
            auto* s = qobject_cast<NodeMatrixSubSet*>(findNode(guid));
            if (s && s->GetNodeType() == kSelColSet)
                cols = s->getMatColNum();
        }
        return true;
    }
    return false;
}
