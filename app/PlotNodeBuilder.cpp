/*
 * Gathers what is to be plotted, asks the user how, and creates the plot node. tableSelection or
 * wholeNode fills a Selection, whose shape code decides whether there is enough to plot and is
 * passed on to some of the dialogs. choose picks the dialog for the curve type and fills a Choice,
 * which createFromTable or createInPlotsFolder then turns into a node. An empty x axis means no
 * choice was made, and m_thirdKey carries the grouping key from the dialog methods to choose,
 * outliving the single call.
 */
#include "app/PlotNodeBuilder.h"

#include <QMessageBox>
#include <QWidget>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "plot2d/dialogs/PlotTypeDlg.h"
#include "plot2d/dialogs/PlotTypeDlg3D.h"
#include "plot2d/dialogs/PlotTypeDlg3DSurface.h"
#include "plot2d/dialogs/PlotTypeScatterDlg.h"
#include "tables/FreezeSubTabeView.h"
#include "tables/FreezeTabeView.h"
#include "tables/MdiChildMatrix.h"
#include "tables/MdiChildMatrixSubSet.h"

using namespace KVB::Interfaces;

PlotNodeBuilder::PlotNodeBuilder(const QString& tooLittleText, bool dependentKeyWhenCancelled)
    : m_tooLittleText(tooLittleText), m_dependentKeyWhenCancelled(dependentKeyWhenCancelled)
{
}

// Returns false for a window that is neither kind of table, or that lacks its matrix or its view.
// s may already be partly written by then, so callers must use it only after true.
bool PlotNodeBuilder::tableSelection(QWidget* window, Selection& s)
{
    QStringList rowGuids, colGuids;
    bool wholeRows = false, wholeCols = false;
    if (auto* w = qobject_cast<MdiChildMatrix*>(window)) {
        s.data = qobject_cast<NodeMatrix*>(w->node());
        if (!s.data || !w->editor())
            return false;
        w->editor()->getSelectedGUIDs(rowGuids, colGuids, wholeRows, wholeCols);
    } else if (auto* w = qobject_cast<MdiChildMatrixSubSet*>(window)) {
        auto* set = qobject_cast<NodeMatrixSubSet*>(w->node());
        s.data = set ? set->getParentMatrix() : nullptr;
        if (!s.data || !w->view())
            return false;
        w->view()->getSelectedGUIDs(rowGuids, colGuids, wholeRows, wholeCols);
    } else {
        return false;
    }
    s.rows = rowGuids.size();
    s.cols = colGuids.size();
    // Later tests override earlier ones, so their order counts. 1 row by 5 columns ends as 4, 5
    // rows by 1 column as 5, and 3 by 4 keeps 0, 1 or 2 from the whole-line flags. A single cell
    // gives 1 + 1 = 2 and ends as 3, the code tooLittleToPlot refuses.
    s.shape = wholeRows ? 0 : (wholeCols ? 1 : 2);
    if (s.rows == 1)
        s.shape = 4;
    if (s.cols == 1)
        s.shape = 5;
    if (s.rows + s.cols <= 2)
        s.shape = 3;
    s.oneLine = s.rows == 1 || s.cols == 1;
    s.everything = wholeRows && wholeCols;
    return true;
}

bool PlotNodeBuilder::wholeNode(NodeBase* node, Selection& s, NodeMatrix*& owner, QStringList& rows,
                                QStringList& cols, std::unique_ptr<NodeMatrix>& converted)
{
    NodeMatrix* source = nullptr;
    owner = nullptr;
    if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
        source = owner = matrix;
    } else if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node)) {
        // The dialogs read the lines of a matrix made of the set; the plot
        // belongs to the set's matrix.
        converted.reset(subset->Convert2Matrix());
        // The caller's unique_ptr keeps the converted matrix alive, because s.data will point to
        // it after this method returns. The owner is the subset's parent, so the plot is not tied
        // to the temporary matrix.
        source = converted.get();
        owner = subset->getParentMatrix();
    }
    if (!source || !owner)
        return false;
    rows = source->getRowGUIDs();
    cols = source->getColGUIDs();
    s.data = source;
    s.rows = rows.size();
    s.cols = cols.size();
    // Only three codes arise here: 1 by 1 gives 3, 8 rows by 1 column gives 1, and anything else
    // gives 0, even a single row. A single row is still reported through oneLine.
    s.shape = s.rows == 1 && s.cols == 1 ? 3 : (s.cols == 1 ? 1 : 0);
    s.oneLine = s.rows == 1 || s.cols == 1;
    s.everything = true;
    return true;
}

