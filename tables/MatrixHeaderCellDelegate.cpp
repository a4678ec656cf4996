/*
 * Edits a header cell in place: createEditor supplies a line edit, setEditorData fills it with the
 * display text, and setModelData writes the entry back after isTextCell has decided between text
 * and number.
 */
#include "tables/MatrixHeaderCellDelegate.h"

#include <QLineEdit>

#include "nodes/matrix/NodeMatrix.h"

MatrixHeaderCellDelegate::MatrixHeaderCellDelegate(KVB::Interfaces::NodeMatrix* node)
    : NumberCellDelegate(nullptr), m_node(node)
{
}

QWidget* MatrixHeaderCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void MatrixHeaderCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void MatrixHeaderCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                            const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // m_node is a QPointer and turns null once the matrix is destroyed; the entry is then dropped,
    // which keeps the promise that isTextCell gets a live node.
    if (!edit || !m_node)
        return;
    if (isTextCell(*m_node, index)) {
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    bool ok = false;
    const double v = edit->text().toDouble(&ok);
    if (ok)
        model->setData(index, v, Qt::EditRole);
}

void MatrixHeaderCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                    const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
