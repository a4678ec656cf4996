/*
 * Refits an existing model with other data or other methods and puts the outcome into the project.
 * The dialog edits a clone of the model's method batch and offers temporary subsets of the model's
 * data, both kept for the dialog's lifetime. The data tab keeps its choices as GUIDs in three
 * lists, and matrices are built from them when a check or the run needs them. Changes to the
 * training list or to the methods are announced by two signals that keep the y controls and the
 * visible set groups in step. slotOkBtn takes the whole state through its checks, runs the batch
 * and hands the new model to placeResult.
 */
#include "modeling/ModelModifyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "algorithms/models/ModelCodes.h"
#include "batch/BatchTreatmentDlg.h"
#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeModelX.h"
#include "project/MethodsNodeProject.h"
#include "modeling/DataListMatrix.h"
#include "nodes/commands/MakingMethods.h"
#include "modeling/BatchCrossValidationFit.h"
#include "modeling/ModifyOwnMethods.h"
#include "nodes/predict/ChosenSets.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// These must be the roles DataListMatrix uses, because it reads the chosen sets back out of the
// list items filled here.
constexpr int GuidRole = DataListMatrix::GuidRole;
constexpr int TypeRole = DataListMatrix::TypeRole;

QIcon resIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

// Shows a modal warning, with the reason as smaller text below when there is one. It returns once
// the user has closed the box.
void warn(QWidget* parent, const QString& text, const QString& why = QString())
{
    QMessageBox box(QMessageBox::Warning, ModelModifyDialog::tr("Warning!"), text, QMessageBox::Ok, parent);
    if (!why.isEmpty())
        box.setInformativeText(why);
    box.exec();
}

} // namespace

// The order matters. The candidate subsets must exist before setupUi, whose last step already
// picks one as training data, and their rows can be hidden only once setupUi has made the tree
// view. The connections come last, so the widgets' initial changes start no slots; setupUi calls
// the handlers it needs itself.
ModelModifyDialog::ModelModifyDialog(ProjectTreeModel* treeModel, NodeProject* root, NodeBase* model,
                                     QWidget* parent)
    : QDialog(parent), m_treeModel(treeModel), m_root(root), m_model(model),
      m_batch(std::make_unique<NodeBatchTreatment>(QString(), nullptr))
{
    setWindowTitle(tr("Modify Model using New Samples and/or Variables"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(800, 650);

    if (m_model)
        if (auto* batch = qobject_cast<NodeBatchTreatment*>(m_model->GetSubNode(NodeType::BatchTreatment, false))) {
            // Works on a clone, so editing the methods leaves the model's own batch as it was. If
            // the model has no batch, the empty one from the initializer list stays and m_hasBatch
            // keeps its initial value, which the methods tab is given when it decides what may be
            // added.
            m_batch.reset(static_cast<NodeBatchTreatment*>(batch->Clone()));
            m_hasBatch = true;
        }
    createCandidateSubsets();
    setupUi();
    hideCandidateRows();

    connect(m_useData, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelModifyDialog::doWhenUseDataChanged);
    // The "all" buttons need no connection: choosing one unchecks Marked or Unmarked in the same
    // row, and that runs the slot. Going from Marked to Unmarked runs it twice, which merely
    // rebuilds the same list.
    for (QRadioButton* b : {m_varRadio[0], m_varRadio[1], m_sampleRadio[0], m_sampleRadio[1]})
        connect(b, &QRadioButton::toggled, this, &ModelModifyDialog::doWhenRadioBtnCheckStateChanged);
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(m_dataAdd[i], &QPushButton::clicked, this, [this, i] { addDataItem(i); });
        connect(m_dataRemove[i], &QPushButton::clicked, this, [this, i] { removeDataItem(i); });
    }
    connect(m_dataTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ModelModifyDialog::slot_isAbleAddBtn);
    connect(this, &ModelModifyDialog::matChanged, this, &ModelModifyDialog::handleBtnWithManyYVar);
    connect(this, &ModelModifyDialog::methodInBathChangedSignal, this, &ModelModifyDialog::doWhenMethodInBathChanged);
    connect(m_methodsTab.addButton(), &QPushButton::clicked, this, &ModelModifyDialog::slot_addItem);
    connect(m_methodsTab.removeButton(), &QPushButton::clicked, this, &ModelModifyDialog::slot_RemoveItem);
    connect(m_methodsTab.upButton(), &QPushButton::clicked, this, &ModelModifyDialog::slot_moveUpBtn);
    connect(m_methodsTab.downButton(), &QPushButton::clicked, this, &ModelModifyDialog::slot_moveDnBtn);
    connect(m_methodsTab.methodView()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ModelModifyDialog::changedWidget);
    connect(m_methodsTab.catalogueView()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ModelModifyDialog::slot_isDisableAddBtn);
    // OK and Apply share one slot, which tells them apart by its sender.
    connect(m_ok, &QPushButton::clicked, this, &ModelModifyDialog::slotOkBtn);
    connect(m_apply, &QPushButton::clicked, this, &ModelModifyDialog::slotOkBtn);
    connect(m_cancel, &QPushButton::clicked, this, &ModelModifyDialog::close);
}

// Child widgets are deleted by the base class after this class's members are gone. The panel and
// the views must therefore let go of the method nodes here, while m_batch and the tab still exist.
// The candidate subsets were added for this dialog alone and are taken out again.
ModelModifyDialog::~ModelModifyDialog()
{
    clearPanel();
    removeCandidateSubsets();
    m_methodsTab.detachViews();
}

NodeBase* ModelModifyDialog::methodList() const
{
    return m_methodsTab.methods();
}

// ---------------------------------------------------------------- building

void ModelModifyDialog::setupUi()
{
    auto* tabs = new QTabWidget(this);
    m_common = new CommonOPAboutBatch(this);
    tabs->addTab(buildDataTab(), tr("Data Change"));
    tabs->addTab(m_methodsTab.build(m_common), tr("Modeling Methods Change"));

    m_replace = new QCheckBox(tr("Replace the Original Model"), this);
    m_ok = new QPushButton(resIcon("OK_Btn.png"), tr("OK"), this);
    m_cancel = new QPushButton(resIcon("Cancel_Btn.png"), tr("Cancel"), this);
    m_apply = new QPushButton(resIcon("apply_Btn.png"), tr("Apply"), this);
    // Push buttons in a dialog are auto-default, so pressing Enter while editing could otherwise
    // start a run.
    m_ok->setAutoDefault(false);
    m_apply->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(tabs, 0, 0);
    grid->setRowStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_replace);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    grid->addLayout(buttons, 1, 0);

    // Fills the widgets in order of dependence: the method list before the handler that reads the
    // methods, and the radio buttons before doWhenUseDataChanged, which picks the training subset
    // by the checked ones and then sets OK and Apply from both lists.
    refillMethodList();
    enableOrDisableRadioBtn();
    doWhenMethodInBathChanged();
    doWhenUseDataChanged();
}

