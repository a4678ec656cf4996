#pragma once

#include <memory>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/ComputationCopy.h"

namespace KVB {
namespace Interfaces {

// The copy of a matrix a model is fitted to, taken on the GUI thread before
// the run: its data alone (computationCopy) with the methods that made it
// (NodeBatchTreatment::carryMakingMethods), taken from source where the
// matrix was converted from a set or pair of sets (a set's methods are its
// parent matrix's). Null for no matrix or one that cannot be copied.
inline std::unique_ptr<NodeMatrix> trainingCopy(const NodeMatrix* matrix, const NodeBase* source = nullptr)
{
    std::unique_ptr<NodeMatrix> copy = computationCopy(matrix);
    if (copy && !NodeBatchTreatment::carryMakingMethods(source ? source : matrix, *copy))
        copy.reset();
    return copy;
}

} // namespace Interfaces
} // namespace KVB
