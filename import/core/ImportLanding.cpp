/*
 * Builds a matrix node from imported content and appends it to the root, giving the reason in
 * error on failure.
 */
#include "import/core/ImportLanding.h"

#include <memory>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"

using namespace KVB::Interfaces;

NodeMatrix* ImportLanding::land(NodeBase* root, const QString& name, const ImportedMatrixContent& c, QString& error,
                                bool numbered)
{
    error.clear();
    if (!root || c.data.is_empty()) {
        error = tr("Nothing could be imported.");
        return nullptr;
    }
    const QString unique = root->AssignNewChildName(name, numbered);
    // The node is owned here until the root has accepted it, so either failure below deletes it.
    auto node = std::make_unique<NodeMatrix>(unique, nullptr);
    if (!node->resetData(unique, c.data, c.rowNames, c.colNames, c.rowNamesTitles, c.colNamesTitles, c.classes, c.y,
                         c.yTitles, c.x, c.xTitles, nullptr, true)) {
        error = tr("The data matrix could not be built.");
        return nullptr;
    }
    if (!root->PushBackChildNode(node.get())) {
        error = tr("The data matrix could not be added to the project.");
        return nullptr;
    }
    // Gives up ownership, as the node is now the root's child.
    return node.release();
}