QWidget* ModelModifyDialog::buildDataTab()
{
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    m_dataTree = new QTreeView(splitter);
    m_dataTree->setModel(m_treeModel);
    m_dataTree->setHeaderHidden(true);
    m_dataTree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* frame = new QWidget(splitter);
    auto* column = new QVBoxLayout(frame);

    auto* yGrid = m_y.build(frame);
    column->addLayout(yGrid);

    auto* useGrid = new QGridLayout;
    m_useData = new QComboBox(frame);
    // The order counts: doWhenUseDataChanged takes index 0 as the marked or unmarked data and
    // anything else as new data.
    m_useData->addItems({tr("using Marked or UnMarked Data"), tr("using New Data")});
    useGrid->addWidget(new QLabel(tr("Data Selection"), frame), 0, 0);
    useGrid->addWidget(m_useData, 0, 1);
    useGrid->setColumnStretch(1, 1);
    column->addLayout(useGrid);

    m_radioGroup = new QGroupBox(tr("Marked or Unmarked Sample/Variable Selection"), frame);
    auto* radioRows = new QVBoxLayout(m_radioGroup);
    const QString rowTitles[2] = {tr("Variable"), tr("Sample")};
    for (int r = 0; r < 2; ++r) {
        // Each row sits in a borderless box of its own, so that each row is
        // exclusive by itself.
        auto* box = new QGroupBox(m_radioGroup);
        box->setStyleSheet(QStringLiteral("border:0px"));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(rowTitles[r], box));
        QRadioButton** buttons = r == 0 ? m_varRadio : m_sampleRadio;
        // Marked, unmarked, all: the other methods address the buttons by these positions, 0 to 2,
        // so the order must stay the same in both rows.
        const QString texts[3] = {tr("Marked"), tr("Unmarked"), tr("all")};
        for (int i = 0; i < 3; ++i) {
            row->addStretch(1);
            buttons[i] = new QRadioButton(texts[i], box);
            row->addWidget(buttons[i]);
        }
        row->addStretch(4);
        radioRows->addWidget(box);
    }
    column->addWidget(m_radioGroup);

    // The titles, groups, buttons and lists share one index, the same that Train, Validation and
    // Prediction stand for.
    const QString groupTitles[3] = {tr("Training Set Selection"), tr("Validation Set Selection"),
                                    tr("Prediction Set Selection")};
    for (int i = 0; i < 3; ++i) {
        m_groups[i] = new QGroupBox(groupTitles[i], frame);
        auto* g = new QGridLayout(m_groups[i]);
        m_dataAdd[i] = new QPushButton(resIcon("add_Btn.png"), tr("Add"), m_groups[i]);
        m_dataRemove[i] = new QPushButton(resIcon("delete_Btn.png"), tr("Remove"), m_groups[i]);
        // Both buttons start disabled. Add is enabled by the selection in the tree, Remove once
        // the list holds something.
        m_dataAdd[i]->setEnabled(false);
        m_dataRemove[i]->setEnabled(false);
        m_lists[i] = new QListWidget(m_groups[i]);
        g->addWidget(m_dataAdd[i], 0, 0);
        g->addWidget(m_dataRemove[i], 1, 0);
        g->addWidget(m_lists[i], 0, 1, 2, 1);
        column->addWidget(m_groups[i]);
    }
    column->addStretch();

    // Extra width goes to the right side; the tree keeps its size when the dialog grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 400});
    return splitter;
}

