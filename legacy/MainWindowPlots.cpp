// The plot commands of the earlier main window: the selection of the active
// table window, or the tree's current matrix or set as a whole, plotted as a
// new plot node that opens as a sub-window.
#include "legacy/MainWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

#include "app/PlotNodeBuilder.h"
#include "base/MdiChild.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

// The selection logic is in m_plotBuilder. This method and the three after it only pass their
// arguments on, and results come back through the reference parameters as well as the returned
// string.
QString MainWindow::plotThirdKey() const
{
    return m_plotBuilder.thirdKey();
}

QString MainWindow::selectPlotType(NodeMatrix* matrix, int curveType, int shape, bool oneLine, int& rowColType,
                                   int& exterior, bool& axisXNumeric)
{
    return m_plotBuilder.selectPlotType(matrix, curveType, shape, oneLine, rowColType, exterior, axisXNumeric);
}

QString MainWindow::selectPlotTypeScatter(NodeMatrix* matrix, int shape, bool oneLine, int& rowColType,
                                          int& exterior, bool& axisXNumeric)
{
    return m_plotBuilder.selectPlotTypeScatter(matrix, shape, oneLine, rowColType, exterior, axisXNumeric);
}

QString MainWindow::selectPlotType3DScatter(NodeMatrix* matrix, int shape, int selectedRows, int selectedColumns,
                                            int& rowColType, int& exterior, bool& axisXNumeric, QString& axisY,
                                            bool& axisYNumeric)
{
    return m_plotBuilder.selectPlotType3DScatter(matrix, shape, selectedRows, selectedColumns, rowColType, exterior,
                                                 axisXNumeric, axisY, axisYNumeric);
}

// Plots the selection of the active table window. The selection is read first, then the builder
// settles the choice, and only then is a node created. Each of the first two steps can end the
// command, which leaves the project untouched.
void MainWindow::plotActiveTable(PlotCurveType plotType)
{
    QMdiSubWindow* sub = m_mdiArea ? m_mdiArea->activeSubWindow() : nullptr;
    auto* window = sub ? qobject_cast<MdiChild*>(sub->widget()) : nullptr;
    PlotNodeBuilder::Selection s;
    if (!window || !PlotNodeBuilder::tableSelection(window, s))
        return;
    PlotNodeBuilder::Choice c;
    if (!m_plotBuilder.choose(plotType, s, c))
        return;

    // The new node goes into the tree without row notifications, so the model is reset around the
    // creation and views drop their old indexes. The reset is ended before the null test, because
    // begin and end have to be paired even when no plot was created.
    m_treeModel->beginResetModel();
    NodeMatrixSubSetPlot* plot = PlotNodeBuilder::createFromTable(window, plotType, c);
    m_treeModel->endResetModel();
    if (!plot)
        return;
    // The window is opened only after the reset has ended, since its activation makes the tree
    // view look up an item.
    createMdiChild(plot, false);
    updata_newProject(plot->GetGUID());
}

// These commands differ only in the curve type they pass on. A new one needs a type that the
// builder's choose and createFromTable can handle.
void MainWindow::addLine() { plotActiveTable(PlotLine); }
void MainWindow::addScatter() { plotActiveTable(PlotScatter); }
void MainWindow::addArea() { plotActiveTable(PlotArea); }
void MainWindow::addStick() { plotActiveTable(PlotStick); }
void MainWindow::addBar() { plotActiveTable(PlotBar); }
void MainWindow::addSpectrogram() { plotActiveTable(PlotImage); }
void MainWindow::add3DScatter() { plotActiveTable(Plot3DScatter); }
void MainWindow::add3DSurface() { plotActiveTable(Plot3DSurface); }

// Plots the tree's current node as a whole, without a table window or a selection. It follows the
// same order as plotActiveTable, but the row and column lists come from wholeNode and the plot is
// created under the owner matrix.
void MainWindow::addLineWithNoMid(PlotCurveType plotType)
{
    // A surface is drawn only of a table's selection.
    if (plotType < PlotLine || plotType > PlotImage || plotType == Plot3DSurface)
        return;
    NodeBase* node = m_projectPane->treeView()->currentNode();
    if (!node)
        return;
    // Accepts a matrix, a matrix reference or any kind of subset. Other nodes, such as folders,
    // end the command silently.
    const int type = node->GetNodeType();
    if (type != NodeType::Matrix && type != NodeType::MatrixDataRef && !qobject_cast<NodeMatrixSubSet*>(node))
        return;
    PlotNodeBuilder::Selection s;
    NodeMatrix* owner = nullptr;
    QStringList rows, cols;
    // Declared at function level so that a converted matrix still exists while choose() works with
    // the selection.
    std::unique_ptr<NodeMatrix> converted; // a set's lines as a matrix, for the dialogs only
    if (!PlotNodeBuilder::wholeNode(node, s, owner, rows, cols, converted))
        return;
    PlotNodeBuilder::Choice c;
    if (!m_plotBuilder.choose(plotType, s, c))
        return;

    m_treeModel->beginResetModel();
    // The plot is given the owner and the row and column lists, not the converted matrix, which is
    // destroyed when this method returns.
    NodeMatrixSubSetPlot* plot = PlotNodeBuilder::createInPlotsFolder(owner, plotType, rows, cols, c);
    m_treeModel->endResetModel();
    if (!plot)
        return;
    createMdiChild(plot, false);
    updata_newProject(plot->GetGUID());
}
