/*
 * Lets the user pick a model and a data set from the project tree, choose which pre-processing
 * methods to repeat, and run the model on the new samples. The current tree node decides which Add
 * and Remove buttons are usable, and the lists hold node GUIDs that are looked up in the project
 * on use. Adding a model collects its methods as clones; each change to the model or data list
 * then works out again which of them the data already carry. A run builds its own data matrix and
 * method batch, and a successful result is hung under the model.
 */
#include "predict/predictBaseDlg.h"

#include "base/WrappedTextFit.h"

#include "base/LiteralText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

#include "batch/BatchTreatment4NewSampleDlg.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NewSampleMethods.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// The node codes as plain integers, so they compare directly with what GetNodeType() gives.
enum : int {
    TypeMatrix = NodeType::Matrix,
    TypeRowSet = NodeType::RowSet,
    TypeColSet = NodeType::ColSet,
    TypeSubSet = NodeType::SubSet,
    TypeResultMatrix = NodeType::MatrixDataRef,
    TypeDataFolder = NodeType::FolderData,
    TypeBatch = NodeType::BatchTreatment,
};

bool isDataType(int type)
{
    return type == TypeMatrix || type == TypeRowSet || type == TypeColSet || type == TypeSubSet ||
           type == TypeResultMatrix;
}

// A model the dialogs may apply: a model node or a transferred model. The
// validation and prediction nodes of PCA-MD carry the model's type code but
// are neither.
bool isApplicableModel(NodeBase* node)
{
    // A null node gives false, because qobject_cast passes null through; selectedModel() relies on
    // this when its lookup finds nothing.
    return qobject_cast<NodeModelX*>(node) || qobject_cast<NodeModelTransfer*>(node);
}

QIcon resourceIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

// The model kinds of those purposes that the validation or prediction dialogs
// take, and the other codes they take: model nodes this program does not
// make.
QSet<int> newSampleModelTypes(std::initializer_list<ModelKind::Purpose> purposes, std::initializer_list<int> others)
{
    // Starts from the extra codes and adds those of the matching kinds. Being a set, it holds a
    // code once even if both sources name it. A kind needs a listed purpose and must take
    // validation or prediction; one of the two is enough.
    QSet<int> types(others);
    for (const ModelKind* kind : ModelKinds::all())
        if (std::find(purposes.begin(), purposes.end(), kind->purpose) != purposes.end()
            && (kind->takes(ModelKind::Validated) || kind->takes(ModelKind::Predicted)))
            types.insert(kind->modelType);
    return types;
}

} // namespace

const QSet<int>& predictBaseDlg::classificationModelTypes()
{
    // Filled on the first call and then shared by the dialogs that ask for it.
    static const QSet<int> types =
        newSampleModelTypes({ModelKind::Classification}, {0x215000, 0x240041, 0x240042, 0x240051, 0x240052, 0x240061,
                                                          0x240062, 0x240081, 0x240082});
    return types;
}

const QSet<int>& predictBaseDlg::regressionModelTypes()
{
    static const QSet<int> types =
        newSampleModelTypes({ModelKind::Regression}, {0x240091, 0x240092, 0x240093, 0x240095, 0x2400a1, 0x2400a2,
                                                      0x2400a3, 0x2400a5, 0x2400b1, 0x2400b2, 0x2400b3, 0x2400b5,
                                                      0x2400d1, 0x2400d2, 0x2400d3, 0x2400d5});
    return types;
}

const QSet<int>& predictBaseDlg::exploratoryModelTypes()
{
    // Two purposes go in here, so clusterings are offered beside the exploratory models;
    // runOnNewSamples() still asks for a refusal before it applies one.
    static const QSet<int> types =
        newSampleModelTypes({ModelKind::Exploration, ModelKind::Clustering}, {0x240011, 0x240012});
    return types;
}

