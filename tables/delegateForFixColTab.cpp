#include "delegateForFixColTab.h"

#include <QLineEdit>

#include "NodeMatrix.h"

delegateForFixColTab::delegateForFixColTab(KVB::Interfaces::NodeMatrix* node, QObject*)
    : QItemDelegate(nullptr), m_node(node)
{
}

QWidget* delegateForFixColTab::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void delegateForFixColTab::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void delegateForFixColTab::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !m_node)
        return;
    if (index.column() < m_node->getRowNames().size()) {
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    bool ok = false;
    const double v = edit->text().toDouble(&ok);
    if (ok)
        model->setData(index, v, Qt::EditRole);
}

void delegateForFixColTab::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
