#pragma once

#include <QTreeView>

class ProjectTreeModel;

// Tree view of the project nodes. It keeps each node's expanded flag in the
// node itself and re-applies the flags after every reset of the model.
class ProjectTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit ProjectTreeView(QWidget* parent = nullptr);

    ProjectTreeModel* treeModel() const;

public slots:
    // Expands and collapses every row as its node's expanded flag says.
    void collapse_expand_item();
    // Expands the ancestors of the node with that GUID and selects it.
    void expand_item(const QString& guid);

private:
    void rememberExpanded(const QModelIndex& index, bool expanded);
    void applyExpanded(const QModelIndex& parent);
};
