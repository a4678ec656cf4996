/*
 * Lets the user pick data from the project tree, shows a method's parameters and results, and adds
 * a copy cut to the selected variables to the project. The choice is kept as GUIDs in
 * m_chosenGuids and looked up again when needed; getSelectedMatrix turns it into m_workMatrix.
 * Each change of the choice goes out as matChanged, which the method answers. OK passes the checks
 * of on_okBtn_clicked_base before the method's own on_okBtn_clicked, and applySelection does the
 * cutting and inserts the new node. setupFrame has to run before the widgets are used.
 */
#include "varsel/frame/VarSelectBaseDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

#include "nodes/commands/MakingMethods.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeHashMap.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

VarSelectBaseDialog::VarSelectBaseDialog(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_treeModel(treeModel), m_projectNode(projectNode)
{
}

// Frees the working matrix only if it was converted from a subset; a matrix taken straight from
// the tree belongs to the project.
VarSelectBaseDialog::~VarSelectBaseDialog()
{
    if (m_workMatrixOwned)
        delete m_workMatrix;
}

QSize VarSelectBaseDialog::sizeHint() const
{
    return QSize(1200, 900);
}

void VarSelectBaseDialog::setupFrame(QWidget* panel)
{
    // Comes first because the layouts below place widgets this method does not create, such as
    // tabWidget, paraGridLayout, maxPCSpinBox and buttonBox.
    buildFrame(panel);

    auto* outer = new QGridLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    treeView = new QTreeView(splitter);
    treeView->setModel(m_treeModel);
    treeView->setExpandsOnDoubleClick(true);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* right = new QFrame(splitter);
    auto* rightGrid = new QGridLayout(right);
    rightGrid->setContentsMargins(6, 0, 6, 0);
    auto* dataGroup = new QGroupBox(tr("Data Selection"), right);
    auto* dataGrid = new QGridLayout(dataGroup);
    addBtn = new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"), dataGroup);
    removeBtn = new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"), dataGroup);
    dataListWidget = new QListWidget(dataGroup);
    dataListWidget->setMinimumHeight(50);
    dataGrid->addWidget(addBtn, 0, 0);
    dataGrid->addWidget(removeBtn, 1, 0);
    dataGrid->addWidget(dataListWidget, 0, 1, 2, 1);
    dataGrid->setColumnStretch(0, 0);
    dataGrid->setColumnStretch(1, 1);
    rightGrid->addWidget(dataGroup, 0, 0);
    rightGrid->addWidget(tabWidget, 1, 0);
    splitter->addWidget(treeView);
    splitter->addWidget(right);
    splitter->setSizes({180, 400});
    // With stretch 0 and 1, extra width goes to the right side when the dialog grows, and the tree
    // keeps its width.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // y, latent variables, centring and scaling.
    yComboBox = new QComboBox(this);
    paraGridLayout->addWidget(new QLabel(tr("Dependent Variable y Selection"), this), 1, 0);
    paraGridLayout->addWidget(yComboBox, 1, 1);
    paraGridLayout->addWidget(maxPCLabel, 1, 2);
    paraGridLayout->addWidget(maxPCSpinBox, 1, 3);
    paraGridLayout->addWidget(centerLabel, 2, 0);
    paraGridLayout->addWidget(centerComboBox, 2, 1);
    paraGridLayout->addWidget(scaleLabel, 2, 2);
    paraGridLayout->addWidget(scaleComboBox, 2, 3);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(defaultParaBtn);
    buttonRow->addStretch(0);
    buttonRow->addWidget(buttonBox);
    outer->addWidget(splitter, 0, 0);
    outer->addLayout(buttonRow, 1, 0);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(1, 0);
    setSizeGripEnabled(true);

    // Both start disabled: Add waits for a tree node that may be added, Remove for a first entry
    // in the list.
    addBtn->setEnabled(false);
    removeBtn->setEnabled(false);

    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(addBtn, &QPushButton::clicked, this, &VarSelectBaseDialog::addMatrix);
    connect(removeBtn, &QPushButton::clicked, this, &VarSelectBaseDialog::deleteMatrix);
    // Qt runs slots in the order of connection, so doWhenMatChanged has finished before the
    // method's selfDoWhenMatChanged starts.
    connect(this, &VarSelectBaseDialog::matChanged, this, [this] { doWhenMatChanged(); });
    connect(this, &VarSelectBaseDialog::matChanged, this, &VarSelectBaseDialog::selfDoWhenMatChanged);
    connect(this, &VarSelectBaseDialog::fixedParaChanged, this, &VarSelectBaseDialog::doWhenFixedParaChanged);
    connect(this, &VarSelectBaseDialog::writeCol3Succ, this, [this] { updateWholeTableWiget(); });
    connect(this, &VarSelectBaseDialog::updateNotFoundLineEditSignal, this, [this] { updateNotFoundLineEdit(); });
    // Bound to the checking slot and not to QDialog::accept, so a failed check leaves the dialog
    // open.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &VarSelectBaseDialog::on_okBtn_clicked_base);
    if (m_treeModel) {
        // Connected before the first index is made current below, so that this first change
        // already sets the state of Add.
        connect(treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &VarSelectBaseDialog::enableOrDisableAddBtn);
        const QModelIndex first = m_treeModel->index(0, 0);
        if (first.isValid())
            treeView->selectionModel()->setCurrentIndex(first, QItemSelectionModel::Select |
                                                                   QItemSelectionModel::Current);
    }
}

// ---------------------------------------------------------------- chosen data

NodeBase* VarSelectBaseDialog::nodeOfGuid(const QString& guid) const
{
    // An unknown GUID gives null, and without a project node the lookup is not limited to one
    // project.
    NodeBase* node = NodeHashMap::FindNode(guid);
    if (!node || !m_projectNode)
        return node;
    // Only nodes of this project count.
    for (NodeBase* p = node; p; p = p->GetParent())
        if (p == m_projectNode)
            return node;
    // The walk passed the topmost parent without meeting m_projectNode, so callers see a node of
    // another project as not found.
    return nullptr;
}

void VarSelectBaseDialog::setCurrentTreeIndex(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || !treeView)
        return;
    treeView->setCurrentIndex(index);
}

