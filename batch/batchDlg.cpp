/*
 * Lets the user pick a batch and the data sets it runs on, then runs it and puts the result into
 * the project. Tree nodes are listed by GUID; dataSetOf turns a list into a matrix of its own, and
 * a change of the training list hands that matrix to the cross-validation pages through
 * matChanged. Choosing a batch rebuilds those pages and shows the y widgets and set lists it
 * needs. apply() validates the input, writes the cross-validation into the project's commands,
 * clones the batch, runs the clone in a modal runner and passes a finished result to addResult.
 * Pages must exist before the training matrix is emitted.
 */
#include "batch/batchDlg.h"

#include "base/LiteralText.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/ButtonWithNotDisappearMenu.h"
#include "batch/BatchTreatmentDlg.h"
#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/ComputationCopy.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/predict/ChosenSets.h"
#include "projectmodel/ProjectTreeModel.h"
#include "cvpage/ValidationTabPage.h"

using namespace KVB::Interfaces;

namespace {

// List items hold a node's GUID and type instead of a pointer, and the node is looked up in the
// project again at each use. A node that has since left the tree then gives null rather than a
// dangling pointer.
constexpr int kGuidRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 3;

// Relies on the tree model storing a NodeBase pointer in its indexes. Putting a proxy model
// between the view and that model would break the cast, because a proxy's indexes carry its own
// internal pointer.
NodeBase* treeNodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
}

// Row sets and column sets pass too, since they are NodeMatrixSubSet objects told apart by their
// node type. A null node gives false, as qobject_cast of null is null.
bool isDataNode(const NodeBase* node)
{
    return qobject_cast<const NodeMatrix*>(node) || qobject_cast<const NodeMatrixSubSet*>(node);
}

// A single data set that a list may hold only alone.
bool isWholeDataSet(int type)
{
    return type == NodeType::Matrix || type == NodeType::SubSet || type == NodeType::MatrixDataRef;
}

// A model command that takes no cross-validation gets no tab: HCA, K-means
// and SIMCA, whose kinds are fitted without one, and MCR, K-medians, ANN,
// LPLS and LDA, which this version does not compute. The method
// catalogue's folder of the models is not a model.
bool isModelWithoutCrossValidation(const NodeBase* command)
{
    // A child that is no model command gives false here, so the caller goes on to make a tab for
    // it.
    auto* model = qobject_cast<const NodeCommandModel*>(command);
    return model && model->GetNodeType() != NodeType::CommandModel && !model->crossValidated();
}

QStringList rowGuidsOf(const NodeBase* node)
{
    if (auto* s = qobject_cast<const NodeMatrixSubSet*>(node))
        return s->getRowGUIDs();
    return {};
}

QStringList colGuidsOf(const NodeBase* node)
{
    if (auto* s = qobject_cast<const NodeMatrixSubSet*>(node))
        return s->getColGUIDs();
    return {};
}

} // namespace

// Widgets and the batch list come first and the connections after them, so that filling the combo
// box does not run slotBatchTreatmentChanged while the dialog is half built.
batchDlg::batchDlg(QAbstractItemModel* treeModel, NodeBase* project)
    : QDialog(nullptr), m_project(project), m_treeModel(treeModel)
{
    m_common = new CommonOPAboutBatch;
    setupUi();
    fillBatchCombo();

    connect(m_trainAdd, &QPushButton::clicked, this, &batchDlg::slotTrainListAddItem);
    connect(m_trainRemove, &QPushButton::clicked, this, &batchDlg::slotTrainListRemoveItem);
    connect(m_validationAdd, &QPushButton::clicked, this, &batchDlg::slotValidateListAddItem);
    connect(m_validationRemove, &QPushButton::clicked, this, &batchDlg::slotValidateListRemoveItem);
    connect(m_predictionAdd, &QPushButton::clicked, this, &batchDlg::slotPredictionListAddItem);
    connect(m_predictionRemove, &QPushButton::clicked, this, &batchDlg::slotPredictionListRemoveItem);
    connect(m_batchCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &batchDlg::slotBatchTreatmentChanged);
    connect(m_ok, &QPushButton::clicked, this, &batchDlg::slotOkBtn);
    connect(m_apply, &QPushButton::clicked, this, &batchDlg::slotApplyBtn);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    // The selection model belongs to the model set in setupUi. Setting another model on the view
    // later would replace it, and this connection would have to be made again.
    if (m_projectView->selectionModel())
        connect(m_projectView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &batchDlg::slot_isAbleAddBtn);
    // matChanged has two forms: the one with a matrix goes to the pages, the one without arguments
    // updates the y button of the dialog itself.
    connect(this, qOverload<>(&batchDlg::matChanged), this, &batchDlg::handleBtnWithManyYVar);

    // Without a batch there is nothing to run, so the dialog stays open with just Cancel of use.
    // slot_isAbleAddBtn repeats this test, otherwise selecting a tree node would enable the Add
    // buttons again.
    if (m_batches.isEmpty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_yLabel, m_yCombo, m_yButton, m_yNote})
            w->hide();
        m_yMode = 0;
        for (QPushButton* b : listButtons())
            b->setEnabled(false);
        m_ok->setEnabled(false);
        m_apply->setEnabled(false);
    } else {
        setYWidgets(currentBatch());
        // The combo box took index 0 when its first entry was added, before its signal was
        // connected, so the pages of the first batch are made by this direct call.
        slotBatchTreatmentChanged(0);
    }
}

