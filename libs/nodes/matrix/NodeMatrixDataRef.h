#pragma once

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

// A result matrix: the matrices that model, validation and prediction nodes
// keep in their folders and that callers find by tag. It is a NodeMatrix in
// every respect (same getters, storage and copies) with its own type code.
class NodeMatrixDataRef : public NodeMatrix
{
    Q_OBJECT
public:
    explicit NodeMatrixDataRef(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixDataRef(const QString& name, const arma::mat& values, bool withRowNames, bool withColNames,
                      NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::MatrixDataRef; }
    QString GetIconPath() const override;

    // A new plain matrix (type 0x200) with this one's name and whole content,
    // every GUID kept. Owned by the caller; null when the copy fails.
    NodeMatrix* Convert2Matrix() const;
};

} // namespace Interfaces
} // namespace KVB