// Goes through the button instead of calling addMatrix: click() does nothing on a disabled button,
// so the rules of enableOrDisableAddBtn hold here too.
void VarSelectBaseDialog::clickAddBtn()
{
    if (addBtn)
        addBtn->click();
}

void VarSelectBaseDialog::addMatrix(bool)
{
    const QModelIndex index = treeView->currentIndex();
    // Relies on the tree model storing a NodeBase pointer in its indexes; a proxy model put in
    // between would break this cast.
    auto* node = index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
    if (!node)
        return;
    auto* item = new QListWidgetItem(node->GetIcon(), node->GetName());
    // The item carries the GUID, which deleteMatrix reads back to remove the matching entry of
    // m_chosenGuids.
    item->setData(Qt::UserRole, node->GetGUID());
    dataListWidget->addItem(item);
    dataListWidget->setCurrentItem(item);
    m_chosenGuids << node->GetGUID();
    removeBtn->setEnabled(true);
    // The chosen node now counts against further additions, so Add is judged again before the
    // listeners hear of the change.
    enableOrDisableAddBtn();
    emit matChanged();
}

void VarSelectBaseDialog::deleteMatrix(bool)
{
    // takeItem hands the item over to the caller, hence the delete below; with no current row it
    // returns null and nothing changes.
    QListWidgetItem* item = dataListWidget->takeItem(dataListWidget->currentRow());
    if (!item)
        return;
    m_chosenGuids.removeOne(item->data(Qt::UserRole).toString());
    delete item;
    if (dataListWidget->count() == 0)
        removeBtn->setEnabled(false);
    enableOrDisableAddBtn();
    emit matChanged();
}

