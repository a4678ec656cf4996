/*
 * Turns the one or two nodes named by a list widget into a new matrix, or into the node that
 * describes where the data came from. build() finds the nodes by GUID and branches on the type
 * code of the first item; columnCount() goes through build(), while source() only looks the nodes
 * up. Results that cannot be completed come back as null.
 */
#include "modeling/DataListMatrix.h"

#include <memory>

#include <QListWidget>

#include "nodes/commands/MakingMethods.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/commands/TrainingCopy.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

NodeMatrix* DataListMatrix::build(NodeProject* root, QListWidget* list)
{
    if (list->count() == 0)
        return nullptr;
    auto find = [root, list](int row) { return root->FindNodeInWholeTree(list->item(row)->data(GuidRole).toString()); };
    NodeBase* first = find(0);
    if (!first)
        return nullptr;
    const int type = list->item(0)->data(TypeRole).toInt();
    // Each keeps the methods that made its data, which a model fitted to it
    // keeps in turn.
    auto convert = [](const NodeMatrixSubSet* set) -> NodeMatrix* {
        // The conversion works on a clone, which is freed on return.
        std::unique_ptr<NodeBase> copy(set->Clone());
        auto* s = qobject_cast<NodeMatrixSubSet*>(copy.get());
        std::unique_ptr<NodeMatrix> made(s ? s->Convert2Matrix() : nullptr);
        // A matrix whose methods could not be recorded is dropped, so the caller gets null
        // instead.
        if (made && !MakingMethods::record(set, *made))
            made.reset();
        return made.release();
    };
    switch (type) {
    case NodeType::Matrix:
    case NodeType::MatrixDataRef:
        return trainingCopy(qobject_cast<NodeMatrix*>(first)).release();
    case NodeType::SubSet:
        return qobject_cast<NodeMatrixSubSet*>(first) ? convert(static_cast<NodeMatrixSubSet*>(first)) : nullptr;
    case NodeType::RowSet:
    case NodeType::ColSet: {
        auto* a = qobject_cast<NodeMatrixSubSet*>(first);
        if (!a)
            return nullptr;
        if (list->count() == 1)
            return convert(a);
        auto* b = qobject_cast<NodeMatrixSubSet*>(find(1));
        // A pair is the limit: a third item, or a second one that is no subset, gives null.
        if (!b || list->count() > 2)
            return nullptr;
        // The type of the first item decides the roles, so the two sets may be listed in either
        // order.
        const NodeMatrixSubSet* rows = type == NodeType::RowSet ? a : b;
        const NodeMatrixSubSet* cols = type == NodeType::RowSet ? b : a;
        NodeMatrixSubSet joined(QStringLiteral("newSubSet"), a->getParentMatrix(), rows->getRowGUIDs(),
                                cols->getColGUIDs(), nullptr);
        std::unique_ptr<NodeMatrix> made(joined.Convert2Matrix());
        if (made && !MakingMethods::record(cols, *made))
            made.reset();
        return made.release();
    }
    default:
        return nullptr;
    }
}

int DataListMatrix::columnCount(NodeProject* root, QListWidget* list)
{
    // Builds the whole matrix just to count its columns, then frees it.
    std::unique_ptr<NodeMatrix> m(build(root, list));
    return m ? m->getColGUIDs().size() : 0;
}

const NodeBase* DataListMatrix::source(NodeProject* root, QListWidget* list, const NodeBase* joining)
{
    QList<const NodeBase*> nodes;
    for (int i = 0; root && i < list->count() && i < 2; ++i)
        if (const NodeBase* n = root->FindNodeInWholeTree(list->item(i)->data(GuidRole).toString()))
            nodes << n;
    // Joining comes second after one listed node, or first when none was found.
    if (joining && nodes.size() < 2)
        nodes << joining;
    // value(1) is null when there is only one node.
    return nodes.isEmpty() ? nullptr : MakingMethods::listedSource(nodes.first(), nodes.value(1));
}
