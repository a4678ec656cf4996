#pragma once

#include "nodes/commands/CommandParms.h"

namespace KVB {
namespace Interfaces {

// The parameters of the variable-selection methods, in one struct: those of
// the model every method on X and y builds, then each method's own. A
// command's table (VarSelTables) says which of them are its parameters, with
// their keys, ranges and defaults; the others mean nothing to it, are never
// saved and stay 0.
struct VarSelParms
{
    // The model: algorithm, cross-validation kind, y order, segments, maximum
    // number of latent variables, starting sample, centring, scaling.
    int algorithm = 0;
    int cvType = 0;
    int cvYOrder = 0;
    int fold = 0;
    int maxPC = 0;
    int startIndex = 0;
    int center = 0;
    int scale = 0;
    // UVE: noise variables appended (0: as many as there are variables) and
    // their scale.
    int noiseCount = 0;
    double noiseScale = 0;
    // Monte-Carlo runs (MC-UVE, CARS) and the share of the samples in each.
    int samplings = 0;
    double ratio = 0;
    // Support vector machines (MIA), libsvm codes.
    int svmType = 0;
    int kernelType = 0;
    int degree = 0;
    double gamma = 0;
    double c = 0;
    // Moving-window PLS.
    int windowWidth = 0;
    // S-plots.
    int orthogonalPC = 0;
    // Random Frog.
    int iterations = 0;
    int initialVariables = 0;
    // Stepwise MLR.
    double alphaIn = 0;
    double alphaOut = 0;
};

// The declarations of the variable-selection commands, kept in their
// <Parameters> element. Every table but none() starts with the model's
// fields; the methods that take more add them after.
namespace VarSelTables {
const ParmTable& none();          // the catalogue's folder of every method
const ParmTable& model();         // methods with no parameters of their own
const ParmTable& uve();
const ParmTable& monteCarloUVE();
const ParmTable& cars();
const ParmTable& svc();
const ParmTable& svr();
const ParmTable& movingWindow();
const ParmTable& sPlot();
const ParmTable& randomFrog();
const ParmTable& stepwiseMLR();
} // namespace VarSelTables

} // namespace Interfaces
} // namespace KVB
