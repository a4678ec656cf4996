/*
 * Makes a combined plot node with two matrices per item and appends it to the parent, if given.
 */
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"

namespace KVB {
namespace Interfaces {

SuperNodeMatrixSubSetPlotInternal::SuperNodeMatrixSubSetPlotInternal(const QString& name, NodeBase* parent)
    : SuperNodeMatrixSubSetPlotBase(name, 2)
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
