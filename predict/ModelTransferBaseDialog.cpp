/*
 * Gathers the data sets and the model for a model transfer in a three-tab dialog. Four lists
 * (master, slave, validation, prediction) and a model list are filled from project trees; the
 * lists keep GUIDs, and the nodes are looked up again at each use. Adding or removing a set passes
 * through accepts and setRefusal, then emits matChanged, which renews the text on the methods. OK
 * runs checkSelectedData over everything listed before the dialog is accepted. The matrix getters
 * turn a list into one NodeMatrix, which the list owns only if it had to be made.
 */
#include "predict/ModelTransferBaseDialog.h"

#include "base/WrappedTextFit.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/ChosenSets.h"
#include "nodes/predict/NewSampleMethods.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeModelX.h"

using namespace KVB::Interfaces;

namespace {

// Plain int constants, so that a node type held in an int can be compared with them directly.
enum : int {
    TransferTypeMatrix = NodeType::Matrix,
    TransferTypeRowSet = NodeType::RowSet,
    TransferTypeColSet = NodeType::ColSet,
    TransferTypeSubSet = NodeType::SubSet,
    TransferTypeResultMatrix = NodeType::MatrixDataRef,
};

// Such a node fills a list alone. A row set or a column set is not whole: accepts lets one of each
// share a list.
bool isWholeDataSet(int type)
{
    return type == TransferTypeMatrix || type == TransferTypeSubSet || type == TransferTypeResultMatrix;
}

QIcon transferIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

} // namespace

ModelTransferBaseDialog::ModelTransferBaseDialog(QAbstractItemModel* treeModel, NodeBase* project, QWidget* parent)
    : QDialog(parent)
    , m_project(project)
    , m_treeModel(treeModel)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Must come first: all that follows in the constructor uses the trees, lists and buttons made
    // there.
    buildWindow();
    m_hasY = true;
    for (QTreeView* tree : m_trees) {
        tree->setModel(treeModel);
        tree->setExpandsOnDoubleClick(true);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setHeaderHidden(true);
    }
    // Master and slave share the first tree, so its current node is the candidate for both lists,
    // and for the model as well.
    m_lists[Master].tree = m_trees[0];
    m_lists[Slave].tree = m_trees[0];
    m_lists[Validation].tree = m_trees[1];
    m_lists[Prediction].tree = m_trees[2];
    // Group 1 marks the sets used for modeling: addMatrix checks their size, and a change in them
    // switches the OK button on. Groups 3 and 4 choose the rule and the message for validation and
    // prediction.
    m_lists[Master].group = 1;
    m_lists[Slave].group = 1;
    m_lists[Validation].group = 3;
    m_lists[Prediction].group = 4;
    // Starting states only: once a tree has a current node, applyAddRule decides for the lists
    // that use this tree.
    m_lists[Master].add->setEnabled(true);
    m_lists[Slave].add->setEnabled(true);
    m_lists[Validation].add->setEnabled(false);
    m_lists[Prediction].add->setEnabled(false);
    for (DataList& list : m_lists)
        list.remove->setEnabled(false);
    m_modelAdd->setEnabled(false);
    m_modelRemove->setEnabled(false);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &ModelTransferBaseDialog::on_pushButton_OK_clicked);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &ModelTransferBaseDialog::on_pushButton_Cancel_clicked);
    connect(m_defaultBtn, &QPushButton::clicked, this, &ModelTransferBaseDialog::on_pushButton_DefaultParam_clicked);
    connect(m_defaultBtn, &QPushButton::clicked, this, [this] { setParaDefaultValue(); });
    // All four lists share these two slots, which find their list by asking listOf for the sender.
    for (DataList& list : m_lists) {
        connect(list.add, &QPushButton::clicked, this, &ModelTransferBaseDialog::addMatrix);
        connect(list.remove, &QPushButton::clicked, this, &ModelTransferBaseDialog::deleteMatrix);
    }
    connect(m_modelAdd, &QPushButton::clicked, this, &ModelTransferBaseDialog::addTransferModel);
    connect(m_modelRemove, &QPushButton::clicked, this, &ModelTransferBaseDialog::deleteTransferModel);
    connect(this, &ModelTransferBaseDialog::matChanged, this, &ModelTransferBaseDialog::doWhenMatChanged);
    // setModel gives a view a new selection model, so these connections have to come after it.
    // Only the first tree drives the model's Add button, because addTransferModel reads the
    // current node of that tree alone.
    for (int t = 0; t < 3; ++t) {
        QItemSelectionModel* selection = m_trees[t]->selectionModel();
        connect(selection, &QItemSelectionModel::currentChanged, this,
                &ModelTransferBaseDialog::on_treeView_index_clicked);
        if (t == 0)
            connect(selection, &QItemSelectionModel::currentChanged, this,
                    &ModelTransferBaseDialog::on_treeView_clicked_ModelEnabled);
    }
    // Done after the connections, so that making the first row current already runs the slots that
    // set the Add buttons.
    if (treeModel && treeModel->rowCount() > 0)
        for (QTreeView* tree : m_trees)
            tree->setCurrentIndex(treeModel->index(0, 0));
    // Editable because setEditText has no effect on a box without a line edit; disabled so that
    // the user cannot type into it.
    for (QComboBox* box : {m_yBox, m_validationYBox}) {
        box->setEditable(true);
        box->setEnabled(false);
    }
}

