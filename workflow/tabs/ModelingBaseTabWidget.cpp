#include "workflow/tabs/ModelingBaseTabWidget.h"

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "workflow/MainWindowChild.h"

ModelingBaseTabWidget::ModelingBaseTabWidget(KVB::Interfaces::NodeBase* model, QWidget* parent)
    : ResultTabWidgetBase(nullptr, model, parent)
{
    build(tr("Target Name"), NoSpectra);
}

void ModelingBaseTabWidget::activeRibPage(Qtitan::RibbonPage* page)
{
    ::activeRibPage(page);
}

void ModelingBaseTabWidget::nameModelFolders(const QString& overview, const QString& result)
{
    using namespace KVB::Interfaces;
    NodeBase* model = resultNode();
    if (!model)
        return;
    if (NodeBase* o = model->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false))
        o->SetName(overview);
    if (NodeBase* r = model->GetSubNode(NodeType::FolderResults, false))
        r->SetName(result);
}