// Builds the window and wires it up. The model and data lists start empty, so the buttons that
// depend on them start disabled and are switched on by the tree reaction and the add slots.
predictBaseDlg::predictBaseDlg(ProjectTreeModel* treeModel, NodeBase* project, QWidget* parent)
    : QDialog(parent)
    , m_runBatch(new NodeBatchTreatment(QStringLiteral("Batchtreatment")))
    , m_fullBatch(new NodeBatchTreatment(QStringLiteral("Batchtreatment")))
    , m_project(project)
    , m_treeModel(treeModel)
{
    m_treeView = new QTreeView;
    m_treeView->setModel(treeModel);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setHeaderHidden(true);

    m_modelList = new QListWidget;
    m_modelAdd = new QPushButton(resourceIcon("add_Btn.png"), tr("Add"));
    m_modelRemove = new QPushButton(resourceIcon("delete_Btn.png"), tr("Remove"));
    m_methodBtn = new QPushButton(resourceIcon("pretreat_Btn.png"), tr("Methods Selection for Data Pre-processing."));
    auto* modelBox = new QGroupBox(tr("Applied Model"));
    auto* modelColumn = new QVBoxLayout;
    modelColumn->addWidget(m_modelAdd);
    modelColumn->addWidget(m_modelRemove);
    modelColumn->addStretch();
    auto* modelRow = new QHBoxLayout;
    modelRow->addLayout(modelColumn);
    modelRow->addWidget(m_modelList, 1);
    auto* modelLayout = new QVBoxLayout(modelBox);
    modelLayout->addLayout(modelRow);
    modelLayout->addWidget(m_methodBtn);
    m_methodsNote = new QLabel;
    m_methodsNote->setWordWrap(true);
    // Plain text keeps any markup characters in the remark from being read as formatting.
    m_methodsNote->setTextFormat(Qt::PlainText);
    m_methodsNote->hide();
    modelLayout->addWidget(m_methodsNote);

    m_dataList = new QListWidget;
    m_dataAdd = new QPushButton(resourceIcon("add_Btn.png"), tr("Add"));
    m_dataRemove = new QPushButton(resourceIcon("delete_Btn.png"), tr("Remove"));
    auto* dataBox = new QGroupBox(tr("Data Selection"));
    auto* dataColumn = new QVBoxLayout;
    dataColumn->addWidget(m_dataAdd);
    dataColumn->addWidget(m_dataRemove);
    dataColumn->addStretch();
    auto* dataLayout = new QHBoxLayout(dataBox);
    dataLayout->addLayout(dataColumn);
    dataLayout->addWidget(m_dataList, 1);

    m_okBtn = new QPushButton(resourceIcon("OK_Btn.png"), tr("OK"));
    m_cancelBtn = new QPushButton(resourceIcon("Cancel_Btn.png"), tr("Cancel"));
    m_applyBtn = new QPushButton(resourceIcon("apply_Btn.png"), tr("Apply"));
    // Without this, Enter pressed elsewhere in the dialog could click OK or Apply and start a run.
    m_okBtn->setAutoDefault(false);
    m_applyBtn->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_applyBtn);

    auto* panel = new QWidget;
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(modelBox);
    panelLayout->addWidget(dataBox);
    panelLayout->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_treeView);
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    for (QPushButton* b : {m_dataAdd, m_dataRemove, m_modelAdd, m_modelRemove, m_okBtn, m_applyBtn})
        b->setEnabled(false);

    // Listening to the current index rather than to mouse clicks covers keyboard moves too. The
    // call is virtual, so a subclass's own filter is the one that runs.
    connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { slot_treeViewPressed(current); });
    connect(m_dataAdd, &QPushButton::clicked, this, &predictBaseDlg::slot_addMatrix);
    connect(m_dataRemove, &QPushButton::clicked, this, &predictBaseDlg::slot_removeMatrix);
    connect(m_methodBtn, &QPushButton::clicked, this, &predictBaseDlg::slot_pretreatBtn);
    connect(m_modelAdd, &QPushButton::clicked, this, &predictBaseDlg::slot_addModel);
    connect(m_modelRemove, &QPushButton::clicked, this, &predictBaseDlg::slot_removeModel);
    connect(m_okBtn, &QPushButton::clicked, this, &predictBaseDlg::slot_okBtn);
    // Slots run in the order they were connected, so the run has finished before the dialog
    // closes. It closes after a failed run as well; Apply runs the same slot and leaves the dialog
    // open.
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_applyBtn, &QPushButton::clicked, this, &predictBaseDlg::slot_okBtn);

    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Prediction"));
    resize(800, 300);
}