// Each dialog method calls this first, so with shape 3 the user sees the message instead of a
// dialog, and the empty string returned then makes choose fail.
bool PlotNodeBuilder::tooLittleToPlot(int shape) const
{
    if (shape != 3)
        return false;
    QMessageBox::information(nullptr, QStringLiteral(" "), m_tooLittleText, QMessageBox::Ok);
    return true;
}

// Returns the x axis key, or an empty string when there is too little data or the dialog was not
// confirmed. In those cases the reference parameters keep the caller's values.
QString PlotNodeBuilder::selectPlotType(NodeMatrix* matrix, int curveType, int shape, bool oneLine, int& rowColType,
                                        int& exterior, bool& axisXNumeric)
{
    if (tooLittleToPlot(shape))
        return QString();
    // The dialog receives the addresses of both flags, so they are read only after exec. They are
    // declared before the dialog and thus outlive it.
    bool isRow = true;
    bool isExterior = true;
    std::unique_ptr<PlotTypeDlg> dlg(new PlotTypeDlg(curveType, shape, &isRow, &isExterior, matrix, oneLine));
    dlg->exec();
    if (!dlg->isOkClicked())
        return QString();
    rowColType = isRow ? PlotRowFirst : PlotColFirst;
    exterior = 0;
    axisXNumeric = dlg->isAxisXNumeric();
    return dlg->getAxisX();
}

QString PlotNodeBuilder::selectPlotTypeScatter(NodeMatrix* matrix, int shape, bool oneLine, int& rowColType,
                                               int& exterior, bool& axisXNumeric)
{
    if (tooLittleToPlot(shape))
        return QString();
    bool isRow = true;
    bool isExterior = true;
    std::unique_ptr<PlotTypeScatterDlg> dlg(new PlotTypeScatterDlg(shape, &isRow, &isExterior, matrix, oneLine));
    dlg->exec();
    // Taken before the OK check, so a cancelled dialog also replaces the remembered key.
    m_thirdKey = dlg->getSymbolColumn();
    if (!dlg->isOkClicked())
        return QString();
    rowColType = isRow ? PlotRowFirst : PlotColFirst;
    exterior = isExterior ? 0 : 1;
    axisXNumeric = dlg->isAxisXNumeric();
    return dlg->getAxisX();
}

QString PlotNodeBuilder::selectPlotType3DScatter(NodeMatrix* matrix, int shape, int selectedRows,
                                                 int selectedColumns, int& rowColType, int& exterior,
                                                 bool& axisXNumeric, QString& axisY, bool& axisYNumeric)
{
    axisY.clear();
    if (tooLittleToPlot(shape))
        return QString();
    bool isRow = true;
    bool isExterior = true;
    std::unique_ptr<PlotTypeDlg3D> dlg(new PlotTypeDlg3D(&isRow, &isExterior, matrix, selectedRows, selectedColumns));
    dlg->exec();
    // The key is empty only when isExterior is false and isRow is true; the other three
    // combinations take the dialog's dependent Y.
    const QString dependent = !isExterior && isRow ? QString() : dlg->getDependentY();
    // With the flag set, cancelling also replaces m_thirdKey; without it, the key changes only
    // after OK, further down.
    if (m_dependentKeyWhenCancelled)
        m_thirdKey = dependent;
    if (!dlg->isOkClicked())
        return QString();
    rowColType = isRow ? PlotRowFirst : PlotColFirst;
    exterior = isExterior ? 0 : 1;
    axisXNumeric = dlg->isAxisXNumeric();
    axisY = dlg->getAxisY();
    axisYNumeric = dlg->isAxisYNumeric();
    m_thirdKey = dependent;
    return dlg->getAxisX();
}

QString PlotNodeBuilder::selectPlotType3DSurface(NodeMatrix* matrix, int shape, bool& axisXNumeric, QString& axisY,
                                                 bool& axisYNumeric)
{
    // Cleared before the first return, so a refused or cancelled choice leaves no y axis from an
    // earlier one.
    axisY.clear();
    if (tooLittleToPlot(shape))
        return QString();
    std::unique_ptr<PlotTypeDlg3DSurface> dlg(new PlotTypeDlg3DSurface(matrix));
    dlg->exec();
    if (!dlg->isOkClicked())
        return QString();
    axisXNumeric = dlg->isAxisXNumeric();
    axisY = dlg->getAxisY();
    axisYNumeric = dlg->isAxisYNumeric();
    return dlg->getAxisX();
}

