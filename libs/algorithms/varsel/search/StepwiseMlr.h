#pragma once

#include <armadillo>
#include <vector>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/Result.h"

namespace KVB {
namespace VarSelSearch {

// Stepwise multiple linear regression with an intercept (Efroymson 1960, in
// the form of Draper & Smith, Applied Regression Analysis, ch. 15). One
// significance level serves for entry and for removal of a variable.
struct StepwiseMlrParameters
{
    double alpha = 0.05;   // 0.01 to 0.99
};

struct StepwiseStep
{
    arma::uword variable = 0;   // 0-based column
    bool entered = true;        // false: removed
    double F = 0;               // partial F of the step
    double p = 1;               // its upper tail probability
};

struct StepwiseMlrResult
{
    Result status = ResultError;
    QString message;
    arma::uvec selected;                 // the final model's variables, in the order they entered
    std::vector<StepwiseStep> steps;     // every entry and removal, in order
    arma::vec coefficients;              // intercept, then one per selected variable
};

Result stepwiseMlr(const arma::mat& X, const arma::vec& y, const StepwiseMlrParameters& params,
                   const KVB_OrvaneDLL_Control_Data& control, StepwiseMlrResult& result);

} // namespace VarSelSearch
} // namespace KVB
