/*
 * Shows a node tree to Qt views by storing the node pointer itself in each index and working out
 * rows from the parents' child lists on demand. Invalid and foreign indexes stand for the hidden
 * root, which lets index() and rowCount() serve the top level and deeper levels alike. An edit
 * runs through setData(), which rejects a sibling's name, sets the new one, has afterRename()
 * refresh dependent descriptions, and then signals listeners and views. The indexes hold raw node
 * pointers, so a node must outlive the indexes made for it.
 */
#include "projectmodel/ProjectTreeModel.h"

#include <QMessageBox>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "projectmodel/NodeKinds.h"
#include "nodes/models/NodeModelX.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeText;

ProjectTreeModel::ProjectTreeModel(NodeBase* root, QObject* parent)
    : QAbstractItemModel(parent), m_root(root)
{
}

// Falls back to the root, not to null, so a caller that needs a real row must test the index for
// validity first.
NodeBase* ProjectTreeModel::nodeFromIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return m_root;
    return static_cast<NodeBase*>(index.internalPointer());
}

QModelIndex ProjectTreeModel::indexOfNode(NodeBase* node) const
{
    // The ancestor test comes before GetParent() is used, so a node outside this tree gets an
    // invalid index and not a row from another tree.
    if (!node || node == m_root || !m_root || !m_root->isAncestorOf(node))
        return QModelIndex();
    return createIndex(node->GetParent()->indexOfChild(node), 0, node);
}

QModelIndex ProjectTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), so negative and too large positions
    // stop here.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    NodeBase* p = nodeFromIndex(parent);
    if (!p || row >= p->GetChildren().size())
        return QModelIndex();
    NodeBase* child = p->GetChildren().at(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ProjectTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    NodeBase* node = nodeFromIndex(index);
    NodeBase* p = node ? node->GetParent() : nullptr;
    // Children of the root are top-level rows, and their parent must be the invalid index because
    // the root has no index of its own.
    if (!p || p == m_root || !p->GetParent())
        return QModelIndex();
    // The row is the parent's position among its own siblings: for a node in the third folder of a
    // matrix it is 2, wherever the node stands inside that folder.
    return createIndex(p->GetParent()->indexOfChild(p), 0, p);
}

int ProjectTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 carries children.
    if (parent.column() > 0)
        return 0;
    NodeBase* p = nodeFromIndex(parent);
    return p ? p->GetChildren().size() : 0;
}

int ProjectTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

// The edit role returns the shown name too, so an editor opens with the text the user sees;
// setData() recognises that text when it comes back unchanged.
QVariant ProjectTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    NodeBase* node = nodeFromIndex(index);
    if (!node)
        return QVariant();
    // Names the program gave show in the interface's language; the node
    // keeps the name it was given.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return NodeText::shown(node->GetName());
    if (role == Qt::DecorationRole) {
        const QIcon icon = node->GetIcon();
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    return QVariant();
}

Qt::ItemFlags ProjectTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    NodeBase* node = nodeFromIndex(index);
    if (node && node->GetNameEditAble())
        f |= Qt::ItemIsEditable;
    return f;
}

// The root has no row, so its name appears as the column header instead.
QVariant ProjectTreeModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_root)
        return NodeText::shown(m_root->GetName());
    return QVariant();
}

// Returns true both for a rename and for an edit that changes nothing, and false for a node that
// cannot be renamed or a name already taken.
bool ProjectTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    NodeBase* node = index.isValid() ? nodeFromIndex(index) : nullptr;
    if (!node || !node->GetNameEditAble())
        return false;
    if (role != Qt::EditRole)
        return true;
    const QString name = value.toString().trimmed();
    // The name as shown, handed back unedited, leaves the node as it was.
    if (name == node->GetName() || name == NodeText::shown(node->GetName()))
        return true;
    // Names need to be unique only among siblings, so the same name may occur under another
    // parent. The comparison is case-sensitive and uses stored names.
    if (NodeBase* p = node->GetParent()) {
        for (NodeBase* sibling : p->GetChildren()) {
            if (sibling != node && sibling->GetName() == name) {
                QMessageBox::information(nullptr, tr("Errors"),
                                         tr("The Name \"%1\" Exists, Please Use another One.").arg(name),
                                         QMessageBox::Ok);
                return false;
            }
        }
    }
    // The name is set first because the refresh and the listeners that follow read it from the
    // node.
    node->SetName(name);
    afterRename(node);
    emit nodeNameChanged(node);
    emit dataChanged(index, index);
    return true;
}

void ProjectTreeModel::afterRename(NodeBase* node)
{
    using namespace KVB::Interfaces;
    // Descriptions of sets and plots name their matrix: refresh them.
    if (auto* m = qobject_cast<NodeMatrix*>(node)) {
        m->resetDescription();
        // A null folder is skipped, and children that are not subsets are left alone.
        for (int type : {NodeType::FolderRowSets, NodeType::FolderColSets, NodeType::FolderSubSets,
                         NodeType::FolderPlots}) {
            if (NodeBase* folder = m->GetSubNode(type, false))
                for (NodeBase* c : folder->GetChildren())
                    if (auto* s = qobject_cast<NodeMatrixSubSet*>(c))
                        s->resetDescription(false);
        }
    } else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
        s->resetDescription(false);
    }
    // Models, validations and predictions show their name in their
    // information; SetName has told the node's own listeners (nameChanged).
    if (qobject_cast<NodeModelX*>(node) || NodeKinds::isValidation(node) || NodeKinds::isPrediction(node))
        emit updateNodeInfoDisplayRightNow(node);
}