batchDlg::~batchDlg()
{
    // The pages refer to the training data set: they go first.
    dropPages();
    delete m_common;
}

QList<QPushButton*> batchDlg::listButtons() const
{
    return {m_trainAdd, m_trainRemove, m_validationAdd, m_validationRemove, m_predictionAdd, m_predictionRemove};
}

void batchDlg::setupUi()
{
    const auto icon = [](const char* name) { return QIcon(QStringLiteral(":/res/") + QLatin1String(name)); };
    m_tabs = new QTabWidget;
    m_firstPage = new QWidget;
    m_tabs->addTab(m_firstPage, tr("Datasets and Batch Selection"));

    m_projectView = new QTreeView;
    m_projectView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_projectView->setModel(m_treeModel);
    m_projectView->expandToDepth(0);

    m_batchLabel = new QLabel(tr("Batch Selection"));
    m_batchCombo = new QComboBox;
    m_batchCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_yLabel = new QLabel(tr("Dependent Variable y"));
    m_yCombo = new QComboBox;
    m_yButton = new ButtonWithNotDisappearMenu(tr("Dependent Variable y Selection"));
    m_yButton->setEnabled(false);
    m_yNote = new QLabel(tr("(The First y (y1) will be Applied for Variable Selection or OSC Pre-treatment etc., if "
                            "Involved.)"));

    auto* panel = new QWidget;
    auto* panelLayout = new QVBoxLayout(panel);
    auto* grid = new QGridLayout;
    grid->addWidget(m_batchLabel, 0, 0);
    grid->addWidget(m_batchCombo, 0, 1);
    grid->addWidget(m_yLabel, 1, 0);
    auto* yCell = new QHBoxLayout;
    yCell->addWidget(m_yCombo, 1);
    yCell->addWidget(m_yButton, 1);
    grid->addLayout(yCell, 1, 1);
    grid->addWidget(m_yNote, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    panelLayout->addLayout(grid);

    // Builds one list box with its two buttons and appends it to the panel, so the order of the
    // three calls is the order on screen. The member pointers are filled through references, and
    // the box is returned so that it can be hidden as a whole.
    const auto group = [&](const QString& title, QPushButton*& add, QPushButton*& remove, QListWidget*& list) {
        auto* box = new QGroupBox(title);
        auto* g = new QGridLayout(box);
        add = new QPushButton(icon("add_Btn.png"), tr("Add"));
        remove = new QPushButton(icon("delete_Btn.png"), tr("Remove"));
        list = new QListWidget;
        g->addWidget(add, 0, 0);
        g->addWidget(remove, 1, 0);
        g->addWidget(list, 0, 1, 2, 1);
        add->setEnabled(false);
        remove->setEnabled(false);
        panelLayout->addWidget(box);
        return box;
    };
    m_trainGroup = group(tr("Training Set Selection"), m_trainAdd, m_trainRemove, m_trainList);
    m_validationGroup = group(tr("Validation Set Selection"), m_validationAdd, m_validationRemove, m_validationList);
    m_predictionGroup = group(tr("Prediction Set Selection"), m_predictionAdd, m_predictionRemove, m_predictionList);
    panelLayout->addStretch();

    auto* splitter = new QSplitter;
    splitter->addWidget(m_projectView);
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);
    auto* firstLayout = new QHBoxLayout(m_firstPage);
    firstLayout->addWidget(splitter);

    m_ok = new QPushButton(icon("OK_Btn.png"), tr("OK"));
    m_cancel = new QPushButton(icon("Cancel_Btn.png"), tr("Cancel"));
    m_apply = new QPushButton(icon("apply_Btn.png"), tr("Apply"));
    m_ok->setEnabled(false);
    m_apply->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {m_ok, m_cancel, m_apply}) {
        // A push button in a dialog is auto-default, so pressing Enter while it has the focus
        // would click it. These three are opted out, which keeps Enter from starting a run that
        // way.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(row);

    setWindowTitle(tr("Apply Batch"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(800, 400);
}

// Collects batches from two places: the project's batch folder, and the batch subnode directly
// under a matrix, shown as "batch(matrix)" to tell equal names apart. Each addItem is paired with
// an append, because m_batches is read by combo box index; sorting or filtering one without the
// other would run the wrong batch.
void batchDlg::fillBatchCombo()
{
    if (!m_project)
        return;
    if (NodeBase* folder = m_project->GetSubNode(NodeType::FolderBatches, false)) {
        for (NodeBase* b : folder->GetChildren()) {
            if (!qobject_cast<NodeBatchTreatment*>(b))
                continue;
            m_batchCombo->addItem(b->GetIcon(), NodeText::shown(b->GetName()), b->GetGUID());
            m_batches.append(b);
        }
    }
    for (NodeBase* c : m_project->GetChildren()) {
        if (!qobject_cast<NodeMatrix*>(c))
            continue;
        NodeBase* b = c->GetSubNode(NodeType::BatchTreatment, false);
        if (!qobject_cast<NodeBatchTreatment*>(b))
            continue;
        // The names as the tree shows them.
        m_batchCombo->addItem(b->GetIcon(),
                              NodeText::shown(b->GetName()) + QLatin1Char('(') + NodeText::shown(c->GetName())
                                  + QLatin1Char(')'),
                              b->GetGUID());
        m_batches.append(b);
    }
}

// An empty combo box has index -1, which gives null here, so callers have to test the result.
NodeBatchTreatment* batchDlg::currentBatch() const
{
    const int i = m_batchCombo->currentIndex();
    return i >= 0 && i < m_batches.size() ? qobject_cast<NodeBatchTreatment*>(m_batches.at(i)) : nullptr;
}

// findData searches the user role, where addItem stored the GUID. A batch that is not in the box
// leaves the choice as it is; a different one triggers slotBatchTreatmentChanged through the index
// change.
void batchDlg::setCurrentBatchNode(NodeBatchTreatment* batch)
{
    if (!batch)
        return;
    const int i = m_batchCombo->findData(batch->GetGUID());
    if (i >= 0)
        m_batchCombo->setCurrentIndex(i);
}

// Besides showing the right widgets, this sets m_yMode, which later decides how apply() reads the
// y names. Need 3, for example, shows the button and the note, and apply() then asks for at least
// two checked names.
void batchDlg::setYWidgets(NodeBatchTreatment* batch)
{
    const int need = CommonOPAboutBatch::dependentYTypeOfBatch(batch);
    // need: 0 none, 1 one y, 2 the y of a multiple linear regression, 3 several.
    m_yLabel->setVisible(need != 0);
    m_yCombo->setVisible(need == 1);
    m_yButton->setVisible(need == 2 || need == 3);
    m_yNote->setVisible(need == 2 || need == 3);
    // A need outside 0 to 3 is stored as 0, so apply() treats such a batch as one without a
    // dependent variable.
    m_yMode = (need >= 0 && need <= 3) ? need : 0;
}

// Tab 0 holds the data set selection and stays. Removing index 1 repeatedly works because the
// later tabs move down. removeTab does not delete the widget, hence the explicit delete, and the
// containers are cleared because they hold plain pointers to the deleted pages.
void batchDlg::dropPages()
{
    while (m_tabs && m_tabs->count() > 1) {
        QWidget* page = m_tabs->widget(1);
        m_tabs->removeTab(1);
        delete page;
    }
    m_pages.clear();
    m_pageMap.clear();
    m_varSelPage = nullptr;
}

// A new page has no data yet: it gets the training matrix with the next matChanged, so the caller
// has to run emitTrainingSet after adding its pages.
ValidationTabPage* batchDlg::addPage(NodeBase* command, const QString& title)
{
    auto* page = new ValidationTabPage(nullptr, command, nullptr);
    connect(this, qOverload<NodeMatrix*>(&batchDlg::matChanged), page, &ValidationTabPage::matChanged);
    connect(page, &ValidationTabPage::enableOKApplyBtnSignal, this, &batchDlg::enableOKApplyBtnSlot);
    m_tabs->addTab(page, LiteralText::escaped(title));
    m_pages.append(page);
    return page;
}

void batchDlg::slotBatchTreatmentChanged(int currentIndex)
{
    if (currentIndex < 0 || currentIndex >= m_batches.size())
        return;
    auto* batch = qobject_cast<NodeBatchTreatment*>(m_batches.at(currentIndex));
    if (!batch)
        return;
    dropPages();
    setYWidgets(batch);
    const int kind = batch->getBatchTreatmentType();
    if (kind == 1 || kind == 2) {
        const QList<NodeBase*> children = batch->GetChildren();
        // The models are the last children of the batch, the other commands come before them. With
        // 5 children and 2 models the loop starts at 5 - 2 = 3 and visits 3 and 4. qMin keeps the
        // start from going below 0 if the stored number exceeds the children.
        const int models = qMin(batch->getGetModelNum(), children.size());
        for (int i = children.size() - models; i < children.size(); ++i) {
            NodeBase* command = children.at(i);
            if (isModelWithoutCrossValidation(command))
                continue;
            ValidationTabPage* page = addPage(command, command->GetName() + tr("Method"));
            // Keyed by GUID so that apply() can find the command in the project again and write
            // the page's settings into it.
            m_pageMap.insert(command->GetGUID(), page);
        }
    }
    // This page is kept out of m_pageMap because its settings go through applyCVToVarSels, while
    // those of the map go through applyCVToModels.
    if (NodeCommand* varSel = CommonOPAboutBatch::findCVVarSelCommand(batch))
        m_varSelPage = addPage(varSel, varSel->GetName() + QStringLiteral(" Method"));
    // One data set for all the new pages.
    if (!m_pages.isEmpty())
        emitTrainingSet();
    // isHidden tells whether the button itself was hidden, whereas isVisible would also be false
    // while the dialog is not shown yet, as during the constructor's call.
    if (!m_yButton->isHidden()) {
        m_yButton->setText(tr("Dependent Variable y Selection"));
        m_yButton->clearCheckedOrder();
        // Unchecking in code does not emit triggered, the signal that keeps the checked order. The
        // order is therefore cleared separately, and both steps are needed to forget the old
        // choice.
        if (QMenu* menu = m_yButton->menu())
            for (QAction* a : menu->actions())
                a->setChecked(false);
    }
    // The flags are filled by the call and decide which set lists are shown. A hidden list keeps
    // its entries, but apply() makes no data set from it.
    CommonOPAboutBatch::findModelsInBatch(m_hasValidatedModel, m_hasModel, batch);
    m_validationGroup->setVisible(m_hasValidatedModel);
    m_predictionGroup->setVisible(m_hasModel);
}

void batchDlg::emitTrainingSet()
{
    // The pages keep the matrix they were given: the previous one lives on
    // until every page has the new one.
    std::unique_ptr<NodeMatrix> data = dataSetOf(m_trainList);
    // The pages get a plain pointer and m_trainData keeps the ownership. The connections are
    // direct within the GUI thread, so the pages have been called by the time emit returns and the
    // old matrix can go. An empty list sends null.
    emit matChanged(data.get());
    m_trainData = std::move(data);
}

NodeBase* batchDlg::currentProjectNode() const
{
    return treeNodeOf(m_projectView->currentIndex());
}

// A list takes a single node of whatever data type, or a row set and a column set of the same
// matrix. If it holds a row set of matrix A, a column set of A may join, but a column set of B or
// another row set may not. The parameter current is the button's present state, returned unchanged
// when the node is already listed.
bool batchDlg::mayAddTo(QListWidget* list, NodeBase* node, bool current) const
{
    if (!node)
        return false;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(kGuidRole).toString() == node->GetGUID())
            return current;
    if (list->count() == 0)
        return true;
    if (list->count() != 1)
        return false;
    const int held = list->item(0)->data(kTypeRole).toInt();
    if (isWholeDataSet(held))
        return false;
    const int type = node->GetNodeType();
    const bool pair = (held == NodeType::RowSet && type == NodeType::ColSet)
                      || (held == NodeType::ColSet && type == NodeType::RowSet);
    if (!pair || !m_project)
        return false;
    // The parents are compared by pointer, so both sets must hang under the very same matrix node.
    // If the listed node is no longer in the project, the lookup gives null and nothing can be
    // added to it.
    auto* heldSet = qobject_cast<NodeMatrixSubSet*>(m_project->FindNodeInWholeTree(list->item(0)->data(kGuidRole).toString()));
    auto* set = qobject_cast<NodeMatrixSubSet*>(node);
    return heldSet && set && heldSet->getParentMatrix() && heldSet->getParentMatrix() == set->getParentMatrix();
}

void batchDlg::slot_isAbleAddBtn(const QModelIndex& index)
{
    if (m_batches.isEmpty()) {
        for (QPushButton* b : listButtons())
            b->setEnabled(false);
        m_ok->setEnabled(false);
        m_apply->setEnabled(false);
        m_cancel->setEnabled(true);
        return;
    }
    NodeBase* node = treeNodeOf(index);
    const QList<QPair<QListWidget*, QPushButton*>> lists{
        {m_trainList, m_trainAdd}, {m_validationList, m_validationAdd}, {m_predictionList, m_predictionAdd}};
    // Each list is judged separately, so one node can be allowed for prediction and refused for
    // training at the same time.
    for (const auto& l : lists)
        l.second->setEnabled(isDataNode(node) && mayAddTo(l.first, node, l.second->isEnabled()));
}

// Makes a list entry for the current tree node, or returns null if there is no node, it is already
// listed, or a check refuses it. The caller adds the entry to the list, which then owns it.
// compareColumns is false for the training list, as that is the set the others are measured
// against.
QListWidgetItem* batchDlg::makeItem(QListWidget* list, bool compareColumns)
{
    NodeBase* node = currentProjectNode();
    if (!node)
        return nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(kGuidRole).toString() == node->GetGUID())
            return nullptr;
    if (compareColumns) {
        // A set made as the training set was must have its width; any set
        // must be able to take the batch's models (its methods, its
        // variables), else it is refused here, with the reason.
        const QString why = setRefusal(list, node);
        std::unique_ptr<NodeMatrix> train = dataSetOf(m_trainList);
        // Without a training set the width counts as 0, which skips the comparison below, so the
        // sets can be listed in whatever order the user likes.
        const int trainCols = train ? train->getColGUIDs().size() : 0;
        // -1 means that the width is not compared. A row set keeps it, because its columns may
        // still come from a column set added next. With a training set of 100 columns, a column
        // set of 80 in the same form is refused at once, while a row set passes this test.
        int cols = -1;
        const int type = node->GetNodeType();
        if (type == NodeType::Matrix || type == NodeType::MatrixDataRef) {
            if (auto* m = qobject_cast<NodeMatrix*>(node))
                cols = m->getColGUIDs().size();
        } else if (type == NodeType::SubSet || type == NodeType::ColSet) {
            cols = colGuidsOf(node).size();
        }
        if (trainCols > 0 && cols >= 0 && cols != trainCols
            && MakingMethods::sameForm(listedSourceOf(list, node), listedSourceOf(m_trainList))) {
            warn(false, tr("Data Size not Matched!"), why);
            return nullptr;
        }
        if (!why.isEmpty()) {
            warn(false, why);
            return nullptr;
        }
    }
    auto* item = new QListWidgetItem(node->GetIcon(), NodeText::shown(node->GetName()));
    item->setData(kGuidRole, node->GetGUID());
    item->setData(kTypeRole, node->GetNodeType());
    return item;
}

