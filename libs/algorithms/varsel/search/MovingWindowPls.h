#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/Result.h"
#include "algorithms/varsel/search/SearchCommon.h"

namespace KVB {
namespace VarSelSearch {

// Moving-window PLS (Jiang, Berry, Siesler & Ozaki 2002, Anal. Chem. 74,
// 3555): a PLS model on every window of adjacent variables, scored by its
// calibration RMSE (no cross-validation); low is good.
struct MovingWindowParameters
{
    PlsSettings pls;       // maxComponents is cut to the window size - 1 and the samples
    int windowSize = 15;   // odd, at least 7, at most the variable count
    SearchRun run;         // threads (no random choices)
};

struct MovingWindowResult
{
    Result status = ResultError;
    QString message;
    // p x A: calibration RMSE of the window centred on each variable, with
    // a = 1..A components (column a - 1). Near the ends, where no window of
    // the full size can be centred, the variable gets the window of the full
    // size closest to centred on it (the first or the last window), so all
    // figures come from windows of one size.
    arma::mat rmse;
    arma::vec value;          // the last column of rmse
    arma::uvec windowStart;   // p: first variable of each variable's window
    int components = 0;       // A
};

Result movingWindowPls(const arma::mat& X, const arma::vec& y, const MovingWindowParameters& params,
                       const KVB_OrvaneDLL_Control_Data& control, MovingWindowResult& result);

} // namespace VarSelSearch
} // namespace KVB
