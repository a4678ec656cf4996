/*
 * Fills two registries for the method commands. The first block hands NodeFactrory one creating
 * function for each of 52 type codes; the second hands NodeDefultValue a key and a type code for
 * 21 of them. The two blocks meet only in the type code: a default entry carries no creating
 * function, so each code used in the second block also has its line in the first.
 */
#include "nodes/registration/NodeRegistration.h"

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/commands/NodeCommandPretreatAliment.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatAlimentManual.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveManual.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveOffset.h"
#include "nodes/commands/NodeCommandPretreatCalculate.h"
#include "nodes/commands/NodeCommandPretreatCalculateAbs.h"
#include "nodes/commands/NodeCommandPretreatCalculateCeil.h"
#include "nodes/commands/NodeCommandPretreatCalculateExp.h"
#include "nodes/commands/NodeCommandPretreatCalculateExp10.h"
#include "nodes/commands/NodeCommandPretreatCalculateExp2.h"
#include "nodes/commands/NodeCommandPretreatCalculateFloor.h"
#include "nodes/commands/NodeCommandPretreatCalculateLog.h"
#include "nodes/commands/NodeCommandPretreatCalculateLog10.h"
#include "nodes/commands/NodeCommandPretreatCalculateLog2.h"
#include "nodes/commands/NodeCommandPretreatCalculatePow.h"
#include "nodes/commands/NodeCommandPretreatCalculateRound.h"
#include "nodes/commands/NodeCommandPretreatCalculateSign.h"
#include "nodes/commands/NodeCommandPretreatCalculateSqrt.h"
#include "nodes/commands/NodeCommandPretreatCalculateSquare.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandColumns.h"
#include "nodes/commands/NodeCommandPretreatNormalize.h"
#include "nodes/commands/NodeCommandPretreatNormalizeAreaNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMaxNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMeanNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeRangeNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeUnitVector.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/commands/NodeCommandPretreatTranspose.h"