// ---------------------------------------------------------------- candidate subsets

void ModelModifyDialog::createCandidateSubsets()
{
    m_candidates.create(m_model.data(), m_treeModel);
}

void ModelModifyDialog::removeCandidateSubsets()
{
    m_candidates.remove(m_treeModel);
}

// Starts with "all" in both rows and disables choices that would select nothing. With 10 variables
// and none marked, Marked is off and Unmarked stays on, since then every variable counts as
// unmarked. With all 10 marked it is the other way round.
void ModelModifyDialog::enableOrDisableRadioBtn()
{
    auto* model = qobject_cast<NodeModelX*>(m_model.data());
    if (!model)
        return;
    m_varRadio[2]->setChecked(true);
    m_sampleRadio[2]->setChecked(true);
    const bool anyV = !model->getAllVariableGUIDs().isEmpty(), anyS = !model->getAllSampleGUIDs().isEmpty();
    const bool markV = !model->getMarkedVariableGUIDs().isEmpty(), markS = !model->getMarkedSampleGUIDs().isEmpty();
    m_varRadio[0]->setEnabled(markV);
    m_varRadio[1]->setEnabled(markV ? !model->getUnmarkedVariableGUIDs().isEmpty() : anyV);
    m_sampleRadio[0]->setEnabled(markS);
    m_sampleRadio[1]->setEnabled(markS ? !model->getUnmarkedSampleGUIDs().isEmpty() : anyS);
}

void ModelModifyDialog::doWhenRadioBtnCheckStateChanged()
{
    // Cleared before the new choice is looked up, so a combination without a subset leaves the
    // list empty instead of showing the previous choice.
    m_lists[Train]->clear();
    addMarkedOrUnmarkedDataToTrainList();
}

void ModelModifyDialog::addMarkedOrUnmarkedDataToTrainList()
{
    bool variable[3], sample[3];
    for (int i = 0; i < 3; ++i) {
        variable[i] = m_varRadio[i]->isChecked();
        sample[i] = m_sampleRadio[i]->isChecked();
    }
    // The two rows are independent, so the subset is found by the pair of choices, for example
    // marked variables with all samples. Null means that no candidate fits the pair.
    NodeMatrixSubSet* subset = m_candidates.pick(variable, sample);
    if (!subset)
        return;
    m_lists[Train]->clear();
    auto* item = new QListWidgetItem(subset->GetName());
    // The item carries the GUID and type rather than a pointer; later steps find the node again
    // through the project tree.
    item->setData(GuidRole, subset->GetGUID());
    item->setData(TypeRole, subset->GetNodeType());
    m_lists[Train]->addItem(item);
    fillYChoices(subset->GetGUID());
    m_lists[Train]->setCurrentItem(item);
    emit matChanged();
}

// The candidates are real nodes of the tree while the dialog is open, but the user is to reach
// them through the radio buttons, not by picking their rows.
void ModelModifyDialog::hideCandidateRows()
{
    m_candidates.hideRows(m_model.data(), m_treeModel, m_dataTree);
}

// ---------------------------------------------------------------- data lists

