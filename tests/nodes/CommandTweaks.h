/*
 * Pairs pretreatment command types with a function that puts non-default settings on a node of
 * that type, so a test can tell kept parameters from ones that fell back to their defaults. A
 * caller walks tweaks(), creates a node for the entry's type, applies the function and checks its
 * result before using the node. withoutParameters() then separates the entries whose function sets
 * nothing. The two lists of parameterless types are written out separately and have to be changed
 * together.
 */
#pragma once
// Parameter settings that differ from every default, one per pretreatment
// command class with parameters (and the classes without any), shared by the
// command tests and the saved-project fixtures.

#include <QList>
#include <QPair>

#include <functional>

#include "nodes/core/NodeTypes.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCalculatePow.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalizeAreaNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"


namespace CommandTweaks {

using namespace KVB::Interfaces;
namespace T = KVB::Interfaces::NodeType;
namespace P = KVB::CDataPretreat;

// Null when the node is of another class. The functions in tweaks() use the result at once,
// without a test, so each must be given a node of the very type it is paired with.
template <class C>
C* as(NodeBase* n) { return qobject_cast<C*>(n); }

// Sets parameters that differ from every default; true when accepted.
using Tweak = std::function<bool(NodeBase*)>;

// Built anew at each call and returned by value; the functions capture nothing, so they can be
// copied and kept after the list is gone. Entries stay in the order written, and each type occurs
// once. To add a command with parameters, choose values that its setParm accepts and that differ
// from its defaults in every argument, otherwise a lost parameter would go unnoticed.
inline QList<QPair<int, Tweak>> tweaks()
{
    // Each function passes on the answer of setParm, so a refused setting shows as false and the
    // node must not be taken as tweaked. The parameterless entries at the end return true without
    // touching the node, which means that true alone does not prove that anything was set.
    return {
        {T::CommandPretreatSmoothingMoveAverage, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingMoveAverage>(n)->setParm(25, 24); }},
        {T::CommandPretreatSmoothingGaussiaFilter, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingGaussiaFilter>(n)->setParm(25, 24, 4.25); }},
        {T::CommandPretreatSmoothingMedianFilter, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingMedianFilter>(n)->setParm(25, 24); }},
        {T::CommandPretreatSmoothingSG, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingSG>(n)->setParm(25, 24, 3); }},
        {T::CommandPretreatSmoothingPLS, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingPLS>(n)->setParm(100.5, 1); }},
        {T::CommandPretreatNormalizePeakNorm, [](NodeBase* n) { return as<NodeCommandPretreatNormalizePeakNorm>(n)->setParm(100); }},
        {T::CommandPretreatDerivativeGap, [](NodeBase* n) { return as<NodeCommandPretreatDerivativeGap>(n)->setParm(7, 2); }},
        {T::CommandPretreatDerivativeGapSeg, [](NodeBase* n) { return as<NodeCommandPretreatDerivativeGapSeg>(n)->setParm(7, 9, 2); }},
        {T::CommandPretreatDerivativeSG, [](NodeBase* n) { return as<NodeCommandPretreatDerivativeSG>(n)->setParm(7, 6, 3, 2); }},
        {T::CommandPretreatDerivativeDiff, [](NodeBase* n) { return as<NodeCommandPretreatDerivativeDiff>(n)->setParm(3); }},
        {T::CommandPretreatBaseLineRemoveAirPLS, [](NodeBase* n) {
             // The first value needs nine significant digits: written as text with six it would
             // become 1e+07 and read back as 10000000, losing the half. Shortening it to a round
             // number would give up that check on saved files.
             return as<NodeCommandPretreatBaseLineRemoveAirPLS>(n)->setParm(10000000.5, 0.2, 0.15, 3, 0.025, 100); }},
        {T::CommandPretreatDeTrending, [](NodeBase* n) { return as<NodeCommandPretreatDeTrending>(n)->setParm(3); }},
        {T::CommandPretreatMSC, [](NodeBase* n) { return as<NodeCommandPretreatMSC>(n)->setParm(P::MSCCommonAmplification); }},
        {T::CommandPretreatOSC, [](NodeBase* n) { return as<NodeCommandPretreatOSC>(n)->setParm(5, P::OSCDirect); }},
        {T::CommandPretreatReduceAverage, [](NodeBase* n) {
             // The mode comes from an enum inside the command class, unlike the P:: constants used
             // by the entries around it.
             return as<NodeCommandPretreatReduceAverage>(n)->setParm(NodeCommandPretreatReduceAverage::Sample, 4); }},
        {T::CommandPretreatNoise, [](NodeBase* n) { return as<NodeCommandPretreatNoise>(n)->setParm(0.03, 0.003); }},
        {T::CommandPretreatInterpolate, [](NodeBase* n) {
             return as<NodeCommandPretreatInterpolate>(n)->setParm(QStringLiteral("WL"), 1100.0, 3.0, 2498.0); }},
        {T::CommandPretreatCenterScale, [](NodeBase* n) { return as<NodeCommandPretreatCenterScale>(n)->setParm(P::CenterMedian, P::ScaleMAD); }},
        {T::CommandPretreatQuantileNorm, [](NodeBase* n) { return as<NodeCommandPretreatQuantileNorm>(n)->setParm(P::QuantileNormMedian); }},
        {T::CommandPretreatAlimentCOW, [](NodeBase* n) { return as<NodeCommandPretreatAlimentCOW>(n)->setParm(11, 10, 2, {0, 3, 0, 0, 0}); }},
        {T::CommandPretreatCalculatePow, [](NodeBase* n) { return as<NodeCommandPretreatCalculatePow>(n)->setParm(3.0); }},
        // Commands without parameters still travel through files.
        {T::CommandPretreatSNV, [](NodeBase*) { return true; }},
        {T::CommandPretreatTranspose, [](NodeBase*) { return true; }},
        {T::CommandPretreatCalculateLog10, [](NodeBase*) { return true; }},
        {T::CommandPretreatBaseLineRemoveOffset, [](NodeBase*) { return true; }},
        {T::CommandPretreatNormalizeRangeNorm, [](NodeBase*) { return true; }},
        {T::CommandPretreatDerivative, [](NodeBase*) { return true; }},
    };
}

// The entries of tweaks() that have no parameters of their own.
inline bool withoutParameters(int type)
{
    // Names the same six types whose functions in tweaks() only return true. A type missing from
    // tweaks() altogether also gives false, so false means "not one of these six" and not "has an
    // entry with parameters". For example CommandPretreatDerivative gives true, while
    // CommandPretreatDerivativeGap, which takes 7 and 2 above, gives false.
    return type == T::CommandPretreatSNV || type == T::CommandPretreatTranspose || type == T::CommandPretreatCalculateLog10
        || type == T::CommandPretreatBaseLineRemoveOffset || type == T::CommandPretreatNormalizeRangeNorm
        || type == T::CommandPretreatDerivative;
}

} // namespace CommandTweaks
