#pragma once

#include "base/MdiChild.h"

class FreezeTabeView;
class MatrixFixedCTableViewModel;
class MatrixFixedHTableViewModel;
class MatrixFixedVTableViewModel;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
class NodeMatrixSubSetPlot;
class NodeMatrixSubSetPlot_3D;
} // namespace Interfaces
} // namespace KVB

// Window of a data matrix or result matrix (types 0x200, 0x207): the
// frozen-header editor over the three matrix models, which rebind whenever
// the matrix announces a change (updataModel), so every window of the same
// matrix shows its current content. Another node type gives an empty
// window.
class MdiChildMatrix : public MdiChild
{
    Q_OBJECT
public:
    explicit MdiChildMatrix(KVB::Interfaces::NodeBase* node);
    ~MdiChildMatrix() override;

    FreezeTabeView* editor() const { return m_editor; }
    MatrixFixedCTableViewModel* centreModel() const { return m_centre; }
    MatrixFixedVTableViewModel* fixedColumnModel() const { return m_fixCol; }
    MatrixFixedHTableViewModel* fixedRowModel() const { return m_fixRow; }

    // A plot node of the selection (whole columns: a column-set plot, else
    // whole rows: a row-set plot, else a subset plot), filed in the
    // matrix's plots folder and named from the curve type.
    KVB::Interfaces::NodeMatrixSubSetPlot* createPlotNode(int curveType, int rowColType, int internalPlot,
                                                          bool axisXNumeric, const QString& axisXKey,
                                                          bool axisYNumeric, const QString& axisYKey,
                                                          const QString& groupKey);
    KVB::Interfaces::NodeMatrixSubSetPlot_3D* createPlotNode3D(int curveType, int rowColType, int internalPlot,
                                                               bool axisXNumeric, const QString& axisXKey,
                                                               bool axisYNumeric, const QString& axisYKey,
                                                               const QString& groupKey);

public slots:
    void updata_model(KVB::Interfaces::NodeMatrix* node);
    void documentWasModified() override;

private:
    FreezeTabeView* m_editor = nullptr;
    MatrixFixedCTableViewModel* m_centre = nullptr;
    MatrixFixedVTableViewModel* m_fixCol = nullptr;
    MatrixFixedHTableViewModel* m_fixRow = nullptr;
};
