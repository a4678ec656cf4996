#pragma once

#include "nodes/plot/SuperNodeMatrixSubSetPlotBase.h"

namespace KVB {
namespace Interfaces {

// Combined plot whose items each draw a line of one matrix (x) against the
// line of the same number of another matrix (y), as line or scatter.
class SuperNodeMatrixSubSetPlotInternal : public SuperNodeMatrixSubSetPlotBase
{
    Q_OBJECT
public:
    explicit SuperNodeMatrixSubSetPlotInternal(const QString& name = QString(), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CombinedPlotInternal; }

    NodeMatrix* nodeMatrixX(const QString& key) const { return itemMatrix(key, 0); }
    NodeMatrix* nodeMatrixY(const QString& key) const { return itemMatrix(key, 1); }
    // See SuperNodeMatrixSubSetPlotBase::setItemMatrix for ownership.
    void setNodeMatrixX(const QString& key, NodeMatrix* matrix) { setItemMatrix(key, 0, matrix); }
    void setNodeMatrixY(const QString& key, NodeMatrix* matrix) { setItemMatrix(key, 1, matrix); }
};

} // namespace Interfaces
} // namespace KVB
