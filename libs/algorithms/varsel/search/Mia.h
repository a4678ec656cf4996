#pragma once

#include <armadillo>

#include <libsvm/svm.h>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/CenterScaleCodes.h"
#include "algorithms/Result.h"
#include "algorithms/varsel/search/SearchCommon.h"

namespace KVB {
namespace VarSelSearch {

// Margin influence analysis (Li, Liang, Xu, Cao et al. 2011, IEEE/ACM Trans.
// Comput. Biol. Bioinform. 8, 1633; with the model population analysis of Li
// et al. 2013): SVM models on many random variable subsets of one size, then
// for every variable a one-sided Mann-Whitney U test of the models that hold
// it against those that do not. Its p value is the variable's value; a
// small p marks a variable whose models are better: higher accuracy, lower
// RMSE, a wider margin of a classifier, a narrower one of a regression.
struct MiaParameters
{
    enum Criterion {
        Accuracy,   // classification: % correct under the cross-validation (higher is better)
        Margin,     // 2 / |w| of the model on all samples; with several classes the mean over the class pairs
        Rmse        // regression: RMSE under the cross-validation (lower is better)
    };

    svm_parameter svm{};   // libsvm record: svm_type 0, 1 classify, 3, 4 regress
    CDataPretreat::CenterMethod center = CDataPretreat::CenterMean;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
    arma::Col<unsigned int> cvIndex;   // segment of every sample (Accuracy and Rmse)
    int runs = 1000;                   // at least 2
    int variablesPerRun = 10;          // 1 to p - 1
    Criterion criterion = Accuracy;
    SearchRun run;
};

struct MiaResult
{
    Result status = ResultError;
    QString message;
    arma::vec pValue;          // p: one-sided Mann-Whitney p value of each variable
    arma::vec score;           // runs: the criterion of each run's model
    arma::umat subsets;        // variablesPerRun x runs: each run's variables, ascending
    arma::vec meanWith;        // p: mean criterion of the runs that hold the variable (NaN if none)
    arma::vec meanWithout;     // p: of the runs that do not
};

Result mia(const arma::mat& X, const arma::vec& y, const MiaParameters& params,
           const KVB_OrvaneDLL_Control_Data& control, MiaResult& result);

// One-sided Mann-Whitney U test with the normal approximation, the tie
// correction of the variance and the continuity correction: the p value that
// the values of `a` tend to be larger (greater = true) or smaller than those
// of `b`. 1 when either group is empty or all values are tied.
double mannWhitneyP(const arma::vec& a, const arma::vec& b, bool greater);

} // namespace VarSelSearch
} // namespace KVB
