/*
 * Pairs an X and a Y matrix from the project tree and writes the pair to the plot node on request.
 * Each side holds at most one GUID, and a matrix can join only if its line length fits the one on
 * the other side. That check depends on the priority box, so changing the priority drops Y. The X
 * and Y slots share add and remove, and refreshButtons sets all four buttons together because each
 * side's choice affects what the other may take.
 */
#include "plot2d/dialogs/InternalItemWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QUuid>

#include "nodes/core/NodeHashMap.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "plot2d/dialogs/CustomPlotSource.h"
#include "plot2d/dialogs/ExternalItemWidget.h"

using namespace KVB::Interfaces;

namespace {
// Rows and columns of a matrix or set; false for anything else and for one
// without data.
bool sizeOf(const NodeBase* node, int& rows, int& cols)
{
    // qobject_cast gives null for a null node, so a failed lookup passes through both casts and
    // ends in false. A set has its size from its GUID lists, without reading any values.
    if (const auto* subset = qobject_cast<const NodeMatrixSubSet*>(node)) {
        rows = subset->getRowGUIDs().size();
        cols = subset->getColGUIDs().size();
        return rows > 0 && cols > 0;
    }
    if (const auto* matrix = qobject_cast<const NodeMatrix*>(node)) {
        const arma::mat* data = matrix->getMat();
        if (!data || data->n_elem == 0)
            return false;
        rows = int(data->n_rows);
        cols = int(data->n_cols);
        return true;
    }
    return false;
}
} // namespace