// Gives the source node for the first two listed nodes, with joining standing in for a place still
// free. This lets a node be checked as if it were already in the list. nodes.value(1) is null when
// there is one node, and an empty list gives null.
const NodeBase* batchDlg::listedSourceOf(QListWidget* list, const NodeBase* joining) const
{
    QList<const NodeBase*> nodes;
    for (int i = 0; m_project && i < list->count() && i < 2; ++i)
        if (const NodeBase* n = m_project->FindNodeInWholeTree(list->item(i)->data(kGuidRole).toString()))
            nodes << n;
    if (joining && nodes.size() < 2)
        nodes << joining;
    if (nodes.isEmpty())
        return nullptr;
    return MakingMethods::listedSource(nodes.first(), nodes.value(1));
}

// An empty string means that the set is accepted; otherwise the text is the reason to show.
// makeItem passes the node about to be added, while apply() passes none and so has the completed
// list checked in full.
QString batchDlg::setRefusal(QListWidget* list, const NodeBase* joining) const
{
    // A row set listed alone may still get a column set of its matrix:
    // its variables are held against the model once the list is complete
    // (on OK), as its width is not compared when it is added.
    const bool loneRowSet = joining && list->count() == 0 && joining->GetNodeType() == NodeType::RowSet;
    return ChosenSets::beforeFit(listedSourceOf(m_trainList), currentBatch(), listedSourceOf(list, joining),
                                 !loneRowSet);
}

