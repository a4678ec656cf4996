#pragma once

#include <libsvm/svm.h>

#include "nodes/models/ModelParms.h"

namespace KVB {
namespace Interfaces {

// The libsvm parameter record of the support vector commands and back.
//
// svmParameterOf fills every member: the ones the commands keep (SVM and
// kernel type, degree, gamma, coef0, C, nu) from s, p from p, and the ones
// they do not keep with libsvm's usual values (cache 100 MB, tolerance
// 0.001, shrinking on, no probability estimates, no class weights: the
// weight arrays are null).
svm_parameter svmParameterOf(const SvmParms& s, double p);
// The members the commands keep, copied from param into s (p is the SVR's
// own and left to it); the weight arrays, cache, tolerance and flags are not
// kept.
void takeSvmParameter(SvmParms& s, const svm_parameter& param);

} // namespace Interfaces
} // namespace KVB