void ModelModifyDialog::doWhenUseDataChanged()
{
    if (m_useData->currentIndex() == 0) {
        // Both modes use the same training list. The user's own choice is put aside here before a
        // candidate subset takes its place, and comes back when new data are chosen again. On the
        // call from setupUi the list is empty, so nothing is saved.
        m_savedTrain.clear();
        for (int r = 0; r < m_lists[Train]->count(); ++r) {
            QListWidgetItem* it = m_lists[Train]->item(r);
            m_savedTrain.push_back({it->text(), it->data(GuidRole).toString(), it->data(TypeRole).toInt()});
        }
        m_savedTrainRow = m_lists[Train]->currentRow();
        m_radioGroup->show();
        m_groups[Train]->hide();
        m_lists[Train]->clear();
        addMarkedOrUnmarkedDataToTrainList();
    } else {
        m_lists[Train]->clear();
        for (const SavedItem& s : m_savedTrain) {
            auto* item = new QListWidgetItem(s.text);
            // The icon is not saved but fetched from the node again. If the node is no longer in
            // the project, the entry returns without an icon.
            if (NodeBase* node = m_root->FindNodeInWholeTree(s.guid))
                item->setIcon(node->GetIcon());
            item->setData(GuidRole, s.guid);
            item->setData(TypeRole, s.type);
            m_lists[Train]->addItem(item);
        }
        if (!m_savedTrain.isEmpty())
            m_lists[Train]->setCurrentRow(m_savedTrainRow);
        m_savedTrain.clear();
        // The saved copy has been used up. The next switch to marked data saves the list as it is
        // then.
        m_savedTrainRow = -1;
        m_radioGroup->hide();
        m_groups[Train]->show();
        clearYChoices();
        // The y choices are refilled from the first entry; clearing them before keeps those of the
        // candidate subset from staying behind.
        if (m_lists[Train]->count() > 0)
            fillYChoices(m_lists[Train]->item(0)->data(GuidRole).toString());
        m_dataRemove[Train]->setEnabled(m_lists[Train]->count() > 0);
    }
    enableOrDisableOKAndApplyBtn();
    // The training list has changed without a new selection in the tree, so the Add buttons are
    // judged again for the current node.
    slot_isAbleAddBtn(m_dataTree->currentIndex());
    emit matChanged();
}

void ModelModifyDialog::slot_isAbleAddBtn(const QModelIndex& index)
{
    // The tree model keeps the node itself as the index's internal pointer, and the cast relies on
    // that. An invalid index gives null, which fails both casts below and disables the Add
    // buttons.
    auto* node = index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
    if (qobject_cast<NodeMatrix*>(node) || qobject_cast<NodeMatrixSubSet*>(node)) {
        for (int i : {Train, Prediction, Validation})
            updateDataAddButton(node, i);
    } else {
        for (QPushButton* b : m_dataAdd)
            b->setEnabled(false);
    }
}

// Holds the rule for what a list may contain: one matrix or set, or a row set together with a
// column set of the same matrix, which together describe one block of data. An empty list takes
// any node that reaches this method, and a list of two is full.
void ModelModifyDialog::updateDataAddButton(NodeBase* node, int list)
{
    QListWidget* l = m_lists[list];
    for (int r = 0; r < l->count(); ++r)
        if (l->item(r)->data(GuidRole).toString() == node->GetGUID())
            return;
    if (l->count() == 0) {
        m_dataAdd[list]->setEnabled(true);
        return;
    }
    if (l->count() >= 2) {
        m_dataAdd[list]->setEnabled(false);
        return;
    }
    const int type = l->item(0)->data(TypeRole).toInt();
    bool enable = false;
    if ((type == NodeType::RowSet && node->GetNodeType() == NodeType::ColSet)
        || (type == NodeType::ColSet && node->GetNodeType() == NodeType::RowSet)) {
        // Both sets must come from the same parent matrix. Rows 1 to 10 of one matrix and columns
        // of another would not describe a common block.
        auto* listed = qobject_cast<NodeMatrixSubSet*>(m_root->FindNodeInWholeTree(l->item(0)->data(GuidRole).toString()));
        auto* set = qobject_cast<NodeMatrixSubSet*>(node);
        enable = listed && set && listed->getParentMatrix() == set->getParentMatrix();
    }
    m_dataAdd[list]->setEnabled(enable);
}

bool ModelModifyDialog::checkCandidateSize(NodeBase* node)
{
    // Without methods there is nothing that could demand a size, so anything passes.
    if (m_batch->GetChildren().isEmpty())
        return true;
    int rows = -1, cols = -1;
    CommonOPAboutBatch::getMatrixSize(rows, cols, node);
    // -1 is the starting value and means that no size was found for the node. It is let through
    // here, and checkTrainingSize measures the built matrix before the run.
    if (rows == -1 || cols == -1)
        return true;
    const int type = m_batch->getBatchTreatmentType();
    // Batch types 1 and 2 ask for at least two rows and two columns, others for one. A matrix of 1
    // by 50 is refused for type 1 but passes for type 0.
    const int least = type == 1 || type == 2 ? 2 : 1;
    if (rows >= least && cols >= least)
        return true;
    warn(this, least == 2 ? tr("Data Length of Row and Column must be both Larger than 2.")
                          : tr("Data Length of Row and Column must be both Larger than 1."));
    return false;
}