ModelTransferBaseDialog::~ModelTransferBaseDialog()
{
    // Frees the matrices that were converted from sets; those that belong to the project are left
    // alone.
    for (DataList& list : m_lists)
        releaseMatrix(list);
}

// Besides building the group it fills in the list's widget, add and remove pointers, so
// buildWindow has to call it once for each of the four lists. The widgets are made without a
// parent and get one from the layouts.
QGroupBox* ModelTransferBaseDialog::makeListGroup(const QString& title, DataList& list, int minimumHeight)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    list.widget = new QListWidget;
    list.widget->setMinimumHeight(minimumHeight);
    list.add = new QPushButton(transferIcon("add_Btn.png"), tr("Add"));
    list.remove = new QPushButton(transferIcon("delete_Btn.png"), tr("Remove"));
    grid->addWidget(list.add, 0, 0);
    grid->addWidget(list.remove, 1, 0);
    grid->addWidget(list.widget, 0, 1, 2, 1);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    return group;
}

// Makes and arranges the widgets only; models, connections and starting states are the
// constructor's work.
void ModelTransferBaseDialog::buildWindow()
{
    setObjectName(QStringLiteral("ModelTransferBaseDialog"));
    setSizeGripEnabled(true);
    auto* outer = new QGridLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    m_tabs = new QTabWidget;

    // First tab: master, slave, model and parameters.
    auto* first = new QWidget;
    auto* firstLayout = new QVBoxLayout(first);
    auto* splitter = new QSplitter(Qt::Horizontal);
    m_trees[0] = new QTreeView;
    auto* right = new QWidget;
    auto* rightGrid = new QGridLayout(right);
    m_masterGroup = makeListGroup(tr("Master Selection"), m_lists[Master], 50);
    rightGrid->addWidget(m_masterGroup, 0, 0);
    rightGrid->addWidget(makeListGroup(tr("Slave Selection"), m_lists[Slave], 50), 1, 0);
    auto* modelGroup = new QGroupBox(tr("Model Selection"));
    auto* modelGrid = new QGridLayout(modelGroup);
    m_modelList = new QListWidget;
    m_modelList->setMinimumHeight(50);
    m_modelAdd = new QPushButton(transferIcon("add_Btn.png"), tr("Add"));
    m_modelRemove = new QPushButton(transferIcon("delete_Btn.png"), tr("Remove"));
    modelGrid->addWidget(m_modelAdd, 0, 0);
    modelGrid->addWidget(m_modelRemove, 1, 0);
    modelGrid->addWidget(m_modelList, 0, 1, 2, 1);
    modelGrid->setColumnStretch(0, 0);
    modelGrid->setColumnStretch(1, 1);
    m_methodsLabel = new QLabel;
    m_methodsLabel->setWordWrap(true);
    // Plain text, so that a method name containing a character such as < is shown as it is and not
    // read as markup.
    m_methodsLabel->setTextFormat(Qt::PlainText);
    modelGrid->addWidget(m_methodsLabel, 2, 0, 1, 2);
    rightGrid->addWidget(modelGroup, 2, 0);
    auto* parameters = new QGroupBox(tr("Parameters Setting."));
    m_parameterGrid = new QGridLayout(parameters);
    m_parameterGrid->setSpacing(6);
    m_yLabel = new QLabel(tr("Dependent Variable y"));
    m_yBox = new QComboBox;
    m_parameterGrid->addWidget(m_yLabel, 0, 0);
    m_parameterGrid->addWidget(m_yBox, 0, 1);
    m_parameterGrid->setColumnStretch(1, 1);
    rightGrid->addWidget(parameters, 3, 0);
    splitter->addWidget(m_trees[0]);
    splitter->addWidget(right);
    splitter->setSizes({180, 400});
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    firstLayout->addWidget(splitter);
    m_tabs->addTab(first, tr("Data Selection and Parameter Setting"));

    // Second tab: the validation set, with the responses it must carry.
    m_validationTab = new QWidget;
    auto* validationLayout = new QHBoxLayout(m_validationTab);
    m_trees[1] = new QTreeView;
    validationLayout->addWidget(m_trees[1]);
    auto* validationColumn = new QVBoxLayout;
    validationColumn->setContentsMargins(6, 0, 6, 0);
    validationColumn->addWidget(makeListGroup(tr("Data Selection"), m_lists[Validation], 50));
    auto* validationParameters = new QGroupBox(tr("Parameters Setting."));
    auto* validationGrid = new QGridLayout(validationParameters);
    m_validationYLabel = new QLabel(tr("Dependent Variable y"));
    m_validationYBox = new QComboBox;
    validationGrid->addWidget(m_validationYLabel, 0, 0);
    validationGrid->addWidget(m_validationYBox, 0, 1);
    validationGrid->setColumnStretch(1, 1);
    validationColumn->addWidget(validationParameters);
    validationColumn->addStretch();
    validationLayout->addLayout(validationColumn, 1);
    // The page is kept in a member because it is taken out and put back as the model changes;
    // QTabWidget does not delete a page it removes.
    m_tabs->addTab(m_validationTab, tr("Validation Set"));

    // Third tab: the prediction set.
    auto* third = new QWidget;
    auto* predictionLayout = new QHBoxLayout(third);
    m_trees[2] = new QTreeView;
    predictionLayout->addWidget(m_trees[2]);
    auto* predictionColumn = new QVBoxLayout;
    predictionColumn->setContentsMargins(6, 0, 6, 0);
    predictionColumn->addWidget(makeListGroup(tr("Data Selection"), m_lists[Prediction], 50));
    predictionColumn->addStretch();
    predictionLayout->addLayout(predictionColumn, 1);
    m_tabs->addTab(third, tr("Prediction Set"));
    m_tabs->setCurrentIndex(0);

    m_defaultBtn = new QPushButton(transferIcon("defPara_Btn.png"), tr("Default Parameters"));
    m_buttonBox = new QDialogButtonBox;
    QPushButton* ok = m_buttonBox->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    // Kept for doWhenMatChanged, which switches the button on again.
    m_okButton = ok;
    QPushButton* cancel = m_buttonBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    ok->setIcon(transferIcon("OK_Btn.png"));
    cancel->setIcon(transferIcon("Cancel_Btn.png"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_defaultBtn);
    bottom->addWidget(m_buttonBox);
    outer->addWidget(m_tabs, 0, 0);
    outer->addLayout(bottom, 1, 0);
}

// ------------------------------------------------------------- look-ups

NodeBase* ModelTransferBaseDialog::nodeOf(const QString& guid) const
{
    // Callers must expect null: a GUID may outlast its node, and there may be no project.
    return m_project ? m_project->FindNodeInWholeTree(guid) : nullptr;
}

NodeBase* ModelTransferBaseDialog::currentNode(QTreeView* tree) const
{
    const QModelIndex index = tree ? tree->currentIndex() : QModelIndex();
    // The index's internal pointer is taken as a NodeBase without a check, so the tree model must
    // store one in its indexes. A proxy model put in between would break this.
    return index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
}

// Either button of a list leads to it. A sender that is neither gives null, and the calling slot
// then does nothing.
ModelTransferBaseDialog::DataList* ModelTransferBaseDialog::listOf(QObject* button)
{
    for (DataList& list : m_lists)
        if (list.add == button || list.remove == button)
            return &list;
    return nullptr;
}

ModelTransferBaseDialog::DataList* ModelTransferBaseDialog::listOf(QListWidget* widget)
{
    for (DataList& list : m_lists)
        if (list.widget == widget)
            return &list;
    return nullptr;
}

// Tells whether a node may join a list: it must have data, not be listed yet, and either be a
// whole data set in an empty list or complete a pair. A list holding a row set of matrix M takes a
// column set of M, but no second row set and no column set of another matrix. With both halves
// listed nothing more fits, since any further set repeats a type.
bool ModelTransferBaseDialog::accepts(const DataList& list, NodeBase* node) const
{
    if (!node || list.guids.contains(node->GetGUID()))
        return false;
    if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
        if (matrix->isMatEmpty())
            return false;
    } else if (auto* set = qobject_cast<NodeMatrixSubSet*>(node)) {
        if (set->getMatRowNum() == 0)
            return false;
    } else {
        return false;
    }
    // The class above told how to measure the node; the type now tells whether it stands alone or
    // is half of a pair.
    const int type = node->GetNodeType();
    if (isWholeDataSet(type))
        return list.guids.isEmpty();
    if (type != TransferTypeRowSet && type != TransferTypeColSet)
        return false;
    auto* set = qobject_cast<NodeMatrixSubSet*>(node);
    for (const QString& guid : list.guids) {
        NodeBase* held = nodeOf(guid);
        const int heldType = held ? held->GetNodeType() : 0;
        // A listed node that can no longer be found blocks a partner until it is taken off the
        // list.
        if (!held || isWholeDataSet(heldType) || heldType == type)
            return false;
        auto* other = qobject_cast<NodeMatrixSubSet*>(held);
        // One parent is required because getSelectedMatrix applies the row GUIDs of one set and
        // the column GUIDs of the other to the row set's parent matrix.
        if (!other || !set || other->getParentMatrix() != set->getParentMatrix())
            return false;
    }
    return true;
}

