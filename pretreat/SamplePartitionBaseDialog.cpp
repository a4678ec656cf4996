/*
 * Runs the part of a sample partition that does not depend on how samples are picked. Adding or
 * removing data changes m_chosen and emits matChanged, which refreshes the OK button, the
 * subclass's own fields and the two set sizes. OK calls the subclass's on_okBtn_clicked, which
 * ends in storePartition or storeOrder turning sample indices into row GUIDs. Those GUID lists are
 * the link to createPartitionNodes, which runs only after a successful calculation and adds the
 * two sets to the project tree.
 */
#include "pretreat/SamplePartitionBaseDialog.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeView>

#include <armadillo>
#include <memory>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "pretreat/DataChoice.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

// buildLayout comes first because the connections below need its widgets.
SamplePartitionBaseDialog::SamplePartitionBaseDialog(QAbstractItemModel* treeModel, NodeBase* projectNode,
                                                     QWidget* parent)
    : QDialog(parent), m_project(projectNode), m_treeModel(treeModel)
{
    buildLayout();
    connect(m_part1, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SamplePartitionBaseDialog::updatepart2SpinBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &SamplePartitionBaseDialog::on_okBtn_clicked_base);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_addBtn, &QPushButton::clicked, this, &SamplePartitionBaseDialog::addMatrix);
    connect(m_removeBtn, &QPushButton::clicked, this, &SamplePartitionBaseDialog::deleteMatrix);
    // Direct connections run in the order they were made, so selfDoWhenMatChanged runs before
    // updatepart1SpinBox has renewed m_sampleCount. An override that needs the new count must ask
    // for it itself.
    connect(this, &SamplePartitionBaseDialog::matChanged, this, &SamplePartitionBaseDialog::doWhenParaOrMatChanged);
    connect(this, &SamplePartitionBaseDialog::matChanged, this, &SamplePartitionBaseDialog::selfDoWhenMatChanged);
    connect(this, &SamplePartitionBaseDialog::matChanged, this, &SamplePartitionBaseDialog::updatepart1SpinBox);
    if (m_treeView->selectionModel())
        connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &SamplePartitionBaseDialog::enableOrDisableAddBtn);
    if (m_treeModel && m_treeView->selectionModel()) {
        const QModelIndex first = m_treeModel->index(0, 0);
        // The connection to currentChanged is already in place, so choosing the first entry also
        // sets the Add button.
        if (first.isValid())
            m_treeView->selectionModel()->setCurrentIndex(first, QItemSelectionModel::SelectCurrent);
    }
    enableOrDisableAddBtn();
    m_sampleCount = 0;
    m_variableCount = 0;
}

// Builds the tree on the left and the data and parameter boxes on the right. The buttons start
// disabled because nothing is chosen yet.
void SamplePartitionBaseDialog::buildLayout()
{
    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    m_treeView = new QTreeView(splitter);
    m_treeView->setExpandsOnDoubleClick(true);
    // The tree shows the caller's model, so editing is turned off to keep a double click from
    // renaming its nodes.
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setHeaderHidden(true);
    m_treeView->setModel(m_treeModel);
    auto* frame = new QFrame(splitter);
    auto* frameGrid = new QGridLayout(frame);
    frameGrid->setContentsMargins(6, 0, 6, 0);
    splitter->setSizes({180, 400});
    splitter->setStretchFactor(0, 0);
    // Extra width goes to the right side; the tree keeps its own when the dialog grows.
    splitter->setStretchFactor(1, 1);

    auto* dataBox = new QGroupBox(tr("Data Selection"), frame);
    auto* dataGrid = new QGridLayout(dataBox);
    m_addBtn = new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"), dataBox);
    m_removeBtn = new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"), dataBox);
    m_list = new QListWidget(dataBox);
    m_list->setMinimumHeight(50);
    dataGrid->addWidget(m_addBtn, 0, 0);
    dataGrid->addWidget(m_removeBtn, 1, 0);
    dataGrid->addWidget(m_list, 0, 1, 2, 1);
    dataGrid->setColumnStretch(0, 0);
    dataGrid->setColumnStretch(1, 1);
    frameGrid->addWidget(dataBox, 0, 0);

    auto* paramBox = new QGroupBox(tr("Sample Partition Parameters"), frame);
    m_paramGrid = new QGridLayout(paramBox);
    // These defaults become node names in the project and are not translated, unlike the labels
    // around them.
    m_calName = new QLineEdit(QStringLiteral("Calibration Set"), paramBox);
    m_valName = new QLineEdit(QStringLiteral("Validation Set"), paramBox);
    m_part1Label = new QLabel(tr("Calibration Set Sample Num"), paramBox);
    m_part2Label = new QLabel(tr("Validation Set Sample Num"), paramBox);
    m_part1 = new QSpinBox(paramBox);
    m_part2 = new QSpinBox(paramBox);
    // Not for typing: the validation count follows from the calibration count in
    // updatepart2SpinBox.
    m_part2->setEnabled(false);
    m_paramGrid->addWidget(new QLabel(tr("Calibration Set Name"), paramBox), 0, 0);
    m_paramGrid->addWidget(m_calName, 0, 1);
    m_paramGrid->addWidget(m_part1Label, 0, 2);
    m_paramGrid->addWidget(m_part1, 0, 3);
    m_paramGrid->addWidget(new QLabel(tr("Validation Set Name"), paramBox), 1, 0);
    m_paramGrid->addWidget(m_valName, 1, 1);
    m_paramGrid->addWidget(m_part2Label, 1, 2);
    m_paramGrid->addWidget(m_part2, 1, 3);
    frameGrid->addWidget(paramBox, 1, 0);
    // An empty row takes the spare height, so both boxes stay at the top.
    frameGrid->setRowStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
    buttons->addWidget(m_buttonBox);
    auto* grid = new QGridLayout(this);
    grid->addWidget(splitter, 0, 0);
    grid->addLayout(buttons, 1, 0);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 0);
    setSizeGripEnabled(true);

    m_addBtn->setEnabled(false);
    m_removeBtn->setEnabled(false);
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