// Clearing the menu removes its actions but not the order the button keeps, so that is cleared as
// well; otherwise names of the former training set could stay chosen.
void batchDlg::clearY()
{
    m_yCombo->clear();
    if (QMenu* menu = m_yButton->menu())
        menu->clear();
    m_yButton->clearCheckedOrder();
}

// Sets take their y titles from the parent matrix. The combo box and the menu are both filled,
// whichever is shown, so changing the batch needs no refill. A null node, as from a failed lookup,
// leaves everything empty and the button disabled.
void batchDlg::fillYFrom(NodeBase* node)
{
    clearY();
    NodeMatrix* matrix = qobject_cast<NodeMatrix*>(node);
    if (!matrix)
        if (auto* set = qobject_cast<NodeMatrixSubSet*>(node))
            matrix = set->getParentMatrix();
    const QVector<QString> titles = matrix ? matrix->getY_Title() : QVector<QString>();
    for (const QString& t : titles)
        m_yCombo->addItem(t);
    m_yButton->setEnabled(!titles.isEmpty());
    QMenu* menu = m_yButton->menu();
    if (!menu)
        return;
    for (const QString& t : titles) {
        QAction* a = menu->addAction(t);
        a->setCheckable(true);
        connect(a, &QAction::triggered, m_yButton, &ButtonWithNotDisappearMenu::on_action_triggered_ordered);
    }
}