void ModelTransferBaseDialog::applyAddRule(DataList& list)
{
    NodeBase* node = currentNode(list.tree);
    // With no current node the button stays as it was.
    if (!node)
        return;
    list.add->setEnabled(accepts(list, node));
}

// Renews only the lists whose tree sent the signal: two for the first tree, one for each other.
// Called without a selection model as sender, it renews all of them.
void ModelTransferBaseDialog::on_treeView_index_clicked()
{
    auto* selection = qobject_cast<QItemSelectionModel*>(sender());
    for (DataList& list : m_lists)
        if (!selection || list.tree->selectionModel() == selection)
            applyAddRule(list);
}

// A list holds one model at most, so Add stays off while one is listed. A type missing from
// m_allowedModelTypes cannot be added.
void ModelTransferBaseDialog::on_treeView_clicked_ModelEnabled()
{
    NodeBase* node = currentNode(m_trees[0]);
    m_modelAdd->setEnabled(qobject_cast<NodeModelX*>(node) && m_allowedModelTypes.contains(node->GetNodeType()) &&
                           m_modelList->count() == 0);
}

// ------------------------------------------------------------ sizes

bool ModelTransferBaseDialog::candidateSize(const DataList& list, NodeBase* node, int& rows, int& cols) const
{
    // The size is that of the list with the node joined, not of the node alone, so that addMatrix
    // judges what would really be used. On failure both stay 0.
    rows = cols = 0;
    if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
        rows = int(matrix->getMat()->n_rows);
        cols = int(matrix->getMat()->n_cols);
        return true;
    }
    auto* set = qobject_cast<NodeMatrixSubSet*>(node);
    if (!set)
        return false;
    rows = set->getMatRowNum();
    cols = set->getMatColNum();
    const int type = node->GetNodeType();
    // The listed partner supplies the other dimension: a row set of 20 rows from a matrix with 100
    // columns, joined to a listed column set of 30, counts as 20 × 30.
    for (const QString& guid : list.guids) {
        auto* held = qobject_cast<NodeMatrixSubSet*>(nodeOf(guid));
        if (!held)
            continue;
        if (type == TransferTypeRowSet && held->GetNodeType() == TransferTypeColSet)
            cols = held->getMatColNum();
        else if (type == TransferTypeColSet && held->GetNodeType() == TransferTypeRowSet)
            rows = held->getMatRowNum();
    }
    return true;
}

