#pragma once

// Method codes of the pretreatments. The numbers are stored in project and
// batch files and shown as item data in the parameter panels: never renumber.

#include "algorithms/CenterScaleCodes.h"

namespace KVB {
namespace CDataPretreat {

// Divisor of each sample row.
enum NormalizeMethod : int {
    NormalizeArea = 0,        // sum of |x|
    NormalizeMaximum = 1,     // max x
    NormalizeUnitVector = 2,  // Euclidean norm ||x||
    NormalizeRange = 3,       // max x - min x
    NormalizeMean = 4,        // mean x
    NormalizePeak = 5         // x at one chosen variable
};

// Multiplicative scatter correction: which of offset a and slope b of
// x = a + b * reference are removed.
enum MSCMethod : int {
    MSCFull = 0,                 // (x - a) / b
    MSCCommonOffset = 1,         // x - a, with b fixed to 1
    MSCCommonAmplification = 2   // x / b, with a fixed to 0
};

// Reference distribution of quantile normalisation.
enum QuantileNormMethod : int {
    QuantileNormMean = 1,
    QuantileNormMedian = 2
};

// Orthogonal signal correction variant.
enum OSCMethod : int {
    OSCWold = 0,
    OSCDirect = 1
};

// Direction of reduce-average.
enum ReduceDirection : int {
    ReduceVariables = 0,   // average groups of adjacent columns
    ReduceSamples = 1      // average groups of adjacent rows
};

// Element-wise calculations.
enum CalculateOperation : int {
    CalculateAbs,
    CalculateCeil,
    CalculateExp,
    CalculateExp10,
    CalculateExp2,
    CalculateFloor,
    CalculateLog,
    CalculateLog10,
    CalculateLog2,
    CalculatePow,
    CalculateRound,
    CalculateSign,
    CalculateSqrt,
    CalculateSquare
};

} // namespace CDataPretreat
} // namespace KVB
