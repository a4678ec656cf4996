#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "nodes/plot/PlotInterface.h"

class QWidget;
namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The part the main windows' plot commands share: what is chosen in a table
// window, the plot-type dialogs that ask for the plot settings, and the plot
// node made of them. The builder keeps the plot's third key (the last symbol
// column of a scatter or dependent column of a 3-D scatter), which every plot
// after it carries on, 3-D surfaces excepted.
class PlotNodeBuilder
{
public:
    // What is chosen in a table window, or the lines of a node plotted whole.
    struct Selection
    {
        KVB::Interfaces::NodeMatrix* data = nullptr; // the dialogs' matrix
        int shape = 3;       // 0 whole rows, 1 whole columns, 2 cells, 4 one row, 5 one column, 3 too little
        bool oneLine = false; // one row or one column
        int rows = 0;
        int cols = 0;
        bool everything = false; // whole rows and whole columns (nothing in particular chosen)
    };
    // What the plot-type dialog of a curve type chose for a new plot node.
    struct Choice
    {
        int rowColType = 0; // row first
        int exterior = 0;   // external
        bool axisXNumeric = true;
        bool axisYNumeric = true;
        QString axisX;
        QString axisY;
        QString thirdKey;
    };

    // tooLittleText is the notice shown when there is nothing to plot, in
    // the caller's translation. With dependentKeyWhenCancelled the 3-D
    // scatter chooser takes the dialog's dependent column even when the
    // dialog was cancelled.
    explicit PlotNodeBuilder(const QString& tooLittleText, bool dependentKeyWhenCancelled = false);

    const QString& thirdKey() const { return m_thirdKey; }

    // The selection of a table window (a matrix or a set of one); false for
    // any other widget.
    static bool tableSelection(QWidget* window, Selection& s);
    // The whole of a matrix or of a matrix set: source gets the lines (a
    // matrix made of the set, kept in converted), owner the matrix the plot
    // belongs to. False for any other node.
    static bool wholeNode(KVB::Interfaces::NodeBase* node, Selection& s, KVB::Interfaces::NodeMatrix*& owner,
                          QStringList& rows, QStringList& cols,
                          std::unique_ptr<KVB::Interfaces::NodeMatrix>& converted);

    // Shape 3: shows the notice and returns true.
    bool tooLittleToPlot(int shape) const;
    // The choosers run the dialog of the curve type modally and return the
    // x-axis key, empty when cancelled or when there is too little to plot.
    // Row or column type (0 row first, 1 column first), exterior code (0
    // external, 1 internal) and numeric flags come back through the
    // references and keep their values when cancelled.
    QString selectPlotType(KVB::Interfaces::NodeMatrix* matrix, int curveType, int shape, bool oneLine,
                           int& rowColType, int& exterior, bool& axisXNumeric);
    // Also keeps the symbol column as the third key, whatever was pressed.
    QString selectPlotTypeScatter(KVB::Interfaces::NodeMatrix* matrix, int shape, bool oneLine, int& rowColType,
                                  int& exterior, bool& axisXNumeric);
    // Also keeps the dependent column as the third key (empty for an
    // internal plot of rows).
    QString selectPlotType3DScatter(KVB::Interfaces::NodeMatrix* matrix, int shape, int selectedRows,
                                    int selectedColumns, int& rowColType, int& exterior, bool& axisXNumeric,
                                    QString& axisY, bool& axisYNumeric);
    QString selectPlotType3DSurface(KVB::Interfaces::NodeMatrix* matrix, int shape, bool& axisXNumeric,
                                    QString& axisY, bool& axisYNumeric);
    // Runs the curve type's chooser; false when nothing is to be made.
    bool choose(KVB::Interfaces::PlotCurveType plotType, const Selection& s, Choice& c);

    // The plot node of a table window's selection, made by the window;
    // null when the window is no table window or made none.
    static KVB::Interfaces::NodeMatrixSubSetPlot* createFromTable(QWidget* window,
                                                                   KVB::Interfaces::PlotCurveType plotType,
                                                                   const Choice& c);
    // A plot node of the given rows and columns of owner, filed and named in
    // owner's plots folder; null (nothing left behind) without a folder.
    static KVB::Interfaces::NodeMatrixSubSetPlot* createInPlotsFolder(KVB::Interfaces::NodeMatrix* owner,
                                                                      KVB::Interfaces::PlotCurveType plotType,
                                                                      const QStringList& rows,
                                                                      const QStringList& cols, const Choice& c);

private:
    QString m_tooLittleText;
    bool m_dependentKeyWhenCancelled;
    QString m_thirdKey;
};
