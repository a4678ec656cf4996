#include "ProjectTreePan.h"

#include "ProjectTreeModel.h"
#include "ProjectTreeView.h"

ProjectTreePan::ProjectTreePan(QWidget* parent)
    : QDockWidget(tr("Project"), parent), m_view(new ProjectTreeView(this))
{
    setObjectName(QStringLiteral("ProjectTreePan"));
    setWidget(m_view);
}

void ProjectTreePan::setModel(ProjectTreeModel* model)
{
    m_view->setModel(model);
    m_view->collapse_expand_item();
}
