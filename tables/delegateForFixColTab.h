#pragma once

#include "tables/MatrixHeaderCellDelegate.h"

// Cell editor of the matrix editor's fixed columns: a name column takes
// text, a Y column numbers.
class delegateForFixColTab : public MatrixHeaderCellDelegate
{
    Q_OBJECT
public:
    explicit delegateForFixColTab(KVB::Interfaces::NodeMatrix* node, QObject* unused = nullptr);

protected:
    bool isTextCell(const KVB::Interfaces::NodeMatrix& node, const QModelIndex& index) const override;
};
