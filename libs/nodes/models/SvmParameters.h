#pragma once

namespace KVB {
namespace Interfaces {

class NamedParameters;

// The libsvm parameters the support vector commands share.
class SvmParameters
{
public:
    // Defines SvmType (default and range as the command's own machine
    // types), KernelType, Degree, Gamma, C, Coef0 and Nu, in that order.
    static void define(NamedParameters& parms, int svmType, int svmTypeMin, int svmTypeMax);
};

} // namespace Interfaces
} // namespace KVB