bool ModelModifyDialog::checkTrainingSize()
{
    if (m_batch->GetChildren().isEmpty())
        return true;
    // Measures the combined data of the list, where addDataItem sees one node at a time: a row set
    // and a column set may each pass and still leave a small block together. Data that cannot be
    // built pass here, as slotOkBtn has refused them before.
    std::unique_ptr<NodeMatrix> m(matrixFromList(m_lists[Train]));
    return !m || checkCandidateSize(m.get());
}

void ModelModifyDialog::addDataItem(int list)
{
    const QModelIndex index = m_dataTree->currentIndex();
    auto* node = index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
    if (!node)
        return;
    QListWidget* l = m_lists[list];
    // Only training data are held to the size rule when added; the other sets are compared with
    // the training data below.
    if (list == Train && !checkCandidateSize(node))
        return;
    for (int r = 0; r < l->count(); ++r)
        if (l->item(r)->data(GuidRole).toString() == node->GetGUID())
            return;
    const int type = node->GetNodeType();
    if (list != Train) {
        // A set made as the training data were must have their width; any
        // set must be able to take the models the methods make (their
        // methods, their variables), else it is refused here, with the
        // reason.
        const QString why = setRefusal(list, node);
        // Both widths can be unknown. A row set alone leaves cols at -1, as its columns are not
        // chosen yet, and the comparison is then skipped.
        const int n = listColumnCount(m_lists[Train]);
        int cols = -1;
        if (auto* m = qobject_cast<NodeMatrix*>(node))
            cols = m->getColGUIDs().size();
        else if (type != NodeType::RowSet)
            if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
                cols = s->getColGUIDs().size();
        // With 200 training columns, a set of 150 in the same form is refused. In a different form
        // it gets past this test, because the run will still treat it and the width may change on
        // the way.
        if (n > 0 && cols >= 0 && cols != n
            && MakingMethods::sameForm(DataListMatrix::source(m_root, l, node),
                                       DataListMatrix::source(m_root, m_lists[Train]))) {
            warn(nullptr, tr("Column Length not Matched."), why);
            return;
        }
        if (!why.isEmpty()) {
            warn(nullptr, why);
            return;
        }
    }
    auto* item = new QListWidgetItem(node->GetIcon(), node->GetName());
    item->setData(GuidRole, node->GetGUID());
    item->setData(TypeRole, type);
    l->addItem(item);
    l->setCurrentItem(item);
    m_dataRemove[list]->setEnabled(true);
    // The node just listed is still the one selected in the tree, and adding it twice makes no
    // sense. The next selection decides again.
    m_dataAdd[list]->setEnabled(false);
    if (list == Train) {
        fillYChoices(node->GetGUID());
        enableOrDisableOKAndApplyBtn();
        emit matChanged();
    }
}

void ModelModifyDialog::removeDataItem(int list)
{
    QListWidget* l = m_lists[list];
    const int row = l->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over without deleting it, so it has to be deleted here.
    delete l->takeItem(row);
    // If one of a pair was removed, the y choices are taken from the entry that remains.
    if (list == Train && l->count() <= 1) {
        clearYChoices();
        if (l->count() == 1)
            fillYChoices(l->item(0)->data(GuidRole).toString());
    }
    m_dataRemove[list]->setEnabled(l->count() > 0);
    if (list == Train && l->count() == 0)
        enableOrDisableOKAndApplyBtn();
    // The removed node may be the one selected in the tree and can now be added again.
    slot_isAbleAddBtn(m_dataTree->currentIndex());
    if (list == Train)
        emit matChanged();
}

void ModelModifyDialog::clearYChoices()
{
    m_y.clear();
}

void ModelModifyDialog::fillYChoices(const QString& guid)
{
    m_y.fill(m_root->FindNodeInWholeTree(guid));
}

void ModelModifyDialog::handleBtnWithManyYVar()
{
    // Builds the training matrix just to learn whether it has y titles, then lets it go. A list
    // that gives no matrix counts as having none.
    std::unique_ptr<NodeMatrix> m(matrixFromList(m_lists[Train]));
    m_y.resetMulti(m && !m->getY_Title().isEmpty());
}

// The caller owns the result and must expect null; the callers here put it into a unique_ptr at
// once.
NodeMatrix* ModelModifyDialog::matrixFromList(QListWidget* list) const
{
    return DataListMatrix::build(m_root, list);
}

int ModelModifyDialog::listColumnCount(QListWidget* list) const
{
    return DataListMatrix::columnCount(m_root, list);
}

