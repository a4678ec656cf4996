#include "ProjectTreeView.h"

#include "NodeBase.h"
#include "ProjectTreeModel.h"

ProjectTreeView::ProjectTreeView(QWidget* parent)
    : QTreeView(parent)
{
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) { rememberExpanded(i, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) { rememberExpanded(i, false); });
}

ProjectTreeModel* ProjectTreeView::treeModel() const
{
    return qobject_cast<ProjectTreeModel*>(model());
}

void ProjectTreeView::rememberExpanded(const QModelIndex& index, bool expanded)
{
    if (ProjectTreeModel* m = treeModel())
        if (KVB::Interfaces::NodeBase* n = m->nodeFromIndex(index))
            n->setExpanded(expanded);
}

void ProjectTreeView::applyExpanded(const QModelIndex& parent)
{
    ProjectTreeModel* m = treeModel();
    const int rows = m->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = m->index(r, 0, parent);
        KVB::Interfaces::NodeBase* n = m->nodeFromIndex(i);
        const bool wanted = n && n->isExpanded();
        // Setting the state would overwrite the flags through the signals.
        const QSignalBlocker block(this);
        setExpanded(i, wanted);
        applyExpanded(i);
    }
}

void ProjectTreeView::collapse_expand_item()
{
    if (treeModel())
        applyExpanded(QModelIndex());
}

void ProjectTreeView::expand_item(const QString& guid)
{
    ProjectTreeModel* m = treeModel();
    if (!m || !m->rootNode())
        return;
    KVB::Interfaces::NodeBase* node = m->rootNode()->FindNodeInWholeTree(guid);
    const QModelIndex index = m->indexOfNode(node);
    if (!index.isValid())
        return;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        expand(p);
    setCurrentIndex(index);
    scrollTo(index);
}