InternalItemWidget::InternalItemWidget(QTreeView* treeView, SuperNodeMatrixSubSetPlotInternal* node, QWidget* parent)
    : QGroupBox(parent),
      m_nameEdit(new QLineEdit),
      m_priorityBox(new QComboBox),
      m_xList(new QListWidget),
      m_addX(new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add X"))),
      m_removeX(new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove X"))),
      m_yList(new QListWidget),
      m_addY(new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add Y"))),
      m_removeY(new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove Y"))),
      m_key(QUuid::createUuid().toString()),
      m_treeView(treeView),
      m_node(node)
{
    m_removeX->setEnabled(false);
    m_removeY->setEnabled(false);
    // isCompatible and applyToNode both take index 0 as plotting each row.
    m_priorityBox->addItems({tr("Plot each Row"), tr("Plot each Column")});
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_addX, 0, 0);
    grid->addWidget(m_removeX, 1, 0);
    grid->addWidget(m_xList, 0, 1, 2, 1);
    grid->addWidget(m_addY, 2, 0);
    grid->addWidget(m_removeY, 3, 0);
    grid->addWidget(m_yList, 2, 1, 2, 1);
    grid->addWidget(new QLabel(tr("Plot Name")), 4, 0);
    grid->addWidget(m_nameEdit, 4, 1);
    grid->addWidget(new QLabel(tr("Priority")), 5, 0);
    grid->addWidget(m_priorityBox, 5, 1);
    connect(m_addX, &QPushButton::clicked, this, &InternalItemWidget::addMatrixX);
    connect(m_removeX, &QPushButton::clicked, this, &InternalItemWidget::deleteMatrixX);
    connect(m_addY, &QPushButton::clicked, this, &InternalItemWidget::addMatrixY);
    connect(m_removeY, &QPushButton::clicked, this, &InternalItemWidget::deleteMatrixY);
    if (m_treeView && m_treeView->selectionModel()) {
        connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &InternalItemWidget::enableOrDisableAddBtnX);
        connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &InternalItemWidget::enableOrDisableAddBtnY);
    }
    // Connected after the entries are added, because filling an empty combo box changes its
    // current index and would already call the slot.
    connect(m_priorityBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InternalItemWidget::slot_rowOrColCombobox);
    setCheckable(true);
    setChecked(true);
    // CustomerPlotWidget adds and subtracts this height when it sizes its scroll content.
    setFixedHeight(200);
    setTitle(tr("Data Selection and Plot Setting."));
    refreshButtons();
}

bool InternalItemWidget::isCompatible(const NodeBase* node) const
{
    int rows = 0, cols = 0;
    if (!sizeOf(node, rows, cols))
        return false;
    // canAdd admits a matrix only to an empty list, so the reference that matters is the one on
    // the other side: when X is being filled, m_xGuids is empty and Y is taken.
    const QString reference = !m_xGuids.isEmpty() ? m_xGuids.first()
                                                  : (!m_yGuids.isEmpty() ? m_yGuids.first() : QString());
    if (reference.isEmpty())
        return true;
    // A chosen matrix deleted from the project meanwhile constrains nothing;
    // the item then fails on OK unless the entry is replaced.
    int refRows = 0, refCols = 0;
    if (!sizeOf(NodeHashMap::FindNode(reference), refRows, refCols))
        return true;
    // A row has as many points as the matrix has columns, and a column as many as it has rows.
    // With a 10 x 50 X, a 3 x 50 Y fits when plotting rows (50 = 50) but not when plotting columns
    // (3 against 10).
    return m_priorityBox->currentIndex() == 0 ? cols == refCols : rows == refRows;
}

// guids is the list to be filled, while isCompatible looks at both. The null test comes first
// because the later ones use the node.
bool InternalItemWidget::canAdd(const QStringList& guids) const
{
    const NodeBase* node = ExternalItemWidget::currentNode(m_treeView);
    return node && guids.isEmpty() && ExternalItemWidget::isAcceptedType(node->GetNodeType()) && isCompatible(node);
}

void InternalItemWidget::refreshButtons()
{
    m_addX->setEnabled(canAdd(m_xGuids));
    m_removeX->setEnabled(m_xList->count() > 0);
    m_addY->setEnabled(canAdd(m_yGuids));
    m_removeY->setEnabled(m_yList->count() > 0);
}

// list and guids must belong to the same side, as they are changed together. canAdd is asked again
// here, so the rules hold whatever state the button is in.
void InternalItemWidget::add(QListWidget* list, QStringList& guids)
{
    if (canAdd(guids)) {
        NodeBase* node = ExternalItemWidget::currentNode(m_treeView);
        auto* entry = new QListWidgetItem(node->GetName(), list);
        entry->setData(Qt::UserRole, node->GetGUID());
        guids.append(node->GetGUID());
        // remove takes the current entry, so the new entry must be current for Remove to find it.
        list->setCurrentItem(entry);
    }
    refreshButtons();
}

// Does nothing, not even a button refresh, when the list has no current entry.
// slot_rowOrColCombobox has to allow for that.
void InternalItemWidget::remove(QListWidget* list, QStringList& guids)
{
    QListWidgetItem* entry = list->currentItem();
    if (!entry)
        return;
    // Read the GUID while the entry still exists; deleting the entry also removes it from the list
    // widget.
    guids.removeOne(entry->data(Qt::UserRole).toString());
    delete entry;
    refreshButtons();
}

void InternalItemWidget::addMatrixX()
{
    add(m_xList, m_xGuids);
}

// Y stays when X is removed and becomes the reference, so the next X must fit it.
void InternalItemWidget::deleteMatrixX()
{
    remove(m_xList, m_xGuids);
}

void InternalItemWidget::enableOrDisableAddBtnX()
{
    refreshButtons();
}

void InternalItemWidget::addMatrixY()
{
    add(m_yList, m_yGuids);
}

void InternalItemWidget::deleteMatrixY()
{
    remove(m_yList, m_yGuids);
}

void InternalItemWidget::enableOrDisableAddBtnY()
{
    refreshButtons();
}

// Y was accepted for the other direction and may no longer fit: a 10 x 50 X with a 3 x 50 Y is a
// pair for rows but not for columns. X is kept, and the user picks Y again.
void InternalItemWidget::slot_rowOrColCombobox()
{
    remove(m_yList, m_yGuids);
    // Needed although remove refreshes too: with no Y chosen remove returns early, yet the new
    // priority changes which nodes fit X.
    refreshButtons();
}

bool InternalItemWidget::applyToNode()
{
    // The lengths are not compared here. That the pair fits rests on isCompatible when a matrix is
    // added and on Y being dropped when the priority changes.
    if (!m_node || m_xGuids.isEmpty() || m_yGuids.isEmpty())
        return false;
    // Both matrices first: an item with a matrix gone leaves no trace in
    // the node.
    CustomPlotSource x(m_xGuids.first());
    if (!x.isValid())
        return false;
    CustomPlotSource y(m_yGuids.first());
    if (!y.isValid())
        return false;
    m_node->setName(m_key, m_nameEdit->text());
    m_node->setIsPlotEachRow(m_key, m_priorityBox->currentIndex() == 0);
    m_node->setNodeMatrixX(m_key, x.takeMatrix());
    m_node->setNodeMatrixY(m_key, y.takeMatrix());
    const QString description = tr("Plot Name:") + m_nameEdit->text() + QLatin1Char('\n') + tr("Data Source:") +
                                QStringLiteral("X  ") + x.prefix() + x.name() + x.sizeText() +
                                QStringLiteral("  Y   ") + y.prefix() + y.name() + y.sizeText() + QLatin1Char('\n') +
                                tr("Plot each Row/Column:") + m_priorityBox->currentText() + QLatin1Char('\n');
    // The stored text is read as a number, 0 if it is none, and written back one higher, so "1"
    // becomes "2". The description appended next keeps the list in step with the count.
    m_node->itemCount = QString::number(m_node->itemCount.toInt() + 1);
    m_node->itemDescriptions.append(description);
    return true;
}
