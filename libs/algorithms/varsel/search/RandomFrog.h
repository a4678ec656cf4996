#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/Result.h"
#include "algorithms/varsel/search/SearchCommon.h"

namespace KVB {
namespace VarSelSearch {

// Random Frog (Li, Xu & Liang 2012, Anal. Chim. Acta 740, 20): a
// reversible-jump-like walk over variable subsets, scored by the RMSECV of
// PLS; a variable's value is how often the walk holds it.
struct RandomFrogParameters
{
    enum Evaluation { RegressionCoefficient = 0, SelectivityRatio = 1 };

    PlsSettings pls;
    arma::Col<unsigned int> cvIndex;   // segment of every sample
    int iterations = 10000;
    int initialVariables = 2;          // Q of the first subset, 1 to p
    int evaluation = RegressionCoefficient;   // how a subset's variables are ranked
    // PLS-DA: y is the integer class column (at least two classes); the
    // score is then the RMSECV of that column, the quantity the PLS-DA fit
    // minimises (the error rate moves in steps and would leave the
    // acceptance ratio undefined at zero errors).
    bool classification = false;
    // The walk's constants of the paper: proposed size Q* ~ N(Q, theta Q),
    // omega (Q* - Q) candidates added before an enlargement is cut back, and
    // eta, the acceptance factor of a worse subset.
    double theta = 0.3;
    double omega = 3;
    double eta = 0.1;
    SearchRun run;
};

struct RandomFrogResult
{
    Result status = ResultError;
    QString message;
    arma::vec probability;     // p: share of the iterations whose subset held the variable
    arma::uvec subsetSize;     // per iteration: the size of the subset kept
    arma::vec rmsecv;          // per iteration: its RMSECV
};

Result randomFrog(const arma::mat& X, const arma::vec& y, const RandomFrogParameters& params,
                  const KVB_OrvaneDLL_Control_Data& control, RandomFrogResult& result);

} // namespace VarSelSearch
} // namespace KVB
