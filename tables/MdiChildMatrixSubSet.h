#pragma once

#include "base/MdiChild.h"

class FreezeSubTabeView;
class MatrixFixedCSubTableViewModel;
class MatrixFixedHSubTableViewModel;
class MatrixFixedVSubTableViewModel;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSet;
class NodeMatrixSubSetPlot;
class NodeMatrixSubSetPlot_3D;
} // namespace Interfaces
} // namespace KVB

// Window of a row set, column set or subset (types 0x201-0x203): the
// read-only frozen-header view over the three subset models, which follow
// the set whenever it announces a change. Another node type gives an empty
// window.
class MdiChildMatrixSubSet : public MdiChild
{
    Q_OBJECT
public:
    explicit MdiChildMatrixSubSet(KVB::Interfaces::NodeBase* node);
    ~MdiChildMatrixSubSet() override;

    FreezeSubTabeView* view() const { return m_view; }

    // A subset plot of the parent matrix over the rows and columns that hold
    // a selected cell, filed in the parent matrix's plots folder.
    KVB::Interfaces::NodeMatrixSubSetPlot* createPlotNode(int curveType, int rowColType, int internalPlot,
                                                          bool axisXNumeric, const QString& axisXKey,
                                                          bool axisYNumeric, const QString& axisYKey,
                                                          const QString& groupKey);
    KVB::Interfaces::NodeMatrixSubSetPlot_3D* createPlotNode3D(int curveType, int rowColType, int internalPlot,
                                                               bool axisXNumeric, const QString& axisXKey,
                                                               bool axisYNumeric, const QString& axisYKey,
                                                               const QString& groupKey);

public slots:
    void documentWasModified() override;
    void slot_updateSubTab(KVB::Interfaces::NodeMatrixSubSet* set);

private:
    FreezeSubTabeView* m_view = nullptr;
    MatrixFixedCSubTableViewModel* m_centre = nullptr;
    MatrixFixedVSubTableViewModel* m_fixCol = nullptr;
    MatrixFixedHSubTableViewModel* m_fixRow = nullptr;
};
