/*
 * Applies one function, or a power, to each cell of a matrix. Both routines run inside
 * ctx.guarded, so a failed allocation or another exception comes back as a Result. They build the
 * answer in a local matrix and move it to the output as the last step, so a refused call leaves
 * the output as it was.
 */
#include "algorithms/pretreat/Calculate.h"

#include <QCoreApplication>

#include <cmath>

#include "algorithms/pretreat/PretreatCommon.h"

namespace KVB {
namespace CDataPretreat {

Result Calculate(const arma::mat& X, CalculateOperation op, double exponent, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        // Computed apart from out because out may be X itself, which must stay readable until the
        // last cell is done.
        arma::mat y;
        switch (op) {
        case CalculateAbs: y = arma::abs(X); break;
        case CalculateCeil: y = arma::ceil(X); break;
        case CalculateExp: y = arma::exp(X); break;
        case CalculateExp10: y = arma::exp10(X); break;
        case CalculateExp2: y = arma::exp2(X); break;
        case CalculateFloor: y = arma::floor(X); break;
        case CalculateLog: y = arma::log(X); break;
        case CalculateLog10: y = arma::log10(X); break;
        case CalculateLog2: y = arma::log2(X); break;
        case CalculatePow: y = arma::pow(X, exponent); break;
        case CalculateRound: y = X; y.transform([](double v) { return std::round(v); }); break;
        // The last branch returns v itself, which covers both zero and NaN, since NaN fails both
        // comparisons.
        case CalculateSign: y = X; y.transform([](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : v; }); break;
        case CalculateSqrt: y = arma::sqrt(X); break;
        case CalculateSquare: y = arma::square(X); break;
        default:
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Unknown calculation %1.").arg(int(op)));
        }
        out = std::move(y);
        return ResultOk;
    });
}

Result CalculatePowMatrix(const arma::mat& base, const arma::mat& exponent, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        // Tested before the shapes are compared, so a 1 x 1 exponent serves a base of any shape.
        if (exponent.n_elem == 1) {
            arma::mat y = arma::pow(base, exponent[0]);
            out = std::move(y);
            return ResultOk;
        }
        if (exponent.n_rows != base.n_rows || exponent.n_cols != base.n_cols)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "The exponent (%1 x %2) must be a single value or match the base "
                                            "(%3 x %4).")
                    .arg(exponent.n_rows)
                    .arg(exponent.n_cols)
                    .arg(base.n_rows)
                    .arg(base.n_cols));
        arma::mat y(arma::size(base));
        // One linear index serves both matrices because their shapes are equal by now: in a 2 x 3
        // base, k = 2 is row 0, column 1 in each.
        for (arma::uword k = 0; k < base.n_elem; ++k)
            y[k] = std::pow(base[k], exponent[k]);
        out = std::move(y);
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