// The check boxes and the method dialog have no parent in this window, so Qt's child cleanup does
// not reach them and they are freed here.
predictBaseDlg::~predictBaseDlg()
{
    clearMethods();
}

// Finds a list entry's node again through its GUID instead of a kept pointer, which could dangle
// once the project changes. Gives null for a row the list does not have or without a project, so
// callers must check.
NodeBase* predictBaseDlg::listedNode(const QListWidget* list, int row) const
{
    const QListWidgetItem* item = list->item(row);
    if (!item || !m_project)
        return nullptr;
    return m_project->FindNodeInWholeTree(item->data(Qt::UserRole).toString());
}

void predictBaseDlg::appendEntry(QListWidget* list, NodeBase* node)
{
    auto* item = new QListWidgetItem(NodeText::shown(node->GetName()));
    item->setData(Qt::UserRole, node->GetGUID());
    list->addItem(item);
    // The new entry becomes current, so Remove has a target without a further click.
    list->setCurrentItem(item);
}

// ------------------------------------------------------------------ the tree

void predictBaseDlg::slot_treeViewPressed(const QModelIndex& index)
{
    reactToTreeNode(index, {}, false);
}

// Sets the Add and Remove buttons for the given tree node. An empty modelTypes means the base
// dialog's wider rule: any applicable model, and any sub-set object as data. A filled set limits
// the models to those codes and the data to the types of isDataType().
void predictBaseDlg::reactToTreeNode(const QModelIndex& index, const QSet<int>& modelTypes, bool setCurrent)
{
    // An invalid index, as when the tree has no current node, leaves the buttons as they are.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // When the call comes from currentChanged the index is current already, so no second signal
    // follows.
    if (setCurrent)
        m_treeView->setCurrentIndex(index);
    // Both Add buttons go off first, so a node that is neither data nor a model cannot be added.
    m_dataAdd->setEnabled(false);
    m_modelAdd->setEnabled(false);
    auto* node = static_cast<NodeBase*>(index.internalPointer());
    if (!node)
        return;
    const int type = node->GetNodeType();
    // The base takes any matrix or set; the subclasses exactly the data types.
    const bool data = modelTypes.isEmpty() ? (type == TypeMatrix || type == TypeResultMatrix ||
                                               qobject_cast<NodeMatrixSubSet*>(node))
                                           : isDataType(type);
    if (data) {
        const int entries = m_dataList->count();
        // Two entries already form a complete pair, so Add stays off and only removal is offered.
        if (entries >= 2) {
            m_dataRemove->setEnabled(true);
        } else if (entries == 1) {
            // A row set and a column set of the same matrix make one data set.
            auto* first = qobject_cast<NodeMatrixSubSet*>(listedNode(m_dataList, 0));
            auto* candidate = qobject_cast<NodeMatrixSubSet*>(node);
            bool pair = false;
            // A second entry is allowed only as the other half of a pair. With a row set of matrix
            // A listed, a column set of A enables Add, while a column set of matrix B, another row
            // set or a whole matrix does not.
            if (first && candidate && first != candidate) {
                const int f = first->GetNodeType();
                pair = ((f == TypeRowSet && type == TypeColSet) || (f == TypeColSet && type == TypeRowSet)) &&
                       first->getParentMatrix() && first->getParentMatrix() == candidate->getParentMatrix();
            }
            m_dataAdd->setEnabled(pair);
            m_dataRemove->setEnabled(true);
        } else {
            m_dataAdd->setEnabled(true);
            m_dataRemove->setEnabled(false);
        }
    }
    // A transferred model is taken as its inner model's kind.
    const auto* transfer = qobject_cast<NodeModelTransfer*>(node);
    // A transfer without an inner model falls back to its own type code.
    const int kind = transfer && transfer->innerModel() ? transfer->innerModel()->GetNodeType() : type;
    const bool model = isApplicableModel(node) && (modelTypes.isEmpty() || modelTypes.contains(kind));
    if (model) {
        // The list takes one model at a time: Add is offered only while it is empty.
        if (m_modelList->count() == 0) {
            m_modelAdd->setEnabled(true);
            m_modelRemove->setEnabled(false);
        } else {
            m_modelRemove->setEnabled(true);
        }
    }
}

