#pragma once

#include <QDockWidget>

class ProjectTreeModel;
class ProjectTreeView;

// The project pane: a dock with the project tree.
class ProjectTreePan : public QDockWidget
{
    Q_OBJECT
public:
    explicit ProjectTreePan(QWidget* parent = nullptr);

    void setModel(ProjectTreeModel* model);
    ProjectTreeView* treeView() const { return m_view; }

private:
    ProjectTreeView* m_view;
};
