/*
 * Turns a menu command into a plot node or a PDF file. The two plotting commands gather the data
 * into a Selection, let m_builder ask for the axes, create the node while the tree model is being
 * reset, then open its window and pass its GUID to the main window. plotFromTree only decides
 * which of the two runs, and customPlot leaves everything before the last steps to its launcher.
 * exportToPdf adds no node.
 */
#include "app/PlotCommands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTabWidget>

#include <memory>

#include "app/MainWindowNew.h"
#include "base/MdiChild.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "plot2d/dialogs/CustomPlotLauncher.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

PlotCommands::PlotCommands(MainWindowNew& window)
    : m_window(window)
{
}

void PlotCommands::plotWholeNode(PlotCurveType plotType)
{
    if (plotType < PlotLine || plotType > PlotImage)
        return;
    ProjectTreeView* tree = m_window.projectPane()->treeView();
    NodeBase* node = tree->currentNode();
    PlotNodeBuilder::Selection s;
    NodeMatrix* owner = nullptr;
    QStringList rows, cols;
    // For a subset, s.data points to the matrix held here, so it must live until choose has
    // returned. The new node is given owner, not this temporary matrix.
    std::unique_ptr<NodeMatrix> converted;
    if (!PlotNodeBuilder::wholeNode(node, s, owner, rows, cols, converted))
        return;
    PlotNodeBuilder::Choice c;
    if (!m_builder.choose(plotType, s, c))
        return;

    // The node is added inside the reset, so attached views drop their old indexes and read the
    // tree afresh. The null check waits until after endResetModel, because returning in between
    // would leave the reset open.
    m_window.treeModel()->beginResetModel();
    NodeMatrixSubSetPlot* plot = PlotNodeBuilder::createInPlotsFolder(owner, plotType, rows, cols, c);
    m_window.treeModel()->endResetModel();
    if (!plot) {
        tree->collapse_expand_item();
        return;
    }
    m_window.showNodeWindow(plot);
    m_window.updata_newProject(plot->GetGUID());
}

void PlotCommands::plotSelection(PlotCurveType plotType)
{
    QWidget* front = m_window.centralTabs() ? m_window.centralTabs()->currentWidget() : nullptr;
    PlotNodeBuilder::Selection s;
    if (!PlotNodeBuilder::tableSelection(front, s))
        return;
    PlotNodeBuilder::Choice c;
    if (!m_builder.choose(plotType, s, c))
        return;

    m_window.treeModel()->beginResetModel();
    NodeMatrixSubSetPlot* plot = PlotNodeBuilder::createFromTable(front, plotType, c);
    m_window.treeModel()->endResetModel();
    if (!plot) {
        m_window.projectPane()->treeView()->collapse_expand_item();
        return;
    }
    m_window.showNodeWindow(plot);
    m_window.updata_newProject(plot->GetGUID());
}

void PlotCommands::plotFromTree(PlotCurveType plotType)
{
    // The node's own table in front with something chosen in it: that part.
    QWidget* front = m_window.centralTabs() ? m_window.centralTabs()->currentWidget() : nullptr;
    auto* window = qobject_cast<MdiChild*>(front);
    NodeBase* current = m_window.projectPane()->treeView()->currentNode();
    PlotNodeBuilder::Selection s;
    // The order matters: tableSelection fills s before its counts are read. With 3 rows, 2 columns
    // and everything false, the selection is plotted; with both counts 0, or everything selected,
    // the whole node is.
    if (window && current && window->node() == current && PlotNodeBuilder::tableSelection(front, s)
        && !s.everything && s.rows + s.cols > 0) {
        plotSelection(plotType);
        return;
    }
    plotWholeNode(plotType);
}

void PlotCommands::customPlot(const QIcon& icon)
{
    NodeBase* kept = CustomPlotLauncher::run(m_window.treeModel(), m_window.project(), icon);
    if (!kept)
        return;
    m_window.updata_newProject(kept->GetGUID());
    m_window.showNodeWindow(kept);
}

void PlotCommands::exportToPdf(NodeBase* node)
{
    auto* plotNode = qobject_cast<NodeMatrixSubSetPlot*>(node);
    if (!plotNode)
        return;
    // The plot drawn by a window of its own that nobody sees.
    std::unique_ptr<MdiChild> window(m_window.createMdiChild(plotNode, true));
    // The unique_ptr above owns the hidden window until the method returns, so the plot stays
    // valid while the PDF is written.
    auto* plotWindow = qobject_cast<MdiChildMatrixPlot*>(window.get());
    QwtPlotEx* widget = plotWindow ? plotWindow->plotWidget() : nullptr;
    if (!widget || !widget->getPlot())
        return;
    preference_basicSet* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString file = QFileDialog::getSaveFileName(nullptr, tr("Save as"),
                                                      basic->getSavePath() + QStringLiteral("/") + plotNode->GetName(),
                                                      tr("pdf Files(*.pdf)"));
    if (file.isEmpty())
        return;
    if (!QwtPlotEx::writeA4Pdf(widget->getPlot(), file)) {
        QMessageBox::warning(&m_window, tr("Warning!"), tr("The file \"%1\" cannot be written.").arg(file));
        return;
    }
    // The folder is remembered only after a successful write; a cancelled dialog or a failed write
    // keeps the previous one.
    basic->setSavePath(QFileInfo(file).absolutePath());
}