void predictBaseDlg::runTreeReactionAgain()
{
    // Judges the current node again after a list has changed, since the answer depends on the
    // number of entries.
    slot_treeViewPressed(m_treeView->currentIndex());
}

// ------------------------------------------------------------------ the data

void predictBaseDlg::slot_addMatrix()
{
    const QModelIndex index = m_treeView->currentIndex();
    if (!index.isValid())
        return;
    auto* node = static_cast<NodeBase*>(index.internalPointer());
    if (!node)
        return;
    // Add goes off until the tree reaction runs again, which keeps a second click from listing the
    // same node twice.
    m_dataAdd->setEnabled(false);
    m_dataRemove->setEnabled(true);
    m_okBtn->setEnabled(true);
    m_applyBtn->setEnabled(true);
    appendEntry(m_dataList, node);
    refreshMethodsForData();
}

void predictBaseDlg::slot_removeMatrix()
{
    QListWidgetItem* item = m_dataList->currentItem();
    if (!item)
        return;
    // Deleting the item also takes it out of the list widget, so the count() calls below already
    // see the shorter list.
    delete item;
    runTreeReactionAgain();
    if (m_dataList->count() == 0) {
        m_okBtn->setEnabled(false);
        m_applyBtn->setEnabled(false);
    }
    m_dataRemove->setEnabled(false);
    refreshMethodsForData();
}

// Makes a new matrix from the listed data, which the caller owns. One entry is a matrix to clone
// or a set to convert; two entries are a row set and a column set to be crossed. Anything else,
// including an entry whose node is no longer found, gives null.
NodeMatrix* predictBaseDlg::buildDataMatrix() const
{
    const int entries = m_dataList->count();
    if (entries == 1) {
        NodeBase* node = listedNode(m_dataList, 0);
        if (auto* matrix = qobject_cast<NodeMatrix*>(node))
            return matrix->CloneForComputation();
        if (auto* set = qobject_cast<NodeMatrixSubSet*>(node))
            return set->Convert2Matrix();
        return nullptr;
    }
    if (entries == 2) {
        auto* first = qobject_cast<NodeMatrixSubSet*>(listedNode(m_dataList, 0));
        auto* second = qobject_cast<NodeMatrixSubSet*>(listedNode(m_dataList, 1));
        if (!first || !second || !first->getParentMatrix())
            return nullptr;
        // The two sets may have been listed in either order, so their roles are taken from the
        // type of the first.
        const bool firstIsRows = first->GetNodeType() == TypeRowSet;
        NodeMatrixSubSet* rows = firstIsRows ? first : second;
        NodeMatrixSubSet* cols = firstIsRows ? second : first;
        // A temporary set joins the row GUIDs of one with the column GUIDs of the other over the
        // shared parent matrix. It lives on the stack and never enters the project tree.
        NodeMatrixSubSet pair(QString(), first->getParentMatrix(), rows->getRowGUIDs(), cols->getColGUIDs());
        return pair.Convert2Matrix();
    }
    return nullptr;
}

// ----------------------------------------------------------------- the model

NodeBase* predictBaseDlg::selectedModel() const
{
    // Gives the model only when exactly one is listed and its node is still an applicable one;
    // otherwise null.
    if (m_modelList->count() != 1)
        return nullptr;
    NodeBase* node = listedNode(m_modelList, 0);
    return isApplicableModel(node) ? node : nullptr;
}

// Frees the check boxes and the dialog around them, and empties the lists that describe them.
// Positions, ticks and boxes share one index, while m_chainIndex runs along the children of
// m_fullBatch, so they have to be reset together.
void predictBaseDlg::clearMethods()
{
    if (m_methodDlg) {
        // The boxes are its children.
        delete m_methodDlg;
        m_methodDlg = nullptr;
    } else {
        // Until slot_pretreatBtn() puts them into a layout the boxes have no parent and must be
        // deleted one by one. Doing this after the dialog was deleted would free them twice.
        for (QCheckBox* box : m_checkBoxes)
            delete box;
    }
    m_checkBoxes.clear();
    m_checkBoxPositions.clear();
    m_chainIndex.clear();
    m_ticked.clear();
    m_alreadyApplied = 0;
}