void batchDlg::slotTrainListAddItem()
{
    NodeBatchTreatment* batch = currentBatch();
    NodeBase* node = currentProjectNode();
    if (batch && isDataNode(node)) {
        int rows = 0;
        int cols = 0;
        CommonOPAboutBatch::getMatrixSize(rows, cols, node);
        const int kind = batch->getBatchTreatmentType();
        if ((kind == 1 || kind == 2) && (rows < 2 || cols < 2)) {
            warn(true, tr("Data Length of Row and Column must be both Larger than 2."));
            return;
        }
        if (rows < 1 || cols < 1) {
            warn(true, tr("Data Length of Row and Column must be both Larger than 1."));
            return;
        }
    }
    QListWidgetItem* item = makeItem(m_trainList, false);
    if (!item)
        return;
    m_trainList->addItem(item);
    fillYFrom(node);
    m_trainList->setCurrentItem(item);
    m_trainRemove->setEnabled(true);
    m_trainAdd->setEnabled(false);
    // Enabled before emitTrainingSet, so that a page which answers the new matrix by asking for
    // the buttons to be disabled has the last word.
    m_ok->setEnabled(m_batchCombo->count() > 0);
    m_apply->setEnabled(m_batchCombo->count() > 0);
    // The order matters: emitTrainingSet replaces m_trainData, and the handler of the plain
    // matChanged reads it to decide whether the y button is enabled.
    emitTrainingSet();
    emit matChanged();
}

void batchDlg::slotValidateListAddItem()
{
    // A null item needs no message here, because makeItem has already shown the reason where there
    // is one to tell.
    if (QListWidgetItem* item = makeItem(m_validationList, true)) {
        m_validationList->addItem(item);
        m_validationList->setCurrentItem(item);
        m_validationRemove->setEnabled(true);
        m_validationAdd->setEnabled(false);
    }
}

void batchDlg::slotPredictionListAddItem()
{
    if (QListWidgetItem* item = makeItem(m_predictionList, true)) {
        m_predictionList->addItem(item);
        m_predictionList->setCurrentItem(item);
        m_predictionRemove->setEnabled(true);
        m_predictionAdd->setEnabled(false);
    }
}

void batchDlg::slotTrainListRemoveItem()
{
    const int row = m_trainList->currentRow();
    if (row < 0)
        return;
    // takeItem hands the entry over to the caller, so it has to be deleted here.
    delete m_trainList->takeItem(row);
    // With one of a pair removed, the y names are read again from the set that stays, which also
    // drops the names checked so far. With the list empty they are just cleared.
    if (m_trainList->count() <= 1) {
        clearY();
        if (m_trainList->count() == 1 && m_project)
            fillYFrom(m_project->FindNodeInWholeTree(m_trainList->item(0)->data(kGuidRole).toString()));
    }
    NodeBase* node = currentProjectNode();
    m_trainAdd->setEnabled(isDataNode(node) && mayAddTo(m_trainList, node, m_trainAdd->isEnabled()));
    const bool empty = m_trainList->count() == 0;
    m_trainRemove->setEnabled(!empty);
    if (empty) {
        m_ok->setEnabled(false);
        m_apply->setEnabled(false);
    }
    slot_isAbleAddBtn(m_projectView->currentIndex());
    emitTrainingSet();
    emit matChanged();
}

