#pragma once

#include <QPointer>

#include "base/NumberCellDelegate.h"

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Cell editor of the matrix editor's fixed tables: a frameless line edit.
// In a text cell (a name column, a label row) the text is stored as typed;
// in a number cell only a number is stored, any other text is dropped and
// the cell keeps its value. The subclass tells the two apart.
class MatrixHeaderCellDelegate : public NumberCellDelegate
{
    Q_OBJECT
public:
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    explicit MatrixHeaderCellDelegate(KVB::Interfaces::NodeMatrix* node);

    // True where the cell holds text rather than a number; node is live.
    virtual bool isTextCell(const KVB::Interfaces::NodeMatrix& node, const QModelIndex& index) const = 0;

private:
    QPointer<KVB::Interfaces::NodeMatrix> m_node;
};