// Lists the current tree node as the model and collects the methods its data went through. The
// model is listed first because refreshMethodsForData() at the end finds it through the list.
void predictBaseDlg::slot_addModel()
{
    const QModelIndex index = m_treeView->currentIndex();
    if (!index.isValid())
        return;
    auto* model = static_cast<NodeBase*>(index.internalPointer());
    if (!model)
        return;
    if (m_dataList->count() > 0) {
        m_okBtn->setEnabled(true);
        m_applyBtn->setEnabled(true);
    }
    appendEntry(m_modelList, model);
    m_modelAdd->setEnabled(false);
    m_modelRemove->setEnabled(true);

    // Old methods are dropped before new ones are collected, since box positions and chain indexes
    // count from an empty batch.
    m_runBatch->RemoveAllChildren();
    m_fullBatch->RemoveAllChildren();
    clearMethods();
    // Adds a method to both batches or to neither, so they start out with the same children. Each
    // added method gets a chain index, but only a selectable one gets a box. For example, a boxed
    // method with chain index 0, an unboxed one with -1 and a boxed one with 1 give chain indexes
    // 0, -1, 1 and box positions 0, 2.
    auto addMethod = [this](NodeBase* method, bool selectable, int chainIndex) {
        NodeBase* forRun = method->Clone();
        NodeBase* forFull = method->Clone();
        if (!forRun || !forFull) {
            delete forRun;
            delete forFull;
            return;
        }
        m_runBatch->PushBackChildNode(forRun);
        m_fullBatch->PushBackChildNode(forFull);
        m_chainIndex.push_back(chainIndex);
        if (selectable) {
            QString text = LiteralText::escaped(NodeText::shown(method->GetName()));
            const auto* command = qobject_cast<NodeCommand*>(method);
            if (command && command->newSampleUse() == NodeCommand::NewSampleUse::CannotRepeat)
                text = tr("%1 (cannot be repeated on other samples)").arg(text);
            auto* box = new QCheckBox(text);
            box->setChecked(true);
            m_checkBoxes.push_back(box);
            // The position of the clone just pushed, which links the box to its method in
            // m_fullBatch.
            m_checkBoxPositions.push_back(m_fullBatch->GetChildren().size() - 1);
            m_ticked.push_back(true);
        }
    };
    // The methods that made the model's data (of the inner model for a
    // transferred one), then the model's own batch. A model recorded
    // without either simply has no methods of that kind.
    const auto* transfer = qobject_cast<NodeModelTransfer*>(model);
    NodeModelX* inner = transfer ? transfer->innerModel() : qobject_cast<NodeModelX*>(model);
    int chain = 0;
    // The batch returned by MakingMethods::of() is freed after the loop, which is harmless because
    // addMethod() stores clones.
    if (NodeMatrix* data = inner ? inner->getTrainMatrix() : nullptr)
        if (const std::unique_ptr<NodeBatchTreatment> made = MakingMethods::of(data, false))
            for (NodeBase* m : made->GetChildren())
                addMethod(m, true, chain++);
    // The model's whole batch goes in, but only pre-treatments and variable selections get a box;
    // the user cannot untick the rest. The chain count runs on from the data's methods for those
    // that keeps() accepts, and the others get -1, so they are not taken as already applied.
    if (NodeBase* own = inner ? inner->getBatch() : nullptr)
        for (NodeBase* m : own->GetChildren())
            addMethod(m, qobject_cast<NodeCommandPretreat*>(m) || qobject_cast<NodeCommandVarSel*>(m),
                      MakingMethods::keeps(m) ? chain++ : -1);
    refreshMethodsForData();
}

