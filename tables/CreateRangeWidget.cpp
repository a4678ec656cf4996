/*
 * Lets the user collect matrices from the project tree and, on Ok, files row or column sets built
 * from the marked and unmarked lines of a plot. The tree's current node passes through mayAdd
 * before its GUID enters m_chosen, which runs parallel to the visible list. Nodes are held by GUID
 * and looked up again on Ok, when pick turns a mark list into lines of one matrix and createSet
 * stores them as a new child node. The plot is held through a guarded pointer, so mayAdd and
 * okClicked test it before use.
 */
#include "tables/CreateRangeWidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "nodes/core/NodeHashMap.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeTypes.h"
#include "projectmodel/ProjectTreeModel.h"
#include "nodes/models/results/NodeModelBiplotBase.h"

using namespace KVB::Interfaces;

namespace {
// Stops at the first common string; an empty list on either side gives false, so a plot without
// marks matches no matrix through this test.
bool intersects(const QStringList& a, const QStringList& b)
{
    for (const QString& s : a)
        if (b.contains(s))
            return true;
    return false;
}
} // namespace

CreateRangeWidget::CreateRangeWidget(QAbstractItemModel* treeModel, NodeMatrixSubSetPlot* plot)
    : QDialog(nullptr), m_model(treeModel), m_plot(plot)
{
    setWindowTitle(tr("Create New Subsets using Marked Samples"));
    m_tree = new QTreeView;
    m_tree->setModel(treeModel);
    m_tree->setMinimumWidth(10);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_list = new QListWidget;
    m_add = new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"));
    m_remove = new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"));
    // Remove starts disabled because nothing is chosen yet. Add is first updated when the tree's
    // current index changes or the list is edited, which is why addMatrix tests the node again.
    m_remove->setEnabled(false);
    auto* data = new QGroupBox(tr("Applied Data Selection"));
    auto* dataRow = new QHBoxLayout(data);
    auto* buttonsCol = new QVBoxLayout;
    buttonsCol->addWidget(m_add);
    buttonsCol->addWidget(m_remove);
    buttonsCol->addStretch();
    dataRow->addLayout(buttonsCol);
    dataRow->addWidget(m_list);

    m_marked = new QCheckBox(tr("using Marked Samples"));
    m_marked->setChecked(true);
    m_unmarked = new QCheckBox(tr("using Unmarked Samples"));
    m_markedName = new QLineEdit(tr("Outliers"));
    m_unmarkedName = new QLineEdit(tr("Training."));
    auto* methods = new QGroupBox(tr("Methods to Create New Subsets"));
    auto* mg = new QGridLayout(methods);
    mg->addWidget(m_marked, 0, 0);
    mg->addWidget(m_markedName, 0, 1);
    mg->addWidget(m_unmarked, 1, 0);
    mg->addWidget(m_unmarkedName, 1, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* right = new QWidget;
    auto* rg = new QGridLayout(right);
    rg->addWidget(data, 0, 0);
    rg->addWidget(methods, 1, 0);
    rg->addWidget(m_buttons, 2, 0);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({160, 350});
    auto* h = new QHBoxLayout(this);
    h->addWidget(splitter);

    connect(m_add, &QPushButton::clicked, this, &CreateRangeWidget::addMatrix);
    connect(m_remove, &QPushButton::clicked, this, &CreateRangeWidget::deleteMatrix);
    if (m_tree->selectionModel())
        connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &CreateRangeWidget::enableOrDisableAddBtn);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CreateRangeWidget::okClicked);
    // Qt calls slots in the order of their connection, so okClicked has read the check boxes and
    // names and made the sets before accept closes the dialog. Keep this line after the one above.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

NodeBase* CreateRangeWidget::currentNode() const
{
    auto* tree = qobject_cast<ProjectTreeModel*>(m_model);
    const QModelIndex i = m_tree->currentIndex();
    return tree && i.isValid() ? tree->nodeFromIndex(i) : nullptr;
}

// Decides whether a node can be added: it must be a matrix, not be in m_chosen already, and share
// GUIDs with the plot's marks. It only reads state, so it serves both to enable the button and to
// guard addMatrix.
bool CreateRangeWidget::mayAdd(NodeBase* node) const
{
    if (!node || !m_plot || node->GetNodeType() != NodeType::Matrix || m_chosen.contains(node->GetGUID()))
        return false;
    auto* candidate = qobject_cast<NodeMatrix*>(node);
    if (!candidate)
        return false;
    const QStringList& R = candidate->getRowGUIDs();
    const QStringList& C = candidate->getColGUIDs();
    const QStringList& M = m_plot->getMarkedGUIDs();
    // A biplot marks variables (its marked list) and samples (its second
    // list); a matrix qualifies when it holds any of either.
    if (auto* biplot = qobject_cast<NodeModelBiplotBase*>(m_plot.data())) {
        const QStringList& M2 = biplot->getMarkedGUIDs2();
        return intersects(M, R) || intersects(M, C) || intersects(M2, R) || intersects(M2, C);
    }
    // This test has to stay below the biplot branch, because a biplot may have an empty first list
    // and still qualify through its second one.
    if (M.isEmpty())
        return false;
    // For result plots only the candidate's rows are compared with the marks; its columns are not
    // looked at.
    if (m_plot->isResultPlot() || m_plot->getResultMatrix())
        return intersects(M, R);
    NodeMatrix* P = m_plot->getParentMatrix();
    if (!P)
        return false;
    QStringList S;
    for (const QString& g : M) {
        if (P->rowIndexOf(g) >= 0)
            S = R;
        else if (P->colIndexOf(g) >= 0)
            S += C;
    }
    return intersects(M, S);
}

