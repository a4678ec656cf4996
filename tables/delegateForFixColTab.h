#pragma once

#include <QItemDelegate>
#include <QPointer>

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Cell editor of the matrix editor's fixed columns: in a name column the text is
// stored as typed; in a Y column only a number is stored, any other text is
// dropped and the cell keeps its value.
class delegateForFixColTab : public QItemDelegate
{
    Q_OBJECT
public:
    explicit delegateForFixColTab(KVB::Interfaces::NodeMatrix* node, QObject* unused = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    QPointer<KVB::Interfaces::NodeMatrix> m_node;
};