// Answers for one node or for a pair; an empty list, more than two GUIDs or a node not found gives
// false, with rows at 0 and yNames empty. The response names of a set are those of its parent
// matrix, whichever rows or columns the set takes.
bool ModelTransferBaseDialog::getSelectedMatrixRowsAndYTitlte(QListWidget* widget, QStringList& guids, int& rows,
                                                              QVector<QString>& yNames)
{
    rows = 0;
    yNames.clear();
    Q_UNUSED(widget);
    if (guids.size() == 1) {
        NodeBase* node = nodeOf(guids.first());
        if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
            rows = int(matrix->getMat()->n_rows);
            yNames = matrix->getY_Title();
            return true;
        }
        if (auto* set = qobject_cast<NodeMatrixSubSet*>(node)) {
            if (!set->getParentMatrix())
                return false;
            rows = set->getMatRowNum();
            yNames = set->getParentMatrix()->getY_Title();
            return true;
        }
        return false;
    }
    if (guids.size() == 2) {
        NodeMatrixSubSet* rowSet = nullptr;
        for (const QString& guid : guids) {
            auto* set = qobject_cast<NodeMatrixSubSet*>(nodeOf(guid));
            if (!set || !set->getParentMatrix())
                return false;
            // Of a pair the row set alone decides the number of rows; the column set has only to
            // exist and have a parent.
            if (set->GetNodeType() == TransferTypeRowSet)
                rowSet = set;
        }
        if (!rowSet)
            return false;
        rows = rowSet->getMatRowNum();
        yNames = rowSet->getParentMatrix()->getY_Title();
        return true;
    }
    return false;
}

// The counterpart for columns: of a pair the column set decides, in whichever order the two were
// listed. Failure leaves cols at 0.
bool ModelTransferBaseDialog::getSelectedMatrixCols(QListWidget* widget, QStringList& guids, int& cols)
{
    cols = 0;
    Q_UNUSED(widget);
    if (guids.size() == 1) {
        NodeBase* node = nodeOf(guids.first());
        if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
            cols = int(matrix->getMat()->n_cols);
            return true;
        }
        if (auto* set = qobject_cast<NodeMatrixSubSet*>(node)) {
            cols = set->getMatColNum();
            return true;
        }
        return false;
    }
    if (guids.size() == 2) {
        for (const QString& guid : guids) {
            auto* set = qobject_cast<NodeMatrixSubSet*>(nodeOf(guid));
            if (!set)
                return false;
            if (set->GetNodeType() == TransferTypeColSet) {
                cols = set->getMatColNum();
                return true;
            }
        }
    }
    return false;
}

bool ModelTransferBaseDialog::masterRowsAndYTitles(int& rows, QVector<QString>& yTitles)
{
    return getSelectedMatrixRowsAndYTitlte(m_lists[Master].widget, m_lists[Master].guids, rows, yTitles);
}

bool ModelTransferBaseDialog::slaveRowsAndYTitles(int& rows, QVector<QString>& yTitles)
{
    return getSelectedMatrixRowsAndYTitlte(m_lists[Slave].widget, m_lists[Slave].guids, rows, yTitles);
}

bool ModelTransferBaseDialog::masterCols(int& cols)
{
    return getSelectedMatrixCols(m_lists[Master].widget, m_lists[Master].guids, cols);
}

bool ModelTransferBaseDialog::slaveCols(int& cols)
{
    return getSelectedMatrixCols(m_lists[Slave].widget, m_lists[Slave].guids, cols);
}

// The smaller dimension of the master data, so 40 rows and 200 columns give 40. The answer is -1
// when the list is empty or cannot be read, which callers must tell from a size.
int ModelTransferBaseDialog::getRowsColsMinValue()
{
    int rows = 0, cols = 0;
    QVector<QString> titles;
    if (!masterRowsAndYTitles(rows, titles) || !masterCols(cols))
        return -1;
    return qMin(rows, cols);
}