// The node whose making is looked up for the listed data. The second entry is passed only for a
// pair, and an empty list gives null.
NodeBase* predictBaseDlg::listedData() const
{
    if (m_dataList->count() == 0)
        return nullptr;
    return const_cast<NodeBase*>(MakingMethods::listedSource(
        listedNode(m_dataList, 0), m_dataList->count() > 1 ? listedNode(m_dataList, 1) : nullptr));
}

// Matches the model's methods with what the listed data already went through, then updates the
// boxes and the note. It has to run after each change to the model, the data or the ticks.
void predictBaseDlg::refreshMethodsForData()
{
    NodeBase* model = selectedModel();
    const NewSampleMethods methods(model, listedData());
    // Stored before batchForRun() is called below, which reads it to leave out the methods the
    // data already have.
    m_alreadyApplied = model && methods.valid() ? methods.applied() : 0;
    const int recorded = model && methods.valid() ? methods.recorded() : 0;
    for (size_t b = 0; b < m_checkBoxes.size(); ++b) {
        const int at = m_checkBoxPositions[b];
        const int chainAt = at >= 0 && size_t(at) < m_chainIndex.size() ? m_chainIndex[size_t(at)] : -1;
        // Chain indexes below the applied count are in the data. With 2 applied and 1 recorded,
        // the boxes of chain 0 and 1 are disabled and unticked: chain 0 gets the tooltip about
        // recorded methods, chain 1 the one about the cut. Chain 2 stays free to choose.
        const bool inData = chainAt >= 0 && chainAt < m_alreadyApplied;
        QCheckBox* box = m_checkBoxes[b];
        box->setEnabled(!inData);
        // m_ticked keeps the user's own choice while a box is disabled, so the tick comes back
        // when other data are listed.
        box->setChecked(!inData && m_ticked[b]);
        box->setToolTip(!inData ? QString()
                        : chainAt < recorded
                            ? tr("The data already record this method: it is not applied again.")
                            : tr("The samples hold just the variables this cut keeps: it is not made again."));
    }
    // The note says what the run will do with the methods as ticked.
    QString remark;
    if (model && methods.valid()) {
        const std::unique_ptr<NodeBatchTreatment> run = batchForRun();
        // Without a batch, because a method could not be cloned, the general remark is shown
        // instead.
        remark = run ? methods.remarkFor(*run) : methods.remark();
    }
    m_methodsNote->setText(remark);
    m_methodsNote->setVisible(!remark.isEmpty());
    // The note in full, however long the reason it gives.
    if (!remark.isEmpty())
        growForWrappedText(this);
}

// Builds the batch a run really uses: the full batch without the methods the user unticked and
// without those already in the data. With four methods of chain index 0, 1, -1, 2, one already
// applied and the box of the last one unticked, the second and third remain. The clones leave
// m_fullBatch untouched, so Apply can be used repeatedly.
std::unique_ptr<NodeBatchTreatment> predictBaseDlg::batchForRun() const
{
    auto out = std::make_unique<NodeBatchTreatment>(m_runBatch->GetName());
    std::vector<bool> keep(size_t(m_fullBatch->GetChildren().size()), true);
    for (size_t b = 0; b < m_checkBoxes.size(); ++b)
        if (!m_ticked[b] && m_checkBoxPositions[b] >= 0 && size_t(m_checkBoxPositions[b]) < keep.size())
            keep[size_t(m_checkBoxPositions[b])] = false;
    for (size_t i = 0; i < keep.size() && i < m_chainIndex.size(); ++i)
        if (m_chainIndex[i] >= 0 && m_chainIndex[i] < m_alreadyApplied)
            keep[i] = false;
    const QList<NodeBase*>& all = m_fullBatch->GetChildren();
    for (int i = 0; i < all.size(); ++i) {
        if (!keep[size_t(i)])
            continue;
        std::unique_ptr<NodeBase> copy(all.at(i)->Clone());
        // One method that cannot be copied voids the whole batch, because a run with a step
        // missing would treat the samples differently from the model's data.
        if (!copy || !out->PushBackChildNode(copy.get()))
            return nullptr;
        // The batch owns the copy once the push has succeeded; until then the unique_ptr frees it
        // on return.
        copy.release();
    }
    return out;
}

