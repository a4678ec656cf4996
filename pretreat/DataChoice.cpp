/*
 * Decides which project nodes may be chosen together and turns the choice into a matrix, counts or
 * row GUIDs. A choice is kept as GUIDs and looked up in the project tree on each call, so a node
 * that has gone is noticed and no stale pointer is kept. mayAdd guards the list's make-up, and the
 * other functions rely on it: one entry speaks for itself, while of two entries the row set gives
 * the samples and the column set the variables. addCurrent and removeCurrent keep the visible list
 * and the GUID list in step.
 */
#include "pretreat/DataChoice.h"

#include <QAbstractItemView>
#include <QListWidget>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

namespace {

NodeBase* choiceFind(const NodeBase* project, const QString& guid)
{
    return project ? project->FindNodeInWholeTree(guid) : nullptr;
}

// These types stand for a complete input, so they can only be chosen alone.
bool choiceWhole(int type)
{
    return type == NodeType::Matrix || type == NodeType::SubSet || type == NodeType::MatrixDataRef;
}

// A row set (or column set, with `rows` false) joins unless the list holds
// one of its own kind, a set of the other kind over another matrix, or a
// whole matrix.
bool choiceSetMayJoin(const NodeBase* project, const QStringList& chosen, const NodeMatrixSubSet* set, bool rows)
{
    // Example: with a row set of matrix A chosen, a column set of A may join, but one of matrix B
    // or a second row set may not. Once both kinds are present, a further set always meets its own
    // kind, which limits the list to two.
    const int same = rows ? NodeType::RowSet : NodeType::ColSet;
    const int other = rows ? NodeType::ColSet : NodeType::RowSet;
    for (const QString& guid : chosen) {
        NodeBase* n = choiceFind(project, guid);
        // An entry that can no longer be found blocks the addition, since its kind and matrix
        // cannot be compared.
        if (!n)
            return false;
        const int t = n->GetNodeType();
        if (t == same || choiceWhole(t))
            return false;
        if (t == other) {
            auto* o = qobject_cast<NodeMatrixSubSet*>(n);
            if (!o || o->getParentMatrix() != set->getParentMatrix())
                return false;
        }
    }
    return true;
}

} // namespace

bool DataChoice::mayAdd(const NodeBase* project, const QStringList& chosen, NodeBase* node)
{
    if (!node)
        return false;
    if (chosen.contains(node->GetGUID(), Qt::CaseSensitive))
        return false;
    // Looking the node up again under project refuses one that belongs to another tree.
    NodeBase* found = choiceFind(project, node->GetGUID());
    if (!found)
        return false;
    if (auto* m = qobject_cast<NodeMatrix*>(found)) {
        if (m->isMatEmpty())
            return false;
    } else if (auto* s = qobject_cast<NodeMatrixSubSet*>(found)) {
        if (s->getMatRowNum() < 1)
            return false;
    }
    const int type = found->GetNodeType();
    if (choiceWhole(type))
        return chosen.isEmpty();
    if (type == NodeType::RowSet || type == NodeType::ColSet) {
        auto* set = qobject_cast<NodeMatrixSubSet*>(found);
        return set && choiceSetMayJoin(project, chosen, set, type == NodeType::RowSet);
    }
    return false;
}

// On false neither output is written, so callers should initialise both. On true with owned set,
// the caller has to delete the matrix.
bool DataChoice::prepareInput(const NodeBase* project, const QStringList& chosen, NodeMatrix*& input, bool& owned)
{
    if (chosen.size() == 1) {
        NodeBase* n = choiceFind(project, chosen.first());
        if (auto* m = qobject_cast<NodeMatrix*>(n)) {
            input = m;
            owned = false;
            return true;
        }
        if (auto* s = qobject_cast<NodeMatrixSubSet*>(n)) {
            NodeMatrix* c = s->Convert2Matrix();
            if (!c)
                return false;
            input = c;
            owned = true;
            return true;
        }
        // A single entry of another kind is still a success, so callers must test input for null
        // as well as the result.
        input = nullptr;
        owned = false;
        return true;
    }
    if (chosen.size() == 2) {
        auto* a = qobject_cast<NodeMatrixSubSet*>(choiceFind(project, chosen.at(0)));
        auto* b = qobject_cast<NodeMatrixSubSet*>(choiceFind(project, chosen.at(1)));
        if (!a || !b)
            return false;
        // The two sets may come in either order. For a column set followed by a row set, a is not
        // the row set, so b takes that role and a becomes colSet. Two sets of one kind fail the
        // check below.
        NodeMatrixSubSet* rowSet = a->GetNodeType() == NodeType::RowSet ? a : b;
        NodeMatrixSubSet* colSet = rowSet == a ? b : a;
        if (rowSet->GetNodeType() != NodeType::RowSet || colSet->GetNodeType() != NodeType::ColSet)
            return false;
        // The temporary set crosses the chosen rows with the chosen columns. It takes the matrix
        // from b alone, which relies on mayAdd having let in only sets of the same matrix.
        NodeMatrixSubSet temp(QStringLiteral("newSubSet"), b->getParentMatrix(), rowSet->getRowGUIDs(),
                              colSet->getColGUIDs(), nullptr);
        NodeMatrix* c = temp.Convert2Matrix();
        if (!c)
            return false;
        input = c;
        owned = true;
        return true;
    }
    return false;
}

