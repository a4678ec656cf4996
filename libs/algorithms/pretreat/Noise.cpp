/*
 * Perturbs a matrix with a repeatable stream of normal numbers. AddNoise checks both parameters,
 * seeds a fresh NormalStream on each call and takes two numbers per element, which are the two
 * halves of one Box-Muller pair. The stream keeps the second half as a spare, so the order of
 * calls decides which number lands where.
 */
#include "algorithms/pretreat/Noise.h"

#include <QCoreApplication>

#include <cmath>
#include <random>

#include "algorithms/pretreat/PretreatCommon.h"

namespace KVB {
namespace CDataPretreat {

using detail::num;

namespace {

// Standard normal numbers from mt19937: Box-Muller on two uniforms of 53
// bits each, both outputs used.
class NormalStream
{
public:
    explicit NormalStream(std::uint32_t seed) : m_engine(seed) {}
    double next()
    {
        if (m_hasSpare) {
            m_hasSpare = false;
            return m_spare;
        }
        // Turned round to exclude zero, whose logarithm would be infinite.
        const double u1 = 1.0 - uniform();   // (0, 1]
        const double u2 = uniform();         // [0, 1)
        const double r = std::sqrt(-2.0 * std::log(u1));
        const double a = 2.0 * M_PI * u2;
        m_spare = r * std::sin(a);
        m_hasSpare = true;
        return r * std::cos(a);
    }

private:
    double uniform()   // [0, 1), 53 random bits
    {
        // Keeps 27 and 26 high bits, joined as a * 2^26 + b over 2^53. Separate declarators fix
        // which draw comes first.
        const std::uint32_t a = m_engine() >> 5, b = m_engine() >> 6;
        return (a * 67108864.0 + b) / 9007199254740992.0;
    }
    std::mt19937 m_engine;
    double m_spare = 0.0;
    bool m_hasSpare = false;
};

} // namespace

Result AddNoise(const arma::mat& X, const NoiseParameters& par, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        // Written as a negated comparison so that NaN is refused too.
        if (!(par.level >= 0.0) || !std::isfinite(par.level))
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Noise level %1 must not be negative.")
                                .arg(num(par.level)));
        if (!(par.standardDeviation >= 0.0) || !std::isfinite(par.standardDeviation))
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Standard deviation %1 must not be negative.")
                    .arg(num(par.standardDeviation)));
        NormalStream normal(par.seed);
        arma::mat y(arma::size(X));
        for (arma::uword k = 0; k < X.n_elem; ++k) {
            // Both numbers are drawn even when a parameter is zero, so changing one parameter
            // never shifts the stream.
            const double e1 = normal.next();
            const double e2 = normal.next();
            y[k] = X[k] + par.level * std::abs(X[k]) * e1 + par.standardDeviation * e2;
        }
        out = std::move(y);
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
