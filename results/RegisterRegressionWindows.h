#pragma once

class WindowFactory;

// Registers the predicted versus reference, regression coefficients and X
// and Y loadings windows by the type codes of their result nodes.
void registerRegressionWindows(WindowFactory& factory);
