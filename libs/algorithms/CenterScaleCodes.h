#pragma once

// Centring and scaling codes shared by the pretreatments, the models and the
// parameter dialogs. The numbers are stored in project and batch files:
// never renumber.

namespace KVB {
namespace CDataPretreat {

// Column centre subtracted.
enum CenterMethod : int {
    CenterNone = -1,
    CenterMean = 0,
    CenterMedian = 1,
    CenterMinimum = 2
};

// Column spread divided out after centring; a column whose spread is zero
// or not finite is left unscaled. Models accept codes up to ScaleIQR.
enum ScaleMethod : int {
    ScaleNone = -1,
    ScalePareto = 0,              // divide by sqrt(standard deviation) ("square standard deviation")
    ScaleStandardDeviation = 1,   // divide by the standard deviation (n - 1): autoscaling
    ScaleIQR = 2,                 // divide by the interquartile range (linear interpolation of quantiles)
    ScaleRange = 3,               // divide by max - min
    ScaleMAD = 4                  // divide by the median absolute deviation
};

} // namespace CDataPretreat
} // namespace KVB