// Allows two kinds of choice: one matrix, subset or data reference alone, or one row set together
// with one column set of the same parent matrix. With a row set of matrix M chosen, a column set
// of M enables Add, while a second row set, a whole matrix or a column set of another matrix does
// not. Nodes already chosen, empty ones and other types disable it.
void VarSelectBaseDialog::enableOrDisableAddBtn()
{
    const QModelIndex index = treeView->currentIndex();
    auto* node = index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
    if (!node)
        return;
    bool enable = false;
    const int type = node->GetNodeType();
    NodeBase* known = nodeOfGuid(node->GetGUID());
    auto* matrix = qobject_cast<NodeMatrix*>(known);
    auto* subset = qobject_cast<NodeMatrixSubSet*>(known);
    if (m_chosenGuids.contains(node->GetGUID())) {
        enable = false;
    } else if ((matrix && matrix->isMatEmpty()) || (subset && subset->getMatRowNum() == 0)) {
        enable = false;
    } else if (type == NodeType::Matrix || type == NodeType::SubSet || type == NodeType::MatrixDataRef) {
        enable = m_chosenGuids.isEmpty();
    } else if (type == NodeType::RowSet || type == NodeType::ColSet) {
        const int partner = type == NodeType::RowSet ? NodeType::ColSet : NodeType::RowSet;
        auto* candidate = qobject_cast<NodeMatrixSubSet*>(node);
        // Stays true when nothing is chosen yet, so either half of a pair may be added first.
        enable = true;
        for (const QString& guid : m_chosenGuids) {
            NodeBase* entry = nodeOfGuid(guid);
            const int et = entry ? entry->GetNodeType() : 0;
            if (et == type || et == NodeType::Matrix || et == NodeType::SubSet || et == NodeType::MatrixDataRef) {
                enable = false;
                break;
            }
            if (et == partner) {
                auto* other = qobject_cast<NodeMatrixSubSet*>(entry);
                // getSelectedMatrix cuts both sets out of a single parent matrix, so a pair with
                // different parents could not be resolved.
                if (!candidate || !other || other->getParentMatrix() != candidate->getParentMatrix()) {
                    enable = false;
                    break;
                }
            }
        }
    }
    addBtn->setEnabled(enable);
}

bool VarSelectBaseDialog::hasNoData()
{
    return m_chosenGuids.isEmpty();
}

// Builds the working matrix from the choice. A subset or a row and column pair is converted into a
// new matrix that the dialog owns; a whole matrix is used in place. The members are assigned only
// at the end, so the early returns keep the former matrix.
bool VarSelectBaseDialog::getSelectedMatrix()
{
    NodeMatrix* made = nullptr;
    bool owned = false;
    if (m_chosenGuids.size() == 1) {
        NodeBase* node = nodeOfGuid(m_chosenGuids.first());
        if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node)) {
            made = subset->Convert2Matrix();
            if (!made)
                return false;
            owned = true;
        } else {
            made = qobject_cast<NodeMatrix*>(node);
        }
    } else if (m_chosenGuids.size() == 2) {
        auto* first = qobject_cast<NodeMatrixSubSet*>(nodeOfGuid(m_chosenGuids.at(0)));
        auto* second = qobject_cast<NodeMatrixSubSet*>(nodeOfGuid(m_chosenGuids.at(1)));
        if (!first || !second)
            return false;
        // The order of choosing does not matter: if the column set was added first, first is no
        // row set, so rows becomes second and cols becomes first.
        NodeMatrixSubSet* rows = first->GetNodeType() == NodeType::RowSet ? first : second;
        NodeMatrixSubSet* cols = rows == first ? second : first;
        NodeMatrix* parentMatrix = second->getParentMatrix();
        if (!parentMatrix)
            return false;
        // A temporary subset on the stack, needed only for the conversion: it joins the rows of
        // one set with the columns of the other.
        NodeMatrixSubSet pair(QStringLiteral("newSubSet"), parentMatrix, rows->getRowGUIDs(), cols->getColGUIDs());
        made = pair.Convert2Matrix();
        if (!made)
            return false;
        owned = true;
    } else {
        return false;
    }
    // The former matrix goes only now that its successor exists. A pointer got earlier from
    // workingMatrix or resolveWorkingMatrix may dangle after this.
    if (m_workMatrixOwned && m_workMatrix != made)
        delete m_workMatrix;
    m_workMatrix = made;
    m_workMatrixOwned = owned;
    return true;
}

