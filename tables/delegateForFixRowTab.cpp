#include "delegateForFixRowTab.h"

#include <QLineEdit>

#include "NodeMatrix.h"

delegateForFixRowTab::delegateForFixRowTab(KVB::Interfaces::NodeMatrix* node, QObject*)
    : QItemDelegate(nullptr), m_node(node)
{
}

QWidget* delegateForFixRowTab::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void delegateForFixRowTab::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void delegateForFixRowTab::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !m_node)
        return;
    if (index.row() < m_node->getColNames().size()) {
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    bool ok = false;
    const double v = edit->text().toDouble(&ok);
    if (ok)
        model->setData(index, v, Qt::EditRole);
}

void delegateForFixRowTab::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
