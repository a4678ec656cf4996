#include "workflow/tabs/PredictionBaseTabWidget.h"

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "ribbon/RibbonPage.h"

PredictionBaseTabWidget::PredictionBaseTabWidget(QObject* plotPage, KVB::Interfaces::NodeBase* prediction, QWidget* parent)
    : ResultTabWidgetBase(qobject_cast<Qtitan::RibbonPage*>(plotPage), prediction, parent)
{
    build(tr("Target Name"), SpectraKeepDefaults, tr("Original Spectra"), tr("Pretreated Spectra"));
}

MdiChildMatrix* PredictionBaseTabWidget::addPredictedTab(const QString& tag, bool recursive)
{
    KVB::Interfaces::NodeBase* node = resultNode();
    KVB::Interfaces::NodeBase* results = node ? node->GetSubNode(KVB::Interfaces::NodeType::FolderResults, false) : nullptr;
    return addMatrixTab(matrixIn(results, tag, recursive));
}