// Gives the reason why a validation or prediction set cannot be used with the current training
// data and methods, or an empty string if there is none. joining is a node about to be added that
// is not in the list yet. run is the batch to judge by; without it, the batch is worked out here
// as slotOkBtn would do it.
QString ModelModifyDialog::setRefusal(int list, const NodeBase* joining, const NodeBatchTreatment* run) const
{
    // Without training data there is nothing to compare with, so no set is refused yet.
    const NodeBase* training = DataListMatrix::source(m_root, m_lists[Train]);
    if (!training)
        return QString();
    // What the run will do: the working batch, less the model's own
    // methods where the training data went through them already.
    std::unique_ptr<NodeBatchTreatment> own;
    if (!run) {
        ModifyOwnMethods skip;
        if (!skip.prepare(m_root->FindNodeInWholeTree(m_lists[Train]->item(0)->data(GuidRole).toString()), *m_batch,
                          nullptr))
            return QString();   // the run is refused for the training data
        // own is declared outside this block because run points into it and is still needed in the
        // call at the end.
        own = skip.runBatch(*m_batch);
        run = own.get();
    }
    // A row set listed alone may still get a column set of its matrix:
    // its variables are held against the model once the list is complete
    // (on OK), as its width is not compared when it is added.
    const bool loneRowSet = joining && m_lists[list]->count() == 0 && joining->GetNodeType() == NodeType::RowSet;
    // On OK joining is null, so a row set that is still alone is checked in full then.
    return ChosenSets::beforeFit(training, run, DataListMatrix::source(m_root, m_lists[list], joining), !loneRowSet);
}

// ---------------------------------------------------------------- methods

void ModelModifyDialog::clearPanel()
{
    m_methodsTab.clearPanel();
}

void ModelModifyDialog::refillMethodList()
{
    m_methodsTab.refill(m_batch.get());
}

void ModelModifyDialog::selectMethodRow(int row)
{
    m_methodsTab.selectRow(row);
}

void ModelModifyDialog::updateMoveButtons()
{
    m_methodsTab.updateMoveButtons();
}

void ModelModifyDialog::changedWidget(const QModelIndex& current)
{
    m_methodsTab.showPanel(current);
}

void ModelModifyDialog::slot_isDisableAddBtn(const QModelIndex& index)
{
    m_methodsTab.updateAddButton(index, m_hasBatch);
}

void ModelModifyDialog::slot_addItem()
{
    if (!m_methodsTab.appendCurrent(m_hasBatch))
        return;
    // The order matters: the signal's slot arranges the methods and refreshes what depends on them
    // before the new last row is selected.
    enableOrDisableOKAndApplyBtn();
    emit methodInBathChangedSignal();
    selectMethodRow(m_methodsTab.methods()->GetChildren().size() - 1);
    // Moves the catalogue on, so repeated clicks on Add take one method after another. The button
    // is judged again explicitly, since no signal comes if the current row stays the same.
    m_methodsTab.selectNextAddable();
    slot_isDisableAddBtn(m_methodsTab.catalogueView()->currentIndex());
}

void ModelModifyDialog::slot_RemoveItem()
{
    // removeCurrent fills this in with the row to select afterwards; -1 stands for no row.
    int next = -1;
    if (!m_methodsTab.removeCurrent(next))
        return;
    enableOrDisableOKAndApplyBtn();
    emit methodInBathChangedSignal();
    selectMethodRow(next);
    slot_isDisableAddBtn(m_methodsTab.catalogueView()->currentIndex());
}

void ModelModifyDialog::slot_moveUpBtn()
{
    m_methodsTab.moveUp();
}

void ModelModifyDialog::slot_moveDnBtn()
{
    m_methodsTab.moveDown();
}

void ModelModifyDialog::arrangeMethods()
{
    m_methodsTab.arrange(m_batch.get());
}

void ModelModifyDialog::doWhenMethodInBathChanged()
{
    // Must come before the test below, which reads m_batch, while the user's edits are made in the
    // tab's own list.
    arrangeMethods();
    // With no methods left, the y controls and the set groups stay as they were, as no model says
    // what it needs.
    if (m_batch->GetChildren().isEmpty())
        return;
    updateYWidgets();
    // Sets both flags from the models in the batch. slotOkBtn reads the same flags, so entries
    // left in a group that is now hidden take no part in the run.
    CommonOPAboutBatch::findModelsInBatch(m_useValidation, m_usePrediction, m_batch.get());
    m_groups[Validation]->setVisible(m_useValidation);
    m_groups[Prediction]->setVisible(m_usePrediction);
}

void ModelModifyDialog::updateYWidgets()
{
    m_y.showKind(CommonOPAboutBatch::dependentYTypeOfBatch(m_batch.get()));
}

