/*
 * Translates between the settings the support vector commands keep and libsvm's own parameter
 * struct, with one function for each direction.
 */
#include "nodes/models/SvmParameter.h"

namespace KVB {
namespace Interfaces {

svm_parameter svmParameterOf(const SvmParms& s, double p)
{
    svm_parameter r;
    r.svm_type = s.svmType;
    r.kernel_type = s.kernelType;
    r.degree = s.degree;
    r.gamma = s.gamma;
    r.coef0 = s.coef0;
    r.cache_size = 100;
    r.eps = 0.001;
    r.C = s.c;
    // With a count of zero, libsvm reads neither weight array, so both pointers can stay null and
    // the record owns no memory.
    r.nr_weight = 0;
    r.weight_label = nullptr;
    r.weight = nullptr;
    r.nu = s.nu;
    r.p = p;
    r.shrinking = 1;
    r.probability = 0;
    return r;
}

void takeSvmParameter(SvmParms& s, const svm_parameter& param)
{
    s.svmType = param.svm_type;
    s.kernelType = param.kernel_type;
    s.degree = param.degree;
    s.gamma = param.gamma;
    s.coef0 = param.coef0;
    s.c = param.C;
    s.nu = param.nu;
}

} // namespace Interfaces
} // namespace KVB
