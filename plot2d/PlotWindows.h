#pragma once

class WindowFactory;

// Adds the 2-D plot windows: plots of row, column and subset sets to
// MdiChildMatrixPlot.
void registerPlotWindows(WindowFactory& factory);