void predictBaseDlg::slot_removeModel()
{
    QListWidgetItem* item = m_modelList->currentItem();
    if (!item)
        return;
    delete item;
    m_runBatch->RemoveAllChildren();
    m_fullBatch->RemoveAllChildren();
    clearMethods();
    // With the model gone there are no boxes left to update, and this call clears and hides the
    // note.
    refreshMethodsForData();
    runTreeReactionAgain();
    if (m_modelList->count() == 0) {
        m_okBtn->setEnabled(false);
        m_applyBtn->setEnabled(false);
    }
    m_modelRemove->setEnabled(false);
}

// ------------------------------------------------------- method selection

void predictBaseDlg::slot_pretreatBtn()
{
    if (m_modelList->count() == 0 || !listedNode(m_modelList, 0))
        return;
    // The dialog is built once for each listed model and reused, so the boxes are laid out a
    // single time. clearMethods() drops it when the model changes.
    if (!m_methodDlg) {
        m_methodDlg = new QDialog;
        m_methodDlg->setWindowFlags(windowFlags());
        m_methodDlg->setWindowTitle(tr("Methods Selection for Data Pre-processing."));
        auto* box = new QGroupBox(tr("Methods Selection for Data Pre-processing."));
        auto* boxLayout = new QVBoxLayout(box);
        // Adding a box to the layout makes the dialog its parent, which is why clearMethods() then
        // deletes only the dialog.
        for (QCheckBox* check : m_checkBoxes)
            boxLayout->addWidget(check);
        boxLayout->addStretch();
        auto* ok = new QPushButton(tr("Ok"));
        auto* cancel = new QPushButton(tr("Cancel"));
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(cancel);
        auto* layout = new QVBoxLayout(m_methodDlg);
        layout->addWidget(box);
        layout->addLayout(row);
        m_methodDlg->resize(400, 300);
        connect(ok, &QPushButton::clicked, this, &predictBaseDlg::slot_createNewBatchNode);
        connect(cancel, &QPushButton::clicked, this, &predictBaseDlg::slot_closeCheckBox);
    }
    m_methodDlg->exec();
}

void predictBaseDlg::slot_createNewBatchNode()
{
    // A disabled box is unticked because the data have the method, not because the user chose so;
    // copying it would lose the real choice.
    for (size_t b = 0; b < m_checkBoxes.size(); ++b)
        if (m_checkBoxes[b]->isEnabled())
            m_ticked[b] = m_checkBoxes[b]->isChecked();
    m_runBatch->CloneFrom(m_fullBatch.get());
    // From the last box down, so the positions of the earlier ones hold.
    for (int k = int(m_checkBoxes.size()) - 1; k >= 0; --k) {
        if (m_checkBoxes[size_t(k)]->isChecked())
            continue;
        const QList<NodeBase*>& children = m_runBatch->GetChildren();
        const int at = m_checkBoxPositions[size_t(k)];
        // With boxes at positions 0 and 2 both unticked, removing 0 first would shift the other
        // method to 1 and the wrong child would go.
        if (at >= 0 && at < children.size())
            m_runBatch->RemoveChildNode(children.at(at));
    }
    refreshMethodsForData();
    if (m_methodDlg)
        m_methodDlg->close();
}

void predictBaseDlg::slot_closeCheckBox()
{
    // Leaves m_ticked as the last Ok set it, and that is what batchForRun() reads.
    if (m_methodDlg)
        m_methodDlg->close();
}

// -------------------------------------------------------------------- runs

void predictBaseDlg::slot_okBtn()
{
    runOnNewSamples(RunKind::Validation);
}

