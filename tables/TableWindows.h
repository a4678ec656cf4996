#pragma once

class WindowFactory;

// Adds the table windows: matrices (and matrix references) to MdiChildMatrix,
// row, column and subset sets to MdiChildMatrixSubSet.
void registerTableWindows(WindowFactory& factory);
