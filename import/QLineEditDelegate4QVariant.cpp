/*
 * Edits a cell as plain text: the display text fills the line edit, and what comes back to the
 * model is a QString even when digits were typed, so turning it into a number is left to the
 * model's setData.
 */
#include "QLineEditDelegate4QVariant.h"

#include <QLineEdit>

QLineEditDelegate4QVariant::QLineEditDelegate4QVariant(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* QLineEditDelegate4QVariant::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex&) const
{
    return new QLineEdit(parent);
}

void QLineEditDelegate4QVariant::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void QLineEditDelegate4QVariant::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, QVariant(edit->text()), Qt::EditRole);
}