// ------------------------------------------------------------ data lists

void ModelTransferBaseDialog::addMatrix(bool)
{
    DataList* list = listOf(sender());
    if (!list)
        return;
    NodeBase* node = currentNode(list->tree);
    // Asked again here because the button's state dates from the last change of selection or list.
    if (!node || !accepts(*list, node))
        return;
    int rows = 0, cols = 0;
    if (!candidateSize(*list, node, rows, cols))
        return;
    if (list->group == 1) {
        // A single row or column is refused, counted with the listed partner: a row set of 1 row
        // fails however many columns it has.
        if (rows <= 1 || cols <= 1) {
            warn(tr("Data Size is not Larger enough for Modeling."));
            return;
        }
        // The node is passed along so that a pair is judged as it would stand once complete.
        const QString why = setRefusal(list == &m_lists[Master] ? Master : Slave, node);
        if (!why.isEmpty()) {
            warn(why);
            return;
        }
    } else {
        int slaveColumns = 0;
        // Validation and prediction sets are measured against the slave, so the slave has to be
        // listed first.
        if (!slaveCols(slaveColumns)) {
            warn(tr("Please Select Data First for Modeling."));
            return;
        }
        // A set made as the slave was must have its width (one made
        // otherwise is treated into the model's form by the run; one cut to
        // other columns than the slave is not cut again).
        const QString why = setRefusal(list->group == 3 ? Validation : Prediction, node);
        // For example, 90 columns against a slave of 100 are refused when both were made by the
        // same methods. The reason from setRefusal, if there is one, becomes the second text of
        // the message.
        if (cols != slaveColumns && MakingMethods::sameMethods(node, listedData(Slave))) {
            warn(list->group == 3 ? tr("No Matching of Datasets for Training and Validation.")
                                  : tr("No Matching of Datasets for Training and Prediction."),
                 why);
            return;
        }
        // One that cannot take the model (or, of the slave, the transfer)
        // is refused here with the reason, before any run.
        if (!why.isEmpty()) {
            warn(why);
            return;
        }
    }
    auto* item = new QListWidgetItem(node->GetIcon(), NodeText::shown(node->GetName()));
    // The GUID on the item is how deleteMatrix finds the entry in guids again, so the widget and
    // guids must change together.
    item->setData(Qt::UserRole, node->GetGUID());
    list->widget->addItem(item);
    list->widget->setCurrentItem(item);
    list->guids << node->GetGUID();
    list->remove->setEnabled(true);
    // Set before matChanged is emitted, because doWhenMatChanged reads it.
    m_lastGroup = list->group;
    // The list has changed though the selection has not: the node just added is now refused, so
    // Add goes off until a fitting partner is chosen.
    applyAddRule(*list);
    emit matChanged();
}

void ModelTransferBaseDialog::deleteMatrix(bool)
{
    DataList* list = listOf(sender());
    if (!list)
        return;
    QListWidgetItem* item = list->widget->currentItem();
    if (!item)
        return;
    // The GUID is read before the item goes; deleting a QListWidgetItem also takes it out of its
    // widget.
    list->guids.removeAll(item->data(Qt::UserRole).toString());
    delete item;
    if (list->widget->count() == 0)
        list->remove->setEnabled(false);
    m_lastGroup = list->group;
    // Removing a set can make the current node acceptable again.
    applyAddRule(*list);
    emit matChanged();
}

// The text on the methods depends on the listed data, so each change renews it. OK is switched on
// only after a change of master or slave; other changes leave it as it is.
void ModelTransferBaseDialog::doWhenMatChanged()
{
    showMethods();
    // The sizes are read afresh wherever they are needed; nothing is cached.
    if (m_lastGroup == 1 && m_okButton)
        m_okButton->setEnabled(true);
}

// ----------------------------------------------------------------- model

void ModelTransferBaseDialog::showValidationTab()
{
    // The tab belongs at position 1, between data selection and prediction. If it is there nothing
    // happens; if elsewhere it is moved; if absent (-1) it is put in, with the list it had before.
    const int at = m_tabs->indexOf(m_validationTab);
    if (at == 1)
        return;
    if (at >= 0)
        m_tabs->removeTab(at);
    m_tabs->insertTab(1, m_validationTab, tr("Validation Set"));
}

void ModelTransferBaseDialog::setYWidgetsVisible(bool visible)
{
    m_hasY = visible;
    for (QWidget* w : {static_cast<QWidget*>(m_yLabel), static_cast<QWidget*>(m_yBox),
                       static_cast<QWidget*>(m_validationYLabel), static_cast<QWidget*>(m_validationYBox)})
        w->setVisible(visible);
}

