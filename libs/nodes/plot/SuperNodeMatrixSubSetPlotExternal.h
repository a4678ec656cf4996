#pragma once

#include "nodes/plot/SuperNodeMatrixSubSetPlotBase.h"

namespace KVB {
namespace Interfaces {

// Combined plot whose items each draw one row or column of a matrix of their
// own against its position; items may be drawn as line, scatter, stick,
// area or bar.
class SuperNodeMatrixSubSetPlotExternal : public SuperNodeMatrixSubSetPlotBase
{
    Q_OBJECT
public:
    explicit SuperNodeMatrixSubSetPlotExternal(const QString& name = QString(), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CombinedPlotExternal; }

    NodeMatrix* nodeMatrix(const QString& key) const { return itemMatrix(key, 0); }
    // See SuperNodeMatrixSubSetPlotBase::setItemMatrix for ownership.
    void setNodeMatrix(const QString& key, NodeMatrix* matrix) { setItemMatrix(key, 0, matrix); }
};

} // namespace Interfaces
} // namespace KVB