VarSelectFrameCore::NodeMatrix* VarSelectBaseDialog::resolveWorkingMatrix()
{
    // The caller borrows the result and must not delete it; it stays valid at most until the
    // choice is resolved again.
    if (hasNoData() || !getSelectedMatrix())
        return nullptr;
    return m_workMatrix;
}

// Counts the samples without converting anything, and as a side effect reloads yTitles from the
// matrix concerned. For a pair only the row set matters: a row set of 40 rows with a column set of
// 10 columns gives 40. The result is false unless one or two nodes are chosen.
bool VarSelectBaseDialog::getSampleCount(int& n)
{
    n = 0;
    QVector<QString> titles;
    bool known = true;
    if (m_chosenGuids.size() == 1) {
        NodeBase* node = nodeOfGuid(m_chosenGuids.first());
        if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node)) {
            n = subset->getMatRowNum();
            if (NodeMatrix* parent = subset->getParentMatrix())
                titles = parent->getY_Title();
        } else if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
            n = matrix->getMat() ? int(matrix->getMat()->n_rows) : 0;
            titles = matrix->getY_Title();
        }
    } else if (m_chosenGuids.size() == 2) {
        for (const QString& guid : m_chosenGuids) {
            auto* subset = qobject_cast<NodeMatrixSubSet*>(nodeOfGuid(guid));
            if (subset && subset->GetNodeType() == NodeType::RowSet) {
                n = subset->getMatRowNum();
                if (NodeMatrix* parent = subset->getParentMatrix())
                    titles = parent->getY_Title();
            }
        }
    } else {
        known = false;
    }
    // Replaced on every call, also by an empty list, so titles of data no longer chosen do not
    // linger.
    yTitles = titles;
    return known;
}

// Counterpart of getSampleCount for columns: in a pair the column set alone gives the number. It
// leaves yTitles untouched.
bool VarSelectBaseDialog::getVariableCount(int& p)
{
    p = 0;
    if (m_chosenGuids.size() == 1) {
        NodeBase* node = nodeOfGuid(m_chosenGuids.first());
        if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node))
            p = subset->getMatColNum();
        else if (auto* matrix = qobject_cast<NodeMatrix*>(node))
            p = matrix->getMat() ? int(matrix->getMat()->n_cols) : 0;
        return true;
    }
    if (m_chosenGuids.size() == 2) {
        for (const QString& guid : m_chosenGuids) {
            auto* subset = qobject_cast<NodeMatrixSubSet*>(nodeOfGuid(guid));
            if (subset && subset->GetNodeType() == NodeType::ColSet)
                p = subset->getMatColNum();
        }
        return true;
    }
    return false;
}

// Shows the yTitles left by the latest getSampleCount, so that has to run first; clearing the list
// drops the user's former choice of y.
void VarSelectBaseDialog::refreshYChoices()
{
    yComboBox->clear();
    for (const QString& title : yTitles)
        yComboBox->addItem(title);
}

bool VarSelectBaseDialog::checkYChosen()
{
    // A member that hides the y list runs with its current entry.
    if (!yComboBox || !yComboBox->isVisible() || !yComboBox->currentText().isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), tr("Please Select Dependent Variable y First."),
                    QMessageBox::Ok, this);
    box.exec();
    return false;
}

QStringList VarSelectBaseDialog::getYNames()
{
    // The list has exactly one entry, which is an empty string when no y is available.
    return QStringList{yComboBox ? yComboBox->currentText() : QString()};
}

