#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/Result.h"
#include "algorithms/varsel/search/SearchCommon.h"

namespace KVB {
namespace VarSelSearch {

// Competitive adaptive reweighted sampling (Li, Liang, Xu & Cao 2009, Anal.
// Chim. Acta 648, 77).
struct CarsParameters
{
    PlsSettings pls;
    arma::Col<unsigned int> cvIndex;   // segment of every sample (Gfun::makeCVindex)
    int runs = 50;                     // sampling runs, at least 2
    bool monteCarlo = false;           // calibrate each run on ratio * n random samples
    double ratio = 0.8;                // 0.1 to 1
    SearchRun run;
};

struct CarsResult
{
    Result status = ResultError;
    QString message;
    arma::uvec selected;      // the subset of the lowest RMSECV, ascending
    arma::uword bestRun = 0;  // its run (0-based)
    arma::vec rmsecv;         // per run: the lowest RMSECV of its subset over 1..A components
    arma::uvec components;    // per run: the component count of that RMSECV
    arma::uvec subsetSize;    // per run: the variables of its subset
    arma::mat coefficients;   // p x runs: the run's regression coefficients (0 outside its subset)
};

Result cars(const arma::mat& X, const arma::vec& y, const CarsParameters& params,
            const KVB_OrvaneDLL_Control_Data& control, CarsResult& result);

} // namespace VarSelSearch
} // namespace KVB
