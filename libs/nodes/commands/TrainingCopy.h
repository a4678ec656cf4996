#pragma once

#include <memory>

#include "nodes/commands/MakingMethods.h"
#include "nodes/matrix/ComputationCopy.h"

namespace KVB {
namespace Interfaces {

// The copy of a matrix a model is fitted to, taken on the GUI thread before
// the run: its data alone (computationCopy) with the record of the methods
// that made it (MakingMethods::record), taken from source where the matrix
// was converted from a set or pair of sets (a set's methods are its parent
// matrix's). The samples copies (validation, prediction, transfer sets) are
// made the same way: whoever applies a model to them reads their record.
// Null for no matrix or one that cannot be copied.
inline std::unique_ptr<NodeMatrix> trainingCopy(const NodeMatrix* matrix, const NodeBase* source = nullptr)
{
    std::unique_ptr<NodeMatrix> copy = computationCopy(matrix);
    if (copy && !MakingMethods::record(source ? source : matrix, *copy))
        copy.reset();
    return copy;
}

// The copy of samples a model is applied to (a validation, prediction or
// transfer set), made as trainingCopy makes it: the run that applies the
// model reads the record to know what the samples went through already.
inline std::unique_ptr<NodeMatrix> samplesCopy(const NodeMatrix* matrix, const NodeBase* source = nullptr)
{
    return trainingCopy(matrix, source);
}

} // namespace Interfaces
} // namespace KVB