void ModelModifyDialog::enableOrDisableOKAndApplyBtn()
{
    // A run needs training data and at least one method; the slots that change either list call
    // this afterwards.
    const bool ok = m_lists[Train]->count() > 0 && m_methodsTab.methodModel()->rowCount(QModelIndex()) > 0;
    m_ok->setEnabled(ok);
    m_apply->setEnabled(ok);
}

// ---------------------------------------------------------------- the run

bool ModelModifyDialog::fitCrossValidation(int n)
{
    return BatchCrossValidationFit::fit(m_batch.get(), n, this);
}

// Runs the edited batch on the chosen data. The checks go from cheap to costly, and each failing
// one returns with the dialog still open, so the user can correct the input. The new model joins
// the project in placeResult, after the run and the last check.
void ModelModifyDialog::slotOkBtn()
{
    // sender() is meaningful only while a signal is running this slot.
    const bool viaApply = sender() == m_apply;
    if (!CommonOPAboutBatch::checkInterpolationMethods(m_methodsTab.methods()))
        return;
    // Brings m_batch in line before the checks, all of which read it from here on.
    arrangeMethods();
    if (m_batch->GetChildren().isEmpty())
        return;

    QStringList yNames;
    if (!m_y.namesForRun(this, yNames))
        return;

    std::unique_ptr<NodeMatrix> train(matrixFromList(m_lists[Train]));
    if (!train) {
        warn(nullptr, tr("The Traning Set cannot be Empty."));
        return;
    }
    // The outcome is kept rather than tested at once, so that the method list is refilled from
    // m_batch whichever way the check went. The range check below does the same.
    const bool forced = CommonOPAboutBatch::checkForceIncludeExclude(train->getColGUIDs().size(), m_batch.get());
    refillMethodList();
    if (!forced || !checkTrainingSize())
        return;

    std::unique_ptr<NodeMatrix> validation, prediction;
    // A set is built only if a model of the batch can use it. An empty list gives null, which is
    // allowed: both sets are optional.
    if (m_useValidation) {
        validation.reset(matrixFromList(m_lists[Validation]));
        // Sets made as the training data were must have its variables;
        // others are treated into that form by the run, which checks them.
        if (validation && int(validation->getColGUIDs().size()) != int(train->getColGUIDs().size())
            && MakingMethods::sameForm(validation.get(), train.get())) {
            warn(nullptr, tr("Data Size for Training and Validation not Matched!"));
            return;
        }
    }
    if (m_usePrediction) {
        prediction.reset(matrixFromList(m_lists[Prediction]));
        // Sets made as the training data were must have its variables;
        // others are treated into that form by the run, which checks them.
        if (prediction && int(prediction->getColGUIDs().size()) != int(train->getColGUIDs().size())
            && MakingMethods::sameForm(prediction.get(), train.get())) {
            warn(nullptr, tr("Data Size for Training and Prediction not Matched!"));
            return;
        }
    }
    const bool inRange = CommonOPAboutBatch::checkParameterRanges(train.get(), m_batch.get());
    refillMethodList();
    if (!inRange)
        return;
    // The stored divisions were made for the model's own samples.
    const int rows = train->getRowGUIDs().size(), cols = train->getColGUIDs().size();
    // Must come before the MLR check below, which reads the division. A model made with 30 samples
    // carries a division for 30, which does not suit a training set of 24.
    if (!fitCrossValidation(rows))
        return;
    refillMethodList();
    for (NodeBase* c : m_batch->GetChildren())
        if (auto* mlr = qobject_cast<NodeCommandModelMLR*>(c)) {
            // The largest class is what one cross-validation run leaves out. With 20 samples and a
            // class of 5, 15 remain for the fit, and that number has to suit the variables, not
            // the 20.
            const int s = int(CommonOPAboutBatch::largestClassSize(mlr->getCVIndex()));
            if (!NodeCommandModelMLR::fitsEveryCrossValidationRun(rows, cols, s)) {
                warn(this, tr("The Number of Samples must be Larger than the Number of Variables."));
                return;
            }
        }

    // Data that went through a model's own methods are not treated with
    // them again (ModifyOwnMethods).
    ModifyOwnMethods own;
    QString refusal;
    // prepare, runBatch and finish belong together and must be called in this order on the same
    // object, since it carries what it learned about the training data from one to the next.
    if (!own.prepare(m_root->FindNodeInWholeTree(m_lists[Train]->item(0)->data(GuidRole).toString()), *m_batch,
                     &refusal)) {
        warn(this, refusal);
        return;
    }
    // A batch of its own for the run, while m_batch keeps the full list for finish. Null means
    // that copying failed, an empty batch that no method is left to run.
    const std::unique_ptr<NodeBatchTreatment> runBatch = own.runBatch(*m_batch);
    if (!runBatch || runBatch->GetChildren().isEmpty()) {
        warn(this, runBatch ? tr("The training data went through every method of the list already: there is "
                                 "nothing to run.")
                            : tr("The methods cannot be copied."));
        return;
    }
    // Each set again as when it was listed: the training data or the
    // methods may have changed since.
    for (int list : {int(Validation), int(Prediction)}) {
        if (!(list == Validation ? validation : prediction))
            continue;
        // Judged by the very batch that is about to run, so the answer fits the methods left in
        // it.
        const QString why = setRefusal(list, nullptr, runBatch.get());
        if (!why.isEmpty()) {
            warn(this, why);
            return;
        }
    }

    NodeBase* result = nullptr;
    // Starts as a failure value, so only a result reported by the runner counts as success.
    int code = -1;
    bool cancelled = false;
    QString reason;
    {
        // The runner gets plain pointers to the batch and the matrices, which are declared outside
        // this block and so outlive it. Its code and reason are copied out before it is destroyed.
        BatchTreatmentDlg runner(runBatch.get(), &result, train.get(), true, nullptr, nullptr, validation.get(),
                                 prediction.get(), yNames, false, true, true, this);
        cancelled = runner.exec() == QDialog::Rejected;
        code = runner.result;
        reason = runner.failureReason();
    }
    if (cancelled || code != 0) {
        // A run that failed or was cancelled may still have left a node. It does not belong to the
        // project yet, so it is deleted here; deleting null does nothing.
        delete result;
        // A cancel is the user's own doing and is not told.
        if (!cancelled)
            BatchRunnerBase::showFailure(QMessageBox::Warning, tr("Warning!"), tr("Modeling in Failure."), reason);
        return;
    }
    if (!result) {
        warn(this, tr("The run ended without a new model; nothing was added to the project."));
        return;
    }
    // Works with the full m_batch, not the shortened one that ran. If it fails, the result still
    // belongs to this method and has to be deleted.
    if (!own.finish(result, *m_batch)) {
        delete result;
        warn(this, tr("The methods cannot be copied."));
        return;
    }
    // From here on the project owns the node. The pointer is not used again, as placeResult may
    // already have removed a result folder.
    placeResult(result);

    // OK closes the dialog. Apply keeps it open for another run, except when replacing, because
    // the model the dialog was opened for may then be gone from the project.
    if (m_replace->isChecked() || !viaApply) {
        close();
        return;
    }
    // The model reset in placeResult makes the tree view forget its hidden rows and its selection,
    // so the candidates are hidden again and the Add buttons judged anew.
    hideCandidateRows();
    slot_isAbleAddBtn(m_dataTree->currentIndex());
    if (!m_methodsTab.methods()->GetChildren().isEmpty())
        selectMethodRow(m_methodsTab.methods()->GetChildren().size() - 1);
    updateMoveButtons();
}

