#pragma once

#include <vector>

#include "algorithms/varsel/VarSelModel.h"

namespace KVB {
namespace VarSel {

// Uninformative variable elimination, Centner, Massart, de Noord, de Jong,
// Vandeginste & Sterna (1996), Anal. Chem. 68, 3851: noise columns are
// appended to X; a model is fitted without each cross-validation segment;
// the reliability of variable j is c_j = mean(b_j) / std(b_j) over those
// fits. Variables whose |c| does not exceed that of the noise carry no
// information.
//
// values: one row per y (m rows) and, with several y, a last row holding,
// per variable, the smallest |c| across the y; p + noiseCount columns.
struct UveSpec
{
    ModelSpec model;
    arma::uword noiseCount = 0;     // 0: as many as there are variables
    double noiseScale = 1e-10;      // noise amplitude relative to the largest |X|
    unsigned long long seed = 20240601;
};

Result uve(const arma::mat& X, const arma::mat& Y, const arma::Col<unsigned int>& cvIndex, const UveSpec& spec,
           arma::mat& values, arma::uword& noiseCount, QString& message);

// The rows of values for reliabilities c (m x columns): c itself, and with
// several y a last row of the smallest |c| per column.
arma::mat uveSlices(const arma::mat& c);

// After the runs: the first failed run's code and message, or the values of
// the coefficient samples b (runs x columns x responses) as uveSlices gives
// them.
Result uveValues(const std::vector<Result>& status, const std::vector<QString>& messages, const arma::cube& b,
                 arma::mat& values, QString& message);

} // namespace VarSel
} // namespace KVB
