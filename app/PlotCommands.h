#pragma once

#include <QCoreApplication>

#include "app/PlotNodeBuilder.h"
#include "nodes/plot/PlotInterface.h"

class QIcon;
class MainWindowNew;
namespace KVB::Interfaces {
class NodeBase;
}

// The main window's plot commands: a new plot node of the project tree's
// current node plotted whole or of the selection in the table window in
// front, the custom overlay plot, and a plot node's plot saved as an A4 PDF.
// A new plot node is shown in the tree and its window opened. The texts keep
// the window's translation context.
class PlotCommands
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowNew)

public:
    explicit PlotCommands(MainWindowNew& window);

    // The tree's current node (a data matrix, or a subset of one) plotted
    // whole, as the curve type asks.
    void plotWholeNode(KVB::Interfaces::PlotCurveType plotType);
    // The selection of the table window in front plotted with one curve
    // type; nothing when no table window is in front.
    void plotSelection(KVB::Interfaces::PlotCurveType plotType);
    // The tree's "Plot" entries: the selection of the node's table window
    // when that window is in front and something is selected in it, else
    // the node whole.
    void plotFromTree(KVB::Interfaces::PlotCurveType plotType);
    // "Custom Plot": the overlay plot filed under the project's custom plots
    // and opened; the dialog takes the command's icon.
    void customPlot(const QIcon& icon);
    // The plot of a 2-D plot node on an A4 page, into a file the user
    // chooses.
    void exportToPdf(KVB::Interfaces::NodeBase* node);

private:
    MainWindowNew& m_window;
    // The plot commands' dialogs and the symbol column chosen in the last
    // scatter plot dialog.
    PlotNodeBuilder m_builder{tr("Please Select Data to be Plotted.")};
};
