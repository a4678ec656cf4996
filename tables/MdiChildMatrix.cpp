/*
 * Shows a matrix through three table models and one editor, and makes plot nodes from what is
 * selected there. The constructor binds the models to the matrix and connects its updataModel
 * signal to updata_model, which binds them again on a change. Both plot methods run through the
 * makePlot template, which reads the selection from the editor and the matrix from the centre
 * model. For a node that is not a matrix of an accepted type, the editor and models stay null, and
 * the later calls test for that.
 */
#include "tables/MdiChildMatrix.h"

#include <QHBoxLayout>

#include "tables/FreezeTabeView.h"
#include "tables/models/MatrixFixedCTableViewModel.h"
#include "tables/models/MatrixFixedHTableViewModel.h"
#include "tables/models/MatrixFixedVTableViewModel.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixColSetPlot.h"
#include "nodes/plot/NodeMatrixColSetPlot_3D.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/NodeMatrixRowSetPlot_3D.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/core/NodeTypes.h"

using namespace KVB::Interfaces;

MdiChildMatrix::MdiChildMatrix(NodeBase* node)
    : MdiChild(node)
{
    const int t = node ? node->GetNodeType() : 0;
    auto* matrix = qobject_cast<NodeMatrix*>(node);
    // Both the class and the type number have to match. A null node gives type 0 and a null cast,
    // so it ends here too.
    if (!matrix || (t != NodeType::Matrix && t != NodeType::MatrixDataRef))
        return;
    m_centre = new MatrixFixedCTableViewModel(this);
    m_fixCol = new MatrixFixedVTableViewModel(this);
    m_fixRow = new MatrixFixedHTableViewModel(this);
    // The models get their matrix before the editor is built on them, so its constructor already
    // meets bound models.
    m_centre->setNodeMatrix(matrix);
    m_fixCol->setNodeMatrix(matrix);
    m_fixRow->setNodeMatrix(matrix);
    m_editor = new FreezeTabeView(m_centre, m_fixCol, m_fixRow, nullptr);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    setLayout(layout);
    connect(matrix, &NodeMatrix::updataModel, this, &MdiChildMatrix::updata_model);
}

MdiChildMatrix::~MdiChildMatrix()
{
    // The models are children of this window and are deleted after this body has run, so deleting
    // the editor here ends it while its models still exist.
    delete m_editor;
    m_editor = nullptr;
}

void MdiChildMatrix::documentWasModified() {}

void MdiChildMatrix::updata_model(NodeMatrix* node)
{
    // The three models are created together, so testing one covers the others.
    if (!m_centre)
        return;
    m_fixRow->setNodeMatrix(node);
    m_fixCol->setNodeMatrix(node);
    m_centre->setNodeMatrix(node);
}

namespace {
// Sub is the subset plot class and the common result type, so Row and Col must derive from it.
// Returns null without a matrix, an editor or a plots folder.
template <class Sub, class Row, class Col>
Sub* makePlot(FreezeTabeView* editor, MatrixFixedCTableViewModel* centre, int curveType, int rowColType,
              int internalPlot, bool axisXNumeric, const QString& axisXKey, bool axisYNumeric, const QString& axisYKey,
              const QString& groupKey, bool describe)
{
    NodeMatrix* matrix = centre ? centre->nodeMatrix() : nullptr;
    if (!matrix || !editor)
        return nullptr;
    QStringList rows, cols;
    bool wholeRows = false, wholeCols = false;
    editor->getSelectedGUIDs(rows, cols, wholeRows, wholeCols);
    Sub* plot = nullptr;
    // Columns are tested first: if both flags are set, the result is a column-set plot and the row
    // keys are not used.
    if (wholeCols)
        plot = new Col(QString(), rowColType, curveType, matrix, cols, nullptr);
    else if (wholeRows)
        plot = new Row(QString(), rowColType, curveType, matrix, rows, nullptr);
    else
        plot = new Sub(QString(), rowColType, curveType, matrix, rows, cols, nullptr);
    NodeBase* folder = matrix->GetSubNode(NodeType::FolderPlots, true);
    if (!folder) {
        // No folder has taken the plot yet, so it would leak if it were not deleted here.
        delete plot;
        return nullptr;
    }
    folder->PushBackChildNode(plot);
    // The base name comes from the 2D class for 3D plots as well, so both kinds start from the
    // same name for the same curve type.
    plot->SetName(folder->AssignNewChildName(NodeMatrixSubSetPlot::plotBaseName(curveType), true));
    plot->setPlotInterface(axisXKey, axisYKey, internalPlot, axisXNumeric, axisYNumeric, groupKey);
    // This is a plain run-time test, so the 3D class must have resetDescription too, although its
    // caller passes false.
    if (describe)
        plot->resetDescription(true);
    return plot;
}
} // namespace

NodeMatrixSubSetPlot* MdiChildMatrix::createPlotNode(int curveType, int rowColType, int internalPlot,
                                                     bool axisXNumeric, const QString& axisXKey, bool axisYNumeric,
                                                     const QString& axisYKey, const QString& groupKey)
{
    return makePlot<NodeMatrixSubSetPlot, NodeMatrixRowSetPlot, NodeMatrixColSetPlot>(
        m_editor, m_centre, curveType, rowColType, internalPlot, axisXNumeric, axisXKey, axisYNumeric, axisYKey,
        groupKey, true);
}

NodeMatrixSubSetPlot_3D* MdiChildMatrix::createPlotNode3D(int curveType, int rowColType, int internalPlot,
                                                          bool axisXNumeric, const QString& axisXKey,
                                                          bool axisYNumeric, const QString& axisYKey,
                                                          const QString& groupKey)
{
    return makePlot<NodeMatrixSubSetPlot_3D, NodeMatrixRowSetPlot_3D, NodeMatrixColSetPlot_3D>(
        m_editor, m_centre, curveType, rowColType, internalPlot, axisXNumeric, axisXKey, axisYNumeric, axisYKey,
        groupKey, false);
}