// Takes over the current node as the model and fits the dialog to it: a model with responses
// brings the validation tab and the y boxes, any other takes them away. The test repeats that of
// the Add button, whose state may be older than the tree.
void ModelTransferBaseDialog::addTransferModel(bool)
{
    NodeBase* node = currentNode(m_trees[0]);
    auto* model = qobject_cast<NodeModelX*>(node);
    if (!model || !m_allowedModelTypes.contains(node->GetNodeType()) || m_modelList->count() > 0)
        return;
    m_model = model;
    if (auto* xy = qobject_cast<NodeModelXY*>(model)) {
        showValidationTab();
        m_modelYNames = xy->getYNames();
        setYWidgetsVisible(true);
        QString text;
        // Responses y1 and y2 are shown as "y1;y2;". The text is for display; checkSelectedData
        // compares the names in m_modelYNames.
        for (const QString& name : m_modelYNames)
            text += name + QLatin1Char(';');
        m_yBox->setEditText(text);
        m_validationYBox->setEditText(text);
    } else {
        // A validation set already listed stays in its list. It counts as unused while the tab is
        // absent, which is what checkSelectedData and getValidationMatrix look at.
        const int at = m_tabs->indexOf(m_validationTab);
        if (at >= 0)
            m_tabs->removeTab(at);
        m_modelYNames.clear();
        setYWidgetsVisible(false);
    }
    auto* item = new QListWidgetItem(node->GetIcon(), NodeText::shown(node->GetName()));
    item->setData(Qt::UserRole, node->GetGUID());
    m_modelList->addItem(item);
    m_modelList->setCurrentItem(item);
    m_modelAdd->setEnabled(false);
    m_modelRemove->setEnabled(true);
    showMethods();
}

// Brings the dialog back to its state without a model, validation tab and y boxes included. The
// listed data sets stay, and OK checks them against whichever model is chosen next.
void ModelTransferBaseDialog::deleteTransferModel(bool)
{
    QListWidgetItem* item = m_modelList->currentItem();
    if (!item)
        return;
    delete item;
    m_model = nullptr;
    m_modelYNames.clear();
    m_yBox->setEditText(QString());
    m_validationYBox->setEditText(QString());
    // Switched on whatever node is current; addTransferModel tests the node itself.
    m_modelAdd->setEnabled(true);
    m_modelRemove->setEnabled(false);
    showValidationTab();
    setYWidgetsVisible(true);
    showMethods();
}

void ModelTransferBaseDialog::changeYVariableValidationText(QString text)
{
    m_validationYBox->setEditText(text);
}

// The one node that stands for a list's data, be it a single set or a pair. Null for an empty list
// or a number outside the four lists, so callers can ask before anything is chosen.
NodeBase* ModelTransferBaseDialog::listedData(int list) const
{
    if (list < Master || list > Prediction || m_lists[list].guids.isEmpty())
        return nullptr;
    const QStringList& guids = m_lists[list].guids;
    return const_cast<NodeBase*>(
        MakingMethods::listedSource(nodeOf(guids.first()), guids.size() > 1 ? nodeOf(guids.at(1)) : nullptr));
}

// Like listedData, but with a node that is not listed yet, so that a set can be judged before it
// is added. At most two nodes count, the listed ones first; listed nodes that cannot be found are
// passed over.
const NodeBase* ModelTransferBaseDialog::sourceWith(int list, const NodeBase* joining) const
{
    QList<const NodeBase*> nodes;
    for (const QString& guid : m_lists[list].guids)
        if (const NodeBase* n = nodeOf(guid); n && nodes.size() < 2)
            nodes << n;
    if (joining && nodes.size() < 2)
        nodes << joining;
    // value(1) is null when there is only one node, where at(1) would be out of range.
    return nodes.isEmpty() ? nullptr : MakingMethods::listedSource(nodes.first(), nodes.value(1));
}

// Tells why a set cannot be used, or gives an empty text when nothing speaks against it. The text
// is also empty while there is no model or no data, so a set listed before the model passes here;
// checkSelectedData asks again on OK.
QString ModelTransferBaseDialog::setRefusal(int list, const NodeBase* joining) const
{
    const NodeBase* set = sourceWith(list, joining);
    if (!m_model || !set)
        return QString();
    // As the run holds them: the master set, and all of an update's sets,
    // against the model; the slave set for how it was made, and its new
    // sets then against it.
    if (list == Master || slaveMeetsModel())
        return ChosenSets::ofModel(m_model, set, list == Master || list == Slave);
    return ChosenSets::ofSlave(m_model, set, list == Slave ? nullptr : listedData(Slave));
}

// True when all steps of the model's method chain are already applied to the list's data. With 2
// of 3 steps applied it is false, and the number of columns is then not compared yet, as the
// missing step may change it. A valid chain without steps counts as applied.
bool ModelTransferBaseDialog::inModelForm(int list) const
{
    if (!m_model)
        return false;
    const NewSampleMethods methods(m_model, listedData(list));
    return methods.valid() && methods.applied() == methods.chain().GetChildren().size();
}

// Runs after each change of a data list or of the model, since the text depends on both. Without a
// model there is nothing to say.
void ModelTransferBaseDialog::showMethods()
{
    if (!m_model) {
        m_methodsLabel->clear();
        return;
    }
    // The slave's record tells what the transfer samples already went
    // through; the other sets are told apart when they differ.
    const NewSampleMethods methods(m_model, listedData(Slave));
    const QStringList all = methods.names(0, methods.chain().GetChildren().size());
    QString text = all.isEmpty() ? tr("The model's data were made by no recorded method: the samples are taken as "
                                      "they are.")
                                 : tr("Methods applied to the samples before the model: %1.")
                                       .arg(all.join(QStringLiteral(", ")));
    // The general remark serves when the slave is held against the model or nothing is refused;
    // otherwise slaveRemark words it for a slave with variables of its own.
    const QString remark = slaveMeetsModel() || methods.refusal().isEmpty() ? methods.remark() : slaveRemark(methods);
    if (!remark.isEmpty())
        text += QLatin1Char('\n') + remark;
    m_methodsLabel->setText(text);
    // After setText, because the room needed depends on how the new text wraps.
    growForWrappedText(this);
}

