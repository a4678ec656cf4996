#pragma once

class WindowFactory;

// The windows of O-PLS and O-PLS-DA results, registered by the type codes
// of their result nodes (called by registerResultWindows):
// - over the variables: coefficients, X and Y loadings, loading weights,
//   loadings scatter, orthogonal loadings;
void registerOrthVariableWindows(WindowFactory& factory);
// - over the samples: Hotelling T² and leverage, influence, residuals,
//   orthogonal scores, predicted versus reference;
void registerOrthSampleWindows(WindowFactory& factory);
// - scatters and variances: biplot, scores, S-plot, sample and component
//   variance.
void registerOrthScatterWindows(WindowFactory& factory);
