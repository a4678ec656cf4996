#pragma once

#include "nodes/commands/CommandParms.h"

namespace KVB {
namespace Interfaces {

// The parameters of the variable-selection methods, in one struct: those of
// the model a method builds, then each method's own. A command's table
// (VarSelTables) says which of them are its parameters, with their keys,
// ranges and defaults; the others mean nothing to it, are never saved and
// stay 0.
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
    // UVE and MC-UVE: noise variables appended (0: as many as there are
    // variables).
    int noiseCount = 0;
    // Runs of MC-UVE, CARS and MIA; the share of the samples in each run
    // (MC-UVE, and CARS when randSampling is set).
    int samplings = 0;
    double ratio = 0;
    bool randSampling = false;
    // Support vector machines (MIA), libsvm codes and values.
    int svmType = 0;
    int kernelType = 0;
    int degree = 0;
    double gamma = 0;
    double c = 0;
    double nu = 0;
    double p = 0;
    // MIA: variables in each run's subset.
    int variablesPerRun = 0;
    // MIA: the criterion each run's model is scored by (SVC 0 margin, 1
    // accuracy; SVR 0 margin, 1 RMSE). Random Frog: how a subset's variables
    // are ranked (0 regression coefficient, 1 selectivity ratio).
    int evaluation = 0;
    // Moving-window PLS: the window, odd and at least 7 to run.
    int windowWidth = 0;
    // Random Frog: steps of the walk and the size of its first subset.
    int iterations = 0;
    int initialVariables = 0;
};

// The declarations of the variable-selection commands, kept in their
// <Parameters> element.
namespace VarSelTables {
const ParmTable& none();          // folders, Fisher ratio, loading weights, stepwise MLR
const ParmTable& model();         // VIP, SR, S-plot: algorithm, components, centring, scaling
const ParmTable& uve();
const ParmTable& monteCarloUVE();
const ParmTable& cars();
const ParmTable& svc();
const ParmTable& svr();
const ParmTable& movingWindow();
const ParmTable& randomFrog();
} // namespace VarSelTables

} // namespace Interfaces
} // namespace KVB