QString ModelTransferBaseDialog::slaveRemark(const NewSampleMethods& methods) const
{
    // The run holds the slave set against the model only for how it was
    // made: what it says of its variables is not what the run does.
    const QString foreign = methods.foreignReason();
    // A foreign reason stands alone; the lines below are for data without one.
    if (!foreign.isEmpty())
        return foreign;
    QStringList lines;
    // The recorded steps are the first of the chain: with 2 recorded, names(0, 2) lists them.
    if (methods.recorded() > 0)
        lines << tr("The data already record %1: not applied again.")
                     .arg(methods.names(0, methods.recorded()).join(QStringLiteral(", ")));
    const QStringList cannot = methods.cannotRepeat();
    if (!cannot.isEmpty())
        lines << tr("The model's data were made with %1, which cannot be repeated on other samples.")
                     .arg(cannot.join(QStringLiteral(", ")));
    lines << tr("The slave set is another instrument's: only how it was made is checked; the transfer maps its "
                "variables.");
    return lines.join(QLatin1Char('\n'));
}

// ------------------------------------------------------------- OK checks

void ModelTransferBaseDialog::warn(const QString& text, const QString& why)
{
    // Remembers that a message was shown since OK was last pressed; on_pushButton_OK_clicked
    // clears it.
    m_warned = true;
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), text, QMessageBox::Ok, this);
    if (!why.isEmpty())
        box.setInformativeText(why);
    // Blocks until the user closes the message, so the calling check goes on only afterwards.
    box.exec();
}

// Goes through the choices in order and stops at the first fault, so one call shows one message at
// most. Without full only the model and the slave are checked; with it the master, validation and
// prediction sets follow.
bool ModelTransferBaseDialog::checkSelectedData(bool full)
{
    if (m_modelList->count() == 0 || !m_model) {
        warn(tr("Please Select Model First."));
        return false;
    }
    // Sets in the form of the model's data must have its variables now;
    // others are treated first, and the run checks them then.
    const int variables = m_model->getXVariableCount();
    int cols = 0;
    // For a model of 100 variables, a slave already in the model's form with 90 columns is
    // refused; one that still lacks a step passes here whatever its width.
    if (!slaveCols(cols) || (inModelForm(Slave) && cols != variables)) {
        warn(tr("No Matching of Datasets for Slave and Model."));
        return false;
    }
    // Each set again as when it was listed: the model or the slave set may
    // have changed since.
    if (const QString why = setRefusal(Slave); !why.isEmpty()) {
        warn(why);
        return false;
    }
    if (!full)
        return true;
    // isHidden speaks of the group itself, while isVisible would also be false whenever another
    // tab is in front. An empty master list is passed over here; checkMasterSlaveMatch is what
    // asks for one.
    if (!m_masterGroup->isHidden() && !m_lists[Master].guids.isEmpty()) {
        if (const QString why = setRefusal(Master); !why.isEmpty()) {
            warn(why);
            return false;
        }
    }
    // The validation set is checked whenever one is listed for a model with
    // y (the tab is shown then): this is the last point at which it can be
    // corrected, before any computation.
    DataList& validation = m_lists[Validation];
    const bool validationUsed = m_tabs->indexOf(m_validationTab) >= 0 && !validation.guids.isEmpty();
    // cols is shared by these checks: the call has to stand before the comparison, or the width of
    // the set checked earlier would be compared.
    if (validationUsed && (!getSelectedMatrixCols(validation.widget, validation.guids, cols)
                           || (inModelForm(Validation) && cols != variables))) {
        warn(tr("No Matching of Datasets for Training and Validation."));
        return false;
    }
    DataList& prediction = m_lists[Prediction];
    // No tab test as for validation: the prediction tab is not taken out, so a listed set always
    // counts.
    if (!prediction.guids.isEmpty() && (!getSelectedMatrixCols(prediction.widget, prediction.guids, cols)
                                        || (inModelForm(Prediction) && cols != variables))) {
        warn(tr("No Matching of Datasets for Training and Prediction."));
        return false;
    }
    // Widths come first, then how each set was made; unused or empty lists are skipped.
    for (int list : {int(Validation), int(Prediction)}) {
        if ((list == Validation && !validationUsed) || m_lists[list].guids.isEmpty())
            continue;
        if (const QString why = setRefusal(list); !why.isEmpty()) {
            warn(why);
            return false;
        }
    }
    if (validationUsed && !m_modelYNames.isEmpty()) {
        int rows = 0;
        QVector<QString> titles;
        if (!getSelectedMatrixRowsAndYTitlte(validation.widget, validation.guids, rows, titles) || rows == 0) {
            warn(tr("No Matching of Datasets for Training and Validation."));
            return false;
        }
        // The validation set may have more responses than the model but must have all of the
        // model's. For a model of y1 and y2, a set with y1 and y3 is refused, naming y2.
        for (const QString& name : m_modelYNames) {
            if (!titles.contains(name)) {
                warn(tr("Validation Set has not Y :") + name);
                return false;
            }
        }
    }
    return true;
}

