#pragma once

// Helpers shared by the pretreatment routines' implementation files.

#include <QString>

#include <armadillo>

#include "ComputeContext.h"

namespace KVB {
namespace CDataPretreat {
namespace detail {

// A data matrix must hold at least one sample and one variable.
inline Result checkData(const arma::mat& X, const ComputeContext& ctx)
{
    if (X.n_rows == 0 || X.n_cols == 0)
        return ctx.fail(QStringLiteral("The data matrix is empty (%1 x %2).").arg(X.n_rows).arg(X.n_cols));
    return ResultOk;
}

inline QString num(double v) { return QString::number(v, 'g', 10); }

} // namespace detail
} // namespace CDataPretreat
} // namespace KVB
