/*
 * Builds a tab for each window a result has to show and switches the ribbon tools along with the
 * tabs. The constructor makes the windows once, by walking the plots folder, and turns to tables
 * when that gave no tab. showPlotTools remembers whether the tools are wanted, and
 * currentWindowChanged calls it again on a tab change, so the groups follow the window in front
 * only while they are switched on.
 */
#include "workflow/ResultWindowTabs.h"

#include "app/base/MdiChild.h"
#include "app/base/WindowFactory.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/MdiChildMatrixPlot.h"
#include "ribbon/RibbonPage.h"
#include "tables/MdiChildMatrix.h"
#include "workflow/MainWindowChild.h"

using namespace KVB::Interfaces;

ResultWindowTabs::ResultWindowTabs(Qtitan::RibbonPage* plotPage, NodeBase* result, QWidget* parent)
    : QTabWidget(parent), m_plotPage(plotPage), m_result(result)
{
    setObjectName(QStringLiteral("resultWindowTabs"));
    setDocumentMode(true);
    if (result)
        if (NodeBase* plots = result->GetSubNode(NodeType::FolderPlots, false))
            addWindowsOf(plots);
    // A result without plots (a support vector classifier's) shows its
    // accuracy and predicted classes as tables.
    if (result && count() == 0)
        if (NodeBase* results = result->GetSubNode(NodeType::FolderResults, false))
            for (const QString& tag : {QStringLiteral("Accuracy"), QStringLiteral("Y Predicted")})
                if (NodeBase* matrix = results->GetSubNodeByTag(NodeType::MatrixDataRef, tag, false))
                    addTab(new MdiChildMatrix(matrix), matrix->GetIcon(), matrix->GetName());
    // Connected after the tabs are in: the first tab added becomes the current one, and that
    // change must not reach the slot yet.
    connect(this, &QTabWidget::currentChanged, this, &ResultWindowTabs::currentWindowChanged);
}

void ResultWindowTabs::addWindowsOf(NodeBase* folder)
{
    const WindowFactory& factory = WindowFactory::instance();
    for (NodeBase* node : folder->GetChildren()) {
        // A folder gets no tab itself; its plots take its place in the order.
        if (NodeType::isFolder(node->GetNodeType())) {
            addWindowsOf(node);
            continue;
        }
        if (!factory.has(node->GetNodeType()))
            continue;
        MdiChild* window = factory.create(node);
        if (!window)
            continue;
        if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(window)) {
            // The groups are made once per plot and start hidden until showPlotTools asks for
            // them.
            plot->createRibbonGroups(m_plotPage);
            plot->showRibbonGroups(false);
        }
        addTab(window, node->GetIcon(), node->GetName());
    }
}

QList<MdiChild*> ResultWindowTabs::windows() const
{
    QList<MdiChild*> out;
    for (int i = 0; i < count(); ++i)
        if (auto* w = qobject_cast<MdiChild*>(widget(i)))
            out << w;
    return out;
}

void ResultWindowTabs::showPlotTools(bool show)
{
    m_toolsShown = show;
    // Hiding all plots' groups first means a change of tab leaves none of the earlier plot's; with
    // a table in front none are shown.
    for (MdiChild* w : windows())
        if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(w))
            plot->showRibbonGroups(false);
    if (!show)
        return;
    if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(currentWidget()))
        MainWindowChild::setPlotGroupsVisible(plot, true);
}

void ResultWindowTabs::currentWindowChanged()
{
    if (m_toolsShown)
        showPlotTools(true);
}
