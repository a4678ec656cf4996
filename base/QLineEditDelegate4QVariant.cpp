/*
 * A plain line edit opens on the cell, filled with its display value; on commit its text becomes a
 * number, a text or an invalid value for the model.
 */
#include "base/QLineEditDelegate4QVariant.h"

#include <QLineEdit>

QLineEditDelegate4QVariant::QLineEditDelegate4QVariant(QObject* parent)
    : NumberCellDelegate(parent)
{
}

QWidget* QLineEditDelegate4QVariant::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void QLineEditDelegate4QVariant::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void QLineEditDelegate4QVariant::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        model->setData(index, QVariant(), Qt::EditRole);
        return;
    }
    bool ok = false;
    // "1e3" is stored as 1000, while "12 kg" and "1,5" stay texts.
    const double v = text.toDouble(&ok);
    model->setData(index, ok ? QVariant(v) : QVariant(text), Qt::EditRole);
}

void QLineEditDelegate4QVariant::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                      const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
