/*
 * Shows a row set, column set or subset of a matrix through three table models and one view, and
 * makes plots of the parent matrix from the cells selected there. The constructor builds the view
 * on still unbound models and then calls slot_updateSubTab, the same slot that the set's
 * signal_updateView runs later, so the first fill and each update take one path. Both plot methods
 * go through makeSubsetPlot, which finds the matrix by way of the set bound to the centre model.
 * If the node is not an accepted set, the view and models stay null and those calls return early.
 */
#include "tables/MdiChildMatrixSubSet.h"

#include <QHBoxLayout>

#include "tables/FreezeSubTabeView.h"
#include "tables/models/MatrixFixedCSubTableViewModel.h"
#include "tables/models/MatrixFixedHSubTableViewModel.h"
#include "tables/models/MatrixFixedVSubTableViewModel.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/core/NodeTypes.h"

using namespace KVB::Interfaces;

MdiChildMatrixSubSet::MdiChildMatrixSubSet(NodeBase* node)
    : MdiChild(node)
{
    const int t = node ? node->GetNodeType() : 0;
    auto* set = qobject_cast<NodeMatrixSubSet*>(node);
    // The class alone is not enough: the type number must also be one of the three set types,
    // otherwise the window is left without a layout.
    if (!set || (t != NodeType::RowSet && t != NodeType::ColSet && t != NodeType::SubSet))
        return;
    m_centre = new MatrixFixedCSubTableViewModel(this);
    m_fixCol = new MatrixFixedVSubTableViewModel(this);
    m_fixRow = new MatrixFixedHSubTableViewModel(this);
    m_view = new FreezeSubTabeView(m_centre, m_fixCol, m_fixRow, nullptr);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // setLayout makes the view a child of this window, behind the three models in the child list;
    // the destructor's explicit delete reverses that order.
    setLayout(layout);
    slot_updateSubTab(set);
    connect(set, &NodeMatrixSubSet::signal_updateView, this, &MdiChildMatrixSubSet::slot_updateSubTab);
}

MdiChildMatrixSubSet::~MdiChildMatrixSubSet()
{
    // The view goes after the models otherwise; let it forget them first.
    delete m_view;
    m_view = nullptr;
}

void MdiChildMatrixSubSet::documentWasModified() {}

void MdiChildMatrixSubSet::slot_updateSubTab(NodeMatrixSubSet* set)
{
    // A null centre model means the constructor returned early, and then the other two models are
    // null as well.
    if (!m_centre)
        return;
    m_centre->setSubSet(set);
    m_fixCol->setSubSet(set);
    m_fixRow->setSubSet(set);
}

namespace {
// Plot is the 2D or 3D subset plot class. Whole rows or columns do not change the plot type here:
// the flags are filled by getSelectedGUIDs, but the row and column keys go to a subset plot in
// either case.
template <class Plot>
Plot* makeSubsetPlot(FreezeSubTabeView* view, MatrixFixedCSubTableViewModel* centre, int curveType, int rowColType,
                     int internalPlot, bool axisXNumeric, const QString& axisXKey, bool axisYNumeric,
                     const QString& axisYKey, const QString& groupKey, bool describe)
{
    // The set is taken from the centre model, not from the constructor's node, so the plot uses
    // the set that the last update bound. A set without a parent matrix gives null.
    NodeMatrixSubSet* set = centre ? centre->subSet() : nullptr;
    NodeMatrix* matrix = set ? set->getParentMatrix() : nullptr;
    if (!matrix || !view)
        return nullptr;
    QStringList rows, cols;
    bool wholeRows = false, wholeCols = false;
    view->getSelectedGUIDs(rows, cols, wholeRows, wholeCols);
    auto* plot = new Plot(QString(), rowColType, curveType, matrix, rows, cols, nullptr);
    NodeBase* folder = matrix->GetSubNode(NodeType::FolderPlots, true);
    if (!folder) {
        // The plot has not been filed anywhere at this point, so this function still has to delete
        // it.
        delete plot;
        return nullptr;
    }
    folder->PushBackChildNode(plot);
    // The folder the plot was just filed in hands out the name, built on the curve type's base
    // name; the 3D plot uses the 2D class's base names.
    plot->SetName(folder->AssignNewChildName(NodeMatrixSubSetPlot::plotBaseName(curveType), true));
    plot->setPlotInterface(axisXKey, axisYKey, internalPlot, axisXNumeric, axisYNumeric, groupKey);
    if (describe)
        plot->resetDescription(true);
    return plot;
}
} // namespace

NodeMatrixSubSetPlot* MdiChildMatrixSubSet::createPlotNode(int curveType, int rowColType, int internalPlot,
                                                           bool axisXNumeric, const QString& axisXKey,
                                                           bool axisYNumeric, const QString& axisYKey,
                                                           const QString& groupKey)
{
    return makeSubsetPlot<NodeMatrixSubSetPlot>(m_view, m_centre, curveType, rowColType, internalPlot, axisXNumeric,
                                                axisXKey, axisYNumeric, axisYKey, groupKey, true);
}

NodeMatrixSubSetPlot_3D* MdiChildMatrixSubSet::createPlotNode3D(int curveType, int rowColType, int internalPlot,
                                                                bool axisXNumeric, const QString& axisXKey,
                                                                bool axisYNumeric, const QString& axisYKey,
                                                                const QString& groupKey)
{
    return makeSubsetPlot<NodeMatrixSubSetPlot_3D>(m_view, m_centre, curveType, rowColType, internalPlot,
                                                   axisXNumeric, axisXKey, axisYNumeric, axisYKey, groupKey, false);
}