namespace KVB {
namespace Interfaces {

// A new method takes an include above, a line in the first block and, if it has default
// parameters, a line in the second. Nothing is derived from the class itself, so a step left out
// is not reported by the compiler here.
void registerCommandNodes()
{
    // The lambda captures nothing and runs new only when it is called, so passing it does not
    // itself create a node, and each call yields a separate object. The cast gives every lambda
    // the return type NodeBase*; without it each would return a pointer to its own class.
    NodeFactrory::registerType(NodeType::CommandPretreat, [] { return static_cast<NodeBase*>(new NodeCommandPretreat()); });
    // The type code and the class after new must be changed together. Since the lambdas all return
    // NodeBase*, a code paired with the wrong class would still compile and would yield a node of
    // another kind.
    NodeFactrory::registerType(NodeType::CommandPretreatAliment, [] { return static_cast<NodeBase*>(new NodeCommandPretreatAliment()); });
    NodeFactrory::registerType(NodeType::CommandPretreatAlimentCOW, [] { return static_cast<NodeBase*>(new NodeCommandPretreatAlimentCOW()); });
    NodeFactrory::registerType(NodeType::CommandPretreatAlimentManual, [] { return static_cast<NodeBase*>(new NodeCommandPretreatAlimentManual()); });
    // The plain code is registered beside its three variants, as a class in its own right. Of
    // these four, the AirPLS variant alone has an entry in the defaults below.
    NodeFactrory::registerType(NodeType::CommandPretreatBaseLineRemove, [] { return static_cast<NodeBase*>(new NodeCommandPretreatBaseLineRemove()); });
    NodeFactrory::registerType(NodeType::CommandPretreatBaseLineRemoveAirPLS, [] { return static_cast<NodeBase*>(new NodeCommandPretreatBaseLineRemoveAirPLS()); });
    NodeFactrory::registerType(NodeType::CommandPretreatBaseLineRemoveManual, [] { return static_cast<NodeBase*>(new NodeCommandPretreatBaseLineRemoveManual()); });
    NodeFactrory::registerType(NodeType::CommandPretreatBaseLineRemoveOffset, [] { return static_cast<NodeBase*>(new NodeCommandPretreatBaseLineRemoveOffset()); });
    // This line and the fourteen after it cover the calculations. Each operation has its own class
    // and type code; there is no shared class that is told at creation which operation to perform.
    NodeFactrory::registerType(NodeType::CommandPretreatCalculate, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculate()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateAbs, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateAbs()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateCeil, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateCeil()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateExp, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateExp()); });
    // Exp10, Exp2 and Exp are separate codes, as are Log, Log10 and Log2 further down. Their names
    // differ by a digit or two, so check both halves of the line when copying one.
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateExp10, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateExp10()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateExp2, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateExp2()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateFloor, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateFloor()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateLog, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateLog()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateLog10, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateLog10()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateLog2, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateLog2()); });
    // Pow is the one calculation that also has a default entry below.
    NodeFactrory::registerType(NodeType::CommandPretreatCalculatePow, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculatePow()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateRound, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateRound()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateSign, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateSign()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateSqrt, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateSqrt()); });
    NodeFactrory::registerType(NodeType::CommandPretreatCalculateSquare, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCalculateSquare()); });
    // This command has no variants with codes of their own; one class serves the code, and its
    // default entry is found below under the same name.
    NodeFactrory::registerType(NodeType::CommandPretreatCenterScale, [] { return static_cast<NodeBase*>(new NodeCommandPretreatCenterScale()); });
    NodeFactrory::registerType(NodeType::CommandPretreatDeTrending, [] { return static_cast<NodeBase*>(new NodeCommandPretreatDeTrending()); });
    // new compiles only for a concrete class, so giving NodeCommandPretreatDerivative a pure
    // virtual method would break this line, even though four more specific derivative classes
    // follow. The same holds for the other plain classes registered beside their variants.
    NodeFactrory::registerType(NodeType::CommandPretreatDerivative, [] { return static_cast<NodeBase*>(new NodeCommandPretreatDerivative()); });
    NodeFactrory::registerType(NodeType::CommandPretreatDerivativeDiff, [] { return static_cast<NodeBase*>(new NodeCommandPretreatDerivativeDiff()); });
    NodeFactrory::registerType(NodeType::CommandPretreatDerivativeGap, [] { return static_cast<NodeBase*>(new NodeCommandPretreatDerivativeGap()); });
    NodeFactrory::registerType(NodeType::CommandPretreatDerivativeGapSeg, [] { return static_cast<NodeBase*>(new NodeCommandPretreatDerivativeGapSeg()); });
    NodeFactrory::registerType(NodeType::CommandPretreatDerivativeSG, [] { return static_cast<NodeBase*>(new NodeCommandPretreatDerivativeSG()); });
    // The constructor is called without arguments, here as in the whole block. A node class must
    // therefore keep a constructor that can be called that way; values specific to a node have to
    // be set after it is created.
    NodeFactrory::registerType(NodeType::CommandPretreatInterpolate, [] { return static_cast<NodeBase*>(new NodeCommandPretreatInterpolate()); });
    NodeFactrory::registerType(NodeType::CommandPretreatMSC, [] { return static_cast<NodeBase*>(new NodeCommandPretreatMSC()); });
    // The one command in this list whose name lacks Pretreat. It is registered like the others and
    // has no default entry.
    NodeFactrory::registerType(NodeType::CommandColumns, [] { return static_cast<NodeBase*>(new NodeCommandColumns()); });
    NodeFactrory::registerType(NodeType::CommandPretreatNoise, [] { return static_cast<NodeBase*>(new NodeCommandPretreatNoise()); });
    // The plain normalisation code and its six variants each get a line; PeakNorm is the only one
    // of the seven with a default entry.
    NodeFactrory::registerType(NodeType::CommandPretreatNormalize, [] { return static_cast<NodeBase*>(new NodeCommandPretreatNormalize()); });
    NodeFactrory::registerType(NodeType::CommandPretreatNormalizeAreaNorm, [] { return static_cast<NodeBase*>(new NodeCommandPretreatNormalizeAreaNorm()); });
    NodeFactrory::registerType(NodeType::CommandPretreatNormalizeMaxNorm, [] { return static_cast<NodeBase*>(new NodeCommandPretreatNormalizeMaxNorm()); });
    NodeFactrory::registerType(NodeType::CommandPretreatNormalizeMeanNorm, [] { return static_cast<NodeBase*>(new NodeCommandPretreatNormalizeMeanNorm()); });
    NodeFactrory::registerType(NodeType::CommandPretreatNormalizePeakNorm, [] { return static_cast<NodeBase*>(new NodeCommandPretreatNormalizePeakNorm()); });
    NodeFactrory::registerType(NodeType::CommandPretreatNormalizeRangeNorm, [] { return static_cast<NodeBase*>(new NodeCommandPretreatNormalizeRangeNorm()); });
    NodeFactrory::registerType(NodeType::CommandPretreatNormalizeUnitVector, [] { return static_cast<NodeBase*>(new NodeCommandPretreatNormalizeUnitVector()); });
    // Each type code is named once in this block, so the order of the lines does not decide which
    // class a code gets, and lines can be moved within it.
    NodeFactrory::registerType(NodeType::CommandPretreatOSC, [] { return static_cast<NodeBase*>(new NodeCommandPretreatOSC()); });
    NodeFactrory::registerType(NodeType::CommandPretreatQuantileNorm, [] { return static_cast<NodeBase*>(new NodeCommandPretreatQuantileNorm()); });
    NodeFactrory::registerType(NodeType::CommandPretreatReduceAverage, [] { return static_cast<NodeBase*>(new NodeCommandPretreatReduceAverage()); });
    // SNV has a creating function but no default entry, like 30 other codes of this block.
    NodeFactrory::registerType(NodeType::CommandPretreatSNV, [] { return static_cast<NodeBase*>(new NodeCommandPretreatSNV()); });
    // The plain smoothing code has no default entry, while all five variants that follow have one.
    NodeFactrory::registerType(NodeType::CommandPretreatSmoothing, [] { return static_cast<NodeBase*>(new NodeCommandPretreatSmoothing()); });
    NodeFactrory::registerType(NodeType::CommandPretreatSmoothingGaussiaFilter, [] { return static_cast<NodeBase*>(new NodeCommandPretreatSmoothingGaussiaFilter()); });
    NodeFactrory::registerType(NodeType::CommandPretreatSmoothingMedianFilter, [] { return static_cast<NodeBase*>(new NodeCommandPretreatSmoothingMedianFilter()); });
    NodeFactrory::registerType(NodeType::CommandPretreatSmoothingMoveAverage, [] { return static_cast<NodeBase*>(new NodeCommandPretreatSmoothingMoveAverage()); });
    NodeFactrory::registerType(NodeType::CommandPretreatSmoothingPLS, [] { return static_cast<NodeBase*>(new NodeCommandPretreatSmoothingPLS()); });
    // Not to be confused with CommandPretreatDerivativeSG above: the two have separate classes,
    // codes and default entries.
    NodeFactrory::registerType(NodeType::CommandPretreatSmoothingSG, [] { return static_cast<NodeBase*>(new NodeCommandPretreatSmoothingSG()); });
    // The last creating function. From here on the calls go to the other registry, which gets
    // codes instead of functions.
    NodeFactrory::registerType(NodeType::CommandPretreatTranspose, [] { return static_cast<NodeBase*>(new NodeCommandPretreatTranspose()); });

    // Default parameters of every method that has parameters.
    NodeDefultValue::registerEntry(NodeCommandPretreatAlimentCOW::defaultKey(), NodeType::CommandPretreatAlimentCOW);
    // defaultKey is called on the class, so the key is available without creating a node. Key and
    // type code must name the same method; the code has the same type in every line, so a wrong
    // one would compile.
    NodeDefultValue::registerEntry(NodeCommandPretreatBaseLineRemoveAirPLS::defaultKey(), NodeType::CommandPretreatBaseLineRemoveAirPLS);
    // The other calculation codes are left out here, so code that looks up defaults cannot count
    // on finding an entry from this block for each command type.
    NodeDefultValue::registerEntry(NodeCommandPretreatCalculatePow::defaultKey(), NodeType::CommandPretreatCalculatePow);
    NodeDefultValue::registerEntry(NodeCommandPretreatCenterScale::defaultKey(), NodeType::CommandPretreatCenterScale);
    NodeDefultValue::registerEntry(NodeCommandPretreatDeTrending::defaultKey(), NodeType::CommandPretreatDeTrending);
    // The four derivative variants each have an entry of their own, so their defaults are
    // registered separately; the plain derivative code has none.
    NodeDefultValue::registerEntry(NodeCommandPretreatDerivativeDiff::defaultKey(), NodeType::CommandPretreatDerivativeDiff);
    NodeDefultValue::registerEntry(NodeCommandPretreatDerivativeGap::defaultKey(), NodeType::CommandPretreatDerivativeGap);
    NodeDefultValue::registerEntry(NodeCommandPretreatDerivativeGapSeg::defaultKey(), NodeType::CommandPretreatDerivativeGapSeg);
    NodeDefultValue::registerEntry(NodeCommandPretreatDerivativeSG::defaultKey(), NodeType::CommandPretreatDerivativeSG);
    // Giving default parameters to a method that has no entry yet means adding a line like this
    // one, with a defaultKey in its class.
    NodeDefultValue::registerEntry(NodeCommandPretreatInterpolate::defaultKey(), NodeType::CommandPretreatInterpolate);
    NodeDefultValue::registerEntry(NodeCommandPretreatMSC::defaultKey(), NodeType::CommandPretreatMSC);
    NodeDefultValue::registerEntry(NodeCommandPretreatNoise::defaultKey(), NodeType::CommandPretreatNoise);
    // The five other normalisation variants have no line here.
    NodeDefultValue::registerEntry(NodeCommandPretreatNormalizePeakNorm::defaultKey(), NodeType::CommandPretreatNormalizePeakNorm);
    NodeDefultValue::registerEntry(NodeCommandPretreatOSC::defaultKey(), NodeType::CommandPretreatOSC);
    NodeDefultValue::registerEntry(NodeCommandPretreatQuantileNorm::defaultKey(), NodeType::CommandPretreatQuantileNorm);
    NodeDefultValue::registerEntry(NodeCommandPretreatReduceAverage::defaultKey(), NodeType::CommandPretreatReduceAverage);
    // The five smoothing variants are entered one by one under their own keys, not under the plain
    // smoothing code.
    NodeDefultValue::registerEntry(NodeCommandPretreatSmoothingGaussiaFilter::defaultKey(), NodeType::CommandPretreatSmoothingGaussiaFilter);
    NodeDefultValue::registerEntry(NodeCommandPretreatSmoothingMedianFilter::defaultKey(), NodeType::CommandPretreatSmoothingMedianFilter);
    NodeDefultValue::registerEntry(NodeCommandPretreatSmoothingMoveAverage::defaultKey(), NodeType::CommandPretreatSmoothingMoveAverage);
    NodeDefultValue::registerEntry(NodeCommandPretreatSmoothingPLS::defaultKey(), NodeType::CommandPretreatSmoothingPLS);
    // The key comes from the smoothing class, not from the derivative class whose name also ends
    // in SG.
    NodeDefultValue::registerEntry(NodeCommandPretreatSmoothingSG::defaultKey(), NodeType::CommandPretreatSmoothingSG);
}

} // namespace Interfaces
} // namespace KVB
