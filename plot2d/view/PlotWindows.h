#pragma once

class MdiChild;
class WindowFactory;
namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Adds the 2-D plot windows: plots of row, column and subset sets to
// MdiChildMatrixPlot, and the external and internal overlay plots.
void registerPlotWindows(WindowFactory& factory);

// The window of a plot of a row, column or subset set, for whoever shows a
// node without the factory's wiring (the panes of a layout window).
MdiChild* makePlotWindow(KVB::Interfaces::NodeBase* node);
