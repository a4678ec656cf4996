/*
 * Lets the user build an ordered list of commands by copying methods out of a catalogue tree, and
 * edit the current copy in a parameter panel. The views reach the nodes through models, so changes
 * to the list run inside resetList; adding, removing and moving then select a row afresh, which
 * rebuilds the panel. The constructor makes the widgets without a parent, and a deriving dialog
 * has to call buildLayout to place them in the window. Commands taken out of the list pass to
 * m_removed, which owns them until the dialog is destroyed.
 */
#include "batch/BatchMethodListDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "batch/CommonOPAboutBatch.h"
#include "project/MethodsNodeProject.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// Relies on the model storing the node itself as the internal pointer of its indexes; used for the
// catalogue and the list alike. An invalid index gives null, which callers test for.
NodeBase* methodListNodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
}

} // namespace

BatchMethodListDlg::BatchMethodListDlg(NodeBase* project, const QString& listTitle, QWidget* parent)
    : QDialog(parent), m_project(project)
{
    m_common = new CommonOPAboutBatch;
    auto* methods = new MethodsNodeProject(false);
    m_catalogue = methods->project();
    // Only the helper goes here: the node tree obtained from it stays in use and is deleted by the
    // destructor.
    delete methods;
    m_treeModel = new ProjectTreeModel(m_catalogue);
    m_list = new NodeProject(listTitle);
    m_listModel = new ProjectTreeModel(m_list);

    m_tree = new QTreeView;
    m_tree->setMinimumWidth(230);
    m_tree->setModel(m_treeModel);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->expand(m_treeModel->index(0, 0));
    m_listView = new QListView;
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setModel(m_listModel);
    m_paraArea = new QWidget;
    // Messages (why a method cannot be added, for one) run over two lines
    // rather than being cut.
    m_info = new QLabel;
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setWordWrap(true);
    m_info->setMargin(0);
    m_info->setMinimumHeight(2 * m_info->fontMetrics().lineSpacing());

    m_add = new QPushButton(tr("Add"));
    m_remove = new QPushButton(tr("Remove"));
    m_up = new QPushButton(tr("Move up"));
    m_down = new QPushButton(tr("Move down"));
    m_ok = new QPushButton(tr("OK"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_apply = new QPushButton(tr("Apply"));
    const auto icon = [](QPushButton* b, const char* name) {
        b->setIcon(QIcon(QStringLiteral(":/res/") + QLatin1String(name)));
    };
    icon(m_add, "add_Btn.png");
    icon(m_remove, "delete_Btn.png");
    icon(m_up, "moveUp_Btn.png");
    icon(m_down, "moveDown_Btn.png");
    icon(m_ok, "OK_Btn.png");
    icon(m_cancel, "Cancel_Btn.png");
    icon(m_apply, "apply_Btn.png");

    // Connected after setModel, because a view gets a new selection model with each model it is
    // given. Giving a view another model later would lose these connections.
    connect(m_listView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                showPanelFor(current);
                updateMoveButtons(current);
            });
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateAddButton(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

BatchMethodListDlg::~BatchMethodListDlg()
{
    // The panel first: it refers to listed or removed commands.
    delete m_panel;
    m_panel = nullptr;
    delete m_common;
    // The views are children of the dialog and outlive this body, so they let go of the models
    // first. The models go before the node trees their indexes point into.
    m_listView->setModel(nullptr);
    m_tree->setModel(nullptr);
    delete m_listModel;
    delete m_treeModel;
    delete m_list;
    delete m_catalogue;
    m_removed.clear();
}

void BatchMethodListDlg::buildLayout(QGroupBox* listGroup, QBoxLayout* listGroupLayout,
                                     const QList<QWidget*>& extraButtons)
{
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_add, m_remove, m_up, m_down})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addLayout(buttons);
    listRow->addWidget(m_listView);
    listGroupLayout->addLayout(listRow);

    auto* infoGroup = new QGroupBox(tr("Running Information"));
    infoGroup->setMinimumHeight(45);
    auto* infoLayout = new QHBoxLayout(infoGroup);
    infoLayout->setContentsMargins(6, 2, 6, 2);
    infoLayout->addWidget(m_info, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* w : extraButtons)
        row->addWidget(w);
    for (QPushButton* b : {m_ok, m_cancel, m_apply}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of these.
        b->setAutoDefault(false);
        row->addWidget(b);
    }

    auto* right = new QGroupBox;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(listGroup);
    rightLayout->addWidget(m_paraArea);
    rightLayout->addWidget(infoGroup);
    rightLayout->addLayout(row);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    // Extra width goes to the right side; the tree keeps its own when the window grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(800, 500);
}

// A reset drops the view's current index and makes older indexes stale. Callers therefore read the
// node and row they need beforehand and select again afterwards.
void BatchMethodListDlg::resetList(const std::function<void()>& change)
{
    m_listModel->beginResetModel();
    change();
    m_listModel->endResetModel();
}

void BatchMethodListDlg::selectListRow(int row)
{
    const QModelIndex index = row >= 0 ? m_listModel->index(row, 0) : QModelIndex();
    if (index.isValid())
        m_listView->setCurrentIndex(index);
    // The selection signal does not come when the row was already current
    // before a reset; the panel and move buttons follow in any case.
    showPanelFor(index);
    updateMoveButtons(index);
}

void BatchMethodListDlg::showPanelFor(const QModelIndex& index)
{
    delete m_panel;
    m_panel = nullptr;
    // A widget holds one layout at a time, so the old one has to go before a new one can be
    // installed. The early return below thus leaves the area empty, which is how callers clear the
    // panel: they pass an invalid index.
    delete m_paraArea->layout();
    NodeBase* node = methodListNodeOf(index);
    if (!node || node->GetParent() != m_list)
        return;
    m_info->setText(QString());
    m_panel = m_common->createParaWidget(node);
    auto* layout = new QHBoxLayout(m_paraArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_panel) {
        layout->addWidget(m_panel);
        m_panel->show();
    }
}

void BatchMethodListDlg::updateMoveButtons(const QModelIndex& index)
{
    CommonOPAboutBatch::updateMoveUpDownButtons(index, m_up, m_down, m_list);
}

void BatchMethodListDlg::setListButtons(bool any)
{
    for (QPushButton* b : {m_remove, m_ok, m_apply})
        b->setEnabled(any);
}

void BatchMethodListDlg::updateAddButton()
{
    // Off first, so it stays off when adding is not allowed or no catalogue item is current.
    m_add->setEnabled(false);
    if (mayAdd() && m_tree->currentIndex().isValid())
        CommonOPAboutBatch::updateAddButton(m_tree->currentIndex(), m_add, m_info, m_list);
}

bool BatchMethodListDlg::addCurrentMethod()
{
    if (!mayAdd())
        return false;
    NodeBase* node = methodListNodeOf(m_tree->currentIndex());
    // The list gets its own copy, so the same catalogue entry remains in its tree and edits do not
    // reach it. When there is no copy, the list is untouched.
    NodeBase* copy = node ? node->Clone() : nullptr;
    if (!copy)
        return false;
    resetList([&] { m_list->PushBackChildNode(copy); });
    selectListRow(m_list->GetChildren().size() - 1);
    setListButtons(true);
    selectNextAddableMethod();
    // The walk may have found nothing and left the current item as it was, so no selection signal
    // came; the answer can still differ now that the list has grown.
    updateAddButton();
    updateMoveButtons(m_listView->currentIndex());
    return true;
}

// Walks down the tree from the current item, without wrapping round, to the next method that can
// still be added to the list as it now stands.
void BatchMethodListDlg::selectNextAddableMethod()
{
    m_tree->setFocus();
    QModelIndex index = m_tree->currentIndex();
    while (index.isValid()) {
        // indexBelow steps through visible rows only, so a closed group would be skipped with all
        // its methods.
        m_tree->expand(index);
        index = m_tree->indexBelow(index);
        NodeBase* node = methodListNodeOf(index);
        if (!node)
            break;
        if (CommonOPAboutBatch::checkMethodToAdd(node, m_list) == CommonOPAboutBatch::CanAdd) {
            m_tree->setCurrentIndex(index);
            m_tree->setFocus();
            return;
        }
    }
    m_add->setEnabled(false);
}

// The node returned still belongs to m_removed; the caller must not delete it.
NodeBase* BatchMethodListDlg::removeCurrent()
{
    const QModelIndex current = m_listView->currentIndex();
    NodeBase* node = methodListNodeOf(current);
    const int n = m_list->GetChildren().size();
    if (!node || n == 0)
        return nullptr;
    const int r = current.row();
    // The panel goes before its command leaves the list.
    showPanelFor(QModelIndex());
    resetList([&] { m_list->takeChildNode(node); });
    m_removed.emplace_back(node);
    const bool empty = m_list->GetChildren().isEmpty();
    if (empty)
        setListButtons(false);
    // The row that moved up into the gap becomes current, or the new last row when the last was
    // removed. With three rows, removing row 1 selects row 1 again, and removing row 2 selects row
    // 1.
    selectListRow(empty ? -1 : (r == n - 1 ? r - 1 : r));
    updateAddButton();
    return node;
}

void BatchMethodListDlg::moveCurrentUp()
{
    NodeBase* node = methodListNodeOf(m_listView->currentIndex());
    if (!node)
        return;
    const int r = m_listView->currentIndex().row();
    resetList([&] {
        m_list->takeChildNode(node);
        // Rows 0 and 1 both end up first. Otherwise the node goes before its former upper
        // neighbour, whose row the removal did not change: in A, B, C, moving C (r = 2) leaves A,
        // B, and inserting before row 1 gives A, C, B.
        if (r <= 1)
            m_list->PushFrontChildNode(node);
        else
            m_list->InsertChildBeforeNote(node, m_list->GetChildren().at(r - 1));
    });
    selectListRow(r == 0 ? 0 : r - 1);
}

void BatchMethodListDlg::moveCurrentDown()
{
    NodeBase* node = methodListNodeOf(m_listView->currentIndex());
    if (!node)
        return;
    const int r = m_listView->currentIndex().row();
    const int last = m_list->GetChildren().size() - 1;
    resetList([&] {
        m_list->takeChildNode(node);
        // With the node out, its former lower neighbour has slid into row r: in A, B, C, moving A
        // (r = 0) leaves B, C, and inserting after row 0 gives B, A, C. The last row goes back to
        // the end. The limit was counted before the removal.
        if (r >= last)
            m_list->PushBackChildNode(node);
        else
            m_list->InsertChildAfterNote(node, m_list->GetChildren().at(r));
    });
    selectListRow(r >= last ? r : r + 1);
}

void BatchMethodListDlg::emptyList()
{
    showPanelFor(QModelIndex());
    resetList([this] {
        // Iterates over a copy, since taking a node out changes the list's own children.
        const QList<NodeBase*> old = m_list->GetChildren();
        for (NodeBase* n : old)
            m_removed.emplace_back(m_list->takeChildNode(n));
    });
}

bool BatchMethodListDlg::checkAndArrangeList()
{
    if (!CommonOPAboutBatch::checkInterpolationMethods(m_list))
        return false;
    if (m_list->GetChildren().isEmpty()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Method List is Empty."));
        return false;
    }
    // Arranging may move commands and the reset drops the current row, so the panel goes first; it
    // is not brought back here.
    showPanelFor(QModelIndex());
    bool moved = false;
    resetList([&] { moved = CommonOPAboutBatch::arrangeRunningOrder(m_list); });
    if (moved)
        emit singal_sendMSGAboutSort(Msg(tr("Sequence of the Added Methods were automatically Re-arranged according "
                                            "to the Logistic Running Order!"),
                                         0, 0));
    return true;
}