// ---------------------------------------------------------------- OK and apply

void VarSelectBaseDialog::on_okBtn_clicked_base()
{
    // The checks run from segments to results to parameters, and each one that fails returns
    // before anything is applied.
    if (!checkSampleTable())
        return;
    if (resultTable->rowCount() == 0) {
        QMessageBox box(QMessageBox::Warning, tr("Warning!"), tr("Variable Selection results is empty."),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // OK applies only a result of the parameters on screen: after a change,
    // or after a run that failed, the method runs again first.
    if (isOtherParaChanged() || lastRunFailed()) {
        QMessageBox box(QMessageBox::Warning, tr("Warning!"),
                        tr("Parameters Setting Success. Do You Want to Apply them for New Running Now?"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Ok);
        // Cancel returns to the open dialog with nothing applied and nothing run.
        if (box.exec() != QMessageBox::Ok)
            return;
        // The test that follows needs the outcome of this run, so the method's implementation must
        // have finished it on return.
        on_computeBtn_clicked();
        if (lastRunFailed())
            return;
    }
    // The method applies its result while the dialog is still open; accept then closes it.
    on_okBtn_clicked();
    accept();
}

// Works on a copy, so the chosen data stay as they are. The command selects again with the fixed
// values, cuts the copy, and the copy joins the project only if both the cut and its recording
// succeed.
void VarSelectBaseDialog::applySelection(NodeCommandVarSel* command)
{
    if (!command || hasNoData() || !getSelectedMatrix() || !m_workMatrix)
        return;
    std::unique_ptr<NodeMatrix> copy(makeWorkingCopy(m_workMatrix));
    if (!copy)
        return;
    copy->setAdditionalInfo(m_workMatrix->getAdditionalInfo());
    // The table shows the selection of the fixed values on screen; the
    // command selects with the same before it cuts.
    writeFixedParameters(command);
    command->reSelectVar();
    // Forwards the command's messages during this one call; without the disconnect below, each
    // further apply would report every message once more.
    const QMetaObject::Connection relay =
        connect(command, &NodeCommandVarSel::reportMsg, this, &VarSelectBaseDialog::reportMsg);
    KVB_OrvaneDLL_Control_Data control;
    const int code = command->Apply2Matrix(copy.get(), QStringList(), true, control);
    disconnect(relay);
    // The selected matrix records what made the chosen data, then this
    // selection, so that a model built on it selects the same variables of
    // new samples.
    if (code != 0 || !MakingMethods::record(MakingMethods::listedSource(nodeOfGuid(m_chosenGuids.first()),
                                                               m_chosenGuids.size() > 1 ? nodeOfGuid(m_chosenGuids.at(1))
                                                                                        : nullptr),
                                   *copy, {command})) {
        // Leaving here destroys the copy through its unique_ptr, so the project never receives a
        // half-finished matrix.
        showCalculationFailed();
        return;
    }
    if (!m_projectNode)
        return;
    // Null when the tree shows another kind of model; the node is then added without a reset.
    auto* model = dynamic_cast<ProjectTreeModel*>(m_treeModel);
    // The reset has to enclose the insertion, because views must not use old indexes while the
    // node tree changes under them.
    if (model)
        model->beginResetModel();
    // From here on the smart pointer no longer frees the matrix; it is handed to the project node
    // as a child.
    NodeMatrix* added = copy.release();
    added->SetName(m_projectNode->AssignNewChildName(added->GetName(), false));
    m_projectNode->PushBackChildNode(added);
    if (model)
        model->endResetModel();
}

// Only forwards to the core. The slot is declared in this class because VarSelectFrameCore, a
// second base beside QDialog, cannot be a QObject with slots of its own.
void VarSelectBaseDialog::changeSort(int column)
{
    VarSelectFrameCore::changeSort(column);
}

void VarSelectBaseDialog::resetResultSort()
{
    VarSelectFrameCore::resetResultSort();
}