// Applies the listed model to the listed data and stores the result as a child of the model. The
// steps run from cheap checks to the calculation itself, and the project tree is touched only
// after the run has succeeded.
void predictBaseDlg::runOnNewSamples(RunKind kind)
{
    // Listing data alone already enables OK and Apply, so a click may arrive here without a model.
    if (m_dataList->count() == 0 || m_modelList->count() == 0)
        return;
    NodeBase* model = selectedModel();
    if (!model)
        return;
    const bool validation = kind == RunKind::Validation;
    // A model of a kind the program does not apply to new samples (the
    // exploratory dialog lists hierarchical clusterings) is refused with
    // its reason before anything runs.
    const auto* transferred = qobject_cast<NodeModelTransfer*>(model);
    const QString refused =
        NewSampleResults::refusal(transferred ? transferred->innerModel() : qobject_cast<NodeModelX*>(model));
    if (!refused.isEmpty()) {
        BatchRunnerBase::showFailure(QMessageBox::Information, tr("Information"), tr("Calculation Failed"), refused);
        return;
    }
    std::unique_ptr<NodeMatrix> data(buildDataMatrix());
    // With the record of how the listed data were made: the run skips what
    // they went through already and refuses data made another way.
    if (data && !MakingMethods::record(listedData(), *data))
        data.reset();

    // A validation needs the reference values of the model's responses (of
    // the inner model for a transferred one); a model without y validates
    // with an empty list and no check.
    QStringList yNames;
    if (validation) {
        NodeBase* withY = model;
        if (auto* transfer = qobject_cast<NodeModelTransfer*>(model))
            withY = transfer->innerModel();
        if (auto* xy = qobject_cast<NodeModelXY*>(withY))
            yNames = xy->getYNames();
        // Only the first response name is looked for here; the full list goes on to the runner.
        // Missing data are let through to the failure message below.
        if (data && !yNames.isEmpty() && !data->getY_Title().contains(yNames.first())) {
            QMessageBox::warning(nullptr, tr("Warning."),
                                 tr("No Dependent Variable y Contained in the Current Dataset."), QMessageBox::Ok);
            return;
        }
    }
    if (!data) {
        QMessageBox::information(nullptr, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
        return;
    }

    NodeBatchTreatment4NewSample run(QStringLiteral("NodeBatchTreatment4NewSample"));
    // The validation dialogs make validations: data without the reference
    // values of every model response are refused with the reason.
    run.setRequest(validation ? NewSampleRequest::Validation : NewSampleRequest::Prediction);
    NodeBase* out = nullptr;
    int code = -1;
    bool cancelled = false;
    QString reason;
    const std::unique_ptr<NodeBatchTreatment> batch = batchForRun();
    if (!batch) {
        QMessageBox::information(nullptr, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
        return;
    }
    {
        // The runner holds pointers to the batch, the data and the result slot, which are declared
        // outside this block and so outlive it. Its code and reason are copied out before it is
        // destroyed.
        BatchTreatment4NewSampleDlg runner(&run, model, batch.get(), &out, data.get(), true, yNames, false,
                                           true, true, this);
        cancelled = runner.exec() == QDialog::Rejected;
        code = runner.result;
        reason = runner.failureReason();
    }
    // Taken into ownership before the first return, so a result left by a cancelled or failed run
    // is freed.
    std::unique_ptr<NodeBase> result(out);
    // A cancelled run adds nothing and tells nothing.
    if (cancelled)
        return;
    if (code != 0 || !result) {
        BatchRunnerBase::showFailure(QMessageBox::Information, tr("Information"), tr("Calculation Failed"), reason);
        return;
    }
    const QString name = model->AssignNewChildName(validation ? QStringLiteral("Validation")
                                                              : QStringLiteral("Prediction"),
                                                   false);
    // The name is given to the result and also passed to its basic info node, so the two agree.
    result->SetName(name);
    if (auto* v = qobject_cast<NodeValidation*>(result.get()))
        v->setNodeNameOfValidationNodeBasicInfo(name);
    else if (auto* p = qobject_cast<NodePrediction*>(result.get()))
        p->setNodeNameOfPredictionNodeBasicInfo(name);
    const QString guid = result->GetGUID();
    // Tree indexes carry raw node pointers, so the views must drop theirs while a child is added.
    // The reset is ended whether or not the push succeeds, as each begin needs its end.
    if (m_treeModel)
        m_treeModel->beginResetModel();
    const bool attached = model->PushBackChildNode(result.get());
    // The model owns the result from here on. If the push failed, the unique_ptr deletes it and no
    // signal is sent.
    if (attached)
        result.release();
    if (m_treeModel)
        m_treeModel->endResetModel();
    if (attached)
        emit singal_updataProject(guid);
}