// Master and slave must agree in both rows and columns: 30 × 100 against 30 × 90 is refused.
// checkSelectedData does not make this comparison, so a caller that needs it has to ask
// separately.
bool ModelTransferBaseDialog::checkMasterSlaveMatch()
{
    int masterRows = 0, slaveRows = 0, masterColumns = 0, slaveColumns = 0;
    QVector<QString> titles;
    if (!masterRowsAndYTitles(masterRows, titles) || !masterCols(masterColumns)) {
        // No second message when warnedThisTime reports an earlier one; the answer is false either
        // way.
        if (!warnedThisTime())
            warn(tr("Please Select the Master Data First."));
        return false;
    }
    if (!slaveRowsAndYTitles(slaveRows, titles) || !slaveCols(slaveColumns)) {
        if (!warnedThisTime())
            warn(tr("Please Select Data First for Modeling."));
        return false;
    }
    if (masterRows == slaveRows && masterColumns == slaveColumns)
        return true;
    warn(tr("No Matching of Datasets for Master and Slave."));
    return false;
}

// The dialog closes only when all checks pass; otherwise it stays open with its lists unchanged,
// so the choice can be corrected.
void ModelTransferBaseDialog::on_pushButton_OK_clicked()
{
    m_warned = false;
    if (checkSelectedData(true))
        accept();
}

void ModelTransferBaseDialog::on_pushButton_Cancel_clicked()
{
    reject();
}

// Does nothing itself; setParaDefaultValue, connected to the same button, does the work.
void ModelTransferBaseDialog::on_pushButton_DefaultParam_clicked(bool)
{
}

// ------------------------------------------------------------- getters

void ModelTransferBaseDialog::releaseMatrix(DataList& list)
{
    // Deletes only a matrix made by conversion; one taken from the project belongs to its tree.
    // The pointer and the flag are cleared, so a second call does nothing.
    if (list.owned)
        delete list.matrix;
    list.matrix = nullptr;
    list.owned = false;
}

// Turns the listed GUIDs into one matrix. A NodeMatrix is handed out as it is and stays the
// project's; a set or a pair is converted into a new one, and owned then becomes true. A caller
// that passes no owned flag has to tell for itself whether the result is its to delete.
bool ModelTransferBaseDialog::getSelectedMatrix(QListWidget* widget, QStringList& guids, NodeMatrix*& matrix,
                                                bool* owned)
{
    Q_UNUSED(widget);
    NodeMatrix* made = nullptr;
    bool madeHere = false;
    if (guids.size() == 1) {
        NodeBase* node = nodeOf(guids.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node)) {
            made = m;
        } else if (auto* set = qobject_cast<NodeMatrixSubSet*>(node)) {
            made = set->Convert2Matrix();
            madeHere = true;
        }
    } else if (guids.size() == 2) {
        NodeMatrixSubSet* rows = nullptr;
        NodeMatrixSubSet* cols = nullptr;
        for (const QString& guid : guids) {
            auto* set = qobject_cast<NodeMatrixSubSet*>(nodeOf(guid));
            if (set && set->GetNodeType() == TransferTypeRowSet)
                rows = set;
            else if (set && set->GetNodeType() == TransferTypeColSet)
                cols = set;
        }
        if (rows && cols && rows->getParentMatrix()) {
            // The set joining the two halves is needed only for the conversion and goes at the end
            // of the block; the matrix made from it remains.
            NodeMatrixSubSet pair(QStringLiteral("newSubSet"), rows->getParentMatrix(), rows->getRowGUIDs(),
                                  cols->getColGUIDs());
            made = pair.Convert2Matrix();
            madeHere = true;
        }
    } else {
        return false;
    }
    if (!made)
        return false;
    // The earlier matrix is deleted only once a new one exists, so a failure leaves matrix and
    // flag as they were. Asking again for a listed set makes a new matrix and ends the old one, so
    // a pointer from an earlier call must not be used any more.
    if (owned && *owned)
        delete matrix;
    matrix = made;
    if (owned)
        *owned = madeHere;
    return true;
}

// Null means this request failed; the list may still hold the matrix of an earlier call, which the
// destructor frees.
NodeMatrix* ModelTransferBaseDialog::listMatrix(DataList& list)
{
    if (!getSelectedMatrix(list.widget, list.guids, list.matrix, &list.owned))
        return nullptr;
    return list.matrix;
}

NodeMatrix* ModelTransferBaseDialog::getMasterMatrix()
{
    return listMatrix(m_lists[Master]);
}

NodeMatrix* ModelTransferBaseDialog::getSlaveMatrix()
{
    return listMatrix(m_lists[Slave]);
}

NodeMatrix* ModelTransferBaseDialog::getValidationMatrix()
{
    // Without its tab the validation set is not in use, even if the list still holds one.
    if (m_tabs->indexOf(m_validationTab) < 0)
        return nullptr;
    return listMatrix(m_lists[Validation]);
}

NodeMatrix* ModelTransferBaseDialog::getPredictionMatrix()
{
    return listMatrix(m_lists[Prediction]);
}