// Shared by the validation and prediction lists. The pages and the y names depend on the training
// list alone, so nothing is emitted here.
void batchDlg::removeFrom(QListWidget* list, QPushButton* add, QPushButton* remove)
{
    const int row = list->currentRow();
    if (row < 0)
        return;
    delete list->takeItem(row);
    NodeBase* node = currentProjectNode();
    add->setEnabled(isDataNode(node) && mayAddTo(list, node, add->isEnabled()));
    remove->setEnabled(list->count() > 0);
    slot_isAbleAddBtn(m_projectView->currentIndex());
}

void batchDlg::slotValidateListRemoveItem()
{
    removeFrom(m_validationList, m_validationAdd, m_validationRemove);
}

void batchDlg::slotPredictionListRemoveItem()
{
    removeFrom(m_predictionList, m_predictionAdd, m_predictionRemove);
}

void batchDlg::handleBtnWithManyYVar()
{
    m_yButton->setText(tr("Dependent Variable y Selection"));
    m_yButton->clearCheckedOrder();
    // The data set of the list as the pages have it (emitTrainingSet): made
    // once per change of the list, not again here.
    m_yButton->setEnabled(m_trainData && !m_trainData->getY_Title().isEmpty());
}

// Disabling needs one page's word, enabling also needs a batch and a listed training set. One page
// reporting true says nothing about the others, which is why apply() tests each table again.
void batchDlg::enableOKApplyBtnSlot(bool b)
{
    if (!b) {
        m_ok->setEnabled(false);
        m_apply->setEnabled(false);
    } else if (m_batchCombo->count() > 0 && m_trainList->count() > 0) {
        m_ok->setEnabled(true);
        m_apply->setEnabled(true);
    }
}

// Returns a matrix the caller owns, or null if the list does not give a valid set or its methods
// cannot be recorded. The lookups may use m_project and the first item untested, because
// plainDataSetOf returns data only when both exist.
std::unique_ptr<NodeMatrix> batchDlg::dataSetOf(QListWidget* list) const
{
    std::unique_ptr<NodeMatrix> data = plainDataSetOf(list);
    // With the methods that made the listed data, which a model of the batch
    // keeps with its own copy of them.
    NodeBase* first = data ? m_project->FindNodeInWholeTree(list->item(0)->data(kGuidRole).toString()) : nullptr;
    NodeBase* second =
        data && list->count() > 1 ? m_project->FindNodeInWholeTree(list->item(1)->data(kGuidRole).toString()) : nullptr;
    if (first && !MakingMethods::record(MakingMethods::listedSource(first, second), *data))
        data.reset();
    return data;
}

std::unique_ptr<NodeMatrix> batchDlg::plainDataSetOf(QListWidget* list) const
{
    if (!m_project || list->count() < 1 || list->count() > 2)
        return nullptr;
    NodeBase* first = m_project->FindNodeInWholeTree(list->item(0)->data(kGuidRole).toString());
    if (!first)
        return nullptr;
    const int type = list->item(0)->data(kTypeRole).toInt();
    if (list->count() == 1) {
        // The type stored in the item must still agree with the node found, or no data set is
        // made.
        if (type == NodeType::Matrix && first->GetNodeType() == NodeType::Matrix)
            return computationCopy(qobject_cast<NodeMatrix*>(first));
        if (auto* ref = qobject_cast<NodeMatrixDataRef*>(first); ref && type == NodeType::MatrixDataRef)
            return std::unique_ptr<NodeMatrix>(ref->Convert2Matrix());
        auto* set = qobject_cast<NodeMatrixSubSet*>(first);
        if (set && (type == NodeType::SubSet || type == NodeType::RowSet || type == NodeType::ColSet))
            return std::unique_ptr<NodeMatrix>(set->Convert2Matrix());
        return nullptr;
    }
    NodeBase* second = m_project->FindNodeInWholeTree(list->item(1)->data(kGuidRole).toString());
    NodeBase* rows = nullptr;
    NodeBase* cols = nullptr;
    // The pair may have been listed in either order, so the stored type of the first entry decides
    // which one supplies the rows and which the columns.
    if (type == NodeType::RowSet) {
        rows = first;
        cols = second;
    } else if (type == NodeType::ColSet) {
        rows = second;
        cols = first;
    }
    auto* rowSet = qobject_cast<NodeMatrixSubSet*>(rows);
    auto* colSet = qobject_cast<NodeMatrixSubSet*>(cols);
    if (!rowSet || !colSet || !rowSet->getParentMatrix() || rowSet->getParentMatrix() != colSet->getParentMatrix())
        return nullptr;
    // A temporary subset joins the row GUIDs of one set with the column GUIDs of the other. It
    // lives on the stack and is gone on return, leaving the converted matrix.
    NodeMatrixSubSet both(QStringLiteral("newSubSet"), rowSet->getParentMatrix(), rowGuidsOf(rowSet),
                          colGuidsOf(colSet), nullptr);
    return std::unique_ptr<NodeMatrix>(both.Convert2Matrix());
}

void batchDlg::warn(bool withParent, const QString& text, const QString& why)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), text, QMessageBox::Ok, withParent ? this : nullptr);
    if (!why.isEmpty())
        box.setInformativeText(why);
    box.exec();
}

