#pragma once

#include <memory>

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

// The copy of a matrix a background run is handed, taken on the GUI thread
// before the runner starts: its data alone (NodeMatrix::CloneForComputation:
// values, X, Y, names, titles, class tables and every GUID, under the
// matrix's name; no sets, plots or batch), never attached to the project.
// Null for no matrix or one that cannot be copied.
inline std::unique_ptr<NodeMatrix> computationCopy(const NodeMatrix* matrix)
{
    return std::unique_ptr<NodeMatrix>(matrix ? matrix->CloneForComputation() : nullptr);
}

} // namespace Interfaces
} // namespace KVB
