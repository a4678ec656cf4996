/*
 * Declares the shared SVM settings on a command's parameter list; only the SVM type's default and
 * range come from the caller.
 */
#include "nodes/models/SvmParameters.h"

#include "nodes/commands/NamedParameters.h"

namespace KVB {
namespace Interfaces {

void SvmParameters::define(NamedParameters& parms, int svmType, int svmTypeMin, int svmTypeMax)
{
    parms.defineParm(QStringLiteral("SvmType"), svmType, svmTypeMin, svmTypeMax, true);
    // In libsvm's numbering 2 is the RBF kernel; ending at 3 leaves out precomputed kernels (4).
    parms.defineParm(QStringLiteral("KernelType"), 2, 0, 3, true);
    parms.defineParm(QStringLiteral("Degree"), 3, 1, 100, true);
    parms.defineParm(QStringLiteral("Gamma"), 0.1, 0, 10000000000.0, false);
    parms.defineParm(QStringLiteral("C"), 1, 1e-10, 10000000000.0, false);
    parms.defineParm(QStringLiteral("Coef0"), 0, -10000000000.0, 10000000000.0, false);
    parms.defineParm(QStringLiteral("Nu"), 0.5, 1e-10, 1, false);
}

} // namespace Interfaces
} // namespace KVB
