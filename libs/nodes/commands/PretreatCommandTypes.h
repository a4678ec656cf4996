/*
 * Gives the pretreatment commands the integers by which they are told apart, such as those the
 * smoothing and transpose classes return from GetNodeType. The digits carry the grouping: clearing
 * the low byte of a member's code yields its group, so 0x10d04 belongs to 0x10d00. A new command
 * needs an unused code within its group.
 */
#pragma once
// Type codes of the pretreatment commands. Stored in project and batch files
// and compared by the batch rules: never renumber. A group's base class has
// code 0x1GG00 and its members 0x1GGmm.
namespace KVB {
namespace Interfaces {
namespace NodeType {

constexpr int CommandPretreat = 0x10000;

// A code ending in 00 can also be a command in its own right, with no members below it: transpose
// returns 0x10b00 itself.
constexpr int CommandPretreatReduceAverage = 0x10100;
constexpr int CommandPretreatInterpolate = 0x10200;
constexpr int CommandPretreatNoise = 0x10300;

constexpr int CommandPretreatAliment = 0x10400;
constexpr int CommandPretreatAlimentCOW = 0x10401;
constexpr int CommandPretreatAlimentManual = 0x10402;

constexpr int CommandPretreatSNV = 0x10500;
constexpr int CommandPretreatCenterScale = 0x10600;
constexpr int CommandPretreatQuantileNorm = 0x10700;
constexpr int CommandPretreatMSC = 0x10800;
constexpr int CommandPretreatOSC = 0x10900;
// The group digits count in hexadecimal, so 0x10900 is followed by 0x10a00.
constexpr int CommandPretreatDeTrending = 0x10a00;
constexpr int CommandPretreatTranspose = 0x10b00;

constexpr int CommandPretreatNormalize = 0x10c00;
constexpr int CommandPretreatNormalizeAreaNorm = 0x10c01;
constexpr int CommandPretreatNormalizeUnitVector = 0x10c02;
constexpr int CommandPretreatNormalizeMeanNorm = 0x10c03;
constexpr int CommandPretreatNormalizeMaxNorm = 0x10c04;
constexpr int CommandPretreatNormalizeRangeNorm = 0x10c05;
constexpr int CommandPretreatNormalizePeakNorm = 0x10c06;

constexpr int CommandPretreatSmoothing = 0x10d00;
// Moving average and median share one implementation class but keep separate codes, so a stored
// code is enough to tell which filter is meant.
constexpr int CommandPretreatSmoothingMoveAverage = 0x10d01;
constexpr int CommandPretreatSmoothingGaussiaFilter = 0x10d02;
constexpr int CommandPretreatSmoothingMedianFilter = 0x10d03;
constexpr int CommandPretreatSmoothingSG = 0x10d04;
constexpr int CommandPretreatSmoothingPLS = 0x10d05;

constexpr int CommandPretreatDerivative = 0x10e00;
constexpr int CommandPretreatDerivativeGap = 0x10e01;
constexpr int CommandPretreatDerivativeGapSeg = 0x10e02;
// A member number means nothing without its group: Savitzky-Golay is 03 here but 04 among the
// smoothings.
constexpr int CommandPretreatDerivativeSG = 0x10e03;
constexpr int CommandPretreatDerivativeDiff = 0x10e04;

constexpr int CommandPretreatCalculate = 0x10f00;
constexpr int CommandPretreatCalculateAbs = 0x10f01;
constexpr int CommandPretreatCalculateCeil = 0x10f02;
constexpr int CommandPretreatCalculateExp = 0x10f03;
constexpr int CommandPretreatCalculateExp10 = 0x10f04;
constexpr int CommandPretreatCalculateExp2 = 0x10f05;
constexpr int CommandPretreatCalculateFloor = 0x10f06;
constexpr int CommandPretreatCalculateLog = 0x10f07;
constexpr int CommandPretreatCalculateLog10 = 0x10f08;
constexpr int CommandPretreatCalculateLog2 = 0x10f09;
// Members count in hexadecimal too: 0x10f09 is followed by 0x10f0a, not 0x10f10.
constexpr int CommandPretreatCalculatePow = 0x10f0a;
constexpr int CommandPretreatCalculateRound = 0x10f0b;
constexpr int CommandPretreatCalculateSign = 0x10f0c;
constexpr int CommandPretreatCalculateSqrt = 0x10f0d;
constexpr int CommandPretreatCalculateSquare = 0x10f0e;

// The group digits jump from 0f to 16 here, so code must not assume that the groups are
// contiguous.
constexpr int CommandPretreatBaseLineRemove = 0x11600;
constexpr int CommandPretreatBaseLineRemoveManual = 0x11601;
constexpr int CommandPretreatBaseLineRemoveAirPLS = 0x11602;
constexpr int CommandPretreatBaseLineRemoveOffset = 0x11603;

// A step of a record: the data were cut to some columns of their source.
constexpr int CommandColumns = 0x11700;

} // namespace NodeType
} // namespace Interfaces
} // namespace KVB
