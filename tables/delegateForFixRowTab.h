#pragma once

#include "tables/MatrixHeaderCellDelegate.h"

// Cell editor of the matrix editor's fixed rows: a label row takes text,
// an X row numbers.
class delegateForFixRowTab : public MatrixHeaderCellDelegate
{
    Q_OBJECT
public:
    explicit delegateForFixRowTab(KVB::Interfaces::NodeMatrix* node, QObject* unused = nullptr);

protected:
    bool isTextCell(const KVB::Interfaces::NodeMatrix& node, const QModelIndex& index) const override;
};
