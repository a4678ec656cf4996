/*
 * Edits a value cell in place: the line edit opens with the cell's display text, and on commit
 * setModelData turns the entry into a double or NaN for the model.
 */
#include "tables/QLineEditDelegate.h"

#include <QLineEdit>

#include <limits>

QLineEditDelegate::QLineEditDelegate(QObject* parent)
    : NumberCellDelegate(parent)
{
}

QWidget* QLineEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void QLineEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void QLineEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    // Trimming comes before the empty test, so an entry of blanks also clears the cell, and " 3.5
    // " is stored as 3.5. Without it, blanks would fail to parse and the old value would stay.
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        model->setData(index, std::numeric_limits<double>::quiet_NaN(), Qt::EditRole);
        return;
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok)
        model->setData(index, v, Qt::EditRole);
}

void QLineEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
