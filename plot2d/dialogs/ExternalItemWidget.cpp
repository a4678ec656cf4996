/*
 * Lets the user put one matrix from the project tree into an item and writes it to the plot node
 * on request. The tree's current node decides whether Add is enabled, and refreshButtons works
 * this out again after each selection change, add or remove. The choice is kept as a GUID, in
 * m_guids and in the list entry alike, and these two must stay in step. Only applyToNode turns the
 * GUID back into a matrix, so it can find that the matrix has gone meanwhile.
 */
#include "plot2d/dialogs/ExternalItemWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QUuid>

#include "nodes/core/NodeTypes.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "plot2d/dialogs/CustomPlotSource.h"

using namespace KVB::Interfaces;

// The fresh UUID in m_key keeps this item's data apart from that of other items written into the
// same node, even when their names are equal.
ExternalItemWidget::ExternalItemWidget(QTreeView* treeView, SuperNodeMatrixSubSetPlotExternal* node, QWidget* parent)
    : QGroupBox(parent),
      m_nameEdit(new QLineEdit),
      m_matrixList(new QListWidget),
      m_addButton(new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"))),
      m_removeButton(new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"))),
      m_priorityBox(new QComboBox),
      m_key(QUuid::createUuid().toString()),
      m_treeView(treeView),
      m_node(node)
{
    m_removeButton->setEnabled(false);
    // The order matters: applyToNode reads index 0 as plotting each row.
    m_priorityBox->addItems({tr("Plot each Row"), tr("Plot each Column")});
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_addButton, 0, 0);
    grid->addWidget(m_removeButton, 1, 0);
    grid->addWidget(m_matrixList, 0, 1, 2, 1);
    grid->addWidget(new QLabel(tr("Plot Name")), 2, 0);
    grid->addWidget(m_nameEdit, 2, 1);
    grid->addWidget(new QLabel(tr("Priority")), 3, 0);
    grid->addWidget(m_priorityBox, 3, 1);
    connect(m_addButton, &QPushButton::clicked, this, &ExternalItemWidget::addMatrix);
    connect(m_removeButton, &QPushButton::clicked, this, &ExternalItemWidget::deleteMatrix);
    // A view without a model has no selection model to follow.
    if (m_treeView && m_treeView->selectionModel())
        connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &ExternalItemWidget::enableOrDisableAddBtn);
    setCheckable(true);
    setChecked(true);
    // CustomerPlotWidget reads this height back through maximumHeight() to size its scroll
    // content, so it has to be fixed.
    setFixedHeight(150);
    setTitle(tr("Data Selection and Plot Setting."));
    refreshButtons();
}

// InternalItemWidget::canAdd uses this filter too, so a type added here becomes selectable in both
// kinds of item.
bool ExternalItemWidget::isAcceptedType(int type)
{
    return type == NodeType::Matrix || type == NodeType::RowSet || type == NodeType::ColSet ||
           type == NodeType::SubSet || type == NodeType::MatrixDataRef;
}

// The cast is unchecked: the view's model must store a NodeBase pointer in its indexes. A proxy
// model in between would break this.
NodeBase* ExternalItemWidget::currentNode(const QTreeView* view)
{
    if (!view)
        return nullptr;
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
}

// Requires an empty m_guids, which limits the item to one matrix; to replace it, the user removes
// the old one first.
bool ExternalItemWidget::canAdd() const
{
    const NodeBase* node = currentNode(m_treeView);
    return node && m_guids.isEmpty() && isAcceptedType(node->GetNodeType());
}

void ExternalItemWidget::refreshButtons()
{
    m_addButton->setEnabled(canAdd());
    m_removeButton->setEnabled(m_matrixList->count() > 0);
}

void ExternalItemWidget::addMatrix()
{
    if (canAdd()) {
        NodeBase* node = currentNode(m_treeView);
        // Constructing the entry with the list as parent also inserts it there.
        auto* entry = new QListWidgetItem(node->GetName(), m_matrixList);
        entry->setData(Qt::UserRole, node->GetGUID());
        m_guids.append(node->GetGUID());
        // deleteMatrix works on the current entry, so the new one is made current and Remove works
        // without a click in the list.
        m_matrixList->setCurrentItem(entry);
    }
    refreshButtons();
}

void ExternalItemWidget::deleteMatrix()
{
    QListWidgetItem* entry = m_matrixList->currentItem();
    if (!entry)
        return;
    // The GUID is read before the entry that holds it is deleted. Deleting the entry also takes it
    // out of the list, so refreshButtons already sees the lower count.
    m_guids.removeOne(entry->data(Qt::UserRole).toString());
    delete entry;
    refreshButtons();
}

void ExternalItemWidget::enableOrDisableAddBtn()
{
    refreshButtons();
}

bool ExternalItemWidget::applyToNode()
{
    if (!m_node || m_guids.isEmpty())
        return false;
    // The matrix first: an item whose matrix is gone leaves no trace in the
    // node (no name without a matrix).
    CustomPlotSource source(m_guids.first());
    if (!source.isValid())
        return false;
    m_node->setName(m_key, m_nameEdit->text());
    m_node->setIsPlotEachRow(m_key, m_priorityBox->currentIndex() == 0);
    m_node->setNodeMatrix(m_key, source.takeMatrix());
    const QString description = tr("Plot Name:") + m_nameEdit->text() + QLatin1Char('\n') + tr("Data Source:") +
                                source.prefix() + source.name() + source.sizeText() + QLatin1Char('\n') +
                                tr("Plot each Row/Column:") + m_priorityBox->currentText() + QLatin1Char('\n');
    // The count is kept as text. toInt gives 0 for text that is not a number, so the result is
    // then "1"; "2" becomes "3". One description is appended for each count.
    m_node->itemCount = QString::number(m_node->itemCount.toInt() + 1);
    m_node->itemDescriptions.append(description);
    return true;
}