// Returns true once a run has ended with code 0, and false if a check fails, the user cancels or
// the run fails, so the dialog stays open for another try. The sets are checked before any command
// is changed.
bool batchDlg::apply()
{
    // 1. Every cross-validation table complete.
    QList<ValidationTabPage*> pages = m_pageMap.values();
    if (m_varSelPage)
        pages.append(m_varSelPage);
    for (ValidationTabPage* page : pages) {
        if (!page->isTableComplete()) {
            warn(true, m_tabs->tabText(m_tabs->indexOf(page))
                           + tr("Please Complete the Table for Cross-validation First."));
            return false;
        }
    }
    // 2. The dependent variables.
    QStringList yNames;
    // m_yMode comes from setYWidgets. Modes 2 and 3 both read the names in the order they were
    // checked, which decides which one is y1. Without a dependent variable the list still gets one
    // entry, an empty name.
    switch (m_yMode) {
    case 1:
        if (m_yCombo->currentText().isEmpty()) {
            warn(false, tr("Please Select Dependent Variable y First."));
            return false;
        }
        yNames << m_yCombo->currentText();
        break;
    case 3:
        yNames = m_yButton->checkedTextsInOrder();
        if (yNames.size() < 2) {
            warn(true, tr("Please Check Data Length of Dependent Variable y."));
            return false;
        }
        break;
    case 2:
        yNames = m_yButton->checkedTextsInOrder();
        if (yNames.isEmpty()) {
            warn(true, tr("Please Select Dependent Variable y First."));
            return false;
        }
        break;
    default:
        yNames << QString();
        break;
    }
    // 3. The training set.
    std::unique_ptr<NodeMatrix> train = dataSetOf(m_trainList);
    // Null covers more than an empty list: a listed node missing from the project, or methods that
    // could not be recorded, end here too.
    if (!train) {
        warn(false, tr("The Training Set cannot be Empty."));
        return false;
    }
    const int rows = train->getRowGUIDs().size();
    const int cols = train->getColGUIDs().size();
    // 4. Forced variables.
    NodeBatchTreatment* batch = currentBatch();
    if (batch && !CommonOPAboutBatch::checkForceIncludeExclude(cols, batch))
        return false;
    // 5. Sizes.
    const int kind = batch ? batch->getBatchTreatmentType() : 0;
    if ((kind == 1 || kind == 2) && (rows <= 1 || cols <= 1)) {
        warn(true, tr("Data Length of Row and Column must be both Larger than 2."));
        return false;
    }
    if (rows <= 0 || cols <= 0) {
        warn(true, tr("Data Length of Row and Column must be both Larger than 1."));
        return false;
    }
    // 6. Validation and prediction sets of the training set's width.
    std::unique_ptr<NodeMatrix> validation;
    std::unique_ptr<NodeMatrix> prediction;
    // isHidden is needed rather than isVisible: when Apply is pressed with a cross-validation tab
    // in front, the group is not visible although the batch uses it. An empty list gives null and
    // is accepted, as the set is optional.
    if (!m_validationGroup->isHidden()) {
        validation = dataSetOf(m_validationList);
        // Sets made as the training set was must have its variables;
        // others are treated into that form by the run, which checks them.
        if (validation && validation->getColGUIDs().size() > 0 && validation->getColGUIDs().size() != cols
            && MakingMethods::sameForm(validation.get(), train.get())) {
            warn(false, tr("Data Size for Training and Validation not Matched!"));
            return false;
        }
    }
    if (!m_predictionGroup->isHidden()) {
        prediction = dataSetOf(m_predictionList);
        // Sets made as the training set was must have its variables;
        // others are treated into that form by the run, which checks them.
        if (prediction && prediction->getColGUIDs().size() > 0 && prediction->getColGUIDs().size() != cols
            && MakingMethods::sameForm(prediction.get(), train.get())) {
            warn(false, tr("Data Size for Training and Prediction not Matched!"));
            return false;
        }
    }
    // Each set again as when it was listed: the training set or the batch
    // may have changed since.
    for (QListWidget* list : {m_validationList, m_predictionList}) {
        // Lists that gave no data set, being empty or hidden, have nothing to check. For the
        // others no joining node is passed, so a row set listed alone now has its variables
        // checked too.
        if ((list == m_validationList ? !validation : !prediction))
            continue;
        const QString why = setRefusal(list);
        if (!why.isEmpty()) {
            warn(true, why);
            return false;
        }
    }
    // 7. The cross-validation into the commands.
    for (auto it = m_pageMap.cbegin(); it != m_pageMap.cend(); ++it) {
        // The settings go into the project's own commands, and the clone made further down takes
        // them from there. This step therefore has to stay before CloneForComputation, and the
        // settings remain in the project even if a later check stops the run.
        NodeBase* command = m_project ? m_project->FindNodeInWholeTree(it.key()) : nullptr;
        ValidationTabPage* page = it.value();
        CommonOPAboutBatch::applyCVToModels(train.get(), command, page->cvType(), page->segmentCount(), 1,
                                            page->getCVIndex());
    }
    if (m_varSelPage && batch)
        CommonOPAboutBatch::applyCVToVarSels(CommonOPAboutBatch::findCVVarSelCommand(batch),
                                             m_varSelPage->cvType(), m_varSelPage->segmentCount(), 1,
                                             m_varSelPage->getCVIndex());
    // 8. The parameters against the data.
    if (!batch)
        return false;
    // The checks read the data set's sizes and axes and change only the
    // commands: the training set made above serves.
    if (!CommonOPAboutBatch::checkParameterRanges(train.get(), batch))
        return false;
    // 9. A multiple linear regression needs more samples than variables in
    // every cross-validation training set.
    for (NodeBase* c : batch->GetChildren()) {
        auto* mlr = qobject_cast<NodeCommandModelMLR*>(c);
        if (!mlr)
            continue;
        // The largest class is the biggest group left out at once, so it leaves the smallest
        // training set. With 20 rows and a largest class of 5, 15 rows remain to be held against
        // the number of columns. The index read here is the one written in step 7.
        const int largest = int(CommonOPAboutBatch::largestClassSize(mlr->getCVIndex()));
        if (!NodeCommandModelMLR::fitsEveryCrossValidationRun(rows, cols, largest)) {
            warn(true, tr("The Number of Samples should be Larger than the Number of Variables."));
            return false;
        }
    }
    // 10.-12. The run.
    const QString name = train->GetName() + QLatin1Char('_') + m_batchCombo->currentText();
    NodeBase* out = nullptr;
    // The runner's own list closes with it: the last message of the methods
    // (the reason of a failure) is kept for the failure box. The methods
    // report from the worker thread.
    QMutex lastMutex;
    QString last;
    // The run works on a copy of the batch made here, on the GUI thread: the
    // project's batch is no node the worker thread reads or fits.
    std::unique_ptr<NodeBase> batchCopy(batch->CloneForComputation());
    auto* runBatch = qobject_cast<NodeBatchTreatment*>(batchCopy.get());
    if (!runBatch) {
        warn(true, tr("Calculation in Failure."));
        return false;
    }
    // The direct connection runs the lambda in the thread that reports, so the text is stored at
    // once without waiting for the GUI event loop, and the mutex guards it against the read in the
    // failure box.
    const QMetaObject::Connection listening = connect(
        runBatch, &NodeBase::reportMsg, runBatch,
        [&](QSharedPointer<Msg> msg) {
            if (!msg)
                return;
            QMutexLocker lock(&lastMutex);
            last = msg->text();
        },
        Qt::DirectConnection);
    int code = -1;
    bool cancelled = false;
    {
        // The block ends the runner's life before the connection is cut and the result is taken.
        // out is filled by the runner through its address, and the three matrices are lent as
        // plain pointers, so they must outlive it.
        BatchTreatmentDlg runner(runBatch, &out, train.get(), true, nullptr, nullptr, validation.get(),
                                 prediction.get(), yNames, false, true, true, this);
        cancelled = runner.exec() == QDialog::Rejected;
        code = runner.result;
    }
    // The lambda holds last and its mutex by reference, so it is disconnected before they go out
    // of scope.
    disconnect(listening);
    // Owned from here on, so that the returns for a cancelled or failed run also delete whatever
    // the run had already produced.
    std::unique_ptr<NodeBase> made(out);
    // A run the user cancelled adds nothing and tells nothing, also one that
    // ended before it saw the cancel.
    if (cancelled || code == -3)
        return false;
    if (code != 0) {
        QMessageBox box(QMessageBox::Warning, tr("Warning!"), tr("Calculation in Failure."), QMessageBox::Ok);
        QMutexLocker lock(&lastMutex);
        box.setInformativeText(last);
        box.exec();
        return false;
    }
    // release gives the result to addResult, which places it in the project. A run that ends with
    // code 0 but makes no node adds nothing and still counts as done.
    if (made)
        addResult(made.release(), name);
    return true;
}

