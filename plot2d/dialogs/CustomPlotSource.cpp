/*
 * Turns the node of a GUID into a separate matrix and its description texts. The constructor does
 * all the work and leaves the object invalid when no matrix results; takeMatrix() then gives the
 * matrix away.
 */
#include "plot2d/dialogs/CustomPlotSource.h"

#include "nodes/core/NodeHashMap.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

CustomPlotSource::CustomPlotSource(const QString& guid)
{
    NodeBase* node = guid.isEmpty() ? nullptr : NodeHashMap::FindNode(guid);
    if (!node)
        return;
    if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node)) {
        m_matrix.reset(subset->Convert2Matrix());
        if (NodeMatrix* parent = subset->getParentMatrix())
            m_prefix = parent->GetName() + QStringLiteral(" / ");
    } else if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
        m_matrix.reset(qobject_cast<NodeMatrix*>(matrix->Clone()));
        // The plot keeps the data only, not the sets and plots under it.
        if (m_matrix)
            m_matrix->RemoveAllChildren();
    }
    if (!m_matrix)
        return;
    m_name = node->GetName();
    m_sizeText = QStringLiteral("(%1 X %2)").arg(m_matrix->getRowGUIDs().size()).arg(m_matrix->getColGUIDs().size());
}

// Defined here, where NodeMatrix is complete, as unique_ptr needs the full type to delete it.
CustomPlotSource::~CustomPlotSource() = default;

NodeMatrix* CustomPlotSource::takeMatrix()
{
    // After this isValid() is false and a second call gives null, while the texts stay.
    return m_matrix.release();
}