void CreateRangeWidget::enableOrDisableAddBtn()
{
    m_add->setEnabled(mayAdd(currentNode()));
    m_remove->setEnabled(!m_chosen.isEmpty());
}

void CreateRangeWidget::addMatrix()
{
    NodeBase* node = currentNode();
    if (mayAdd(node)) {
        auto* item = new QListWidgetItem(node->GetName());
        item->setData(Qt::UserRole, node->GetGUID());
        m_list->addItem(item);
        m_chosen.append(node->GetGUID());
        m_list->setCurrentItem(item);
    }
    enableOrDisableAddBtn();
}

void CreateRangeWidget::deleteMatrix()
{
    QListWidgetItem* item = m_list->currentItem();
    if (item) {
        // The GUID is read from the item, so it leaves m_chosen before the item is deleted.
        // Deleting a QListWidgetItem also takes it out of its list widget.
        m_chosen.removeOne(item->data(Qt::UserRole).toString());
        delete item;
    }
    enableOrDisableAddBtn();
}

// An empty edit is filled with the fallback, so the dialog shows the name that was really used and
// the next call returns the same text.
QString CreateRangeWidget::nameFrom(QLineEdit* edit, const QString& fallback) const
{
    if (edit->text().isEmpty())
        edit->setText(fallback);
    return edit->text();
}

// Gives the lines of X that are in L (marked) or not in L (unmarked), in the order of the matrix
// rather than of the marking. With rows a, b, c, d and marks c, a, the marked result is a, c and
// the unmarked one b, d. The first mark alone decides between columns and rows, so a list should
// hold one kind.
QStringList CreateRangeWidget::pick(NodeMatrix* X, const QStringList& L, bool marked) const
{
    // Without marks there is no set of either sort. Otherwise the unmarked case would return every
    // line, and first() must not be called on an empty list.
    if (L.isEmpty())
        return QStringList();
    const QSet<QString> inL(L.begin(), L.end());
    const bool columns = X->colIndexOf(L.first()) >= 0;
    QStringList out;
    for (const QString& g : columns ? X->getColGUIDs() : X->getRowGUIDs())
        if (inL.contains(g) == marked)
            out.append(g);
    return out;
}

void CreateRangeWidget::createSet(NodeMatrix* X, const QStringList& G, const QString& name)
{
    if (G.isEmpty())
        return;
    const bool columns = X->colIndexOf(G.first()) >= 0;
    const QSet<QString> inG(G.begin(), G.end());
    QStringList guids;
    for (const QString& g : columns ? X->getColGUIDs() : X->getRowGUIDs())
        if (inG.contains(g))
            guids.append(g);
    NodeBase* folder = X->GetSubNode(columns ? NodeType::FolderColSets : NodeType::FolderRowSets, true);
    if (!folder)
        return;
    // The same typed name may be used for several sets in one folder, so the folder supplies the
    // name that the new node really gets.
    const QString unique = folder->AssignNewChildName(name, true);
    // The casts give both branches one pointer type, which the conditional operator needs for two
    // different classes.
    NodeBase* set = columns ? static_cast<NodeBase*>(new NodeMatrixColSet(unique, X, guids, nullptr))
                            : static_cast<NodeBase*>(new NodeMatrixRowSet(unique, X, guids, nullptr));
    folder->PushBackChildNode(set);
    // Sent after the node is in its folder, once for each set made.
    emit updata_project(set->GetGUID());
}

void CreateRangeWidget::okClicked()
{
    if (!m_plot)
        return;
    // Up to two mark lists: a biplot's second list holds its marked samples.
    QVector<QStringList> lists{m_plot->getMarkedGUIDs()};
    if (auto* biplot = qobject_cast<NodeModelBiplotBase*>(m_plot.data()))
        lists.append(biplot->getMarkedGUIDs2());
    // The chosen GUIDs are resolved only now, and one that no longer leads to a matrix is skipped.
    // The mark lists were copied above, so slots that react to updata_project cannot change them
    // during the loop.
    for (const QString& guid : m_chosen) {
        auto* X = qobject_cast<NodeMatrix*>(NodeHashMap::FindNode(guid));
        if (!X || X->GetNodeType() != NodeType::Matrix)
            continue;
        for (const QStringList& M : lists) {
            if (m_marked->isChecked())
                createSet(X, pick(X, M, true), nameFrom(m_markedName, tr("Outliers")));
            if (m_unmarked->isChecked())
                createSet(X, pick(X, M, false), nameFrom(m_unmarkedName, tr("Training.")));
        }
    }
}
