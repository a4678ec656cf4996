#pragma once

class WindowFactory;

// Adds the 2-D plot windows: plots of row, column and subset sets to
// MdiChildMatrixPlot, and the external and internal overlay plots.
void registerPlotWindows(WindowFactory& factory);