bool PlotNodeBuilder::choose(PlotCurveType plotType, const Selection& s, Choice& c)
{
    if (plotType == Plot3DScatter) {
        c.axisX = selectPlotType3DScatter(s.data, s.shape, s.rows, s.cols, c.rowColType, c.exterior, c.axisXNumeric,
                                          c.axisY, c.axisYNumeric);
        c.thirdKey = m_thirdKey;
    } else if (plotType == Plot3DSurface) {
        // x along the columns, y along the rows, no groups.
        c.axisX = selectPlotType3DSurface(s.data, s.shape, c.axisXNumeric, c.axisY, c.axisYNumeric);
        // Only the choice's key is cleared; m_thirdKey stays for later plots. The surface dialog
        // also leaves rowColType and exterior in c as they came in.
        c.thirdKey.clear();
    } else if (plotType == PlotScatter) {
        c.axisX = selectPlotTypeScatter(s.data, s.shape, s.oneLine, c.rowColType, c.exterior, c.axisXNumeric);
        c.thirdKey = m_thirdKey;
    } else {
        c.axisX = selectPlotType(s.data, plotType, s.shape, s.oneLine, c.rowColType, c.exterior, c.axisXNumeric);
        c.thirdKey = m_thirdKey;
    }
    return !c.axisX.isEmpty();
}

NodeMatrixSubSetPlot* PlotNodeBuilder::createFromTable(QWidget* window, PlotCurveType plotType, const Choice& c)
{
    auto* matrixWindow = qobject_cast<MdiChildMatrix*>(window);
    auto* setWindow = qobject_cast<MdiChildMatrixSubSet*>(window);
    // Only the 3D scatter goes through createPlotNode3D; a 3D surface takes the createPlotNode
    // path below with the other types.
    if (plotType == Plot3DScatter) {
        if (matrixWindow)
            return matrixWindow->createPlotNode3D(plotType, c.rowColType, c.exterior, c.axisXNumeric, c.axisX,
                                                  c.axisYNumeric, c.axisY, c.thirdKey);
        if (setWindow)
            return setWindow->createPlotNode3D(plotType, c.rowColType, c.exterior, c.axisXNumeric, c.axisX,
                                               c.axisYNumeric, c.axisY, c.thirdKey);
        return nullptr;
    }
    if (matrixWindow)
        return matrixWindow->createPlotNode(plotType, c.rowColType, c.exterior, c.axisXNumeric, c.axisX,
                                            c.axisYNumeric, c.axisY, c.thirdKey);
    if (setWindow)
        return setWindow->createPlotNode(plotType, c.rowColType, c.exterior, c.axisXNumeric, c.axisX,
                                         c.axisYNumeric, c.axisY, c.thirdKey);
    return nullptr;
}

NodeMatrixSubSetPlot* PlotNodeBuilder::createInPlotsFolder(NodeMatrix* owner, PlotCurveType plotType,
                                                           const QStringList& rows, const QStringList& cols,
                                                           const Choice& c)
{
    if (!owner)
        return nullptr;
    // Held by a unique_ptr so that the early return for a missing folder deletes the node.
    std::unique_ptr<NodeMatrixSubSetPlot> plot(
        plotType == Plot3DScatter
            ? new NodeMatrixSubSetPlot_3D(QString(), c.rowColType, plotType, owner, rows, cols, nullptr)
            : new NodeMatrixSubSetPlot(QString(), c.rowColType, plotType, owner, rows, cols, nullptr));
    NodeBase* folder = owner->GetSubNode(NodeType::FolderPlots, true);
    if (!folder)
        return nullptr;
    // From here the unique_ptr no longer deletes the node, which is handed to the folder on the
    // next line.
    NodeMatrixSubSetPlot* made = plot.release();
    folder->PushBackChildNode(made);
    made->SetName(folder->AssignNewChildName(NodeMatrixSubSetPlot::plotBaseName(plotType), true));
    made->setPlotInterface(c.axisX, c.axisY, c.exterior, c.axisXNumeric, c.axisYNumeric, c.thirdKey);
    made->resetDescription(true);
    return made;
}