// True means the list has one or two entries, not that data was found: n stays 0 for a missing
// node or an empty matrix.
bool DataChoice::countVariables(const NodeBase* project, const QStringList& chosen, int& n)
{
    n = 0;
    if (chosen.size() == 1) {
        NodeBase* node = choiceFind(project, chosen.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node))
            n = m->getMat() ? int(m->getMat()->n_cols) : 0;
        else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
            n = s->getMatColNum();
        return true;
    }
    if (chosen.size() == 2) {
        for (const QString& g : chosen) {
            NodeBase* node = choiceFind(project, g);
            // Only the column set narrows the variables, so the row set's own column count is
            // ignored. The type check is what makes the static cast valid.
            if (node && node->GetNodeType() == NodeType::ColSet)
                n = static_cast<NodeMatrixSubSet*>(node)->getMatColNum();
        }
        return true;
    }
    return false;
}

bool DataChoice::countSamplesAndYTitles(const NodeBase* project, const QStringList& chosen, int& n,
                                        QVector<QString>& yTitles)
{
    n = 0;
    yTitles.clear();
    // A set has no Y titles of its own here; they come from its parent matrix and stay empty
    // without one.
    auto fromSet = [&](NodeMatrixSubSet* s) {
        n = s->getMatRowNum();
        if (s->getParentMatrix())
            yTitles = s->getParentMatrix()->getY_Title();
    };
    if (chosen.size() == 1) {
        NodeBase* node = choiceFind(project, chosen.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node)) {
            n = m->getMat() ? int(m->getMat()->n_rows) : 0;
            yTitles = m->getY_Title();
        } else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
            fromSet(s);
        }
        return true;
    }
    if (chosen.size() == 2) {
        for (const QString& g : chosen) {
            NodeBase* node = choiceFind(project, g);
            if (node && node->GetNodeType() == NodeType::RowSet) {
                fromSet(static_cast<NodeMatrixSubSet*>(node));
                break;
            }
        }
        return true;
    }
    return false;
}

QStringList DataChoice::rowGUIDs(const NodeBase* project, const QStringList& chosen, bool* twoWithoutRowSet)
{
    if (twoWithoutRowSet)
        *twoWithoutRowSet = false;
    if (chosen.size() == 1) {
        NodeBase* node = choiceFind(project, chosen.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node))
            return m->getRowGUIDs();
        if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
            return s->getRowGUIDs();
        return {};
    }
    if (chosen.size() == 2) {
        for (const QString& g : chosen) {
            NodeBase* node = choiceFind(project, g);
            if (node && node->GetNodeType() == NodeType::RowSet)
                return static_cast<NodeMatrixSubSet*>(node)->getRowGUIDs();
        }
        // Lets the caller tell a pair without a row set from a row set that holds no GUIDs, as
        // both return an empty list.
        if (twoWithoutRowSet)
            *twoWithoutRowSet = true;
    }
    return {};
}

NodeBase* DataChoice::currentNode(const QAbstractItemView* view)
{
    // Works only if the view's model stores NodeBase pointers in its indexes; a proxy model in
    // between would break the cast. An invalid index holds a null pointer, so no selection gives
    // null.
    return view ? static_cast<NodeBase*>(view->currentIndex().internalPointer()) : nullptr;
}

// Does not apply the rules of mayAdd, so ask that first.
bool DataChoice::addCurrent(const QAbstractItemView* view, QListWidget* list, QStringList& chosen)
{
    NodeBase* node = currentNode(view);
    if (!node || !list)
        return false;
    // Passing list as the parent already appends the item.
    auto* item = new QListWidgetItem(node->GetIcon(), node->GetName(), list);
    item->setData(Qt::UserRole, node->GetGUID());
    list->setCurrentItem(item);
    chosen.append(node->GetGUID());
    return true;
}

bool DataChoice::removeCurrent(QListWidget* list, QStringList& chosen)
{
    QListWidgetItem* item = list ? list->currentItem() : nullptr;
    if (!item)
        return false;
    // The GUID must be read before the item is deleted. Removing one match is enough because
    // mayAdd refuses duplicates.
    chosen.removeOne(item->data(Qt::UserRole).toString());
    // Deleting the item also takes it out of the list widget.
    delete item;
    return true;
}