// Adding to the grid also moves the widgets under the parameter box, so callers may create them
// with the dialog as parent. Rows 0 and 1 hold the set names and counts.
void SamplePartitionBaseDialog::addParamRow(int row, QLabel* label, QWidget* widget)
{
    m_paramGrid->addWidget(label, row, 0);
    m_paramGrid->addWidget(widget, row, 1, 1, 3);
}

// An invalid index is ignored. A valid one must come from the tree's own model; the change of
// current entry then updates the Add button.
void SamplePartitionBaseDialog::setTreeViewCurrentIndex(const QModelIndex& index)
{
    if (index.row() >= 0 && index.column() >= 0 && index.model() && m_treeView->selectionModel())
        m_treeView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

// Relies on the tree model keeping a NodeBase pointer in each index. The node is looked up again
// by GUID from m_project, so the result is null when nothing is current or the project does not
// know it.
NodeBase* SamplePartitionBaseDialog::currentProjectNode() const
{
    auto* node = static_cast<NodeBase*>(m_treeView->currentIndex().internalPointer());
    return node && m_project ? m_project->FindNodeInWholeTree(node->GetGUID()) : nullptr;
}

// With no current node the button keeps its state. The answer depends on m_chosen too, so this
// runs after each add and remove as well as on a new current entry.
void SamplePartitionBaseDialog::enableOrDisableAddBtn()
{
    if (NodeBase* node = DataChoice::currentNode(m_treeView))
        m_addBtn->setEnabled(DataChoice::mayAdd(m_project, m_chosen, node));
}

void SamplePartitionBaseDialog::addMatrix(bool)
{
    if (!DataChoice::addCurrent(m_treeView, m_list, m_chosen))
        return;
    m_removeBtn->setEnabled(true);
    enableOrDisableAddBtn();
    // Emitted last, when m_chosen already holds the new data that the connected slots count.
    emit matChanged();
}

void SamplePartitionBaseDialog::deleteMatrix(bool)
{
    if (!DataChoice::removeCurrent(m_list, m_chosen))
        return;
    if (m_list->count() == 0)
        m_removeBtn->setEnabled(false);
    enableOrDisableAddBtn();
    emit matChanged();
}

void SamplePartitionBaseDialog::doWhenParaOrMatChanged()
{
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(m_list->count() > 0);
}

bool SamplePartitionBaseDialog::countVariables(int& n)
{
    const bool ok = DataChoice::countVariables(m_project, m_chosen, n);
    return ok;
}

bool SamplePartitionBaseDialog::countSamplesAndYTitles(int& n, QVector<QString>& yTitles)
{
    return DataChoice::countSamplesAndYTitles(m_project, m_chosen, n, yTitles);
}

// Proposes an 80 % calibration share and keeps at least two samples on each side: 10 samples give
// a range of 2 to 8 and a split of 8 and 2. With 4 samples, int(3.2) is 3, which the range clips
// to 2. Three or fewer samples, or a failed count, set both sizes to 0.
void SamplePartitionBaseDialog::updatepart1SpinBox()
{
    const bool ok = countSamplesAndYTitles(m_sampleCount, m_yTitles);
    const int n = m_sampleCount;
    if (ok && n > 3) {
        // Raised before m_part1 changes, since each change there writes the remainder into m_part2
        // at once. At the default maximum of 99, a remainder of 198 from 200 samples would be cut.
        m_part2->setMaximum(n);
        m_part1->setMinimum(2);
        m_part1->setMaximum(n - 2);
        m_part1->setValue(int(n * 0.8));
    } else {
        m_part1->setRange(0, 0);
        m_part1->setValue(0);
    }
    // Needed although valueChanged is connected: going from 10 to 11 samples leaves the
    // calibration count at 8, so no signal comes, yet the validation count must go from 2 to 3.
    updatepart2SpinBox();
}

void SamplePartitionBaseDialog::updatepart2SpinBox()
{
    const int cal = m_part1->value();
    m_part2->setValue(cal != 0 && m_sampleCount > 3 ? m_sampleCount - cal : 0);
}

void SamplePartitionBaseDialog::popFailedMessage()
{
    QMessageBox::information(nullptr, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
}

// The OK flow: the subclass calculates and stores the GUID lists, and only a true result goes on
// to create nodes and close. On an exception or a false result the dialog stays open with the
// choice as it was.
void SamplePartitionBaseDialog::on_okBtn_clicked_base()
{
    if (m_chosen.isEmpty()) {
        QMessageBox::warning(this, tr("Warning!"), tr("Please Select the Sample Table."), QMessageBox::Ok);
        return;
    }
    bool ok = false;
    try {
        ok = on_okBtn_clicked();
    } catch (const std::bad_alloc&) {
        QMessageBox::warning(this, tr("Warning!"), tr("Out of Memory!"), QMessageBox::Ok);
        return;
    } catch (const std::exception& e) {
        // Both arguments go in with one arg() call, so a percent sign in the exception text is not
        // taken for a place marker.
        QMessageBox::warning(this, tr("Warning!"),
                             tr("Calculate failed!") + tr("\n\nexception in %1():  %2")
                                                           .arg(QStringLiteral("SamplePartitionBaseDialog::on_okBtn_clicked_base"),
                                                                QString::fromLocal8Bit(e.what())),
                             QMessageBox::Ok);
        return;
    }
    // Shown for false whatever the cause, so a subclass that has already given its own warning is
    // followed by this general message.
    if (!ok) {
        popFailedMessage();
        return;
    }
    doThisAfterPressOK();
}

// The nodes are made before accept(), so they are in the project by the time a caller sees the
// dialog accepted.
void SamplePartitionBaseDialog::doThisAfterPressOK()
{
    if (!m_chosen.isEmpty())
        createPartitionNodes();
    accept();
}

// Copies the values out, so the caller's matrices stay valid after a temporary input is deleted. A
// node without a matrix gives an empty x and still returns true; callers that calculate on x must
// check its rows.
bool SamplePartitionBaseDialog::readInput(arma::mat& x, arma::mat* y)
{
    NodeMatrix* input = nullptr;
    bool owned = false;
    if (!DataChoice::prepareInput(m_project, m_chosen, input, owned) || !input)
        return false;
    // When owned is false the holder stays empty and the input node is left alone; when true it is
    // deleted at the end of this method.
    std::unique_ptr<NodeMatrix> holder(owned ? input : nullptr);
    x = input->getMat() ? *input->getMat() : arma::mat();
    if (y)
        *y = *input->getY();
    return true;
}

// Takes 0-based sample positions and keeps the row GUIDs found there. Position i here must mean
// the same sample as row i of readInput. The sizes must match both spin boxes, and together the
// number of rows: with 10 rows set to 8 and 2, lists of 7 and 3 are refused.
bool SamplePartitionBaseDialog::storePartition(const QVector<int>& calibration, const QVector<int>& validation)
{
    if (calibration.size() != m_part1->value() || validation.size() != m_part2->value())
        return false;
    bool noRowSet = false;
    const QStringList rows = DataChoice::rowGUIDs(m_project, m_chosen, &noRowSet);
    if (noRowSet) {
        QMessageBox::warning(this, tr("Error!"), tr("Please Select the Right Matrix."), QMessageBox::Ok);
        return false;
    }
    if (rows.size() != m_part1->value() + m_part2->value())
        return false;
    QStringList cal, val;
    for (int i : calibration) {
        if (i < 0 || i >= rows.size())
            return false;
        cal << rows.at(i);
    }
    for (int i : validation) {
        if (i < 0 || i >= rows.size())
            return false;
        val << rows.at(i);
    }
    // Assigned only once both lists have passed, so a refused call leaves the earlier result
    // untouched.
    m_calGUIDs = cal;
    m_valGUIDs = val;
    return true;
}

// With a calibration count of 8, an order of 10 entries is cut into its first 8 and last 2. The
// order must cover the whole sample, because storePartition checks the size of the remainder too.
bool SamplePartitionBaseDialog::storeOrder(const QVector<int>& order)
{
    const int cal = m_part1->value();
    if (cal >= order.size())
        return false;
    return storePartition(order.mid(0, cal), order.mid(cal));
}

// The kind of data chosen decides the kind of node. A matrix, or a single row set, gets two row
// sets in the matrix concerned; other choices that have column information get two subsets holding
// both rows and columns.
void SamplePartitionBaseDialog::createPartitionNodes()
{
    if (!m_project)
        return;
    NodeBase* first = m_project->FindNodeInWholeTree(m_chosen.first());
    if (!first)
        return;
    const QString calName = m_calName->text();
    const QString valName = m_valName->text();
    auto* model = qobject_cast<ProjectTreeModel*>(m_treeModel);
    // Nodes are added below without row signals, so the whole model is reset around them. The
    // early returns stand above this line, which keeps begin and end paired.
    if (model)
        model->beginResetModel();
    // Adds both sets to the matrix's row set folder, or nothing without a folder. The calibration
    // set is pushed before the validation name is assigned, so the folder already holds it when
    // the second name is chosen.
    auto rowSets = [&](NodeMatrix* matrix) {
        NodeBase* folder = matrix->GetSubNode(NodeType::FolderRowSets, true);
        if (!folder)
            return;
        auto* cal = new NodeMatrixRowSet(folder->AssignNewChildName(calName, false), matrix, m_calGUIDs, nullptr);
        folder->PushBackChildNode(cal);
        auto* val = new NodeMatrixRowSet(folder->AssignNewChildName(valName, false), matrix, m_valGUIDs, nullptr);
        folder->PushBackChildNode(val);
    };
    if (auto* matrix = qobject_cast<NodeMatrix*>(first)) {
        rowSets(matrix);
    } else if (m_chosen.size() == 1 && first->GetNodeType() == NodeType::RowSet) {
        // A row set has no rows of its own to hold new sets; its parent matrix gets them, beside
        // the chosen set.
        if (NodeMatrix* parent = static_cast<NodeMatrixSubSet*>(first)->getParentMatrix())
            rowSets(parent);
    } else {
        NodeMatrixSubSet* colSource = nullptr;
        if (m_chosen.size() == 1) {
            colSource = qobject_cast<NodeMatrixSubSet*>(first);
        } else {
            // With several items chosen, the first column set found supplies the columns and the
            // parent matrix. Without one, no nodes are made.
            for (const QString& g : m_chosen) {
                NodeBase* n = m_project->FindNodeInWholeTree(g);
                if (n && n->GetNodeType() == NodeType::ColSet) {
                    colSource = static_cast<NodeMatrixSubSet*>(n);
                    break;
                }
            }
        }
        NodeMatrix* parent = colSource ? colSource->getParentMatrix() : nullptr;
        if (parent) {
            NodeBase* folder = parent->GetSubNode(NodeType::FolderSubSets, true);
            if (folder) {
                // Both subsets take the same columns and differ only in their rows.
                const QStringList cols = colSource->getColGUIDs();
                auto* cal = new NodeMatrixSubSet(folder->AssignNewChildName(calName, false), parent, m_calGUIDs, cols,
                                                 nullptr);
                folder->PushBackChildNode(cal);
                auto* val = new NodeMatrixSubSet(folder->AssignNewChildName(valName, false), parent, m_valGUIDs, cols,
                                                 nullptr);
                folder->PushBackChildNode(val);
            }
        }
    }
    if (model)
        model->endResetModel();
}