// Takes over the result and adds it to the project under a name not yet used there. The tree is
// changed between beginResetModel and endResetModel, and both ways out of the method must end the
// reset, or the views would stay stuck in it.
void ModelModifyDialog::placeResult(NodeBase* result)
{
    result->SetName(m_root->AssignNewChildName(result->GetName(), false));
    if (m_treeModel)
        m_treeModel->beginResetModel();
    // The original is removed only if it sits directly under the project; a model elsewhere in the
    // tree stays even when the box is checked.
    if (m_replace->isChecked() && m_model && m_model->GetParent() == m_root)
        m_root->RemoveChildNode(m_model);
    // A run with several results returns them in a folder. The folder joins the project just long
    // enough for its children to move up to the top level, and is then removed.
    if (result->GetNodeType() == NodeType::FolderResultGroup) {
        m_root->PushBackChildNode(result);
        // The loop takes the first child again and again and ends because SetParent moves it out
        // of the folder; stepping through the list by index while it shrinks would skip children.
        while (!result->GetChildren().isEmpty()) {
            NodeBase* child = result->GetChildren().first();
            child->SetParent(m_root);
            // Each child gets a name of its own among the project's children, as names that were
            // distinct in the folder may already be taken there.
            child->SetName(m_root->AssignNewChildName(child->GetName(), false));
        }
        m_root->RemoveChildNode(result);
        if (m_treeModel)
            m_treeModel->endResetModel();
        return;
    }
    m_root->PushBackChildNode(result);
    if (m_treeModel)
        m_treeModel->endResetModel();
    // Sent after the reset has ended, so that a listener can find the new node in the tree by its
    // GUID. A folder of results returns earlier and selects nothing.
    emit signal_selectedNewNode(result->GetGUID());
}