// Takes over made and either puts it into the project or, for a result group, moves its children
// there and deletes the group. The name is made unique among the project's children before the
// node joins them.
void batchDlg::addResult(NodeBase* made, const QString& name)
{
    made->SetName(m_project->AssignNewChildName(name, false));
    auto* model = qobject_cast<ProjectTreeModel*>(m_treeModel);
    // The nodes are pushed into the tree directly and not through the model, so the change is
    // wrapped in a reset. Without it the view would keep indexes that no longer match the tree.
    if (model)
        model->beginResetModel();
    QString selected;
    if (made->GetNodeType() == NodeType::FolderResultGroup) {
        // The folder only carries the models: they go directly under the
        // project, each with a name of its own there.
        const QList<NodeBase*> children = made->GetChildren();
        // Loops over a copy of the child list, because takeChildNode changes the folder's own
        // list. Each child is detached before the folder is deleted, so it does not go with it.
        for (NodeBase* c : children) {
            made->takeChildNode(c);
            // Naming and adding alternate on purpose: two models both called "A" get different
            // names because the first is already in the project when the second is named.
            c->SetName(m_project->AssignNewChildName(c->GetName(), false));
            m_project->PushBackChildNode(c);
        }
        delete made;
    } else {
        m_project->PushBackChildNode(made);
        selected = made->GetGUID();
    }
    if (model)
        model->endResetModel();
    // A model reset collapses the view, so the top level is opened again. The selection signal
    // follows the reset, when the new node can be found in the model, and is sent for a single
    // result but not for a group.
    m_projectView->expandToDepth(0);
    if (!selected.isEmpty())
        emit signal_selectedNewNode(selected);
}

void batchDlg::slotOkBtn()
{
    if (apply())
        close();
}

void batchDlg::slotApplyBtn()
{
    // The model reset in addResult clears the current index without a currentChanged signal, so
    // the Add buttons are brought up to date by this call.
    if (apply())
        slot_isAbleAddBtn(m_projectView->currentIndex());
}
